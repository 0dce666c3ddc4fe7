/*
 * Times saving and reading a settings file of 9 998 values through the window's settings-file
 * handler. einstellungsdateiMessen points the program at a file in the given folder and fills the
 * store from grosserSpeicher. It then times seven saves, then seven reads, each into a store
 * emptied outside the clock. At the end it checks that every value came back.
 */
#include "einstellungsdateimessung.h"

#include "fensterzugang.h"
#include "messung.h"
#include "stillesfenster.h"

#include "einstellungen/einstellungsdateiformat.h"
#include "einstellungen/einstellungsspeicher.h"
#include "einstellungsdatei/einstellungsdatei.h"

#include <QDir>
#include <QFile>

namespace {

constexpr double kZielSek = 0.2;
// With the information line and the empty last line, a file of 10 000 lines.
constexpr int kWerte = 9998;

// A store grown over years: long remembered lists and search histories beside the options.
QList<Einstellung> grosserSpeicher() {
    QList<Einstellung> werte;
    const QStringList& bereiche = einstellungsdateiBereiche();
    // Value i goes to section i modulo the section count, and its key RecentN is unique.
    for (int i = 0; i < kWerte; ++i)
        werte.append({bereiche[i % bereiche.size()], QStringLiteral("Recent%1").arg(i),
                      QStringLiteral("/home/anna/Listen/Französisch Lektion %1.txt").arg(i)});
    return werte;
}

} // namespace

void einstellungsdateiMessen(const QString& ordner, Bericht& bericht) {
    Stillesfenster<> w;
    // Any question asked during a save or a read is answered yes, so no dialog stops a run.
    w.rueckfrage.zustimmen(true);
    w.programm.einstellungsdatei =
        ordner + QStringLiteral("/einstellungsdatei/") + kEinstellungsdateiName;
    QDir().mkpath(ordner + QStringLiteral("/einstellungsdatei"));
    Einstellungsspeicher& speicher = w.programm.einstellungen;
    const QList<Einstellung> werte = grosserSpeicher();
    // Emptying the store first leaves exactly the generated values in it.
    speicher.alleEinstellungenLoeschen();
    // A nonzero nummer counts as a failed write; no figure is reported then.
    if (speicher.einstellungenSchreiben(werte).nummer != 0) {
        bericht.hinweis(QStringLiteral("Die Einstellungen koennen nicht geschrieben werden."));
        return;
    }
    Einstellungsdatei& datei = Fensterzugang(w.fenster).einstellungsdatei();
    // Each save moves the file before it aside as a backup copy, as the command does.
    const double schreiben = medianSekunden(
        7, [] {}, [&datei] { datei.verarbeiten(QString(), Einstellungsmodus::Speichern); });
    bericht.hoechstens(QStringLiteral("Einstellungsdatei speichern, 10000 Zeilen"), schreiben, 3,
                       QStringLiteral("s"), kZielSek);

    // The last read leaves the store filled, which the check below relies on.
    const double lesen = medianSekunden(
        7, [&speicher] { speicher.alleEinstellungenLoeschen(); },
        [&datei] { datei.verarbeiten(QString(), Einstellungsmodus::Einlesen); });
    int fehlen = 0;
    for (const Einstellung& e : werte)
        if (speicher.einstellungLesen(e.bereich, e.schluessel, QString()) != e.wert)
            ++fehlen;
    if (fehlen > 0)
        bericht.hinweis(QStringLiteral("Warnung: %1 Einstellungen nicht eingelesen").arg(fehlen));
    bericht.hoechstens(QStringLiteral("Einstellungsdatei einlesen, 10000 Zeilen (leerer Speicher)"),
                       lesen, 3, QStringLiteral("s"), kZielSek);
}

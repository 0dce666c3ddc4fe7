/*
 * Times the file panel pages of the real window and then the panel model's search on its own. It
 * first writes 10 000 small list files into a folder under `ordner` and a Merkliste that names
 * every one of them. A quiet window then stores a recent entry and times the "Ordner", "Dateien"
 * and "Einstellungen" pages, with 5 000 settings written just before the last. The files must
 * exist before the window switches to the pages that read them. The search is timed last, on a
 * separate Panelmodell of 100 000 rows, after the window's block has closed and destroyed it.
 */
#include "panelmessung.h"

#include "fensterzugang.h"
#include "messung.h"
#include "stillesfenster.h"

#include "einstellungen/gemerktedateien.h"
#include "gemeinsam/suchform.h"
#include "merken/panelfuellung.h"
#include "merken/panelseiten.h"
#include "seiten/seitensteuerung.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

namespace {

// The count both of files written and of paths in the Merkliste.
constexpr int kDateien = 10000;
constexpr int kSuchzeilen = 100000;
constexpr int kWerte = 5000;
constexpr double kZielFuellenSek = 0.5;
constexpr double kZielTasteMs = 50;
constexpr double kZielEinstellungenSek = 0.3;

// Names are padded to five digits, so i = 42 gives Lektion_00042.txt and the names sort in number
// order. A file that cannot be opened is skipped without notice, and the figure then covers fewer
// files.
QString listenordner(const QString& basis) {
    // Ends in a slash, so file names are appended to it directly.
    const QString ordner = basis + QStringLiteral("/panelordner/");
    QDir().mkpath(ordner);
    for (int i = 0; i < kDateien; ++i) {
        QFile datei(ordner + QStringLiteral("Lektion_%1.txt").arg(i, 5, 10, QLatin1Char('0')));
        if (datei.open(QIODevice::WriteOnly))
            datei.write("a\tb\r\n");
    }
    return ordner;
}

void merklisteSchreiben(const QString& ordner) {
    // QFile does not create missing folders, so the folder of the Merkliste file is made first.
    QDir().mkpath(QFileInfo(GemerkteDateien::merkdatei()).path());
    QFile datei(GemerkteDateien::merkdatei());
    if (!datei.open(QIODevice::WriteOnly))
        return;
    // One full path per line, in the same padded form and ending in CRLF. If the file cannot be
    // opened, the function returns without writing anything.
    for (int i = 0; i < kDateien; ++i)
        datei.write((ordner + QStringLiteral("Lektion_%1.txt\r\n").arg(i, 5, 10, QLatin1Char('0')))
                        .toUtf8());
}

// Before each timed run the first callback switches to the learning page. Each timed switch is
// therefore a real change of page, not a switch to the page already shown.
double seiteSekunden(Seitensteuerung& seiten, Seite seite) {
    return medianSekunden(
        5, [&] { seiten.umschalten(Seite::Lernen); }, [&] { seiten.umschalten(seite); });
}

// Fills the rows by hand, each with its own lower-case `suchtext` built from the name, the path
// and the date cell joined by dots. No window is involved.
void sucheMessen(Bericht& bericht) {
    Panelmodell modell;
    std::vector<Panelzeile> zeilen;
    zeilen.reserve(kSuchzeilen);
    for (int i = 0; i < kSuchzeilen; ++i) {
        Panelzeile z;
        z.zellen[0] = QStringLiteral("Lektion_%1.txt").arg(i);
        z.zellen[1] = QStringLiteral("/home/anna/Listen/Lektion_%1.txt").arg(i);
        z.zellen[2] = z.zellen[1];
        // The seconds are i % 60 padded to two digits, so i = 61 gives "01".
        z.zellen[3] = QStringLiteral("2025-02-03 17.45.%1 Mo").arg(i % 60, 2, 10, QLatin1Char('0'));
        z.suchtext = (z.zellen[0] + u'.' + z.zellen[1] + u'.' + z.zellen[3]).toLower();
        zeilen.push_back(std::move(z));
    }
    modell.zeilenSetzen(std::move(zeilen));
    // Each text differs from the one before: typing, typing on, taking a letter back, and a quoted
    // whole name.
    const QStringList tasten{QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("123"),
                             QStringLiteral("12"), QStringLiteral("\"lektion_12.txt\"")};
    // One search runs outside the timing, so every timed keystroke follows an earlier search.
    modell.suchen(Suchmuster(QStringLiteral("x")), {});
    int i = 0;
    QString text;
    // Nine runs over five texts with i % 5, so the keys go 1, 12, 123, 12, the quoted name, 1, 12,
    // 123, 12. Seconds times 1000 give ms.
    const double ms = medianSekunden(
                          9, [&] { text = tasten[i++ % tasten.size()]; },
                          [&] {
                              const Suchmuster muster(text);
                              modell.suchen(muster, [] { return false; });
                              modell.trefferZuerst();
                          }) *
                      1000;
    bericht.hoechstens(
        QStringLiteral("Panel: eine Suchtaste mit Umordnen, %1 Zeilen").arg(kSuchzeilen), ms, 1,
        QStringLiteral("ms"), kZielTasteMs);
}

} // namespace

void panelMessen(const QString& ordner, Bericht& bericht) {
    const QString listen = listenordner(ordner);
    merklisteSchreiben(listen);
    {
        // The window lives in this block, so it is destroyed before the search is timed.
        Stillesfenster<> w;
        Seitensteuerung& seiten = Fensterzugang(w.fenster).seiten();
        // The first recent entry names the first generated file, which lies in the folder of 10
        // 000 files.
        w.programm.einstellungen.einstellungSchreiben(QStringLiteral("Recent_Liste"),
                                                      QStringLiteral("Recent01"),
                                                      listen + QStringLiteral("Lektion_00000.txt"));
        bericht.hoechstens(QStringLiteral("Panel: \"Ordner\" mit %1 Dateien").arg(kDateien),
                           seiteSekunden(seiten, Seite::Ordnerdateien), 3, QStringLiteral("s"),
                           kZielFuellenSek);
        bericht.hoechstens(QStringLiteral("Panel: \"Dateien\" mit %1 Pfaden").arg(kDateien),
                           seiteSekunden(seiten, Seite::Merkdateien), 3, QStringLiteral("s"),
                           kZielFuellenSek);
        // Keys Wert0 to Wert4999 in "Optionen" with the values "0" to "4999". All are written in
        // one call before the settings page is timed.
        QList<Einstellung> werte;
        for (int i = 0; i < kWerte; ++i)
            werte.append(
                {QStringLiteral("Optionen"), QStringLiteral("Wert%1").arg(i), QString::number(i)});
        w.programm.einstellungen.einstellungenSchreiben(werte);
        bericht.hoechstens(QStringLiteral("Panel: \"Einstellungen\" mit %1 Werten").arg(kWerte),
                           seiteSekunden(seiten, Seite::Einstellungen), 3, QStringLiteral("s"),
                           kZielEinstellungenSek);
        seiten.umschalten(Seite::Lernen);
    }
    sucheMessen(bericht);
}

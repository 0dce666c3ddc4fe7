/*
 * Answers the learner's statistics commands with boxes shown through the platform's Rueckfrage.
 * The drill figures come from the lernstand callback at each call, the run time and the weekday
 * table from the Sekundentakt, and the file facts from the document's path. markierteTabelle
 * serves both the statistics text and the erase command, so both show today's row with the seconds
 * not yet booked. Erasing clears the weekday entries only after three confirmations.
 */
#include "statistik/statistikbefehle.h"

#include "desktop/schalenbefehle.h"
#include "gemeinsam/dauertext.h"
#include "listen/textpruefung.h"
#include "plattform/rueckfrage.h"
#include "plattform/uhr.h"
#include "programm/programm.h"
#include "statistik/listenstatistik.h"
#include "statistik/sekundentakt.h"

#include <QFileInfo>
#include <QLocale>

namespace {

const QString kListentitel = kProgrammtitel + QStringLiteral("  -  Statistik-Liste");

} // namespace

Statistikbefehle::Statistikbefehle(Programm& programm, Sekundentakt& takt,
                                   std::function<Lernstand()> lernstand)
    : m_programm(programm), m_takt(takt), m_lernstand(std::move(lernstand)) {}

void Statistikbefehle::zeilenstatistikZeigen() {
    const Lernstand stand = m_lernstand();
    m_programm.plattform.rueckfrage.fragen(
        hinweis(zeilenstatistik(m_programm.liste, stand.richtige, stand.gelernte)));
}

// Any other panel number does nothing. The time is read once and serves both the file size text of
// panel 2 and the date of panel 3.
void Statistikbefehle::statusfeldGeklickt(int feld, const QString& dauer) {
    const QDateTime jetzt = m_programm.plattform.uhr.jetzt();
    Rueckfrage& rueckfrage = m_programm.plattform.rueckfrage;
    if (feld == 1) {
        zeilenstatistikZeigen();
    } else if (feld == 2) {
        const QString buch = m_programm.dokument.buch();
        rueckfrage.fragen(
            hinweis(QStringLiteral("Lernzeit der aktuellen Datei/Liste:") + kZeilenende + dauer +
                        kZeilenende + kZeilenende + QStringLiteral("Datei-Info:") + kZeilenende +
                        buch + kZeilenende + dateigroesse(buch, jetzt) + kZeilenende + kZeilenende +
                        kZeilenende + QStringLiteral("Dieses Programm läuft seit ") +
                        stundentext(double(m_takt.zeitVergangene())) +
                        QStringLiteral("   (hh:mm:ss)") + kZeilenende,
                    kProgrammtitel + QStringLiteral(" -  Dauer")));
    } else if (feld == 3) {
        // A German locale is used so that the weekday name is German whatever the system locale
        // is.
        rueckfrage.fragen(hinweis(
            QLocale(QLocale::German).toString(jetzt, QStringLiteral("dddd dd.MM.yyyy hh:mm")),
            QStringLiteral("Datum, Uhr")));
    }
}

QString Statistikbefehle::markierteTabelle() const {
    // ungebuchteSekunden is passed as the running seconds, so today's row includes this run's
    // unbooked time and what other running copies paid in.
    return m_takt.statistik().wochentagstabelle(m_programm.plattform.uhr.jetzt().date(),
                                                m_takt.ungebuchteSekunden());
}

QString Statistikbefehle::statistiktext(int listenschnitt) const {
    const Listenattribute& attribute = m_programm.liste.attribute();
    const QDateTime jetzt = m_programm.plattform.uhr.jetzt();
    const Lernstand stand = m_lernstand();
    const QString& buch = m_programm.dokument.buch();
    const QFileInfo datei(buch);
    Statistikdaten d;
    d.jetzt = jetzt;
    d.programmdatei = programmDatei();
    d.buch = buch;
    d.dateiinfo = dateigroesse(buch, jetzt);
    // An empty path, or a path that is not a regular file, gives 0 bytes, which keeps
    // statistiktext's "not recognised" hint off.
    d.dateibytes = !buch.isEmpty() && datei.isFile() ? datei.size() : 0;
    d.zeilen = m_programm.liste.anzahl();
    d.richtige = stand.richtige;
    d.gelernte = stand.gelernte;
    d.sitzungsschnitt = stand.sitzungsschnitt;
    d.listenschnitt = listenschnitt;
    d.dauerSek = attribute.dauerSek;
    d.dauerNeuSek = attribute.dauerNeuSek;
    d.zeitVergangene = m_takt.zeitVergangene();
    d.wochentagstabelle = markierteTabelle();
    // The global qualifier calls the free function from listenstatistik.h rather than this member
    // of the same name.
    return ::statistiktext(d);
}

void Statistikbefehle::statistiklisteOeffnen() {
    Rueckfrage& rueckfrage = m_programm.plattform.rueckfrage;
    const QString tabelle = markierteTabelle();
    // Each of the three questions returns early unless answered with Ok, so cancelling any of them
    // leaves the entries untouched.
    if (rueckfrage.fragen(abbrechbareFrage(
            QStringLiteral("Die Liste mit der bisher gemerkten Wochentags-Stastik löschen?") +
                kZeilenende + QStringLiteral("(Die Dateien bleiben unberührt)") + kZeilenende +
                kZeilenende + tabelle + kZeilenende + QStringLiteral("Löschen?") + kZeilenende,
            Knoepfe::OkAbbrechen, kListentitel)) != Antwort::Ok)
        return;
    if (rueckfrage.fragen(abbrechbareFrage(
            QStringLiteral("Liste löschen? (Die Dateien bleiben unberührt)") + kZeilenende,
            Knoepfe::OkAbbrechen, kListentitel)) != Antwort::Ok)
        return;
    Frage letzte = abbrechbareFrage(
        QStringLiteral("Letzte Rückfrage:") + kZeilenende + kZeilenende +
            QStringLiteral("Die Liste wirklich löschen? (Die Dateien bleiben unberührt)") +
            kZeilenende,
        Knoepfe::OkAbbrechen, kListentitel);
    // Only the last question carries the warning symbol.
    letzte.symbol = Symbol::Warnung;
    if (rueckfrage.fragen(letzte) != Antwort::Ok)
        return;
    // Only the weekday entries in the settings store are cleared, and the statistics file is not
    // touched.
    m_takt.statistik().loeschen();
    m_programm.ton(Schalterton::Loeschen);
}

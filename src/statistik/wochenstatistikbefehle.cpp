/*
 * Offers the statistics file either as a browser page or in the text editor, and builds that page.
 * seiteErstellen reads the file once and writes the raw bytes as the spreadsheet copy. It fills in
 * today's seconds from the weekday entry, writes the HTML beside the file and opens it. Read and
 * copy failures collect in one Fehlerbericht, which is reported at the end whether or not the page
 * was written.
 */
#include "statistik/wochenstatistikbefehle.h"

#include "desktop/schalenbefehle.h"
#include "desktop/textprogramm.h"
#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/fehlerliste.h"
#include "gemeinsam/textkodierung.h"
#include "listen/textdatei.h"
#include "plattform/rueckfrage.h"
#include "plattform/uhr.h"
#include "programm/programm.h"
#include "statistik/statistikdatei.h"
#include "statistik/tagesstatistik.h"
#include "statistik/wochenstatistik.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kTitel = kProgrammtitel + QStringLiteral(" - Statistik");

} // namespace

// m_textprogramm starts with the `textprogramm` lookup until textprogrammSuche replaces it.
Wochenstatistikbefehle::Wochenstatistikbefehle(Programm& programm, const Tagesstatistik& statistik)
    : m_programm(programm), m_statistik(statistik), m_textprogramm(textprogramm) {}

void Wochenstatistikbefehle::wahl() {
    const QString z = kZeilenende;
    const QString datei = m_statistik.datei();
    Rueckfrage& rueckfrage = m_programm.plattform.rueckfrage;
    // Without the file only a notice appears; neither the page nor the editor is offered.
    if (!QFileInfo(datei).isFile()) {
        rueckfrage.fragen(hinweis(
            datei + z + z +
                QStringLiteral(
                    "Die Datei wurde nicht gefunden (verschoben, umbenannt, gelöscht?)") +
                z +
                QStringLiteral("(Die Datei wird beim Beenden des Programms aktualisiert bzw. neu "
                               "angelegt") +
                z + z + QStringLiteral("Tipp: Programm beenden und neu starten.") + z +
                QStringLiteral("Tipp: Im Papierkorb nachsehen. Den Datei-Namen in anderen Ordnern "
                               "suchen.") +
                z,
            kTitel));
        return;
    }
    // Yes builds the page, No opens the file in the text editor, and Cancel or any other answer
    // does nothing.
    const Antwort antwort = rueckfrage.fragen(
        abbrechbareFrage(datei + z + z + QStringLiteral("Ja = als HTML-Datei öffnen") + z + z +
                             QStringLiteral("Nein = im Textprogramm öffnen") + z,
                         Knoepfe::JaNeinAbbrechen, kTitel));
    if (antwort == Antwort::Ja) {
        seiteErstellen();
    } else if (antwort == Antwort::Nein) {
        // A failed editor start only plays the cancel sound here.
        if (!Schalenbefehle(m_programm.plattform.schale, m_programm.fehlerliste)
                 .textprogrammStarten(m_textprogramm(), datei))
            m_programm.ton(Schalterton::Abgebrochen);
    }
}

void Wochenstatistikbefehle::seiteErstellen(const QString& datei) {
    const QString z = kZeilenende;
    // An empty argument means the file of m_statistik.
    const QString quelle = datei.isEmpty() ? m_statistik.datei() : datei;
    const bool vorhanden = QFileInfo(quelle).isFile();
    // A missing file still gives a page, built from empty text, once the user confirms. Cancelling
    // stops before anything is written.
    if (!vorhanden && m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(
                          quelle + z + z + QStringLiteral("Nicht gefunden!") + z + z +
                              QStringLiteral("Liste als HTML-Datei (Webseite) öffnen?") + z,
                          Knoepfe::OkAbbrechen, kTitel)) == Antwort::Abbrechen)
        return;

    const QString seite = wochenstatistikSeitenpfad(quelle);
    const QString kopie = wochenstatistikKopiepfad(quelle);
    Fehlerbericht bericht(m_programm.fehlerliste);
    // The text stays empty and heuteSekunden stays 0 until they are filled in below; heute is the
    // date on the platform clock.
    Wochenstatistikquelle q{QString(), quelle, kopie, m_programm.plattform.uhr.jetzt().date(), 0};
    if (vorhanden) {
        const Statistiklesung lesung = statistikdateiLesen(quelle, true);
        // A nonzero fehlschlag number means the read failed. Removing the copy keeps the
        // spreadsheet from showing an older state than the page.
        if (lesung.fehlschlag.nummer != 0) {
            bericht.fehlschlag(lesung.fehlschlag);
            // No copy of an older state.
            QFile::remove(kopie);
        } else {
            // The page is built from the decoded text and the copy gets the raw bytes, so both
            // come from the same single read.
            q.text = textDekodieren(lesung.bytes).text;
            // The spreadsheet copy holds what the page shows, and the file is opened only once.
            Fehlschlag kopieren;
            // An empty result counts as a failed copy; the reason goes into the report, but the
            // page is still built.
            if (kodierteDateiSchreiben(kopie, lesung.bytes, &kopieren).isEmpty())
                bericht.fehlschlag(kopieren);
        }
    }
    // Today has no line in the file before the day is over. Its seconds come from the weekday
    // entry, and only when that entry is dated today; otherwise they belong to an earlier week.
    const Wochentagseintrag eintrag = m_statistik.eintrag(wochentagNummer(q.heute));
    if (eintrag.datum == q.heute)
        q.heuteSekunden = eintrag.tagesdauer;

    Fehlschlag schreiben;
    // Success is what the writer says: a page left over from an earlier build must not open.
    if (textdateiSchreiben(seite, wochenstatistik(q).html, Textkodierung::Utf8, &schreiben)
            .isEmpty()) {
        m_programm.plattform.rueckfrage.fragen(hinweis(QStringLiteral("Fehler"), kTitel));
        m_programm.fehlerliste.eintragen(QStringLiteral(" Statistik Web-Seite nicht erstellt ") +
                                         seite);
        bericht.fehlschlag(schreiben);
        m_programm.ton(Schalterton::Abgebrochen);
    } else {
        Schalenbefehle(m_programm.plattform.schale, m_programm.fehlerliste)
            .programmDateiStarten(QString(), seite);
        m_programm.ton(Schalterton::Blubb);
    }
    // Read and copy failures are reported here even when the page opened.
    if (bericht.anstehend())
        bericht.meldenDirekt(QStringLiteral(" Statistik Web-Seite ") + seite);
}

/*
 * Asks two questions, either of which can end everything, turns the answers into the page choice,
 * then writes the page as UTF-8 and opens it. A failure in finding the path or in writing goes
 * into one error report, and nothing is opened.
 */
#include "export/htmlexport.h"

#include "desktop/schalenbefehle.h"
#include "export/htmllernseite.h"
#include "gemeinsam/fehlerbericht.h"
#include "listen/textdatei.h"
#include "plattform/rueckfrage.h"
#include "plattform/uhr.h"
#include "programm/programm.h"

namespace {

// Both questions offer Ja, Nein and Abbrechen; Nein is a real choice here, and only Abbrechen
// stops.
Frage frage(const QString& text) {
    return abbrechbareFrage(text, Knoepfe::JaNeinAbbrechen);
}

} // namespace

void htmlLernseiteErstellen(Programm& programm, bool uebersetzungVerdeckt) {
    Rueckfrage& rueckfrage = programm.plattform.rueckfrage;
    const QString z = kZeilenende;
    const Antwort zeilen =
        rueckfrage.fragen(frage(QStringLiteral("Liste als HTML-Datei (Webseite) öffnen.") + z + z +
                                QStringLiteral("Ja = Alle Zeilen") + z + z +
                                QStringLiteral("Nein = Nur Zeilen ab Notenstufe 3") + z));
    if (zeilen == Antwort::Abbrechen)
        return;
    const Antwort form = rueckfrage.fragen(frage(QStringLiteral("In Spiegelform? (Faltkante)") + z +
                                                 z + QStringLiteral("Ja = ...A | A ...") + z + z +
                                                 QStringLiteral("Nein = A.... | B...") + z));
    if (form == Antwort::Abbrechen)
        return;

    // Nein to the first question means only rows from grade 3; Ja to the second means the mirror
    // form.
    const HtmlLernseitenwahl wahl{uebersetzungVerdeckt, zeilen == Antwort::Nein,
                                  form == Antwort::Ja};
    Fehlschlag fehlschlag;
    // An empty path means no private folder was found, and `fehlschlag` then says why; the same
    // `fehlschlag` takes the write's failure, so one report covers both.
    const QString pfad = htmlLernseitenpfad(programm.dokument.buch(), &fehlschlag);
    const QString seite = htmlLernseite(programm.liste, wahl, pfad, programm.plattform.uhr.jetzt());
    // UTF-8, as the page declares: every character of every list reaches the browser.
    if (pfad.isEmpty() ||
        textdateiSchreiben(pfad, seite, Textkodierung::Utf8, &fehlschlag).isEmpty()) {
        // A page that was not written is not opened: the browser would show an older one.
        Fehlerbericht bericht(programm.fehlerliste);
        bericht.fehlschlag(fehlschlag);
        bericht.meldenDirekt(QStringLiteral(" Web-Seite ") + pfad);
        programm.ton(Schalterton::Abgebrochen);
        return;
    }
    Schalenbefehle(programm.plattform.schale, programm.fehlerliste)
        .programmDateiStarten(QString(), pfad);
    programm.ton(Schalterton::Blubb);
}

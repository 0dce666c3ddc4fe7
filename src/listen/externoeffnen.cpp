/*
 * Opens the list's file in the desktop program for text files. If the open list has unsaved
 * changes, the user is asked first what to do with them.
 */
#include "listen/externoeffnen.h"

#include "desktop/schalenbefehle.h"
#include "listen/listenoeffner.h"
#include "listen/speicherbefehle.h"
#include "plattform/rueckfrage.h"
#include "programm/programm.h"

void externOeffnen(Programm& programm, Speicherbefehle& speicher, Listenoeffner& oeffner) {
    if (programm.liste.attribute().listeVeraendert) {
        const Antwort antwort = programm.plattform.rueckfrage.fragen(
            {QStringLiteral("Die Liste wurde verändert.") + kZeilenende + kZeilenende +
                 QStringLiteral("Ja = Veränderungen in der Liste vorher speichern") + kZeilenende +
                 kZeilenende + QStringLiteral("Nein = die Datei ohne Veränderungen öffnen") +
                 kZeilenende,
             QStringLiteral("Kartuma - Datei im Textprogramm öffnen"), Symbol::Frage,
             Knoepfe::JaNeinAbbrechen, Antwort::Abbrechen});
        // Cancel does nothing at all. No opens the file as it is on disk and leaves the changed
        // list open.
        if (antwort == Antwort::Abbrechen)
            return;
        if (antwort == Antwort::Ja) {
            // The list is saved and then read again from the same path, so the open list and the
            // file hold the same rows.
            speicher.speichernWennVeraendert();
            oeffner.listeEinlesen(programm.dokument.buch());
        }
    }
    // The file is started by its path alone, with the program's error list passed along.
    Schalenbefehle(programm.plattform.schale, programm.fehlerliste)
        .programmDateiStarten(QString(), programm.dokument.buch());
}

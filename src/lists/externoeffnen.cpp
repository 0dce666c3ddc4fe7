/*
 * Opens the open list's file in the desktop's own program for it, first offering to save unsaved
 * list changes. A missing file or a start that fails is entered in the error list instead of being
 * shown.
 */
#include "lists/externoeffnen.h"

#include "lists/listenoeffner.h"
#include "lists/pfadteile.h"
#include "lists/speicherbefehle.h"
#include "platform/rueckfrage.h"
#include "platform/schale.h"
#include "shell/programm.h"

void externOeffnen(Programm& programm, Speicherbefehle& speicher, Listenoeffner& oeffner) {
    if (programm.liste.attribute.listeVeraendert) {
        const Antwort antwort = programm.plattform.rueckfrage.fragen(
            {QStringLiteral("Die Liste wurde verändert.") + kZeilenende + kZeilenende +
                 QStringLiteral("Ja = Veränderungen in der Liste vorher speichern") + kZeilenende +
                 kZeilenende + QStringLiteral("Nein = die Datei ohne Veränderungen öffnen") +
                 kZeilenende,
             QStringLiteral("Kartuma - Datei im Textprogramm öffnen"), Symbol::Frage,
             Knoepfe::JaNeinAbbrechen, Antwort::Abbrechen});
        if (antwort == Antwort::Abbrechen)
            return;
        // "Ja" saves and then reads the file back, so the list matches what the other program
        // opens; "Nein" opens the file as it is on disk, without the changes.
        if (antwort == Antwort::Ja) {
            speicher.speichernWennVeraendert();
            oeffner.listeEinlesen(programm.liste.attribute.buch);
        }
    }
    const QString buch = programm.liste.attribute.buch;
    if (!dateiVorhanden(buch)) {
        programm.fehlerliste.eintragen(QStringLiteral(" Programm+Datei: Fehlt:  + ") + buch);
        return;
    }
    if (!programm.plattform.schale.dateiOeffnen(buch))
        programm.fehlerliste.eintragen(QStringLiteral("Programm+Datei Alternativstart: \"") + buch +
                                       u'"');
}

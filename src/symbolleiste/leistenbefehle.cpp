/*
 * Registers the toolbar's own commands with the registry: opening a search from the open book's
 * folder, and four clipboard commands that act on whichever widget has the focus when they run.
 * All four clipboard commands share one wrapper. It first asks ohneAuswahl whether the focused
 * widget lacks what the command needs. If so, it shows a hint titled with the command's name
 * instead of calling textfeldbefehl.
 */
#include "symbolleiste/leistenbefehle.h"

#include "desktop/schalenbefehle.h"
#include "gemeinsam/pfadteile.h"
#include "oberflaeche/befehlsregister.h"
#include "oberflaeche/textfeldbefehle.h"
#include "plattform/rueckfrage.h"
#include "programm/programm.h"

#include <QApplication>

void leistenbefehleAnmelden(Befehlsregister& befehle, Programm& programm) {
    // Without selected text the learner is told how to get some instead of nothing happening.
    const auto textfeld = [&programm](Textfeldbefehl befehl, const QString& name) {
        // Captures the command and its title by value and the program by reference, so the program
        // must outlive the registered entries.
        return [&programm, befehl, name] {
            // The focus is read when the command runs, not when it is registered.
            QWidget* fokus = QApplication::focusWidget();
            if (ohneAuswahl(fokus, befehl)) {
                programm.plattform.rueckfrage.fragen(
                    hinweis(QStringLiteral("Noch ohne Auswahl!") + kZeilenende + kZeilenende +
                                QStringLiteral("Tipp: In ein Textfeld klicken und Text markieren") +
                                kZeilenende,
                            kProgrammtitel + QStringLiteral(" - ") + name));
                return;
            }
            textfeldbefehl(fokus, befehl);
        };
    };
    befehle.anmelden({
        {Befehl::Suchin,
         [&programm] {
             // The sound plays before the search opens; a new Schalenbefehle is built on each run
             // from the platform shell and the error list.
             programm.ton(Schalterton::Einblenden);
             Schalenbefehle(programm.plattform.schale, programm.fehlerliste)
                 .sucheOeffnen(ordnerteil(programm.dokument.buch()));
         }},
        {Befehl::FeldLoeschen, textfeld(Textfeldbefehl::Loeschen, QStringLiteral("Löschen"))},
        {Befehl::FeldKopieren, textfeld(Textfeldbefehl::Kopieren, QStringLiteral("Kopieren"))},
        {Befehl::FeldEinfuegen, textfeld(Textfeldbefehl::Einfuegen, QStringLiteral("Einfügen"))},
        {Befehl::FeldAusschneiden,
         textfeld(Textfeldbefehl::Ausschneiden, QStringLiteral("Ausschneiden"))},
    });
}

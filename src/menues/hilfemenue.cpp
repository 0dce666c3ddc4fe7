/*
 * Registers the help commands and builds the "&?" menu. The menu holds a statistics submenu and
 * one entry for each kind of sample list; each such entry asks Beispielbefehle to create its kind
 * by index. The folder commands go through a Schalenbefehle made for each call from the platform
 * shell and the error list.
 */
#include "menues/hilfemenue.h"

#include "beispiele/beispielbefehle.h"
#include "beispiele/beispiellisten.h"
#include "desktop/schalenbefehle.h"
#include "menues/ueberkartuma.h"
#include "oberflaeche/befehlsregister.h"
#include "plattform/rueckfrage.h"
#include "programm/programm.h"
#include "seiten/seitensteuerung.h"
#include "statistik/statistikbefehle.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

QMenu* hilfemenueAufbauen(QMainWindow& fenster, Programm& programm, Befehlsregister& befehle,
                          Seitensteuerung& seiten, Beispielbefehle& beispiele,
                          Statistikbefehle& statistik) {
    befehle.anmelden({
        {Befehl::Hilfetext,
         [&seiten] {
             seiten.umschalten(Seite::Hilfe);
         }},
        {Befehl::Fehlermeldungen,
         [&seiten] {
             seiten.umschalten(Seite::Fehler);
         }},
        {Befehl::StatistikOeffnenListe,
         [&statistik] {
             statistik.statistiklisteOeffnen();
         }},
        {Befehl::ProgrammOrdner,
         [&programm] {
             // A temporary Schalenbefehle is made for each call; it lives only for this statement.
             Schalenbefehle(programm.plattform.schale, programm.fehlerliste)
                 .imOrdnerZeigen(programmDatei());
         }},
        {Befehl::DateiOrdner,
         [&programm] {
             // With no list loaded, the empty path falls back to the program file, so the folder
             // shown is the program's.
             const QString buch = programm.dokument.buch();
             const QString fehler =
                 Schalenbefehle(programm.plattform.schale, programm.fehlerliste)
                     .ordnerZeigenExtern(buch.isEmpty() ? programmDatei() : buch);
             // A returned text is recorded as an error; an empty one adds nothing.
             if (!fehler.isEmpty())
                 programm.fehlerliste.eintragen(fehler);
         }},
        {Befehl::Ueber,
         [&programm] {
             programm.plattform.rueckfrage.fragen(ueberKartuma());
         }},
    });
    QMenu* hilfe = fenster.menuBar()->addMenu(QStringLiteral("&?"));
    hilfe->setObjectName(QStringLiteral("mnuHilfe"));
    befehle.einreihen(hilfe, {Befehl::Hilfetext, Befehl::Fehlermeldungen});
    QMenu* statistikmenue = hilfe->addMenu(QStringLiteral("Statistik"));
    statistikmenue->setObjectName(QStringLiteral("mnuStatistikMenue"));
    befehle.einreihen(statistikmenue, {Befehl::StatistikOeffnenListe});
    hilfe->addSeparator();
    // art is copied into each action, so every entry creates its own kind. beispielarten() must
    // hold at least kBeispielarten entries, or at() throws.
    for (int art = 0; art < kBeispielarten; ++art) {
        QAction* aktion = hilfe->addAction(beispielarten().at(size_t(art)).beschriftung);
        aktion->setObjectName(QStringLiteral("mnuBeispielliste_") + QString::number(art));
        QObject::connect(aktion, &QAction::triggered, hilfe,
                         [&beispiele, art] { beispiele.erstellen(art); });
    }
    // The two folder commands and the about entry close the menu after the sample lists.
    befehle.einreihen(
        hilfe, {kTrenner, Befehl::ProgrammOrdner, Befehl::DateiOrdner, kTrenner, Befehl::Ueber});
    return hilfe;
}

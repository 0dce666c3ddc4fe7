/*
 * Builds the "&?" menu in the window's menu bar with two actions: one shows the program's own file
 * in its folder, the other shows the folder of the list file named in the program's list
 * attributes, or the program file's folder when that name is empty.
 */
#include "shell/hilfemenue.h"

#include "files/schalenbefehle.h"
#include "shell/programm.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

QMenu* hilfemenueAufbauen(QMainWindow& fenster, Programm& programm) {
    QMenu* hilfe = fenster.menuBar()->addMenu(QStringLiteral("&?"));
    hilfe->setObjectName(QStringLiteral("mnuHilfe"));
    QAction* programmOrdner = hilfe->addAction(QStringLiteral("Programm-Ordner..."));
    programmOrdner->setObjectName(QStringLiteral("mnuProgrammOrdner"));
    // The menu is the connection's context object, so the slot is dropped with the menu;
    // `programm` is captured by reference and must outlive it.
    QObject::connect(programmOrdner, &QAction::triggered, hilfe, [&programm] {
        Schalenbefehle(programm.plattform.schale, programm.fehlerliste)
            .imOrdnerZeigen(programmDatei());
    });
    QAction* dateiOrdner = hilfe->addAction(QStringLiteral("Datei-Ordner..."));
    dateiOrdner->setObjectName(QStringLiteral("mnuDateiOrdner"));
    QObject::connect(dateiOrdner, &QAction::triggered, hilfe, [&programm] {
        // Read at each click, so the list open at that moment is used, not the one open when the
        // menu was built.
        const QString buch = programm.liste.attribute.buch;
        const QString fehler = Schalenbefehle(programm.plattform.schale, programm.fehlerliste)
                                   .ordnerZeigenExtern(buch.isEmpty() ? programmDatei() : buch);
        // An empty returned text means success; only a non-empty one is recorded.
        if (!fehler.isEmpty())
            programm.fehlerliste.eintragen(fehler);
    });
    return hilfe;
}

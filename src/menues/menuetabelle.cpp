/*
 * Turns a list of menu entries into actions on a QMenu and connects each command to its action's
 * trigger. Each entry's check rule and enabled rule are run once while the menu is built, and
 * again every time the menu is about to show.
 */
#include "menues/menuetabelle.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

void eintraegeAnfuegen(QMenu* menue, std::initializer_list<Menueeintrag> eintraege) {
    for (const Menueeintrag& eintrag : eintraege) {
        if (eintrag.beschriftung.isEmpty()) {
            menue->addSeparator();
            continue;
        }
        QAction* aktion = menue->addAction(eintrag.beschriftung);
        aktion->setObjectName(eintrag.name);
        if (!eintrag.taste.isEmpty())
            aktion->setShortcut(QKeySequence(eintrag.taste));
        if (eintrag.befehl)
            QObject::connect(aktion, &QAction::triggered, menue, eintrag.befehl);
        // An entry can be checked only when it has a check rule. An entry with neither rule is
        // never asked again after it is built.
        aktion->setCheckable(bool(eintrag.haken));
        if (!eintrag.haken && !eintrag.aktiv)
            continue;
        const auto pruefen = [aktion, haken = eintrag.haken, aktiv = eintrag.aktiv] {
            if (haken)
                aktion->setChecked(haken());
            if (aktiv)
                aktion->setEnabled(aktiv());
        };
        pruefen();
        // The action is the connection's context, so the rules are no longer asked once the action
        // is destroyed.
        QObject::connect(menue, &QMenu::aboutToShow, aktion, pruefen);
    }
}

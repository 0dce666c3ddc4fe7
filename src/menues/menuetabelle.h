#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

class QAction;
class QMenu;

// One line of a menu: caption, object name, shortcut and command, with the rules the menu asks
// each time it opens. An empty caption is a separator.
struct Menueeintrag {
    QString beschriftung = {};
    QString name = {};
    QString taste = {};
    std::function<void()> befehl = {};
    // When set, the entry carries a check mark that this decides.
    std::function<bool()> haken = {};
    // When set, decides whether the entry can be chosen.
    std::function<bool()> aktiv = {};
};

// Appends the entries to `menue` and asks their rules whenever it opens.
void eintraegeAnfuegen(QMenu* menue, std::initializer_list<Menueeintrag> eintraege);

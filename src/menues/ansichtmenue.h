#pragma once

#include <functional>

class Befehlsregister;
class Lernbefehle;
class Listenbefehle;
class Listenseite;
class Markierbefehle;
class QMainWindow;
class QMenu;
class Seitensteuerung;
class Zeilenbefehle;
struct Programm;

// What the view menu's bar switches need of the window.
struct Leistenbefehle {
    std::function<void()> anordnen;
    std::function<void()> symbolleisteLaden;
    std::function<void()> symbolleisteAnpassen;
};

// Registers the edit commands and builds "&Bearbeiten": the editor pages, the lock, the list's
// undo and the language swap.
QMenu* bearbeitenmenueAufbauen(QMainWindow& fenster, Programm& programm, Befehlsregister& befehle,
                               Seitensteuerung& seiten, Lernbefehle& lernbefehle,
                               Zeilenbefehle& zeilenbefehle, Listenbefehle& listenbefehle,
                               Markierbefehle& markierbefehle);
// Registers the view commands and builds "&Ansicht": the pages to look at, the file panel, and
// the switches of the three bars.
QMenu* ansichtmenueAufbauen(QMainWindow& fenster, Programm& programm, Befehlsregister& befehle,
                            Seitensteuerung& seiten, Listenseite& listenseite,
                            const Leistenbefehle& leisten, Lernbefehle& lernbefehle);

#pragma once

#include <functional>

class Befehlsregister;
class Listenbefehle;
class Markierbefehle;
class QMenu;
class QWidget;
struct Listenfeld;

// Registers the commands on marked rows and the list's order, and builds the list's context menu
// "mnuListeMenu": on a right click in the list and under the "m" button. `zeilenstatistik` shows
// the box of the list's row statistics.
QMenu* listenmenueAufbauen(QWidget* fenster, Befehlsregister& befehle, Listenfeld& listenfeld,
                           Listenbefehle& listenbefehle, Markierbefehle& markierte,
                           const std::function<void()>& zeilenstatistik);

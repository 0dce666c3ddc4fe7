#pragma once

#include <functional>

class Listenbefehle;
class Markierbefehle;
class QMenu;
class QWidget;
struct Listenfeld;

// The list's context menu "mnuListeMenu": on a right click in the list and under the "m" button.
// `zeilenstatistik` shows the box of the list's row statistics, `neuEinlesen` reads the open file
// again.
QMenu* listenmenueAufbauen(QWidget* fenster, Listenfeld& listenfeld, Listenbefehle& befehle,
                           Markierbefehle& markierte, const std::function<void()>& zeilenstatistik,
                           const std::function<void()>& neuEinlesen);

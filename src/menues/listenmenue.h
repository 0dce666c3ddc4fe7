#pragma once

#include <functional>

class Listenbefehle;
class QMenu;
class QWidget;
struct Seitenelemente;

// The list's context menu "mnuListeMenu": on a right click in the list and under the "m" button.
// `zeilenstatistik` shows the box of the list's row statistics.
QMenu* listenmenueAufbauen(QWidget* fenster, Seitenelemente& elemente, Listenbefehle& befehle,
                           const std::function<void()>& zeilenstatistik);

#pragma once

class Listenbefehle;
class QMenu;
class QWidget;
struct Seitenelemente;

// The list's context menu "mnuListeMenu": on a right click in the list and under the "m" button.
QMenu* listenmenueAufbauen(QWidget* fenster, Seitenelemente& elemente, Listenbefehle& befehle);

#pragma once

class QMainWindow;
class QMenu;
struct Programm;

// The "&?" menu: the program's folder and the open list's folder in the file manager.
QMenu* hilfemenueAufbauen(QMainWindow& fenster, Programm& programm);

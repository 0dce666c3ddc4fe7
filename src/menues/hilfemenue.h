#pragma once

class Beispielbefehle;
class QMainWindow;
class QMenu;
class Seitensteuerung;
struct Programm;

// The "&?" menu: the help text, the error messages, the sample lists, the program's and the
// list's folders, and what the program is.
QMenu* hilfemenueAufbauen(QMainWindow& fenster, Programm& programm, Seitensteuerung& seiten,
                          Beispielbefehle& beispiele);

#pragma once

class Befehlsregister;
class Beispielbefehle;
class QMainWindow;
class QMenu;
class Seitensteuerung;
class Statistikbefehle;
struct Programm;

// Registers the help commands and builds the "&?" menu: the help text, the error messages, the
// weekday statistics, the sample lists, the program's and the list's folders, and what the program
// is.
QMenu* hilfemenueAufbauen(QMainWindow& fenster, Programm& programm, Befehlsregister& befehle,
                          Seitensteuerung& seiten, Beispielbefehle& beispiele,
                          Statistikbefehle& statistik);

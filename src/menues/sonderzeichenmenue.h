#pragma once

class Befehlsregister;
class QMainWindow;
class QMenu;
class Sonderzeichenfeld;
struct Programm;

// Registers the special-character commands and builds the "&Sonderzeichen" menu: the panel on and
// off, choosing and keeping selections, the kept selections, and F1 to F8 with the first eight
// characters of the active one. Also adds "Sonder-Zeichen" to the "&Bearbeiten" menu, and opens as
// a pop-up on the panel's right click.
QMenu* sonderzeichenmenueAufbauen(QMainWindow& fenster, Programm& programm,
                                  Befehlsregister& befehle, Sonderzeichenfeld& feld);

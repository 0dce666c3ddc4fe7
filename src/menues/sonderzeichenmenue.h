#pragma once

class QMainWindow;
class QMenu;
class Sonderzeichenfeld;
struct Programm;

// The "&Sonderzeichen" menu: the panel on and off, choosing and keeping selections, the kept
// selections, and F1 to F8 with the first eight characters of the active one. Also adds
// "Sonder-Zeichen" to the "&Bearbeiten" menu, and opens as a pop-up on the panel's right click.
QMenu* sonderzeichenmenueAufbauen(QMainWindow& fenster, Programm& programm,
                                  Sonderzeichenfeld& feld);

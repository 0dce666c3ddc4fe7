#pragma once

#include <functional>

class Listenseite;
class Seitensteuerung;
class Sonderzeichenfeld;
class Speicherbefehle;
class Textseite;
class Werkzeugleiste;
struct Programm;

// Gives the toolbar's buttons their commands. Buttons whose command the program does not have
// yet stay without one, and so disabled.
void leistenbefehleSetzen(Werkzeugleiste& leiste, Programm& programm, Seitensteuerung& seiten,
                          Listenseite& listenseite, Speicherbefehle& speicher, Textseite& textseite,
                          Sonderzeichenfeld& sonderzeichen, const std::function<void()>& drucken);

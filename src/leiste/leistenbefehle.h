#pragma once

#include <functional>

class Listenseite;
class Seitensteuerung;
class Speicherbefehle;
class Werkzeugleiste;
struct Programm;

// Gives the toolbar's buttons their commands. Buttons whose command the program does not have
// yet stay without one, and so disabled.
void leistenbefehleSetzen(Werkzeugleiste& leiste, Programm& programm, Seitensteuerung& seiten,
                          Listenseite& listenseite, Speicherbefehle& speicher,
                          const std::function<void()>& drucken);

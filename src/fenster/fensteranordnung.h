#pragma once

#include "fenster/fensterlayout.h"

class QStatusBar;
class QWidget;
struct Programm;
struct Seitenelemente;

// The parts of the main window that the layout places.
struct Fensterteile {
    QWidget* flaeche;      // the client area below the menu bar, without the status bar
    QWidget* symbolleiste; // may be missing
    QWidget* adressleiste;
    QStatusBar* status;
    Seitenelemente& e;
};

// Measures what the layout keeps as it is, in twips.
Layoutmasse layoutmasseMessen(const Fensterteile& teile, Programm& programm, double twipsProPixel);
// Puts every element at its place for the page now shown.
void layoutAnwenden(const Fensterlayout& layout, const Fensterteile& teile, double twipsProPixel);

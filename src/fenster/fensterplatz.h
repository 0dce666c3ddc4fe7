#pragma once

#include <QRect>

// The saved window position, in twips, as the settings hold it: left and top edge, width and
// height.
struct Fensterangabe {
    double links = 0;
    double oben = 0;
    double breite = 12000;
    double hoehe = 12000;
};

// Where the window goes in the available area (twips, panels excluded): no narrower or lower than
// a usable minimum, no wider or higher than the area, and moved so that all four edges lie
// inside it. Negative, zero and absurd values included; a window too far right or down moves
// left or up until it ends at the area's edge.
QRect fensterEinpassen(const Fensterangabe& angabe, const QRect& bereich);

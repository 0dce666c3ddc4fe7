#pragma once

#include "symbolleiste/leistenanordnung.h"

#include <QList>
#include <QString>

// The measures the fitting works with, in pixels. All buttons are equally wide, as the widest
// caption needs, except "Menue", which is at least 50 wide.
struct Leistenmasse {
    int leistenbreite = 0;
    int knopfbreite = 0;
    int menuebreite = 0;
    int trennerbreite = 0;
    int rand = 0;
};

struct Knopflage {
    QString schluessel;
    int x = 0;
    bool gezeigt = false;

    bool operator==(const Knopflage&) const = default;
};

// Where the buttons go: every button in the order of the arrangement, "Menue" last, and the
// middle of each separator that stands between two shown buttons.
struct Einpassung {
    QList<Knopflage> knoepfe;
    QList<int> trenner;
};

// Fits the arrangement into the toolbar's width. Buttons are placed from the left; a button
// whose right edge plus two thirds of the "Menue" button's width would lie beyond the toolbar
// stays hidden and the later ones move up. Buttons the user hid are never shown. "Menue" comes
// after the last shown button and is always shown, so every hidden command stays reachable
// through its overflow entry.
Einpassung leisteEinpassen(const Anordnung& anordnung, const Leistenmasse& masse);

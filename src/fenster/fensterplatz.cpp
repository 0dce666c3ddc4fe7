#include "fenster/fensterplatz.h"

#include <algorithm>
#include <cmath>

namespace {

// Small enough for any screen, large enough to reach the window's menus.
constexpr int kKleinsteSeite = 3000;

// A stored number as a whole number of twips within [unten, oben]; not-a-number counts as `unten`.
int begrenzt(double wert, int unten, int oben) {
    if (!(wert >= unten))
        return unten;
    return wert >= oben ? oben : int(std::lround(wert));
}

// One axis: the length no longer than the room, the start so that both ends lie in the room.
std::pair<int, int> achse(double anfang, double laenge, int raumAnfang, int raumLaenge) {
    const int laengeNeu = begrenzt(laenge, std::min(kKleinsteSeite, raumLaenge), raumLaenge);
    const int anfangNeu = begrenzt(anfang, raumAnfang, raumAnfang + raumLaenge - laengeNeu);
    return {anfangNeu, laengeNeu};
}

} // namespace

QRect fensterEinpassen(const Fensterangabe& angabe, const QRect& bereich) {
    const auto [links, breite] = achse(angabe.links, angabe.breite, bereich.x(), bereich.width());
    const auto [oben, hoehe] = achse(angabe.oben, angabe.hoehe, bereich.y(), bereich.height());
    return {links, oben, breite, hoehe};
}

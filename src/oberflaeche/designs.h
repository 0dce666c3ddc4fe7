#pragma once

#include <QString>

class Einstellungsspeicher;

// How a design dresses the window: a flat colour, a picture of the program's own, or the
// learner's picture file or colour.
enum class Designart { Farbe, Bild, Bilddatei, Wunschfarbe };

// One entry of the design menu. `farbe` is 0xRRGGBB for the flat colours.
struct Design {
    QString beschriftung;
    QString schluessel;
    Designart art;
    unsigned farbe = 0;

    bool bild() const { return art == Designart::Bild || art == Designart::Bilddatei; }
};

inline constexpr int kDesigns = 23;
inline constexpr int kEigenesBild = 14;
inline constexpr int kEigeneFarbe = 23;

// Entry `nummer`, 1 to 23; any other number gives entry 1.
const Design& design(int nummer);
// The design the settings choose. The only place that reads "Design": "0", "24", "abc" and the
// empty text all mean design 1, so no part of the window can disagree about it.
int gewaehltesDesign(const Einstellungsspeicher& einstellungen);

// The stored form of a colour, red + 256 * green + 65536 * blue, as files from elsewhere keep it;
// and back to 0xRRGGBB. Stored numbers outside 0 to 0xFFFFFF give light grey.
long long farbzahl(unsigned rgb);
unsigned farbeAusZahl(double zahl);

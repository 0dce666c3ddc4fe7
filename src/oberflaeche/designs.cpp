/*
 * Holds the fixed table of the 23 window designs and reads the chosen one from the settings,
 * mapping any out-of-range number to design 1. It also converts between 0xRRGGBB and the stored
 * colour number, whose byte order is reversed, with blue in the highest byte.
 */
#include "oberflaeche/designs.h"

#include "einstellungen/einstellungsspeicher.h"
#include "einstellungen/optionen.h"

#include <array>

namespace {

constexpr unsigned kHellgrau = 0xC0C0C0;

const std::array<Design, kDesigns>& tabelle() {
    using enum Designart;
    // Built once on first use; the position is the design number minus one, so entry 14 is the
    // picture-file choice and entry 23 the free colour, as the header constants say. Keys repeat
    // across picture and flat entries (GRAU, GELB, ROSA), so only the kind tells them apart.
    static const std::array<Design, kDesigns> designs{{
        {QStringLiteral("Grau Standard"), QStringLiteral("GRAU"), Farbe, kHellgrau},
        {QStringLiteral("Grau Alu              3D"), QStringLiteral("GRAU"), Bild},
        {QStringLiteral("Gelb"), QStringLiteral("GELB"), Bild},
        {QStringLiteral("Rosa"), QStringLiteral("ROSA"), Bild},
        {QStringLiteral("Herbst"), QStringLiteral("HERBST"), Bild},
        {QStringLiteral("Jeans"), QStringLiteral("JEANS"), Bild},
        {QStringLiteral("Holzhell"), QStringLiteral("HOLZHELL"), Bild},
        {QStringLiteral("Holzrahmen"), QStringLiteral("HOLZRAHMEN"), Bild},
        {QStringLiteral("Holzbalken"), QStringLiteral("HOLZBALKEN"), Bild},
        {QStringLiteral("Tapete Blau"), QStringLiteral("TAPETEBLAU"), Bild},
        {QStringLiteral("Tapete Ton"), QStringLiteral("TAPETETON"), Bild},
        {QStringLiteral("Bunt"), QStringLiteral("BUNT"), Bild},
        {QStringLiteral("Aluminium"), QStringLiteral("ALUMINIUM"), Bild},
        {QStringLiteral("Anderes Hintergrundbild..."), QStringLiteral("FHINTERGRUNDBILD"),
         Bilddatei},
        {QStringLiteral("Rosa                   Flach"), QStringLiteral("ROSA"), Farbe, 0xFFC0C0},
        {QStringLiteral("Karamell"), QStringLiteral("KARAMELL"), Farbe, 0xFFE0C0},
        {QStringLiteral("Gelb"), QStringLiteral("GELB"), Farbe, 0xFFFFC0},
        {QStringLiteral("Grün"), QStringLiteral("GRUEN"), Farbe, 0xC0FFC0},
        {QStringLiteral("Aquablau"), QStringLiteral("AQUABLAU"), Farbe, 0xC0FFFF},
        {QStringLiteral("Babyblau"), QStringLiteral("BABYBLAU"), Farbe, 0xC0C0FF},
        {QStringLiteral("Babyrosa"), QStringLiteral("BABYROSA"), Farbe, 0xFFC0FF},
        {QStringLiteral("Tagesguckblau"), QStringLiteral("TAGESGUCKBLAU"), Farbe, 0x5985DE},
        {QStringLiteral("Andere Farbe..."), QStringLiteral("FANDERE"), Wunschfarbe},
    }};
    return designs;
}

} // namespace

const Design& design(int nummer) {
    return tabelle()[size_t(nummer >= 1 && nummer <= kDesigns ? nummer - 1 : 0)];
}

int gewaehltesDesign(const Einstellungsspeicher& einstellungen) {
    const double nummer = einstellungen.zahl(Optionen::Design);
    // A number in range but with a fraction is cut down: 2.7 gives design 2, while 0.5 and 23.5
    // give 1.
    return nummer >= 1 && nummer <= kDesigns ? int(nummer) : 1;
}

long long farbzahl(unsigned rgb) {
    const long long rot = (rgb >> 16) & 0xFF;
    const long long gruen = (rgb >> 8) & 0xFF;
    const long long blau = rgb & 0xFF;
    // Example: pure blue 0x0000FF gives 255 * 65536 = 16711680, pure red 0xFF0000 gives 255.
    return rot + 256 * gruen + 65536 * blau;
}

unsigned farbeAusZahl(double zahl) {
    // Written as a negation so that NaN also fails the test and yields light grey.
    if (!(zahl >= 0 && zahl <= 0xFFFFFF))
        return kHellgrau;
    const auto wert = static_cast<unsigned>(zahl);
    const unsigned rot = wert & 0xFF;
    const unsigned gruen = (wert >> 8) & 0xFF;
    // Example: 16711680 has blue 255 in its top byte and comes back as 0x0000FF.
    const unsigned blau = (wert >> 16) & 0xFF;
    return (rot << 16) | (gruen << 8) | blau;
}

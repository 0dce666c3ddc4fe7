/*
 * Holds a fixed table of font types, looked up by number. Numbers out of range fall back to row 0,
 * and stepping cycles through rows 1 to 10 only. The table is built once, on first use, as a
 * function-local static, so every reference handed out stays valid while the program runs.
 */
#include "lernen/schrifttypen.h"

#include <array>

namespace {

// The local static is initialised once and is shared by all callers, including callers on other
// threads.
const std::array<Schrifttyp, kSchrifttypen>& tabelle() {
    static const std::array<Schrifttyp, kSchrifttypen> typen{{
        {QStringLiteral("Schrifttyp 0"), QStringLiteral("MS Sans Serif"), false,
         QStringLiteral("DejaVu Sans")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("MS Sans Serif"), false,
         QStringLiteral("DejaVu Sans")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Times New Roman"), false,
         QStringLiteral("Liberation Serif")},
        {QStringLiteral("Verdana"), QStringLiteral("Verdana"), false,
         QStringLiteral("DejaVu Sans")},
        {QStringLiteral("Vogue"), QStringLiteral("Arial"), false,
         QStringLiteral("Liberation Sans")},
        {QStringLiteral("Courier"), QStringLiteral("Courier"), false,
         QStringLiteral("Liberation Mono")},
        {QStringLiteral("Tahoma"), QStringLiteral("Tahoma"), false, QStringLiteral("DejaVu Sans")},
        {QStringLiteral("Lucida Handwriting"), QStringLiteral("Arial"), false,
         QStringLiteral("Liberation Sans")},
        {QStringLiteral("Arial"), QStringLiteral("Arial"), false,
         QStringLiteral("Liberation Sans")},
        {QStringLiteral("Lucida Sans"), QStringLiteral("Arial"), true,
         QStringLiteral("Liberation Sans")},
        {QStringLiteral("System"), QStringLiteral("System"), false, QString()},
    }};
    return typen;
}

} // namespace

const Schrifttyp& schrifttyp(int nummer) {
    // A number of -1 or 11 falls back to row 0, the program's starting font.
    return tabelle()[size_t(nummer >= 0 && nummer < kSchrifttypen ? nummer : 0)];
}

int naechsterSchrifttyp(int nummer) {
    // Row 0 is never reached by stepping: 9 gives 10, 10 gives 1, and 0 or any number out of range
    // gives 1.
    return nummer >= 1 && nummer < kSchrifttypen - 1 ? nummer + 1 : 1;
}

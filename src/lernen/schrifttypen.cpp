#include "lernen/schrifttypen.h"

#include <array>

namespace {

const std::array<Schrifttyp, kSchrifttypen>& tabelle() {
    static const std::array<Schrifttyp, kSchrifttypen> typen{{
        {QStringLiteral("Schrifttyp 0"), QStringLiteral("MS Sans Serif"), false},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("MS Sans Serif"), false},
        {QStringLiteral("Times New Roman"), QStringLiteral("Times New Roman"), false},
        {QStringLiteral("Verdana"), QStringLiteral("Verdana"), false},
        {QStringLiteral("Vogue"), QStringLiteral("Arial"), false},
        {QStringLiteral("Courier"), QStringLiteral("Courier"), false},
        {QStringLiteral("Tahoma"), QStringLiteral("Tahoma"), false},
        {QStringLiteral("Lucida Handwriting"), QStringLiteral("Arial"), false},
        {QStringLiteral("Arial"), QStringLiteral("Arial"), false},
        {QStringLiteral("Lucida Sans"), QStringLiteral("Arial"), true},
        {QStringLiteral("System"), QStringLiteral("System"), false},
    }};
    return typen;
}

} // namespace

const Schrifttyp& schrifttyp(int nummer) {
    return tabelle()[size_t(nummer >= 0 && nummer < kSchrifttypen ? nummer : 0)];
}

int naechsterSchrifttyp(int nummer) {
    return nummer >= 1 && nummer < kSchrifttypen - 1 ? nummer + 1 : 1;
}

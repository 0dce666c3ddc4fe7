#pragma once

#include <optional>

// The pages of the main window. Their numbers are kept in settings, tab keys and the layout's
// tables; `seitennummer` and `seiteAusNummer` are the only crossings between the two.
enum class Seite : int {
    Lesen = 0,
    Liste = 1,
    Lernen = 2,
    Einfuegen = 3,
    Aendern = 4,
    Loeschen = 5,
    PlusDatei = 6,
    Hilfe = 7,
    Fehler = 8,
    Statistik = 9,
    Text = 10,
    Druck = 11,
    Einstellungen = 12,
    Ordnerdateien = 13,
    Merkdateien = 14,
    Konvertieren = 15,
};

constexpr int seitennummer(Seite seite) {
    return static_cast<int>(seite);
}

// The page of number `nummer`, or nothing for a number that names none.
constexpr std::optional<Seite> seiteAusNummer(int nummer) {
    if (nummer < seitennummer(Seite::Lesen) || nummer > seitennummer(Seite::Konvertieren))
        return std::nullopt;
    return static_cast<Seite>(nummer);
}

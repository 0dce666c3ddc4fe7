#pragma once

#include <QString>

#include <array>
#include <cstddef>

// The file panel's buttons, in the order they stand in its tab chain and its lower bar.
enum class Panelknopf { MarkierteLoeschen, Rueckgaengig, Speichern, Abbrechen, Aendern, M };
inline constexpr std::size_t kPanelknopfzahl = 6;

// Where a button stands in the panel's lower bar.
enum class Panelplatz {
    NebenWert, // first row, between the value field and the search box: a sixth of the panel
    Quadrat,   // second row, as wide as high
    Sechstel,  // second row, a sixth of the panel
    Rest,      // second row, what the others leave
    Schmal,    // second row, as wide as the list's "m" button
};

// What a button is. A new button is one more row in `panelknopfangaben`; the page role that
// uses it connects its click.
struct Panelknopfangabe {
    QString beschriftung;
    // The name a screen reader says, where the caption is a symbol or a single letter.
    QString zugang;
    QString tipp;
    // Whether the pages "Einstellungen", "Ordner", "Dateien" and "Konvertieren" show it.
    std::array<bool, 4> seiten;
    Panelplatz platz;
};

const Panelknopfangabe& panelknopfangabe(Panelknopf knopf);

// One value per panel button, reached by the button's name.
template <typename T> struct JePanelknopf {
    std::array<T, kPanelknopfzahl> werte{};

    T& operator[](Panelknopf knopf) { return werte[std::size_t(knopf)]; }
    const T& operator[](Panelknopf knopf) const { return werte[std::size_t(knopf)]; }
};

// Every button in its order, for loops over all of them.
inline constexpr std::array<Panelknopf, kPanelknopfzahl> kAllePanelknoepfe{
    Panelknopf::MarkierteLoeschen, Panelknopf::Rueckgaengig, Panelknopf::Speichern,
    Panelknopf::Abbrechen,         Panelknopf::Aendern,      Panelknopf::M};

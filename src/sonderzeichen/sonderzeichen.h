#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The rules of the special characters: the full set, the three selections the user keeps in the
// settings, and the grid of the panel.

// Selection 0: the 64 letters and signs from À to ÿ, then £, ¡ and ¿.
const QStringList& alleSonderzeichen();

// The most characters a kept selection holds.
constexpr int kHoechsteAuswahl = 300;

// A kept value as far as a selection holds: cut behind its `kHoechsteAuswahl`-th character, and
// never longer than the stored form of that many single characters. A damaged or hand-edited
// setting would otherwise fill the panel with as many cells as it has characters.
QString auswahlBegrenzt(const QString& gespeichert);

// A kept selection as the panel reads it: a missing or empty value stands for " Leer".
QString auswahlwert(const QString& gespeichert);

// The cells of a kept value: one per blank, each the piece after it; the leading count is never
// shown, and the blank after the last character gives one empty cell.
QStringList auswahlzellen(const QString& wert);

// The stored form of a selection: the number of characters, a blank, and each character followed
// by a blank ("3 é ñ ç "). Every character of `reihenfolge` that is among `markiert` counts, in
// the order of `reihenfolge` and as often as it stands there; `anzahl` receives their number.
QString auswahlSpeicherform(const QString& reihenfolge, const QStringList& markiert,
                            int* anzahl = nullptr);

// The character function key `nummer` (1 to 8) types with the kept value `wert`: its piece
// `nummer`, when the value has more than `nummer` blanks; else nothing.
QString funktionstastenzeichen(const QString& wert, int nummer);

// The menu caption of selection `index` with its kept value.
QString auswahlbeschriftung(int index, const QString& wert);

// The list of the three kept values shown before they are deleted, ended by "Leer" when all are
// empty, else by "Löschen?". Values are shortened when the list would grow too long to read.
QString auswahlliste(const std::array<QString, 3>& werte);

// How the panel places `anzahl` cells of at least `zelle` size in an inner area of `flaeche`
// size: `spalten` per row, `zeilen` rows, each cell `breite` × `hoehe`.
struct Zeichenraster {
    int spalten = 1;
    int zeilen = 0;
    int breite = 0;
    int hoehe = 0;
};
Zeichenraster zeichenraster(int anzahl, int zellbreite, int zellhoehe, int flaechenbreite,
                            int flaechenhoehe);

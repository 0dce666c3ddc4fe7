#pragma once

#include <QtGlobal>

#include <vector>

class Vokabelliste;
enum class Spalte : int;

// The sort commands of the list. Each returns the permutation of the list's own sort (for each
// new index the index the row had before); the current row follows its row.

// A click on the header of `spalte`: sorted on it, each click the other way round than the
// last sort, whichever column that was (the first click after the start sorts descending).
std::vector<qsizetype> spalteSortieren(Vokabelliste& liste, Spalte spalte);

// "Sortieren nach Veränderungen": the unchanged rows first in their order, then the cut, the
// deleted, the changed, the inserted rows and the rows from an inserted file, each group in its
// order. The search ranks are written for it.
std::vector<qsizetype> nachVeraenderungenSortieren(Vokabelliste& liste);

// "Anfangssortierung neu schreiben": the initial order restored and each row numbered by its
// place in it, so that gaps and twins among the initial ranks are gone. The rows count as
// changed.
void anfangssortierungNeuSchreiben(Vokabelliste& liste);

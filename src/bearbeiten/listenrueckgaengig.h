#pragma once

#include <QtGlobal>

class Vokabelliste;

// "Rückgängig machen": every row loses its mark; each row with an undo record (all rows, or
// only the marked ones when `nurMarkierte`) whose two triples differ swaps them. A row that
// showed its change now shows the old triple ("UNDO", black); a row that showed the old triple
// gets its change back ("UNDORECHTS", blue); so a second undo takes back the first. Rows never
// move. Returns how many rows swapped; the list counts as changed when any did.
qsizetype listeRueckgaengigMachen(Vokabelliste& liste, bool nurMarkierte);

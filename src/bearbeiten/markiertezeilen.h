#pragma once

#include "vokabeln/listenzeile.h"

#include <QString>

#include <optional>
#include <vector>

class Vokabelliste;

// What the list menu does with the rows the learner marked. Each reads the marks row by row in
// list order; a row whose two texts are both empty was deleted and is left as it is by the
// commands that would otherwise overwrite its record for undo (the swap, the grades), so that
// the delete can still be taken back.

qsizetype markierteZaehlen(const Vokabelliste& liste);

// What the delete question lists: the Fremdsprache of every marked row, each followed by CR LF;
// "Leer" when that holds no text; above 800 characters its first and last 400 with the "..."
// between them on a line of its own; above 25 lines its first and last 12 lines around a line
// "...", so that the question's buttons stay on the screen.
QString loeschaufzaehlung(const Vokabelliste& liste);

enum class Entfernart { Loeschen, Ausschneiden };

// "Markierte Zeilen löschen..." and "...ausschneiden...": every row loses its mark picture;
// every marked row is emptied, marked "MENULOESCHEN" or "MENUAUSSCHNEIDEN" and blue. A row that
// still held text keeps it for undo; an empty row keeps its earlier record. The rows stay until
// the next save. Returns how many rows were marked; when any, rows and grades count as changed.
qsizetype markierteEntfernen(Vokabelliste& liste, Entfernart art);

// "Markierte Zeilen als Block sortieren...": the marked rows go to the top as a block, the one
// marked last first, the others below in reverse order of their places, under the down arrow.
// The search ranks carry the order; nothing counts as changed.
void markierteAlsBlockSortieren(Vokabelliste& liste);

// "Markierte Zeilen mit Sprachumkehrung A-B > B-A...": each marked row keeps its texts for undo,
// swaps its two sides and is marked "MENUAENDERN". The titles stay. The rows count as changed.
// Returns how many rows swapped.
qsizetype markierteUmkehren(Vokabelliste& liste);

// "Sprachumkehrung A-B > B-A...": the two titles and the two sides of every row swap, and so do
// the two texts a row keeps for undo, so that undo still leads back to the same words. Marks
// and colours stay. The list counts as changed, so that the swap reaches the file.
void alleUmkehren(Vokabelliste& liste);

enum class Notenziel { PlusEins, Null, Sechs };

// The three grade commands of the list menu: every row loses its mark picture; every marked row
// keeps its texts and grade for undo and gets grade + 1 (at most 6, mark "PLUS"), 0 ("NULL") or
// 6 ("SECHS"). Returns how many rows changed; when any, the grades count as changed.
qsizetype markierteNotenSetzen(Vokabelliste& liste, Notenziel ziel);

// "Einfügen...": puts `neue` (from `zeilenAusText`) below the row at `unter`, or at the end
// without it, as the only marked rows. Below a row with initial rank E they get the ranks E + 1
// and on, and every other row from rank E on (the row itself aside) moves up by their number,
// the search ranks alike; at the end they follow the highest initial rank and no row moves.
// Rows without a rank get their position. The current row stays on its row; the rows count as
// changed. Returns the index of the first new row, -1 when there was none.
qsizetype kopierteEinfuegen(Vokabelliste& liste, std::vector<Listenzeile> neue,
                            std::optional<qsizetype> unter);

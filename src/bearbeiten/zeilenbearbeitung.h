#pragma once

#include <QString>

#include <optional>

class Vokabelliste;

// The row editor's changes to the open list. Each writes the cells, the mark, the colour and
// the undo record of its row and reports the change to the list; the questions around them are
// the editor's.

// The index of the first row that holds these two texts, -1 when none. The texts are compared
// one by one, not as the joined search key, in which "a@b" and "c" would equal "a" and "b@c". A
// deleted row is never found.
qsizetype doppelteZeile(const Vokabelliste& liste, const QString& fremdsprache,
                        const QString& uebersetzung);

// A rank read as a whole number, its fraction cut off.
qint64 ganzzahl(double zahl);
// The highest initial rank of the list, 0 when empty.
qint64 hoechsterRang(const Vokabelliste& liste);

// A new row with grade 6 and the mark "MENUEINFUEGEN", the only marked row and the current
// row. Without `unter` it goes to the end with the highest initial rank + 1; below the row at
// `unter` it gets that row's rank + 1, and every row ranked that high or higher moves one rank
// up, so that the initial order keeps the new row where it was put. Returns its index.
qsizetype zeileEinfuegen(Vokabelliste& liste, const QString& fremdsprache,
                         const QString& uebersetzung, std::optional<qsizetype> unter);

// Whether the row at `index` already holds these two texts.
bool zeileGleich(const Vokabelliste& liste, qsizetype index, const QString& fremdsprache,
                 const QString& uebersetzung);

// Writes the two texts into the row at `index`, its grade back to 6 and its old cells kept for
// undo. Marked "MENUAENDERN" and blue, or "SMILEY" in its colour when the texts were equal.
void zeileAendern(Vokabelliste& liste, qsizetype index, const QString& fremdsprache,
                  const QString& uebersetzung);

// Empties the row at `index` ("MENULOESCHEN", blue); it stays until the next save. Its cells are
// kept for undo, unless it was empty already: then its earlier record stays, so that a second
// delete does not lose what the first one took.
void zeileLoeschen(Vokabelliste& liste, qsizetype index);

// The Delete key on the delete page: every marked row emptied and marked "LOESCHEN", its colour
// kept. A row that still held text keeps it for undo, as "Löschen" does, so that a slip of the
// key can be taken back; an empty row keeps its earlier record. Returns how many rows were
// marked.
qsizetype markierteLeeren(Vokabelliste& liste);

#pragma once

#include "vokabeln/listenzeile.h"

#include <QString>
#include <QStringView>

#include <vector>

class Vokabelliste;

// Rows as text on the clipboard: one line per row, "Fremdsprache TAB Uebersetzung TAB Note",
// each line ended by CR LF. Text and spreadsheet programs take it as it is and give it back so.

// The marked rows in list order; empty when no row is marked.
QString markierteAlsText(const Vokabelliste& liste);

// The grade of a pasted line's third part: its leading number, or 6 where it has none (the part
// is missing, empty or text) or where the number lies below 0 or above 6, as a file's row or a
// typed row would start.
QString eingefuegteNote(QStringView teil);

// The rows that the lines of `text` give, in order. Lines may end in CR LF, CR or LF, and the
// last one needs no end at all: what Linux programs put on the clipboard. Each line is split at
// its TABs; both sides lose one leading blank, the grade is `eingefuegteNote` of the third part,
// further parts are ignored. An empty line, and a line whose two sides are both empty, gives no
// row. Each row carries the mark "EINFUEGEN", is blue and keeps ("", "", "0") for undo, so that
// undo empties it again. Ranks and marking are the paste's business.
std::vector<Listenzeile> zeilenAusText(QStringView text);

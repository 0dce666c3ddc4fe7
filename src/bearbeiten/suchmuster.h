#pragma once

#include "gemeinsam/suchform.h"

#include <QString>

class Listenzeile;

// What the search looks at in a row: "@", Fremdsprache, "@", Uebersetzung, "@", "@", grade, "@",
// all in lower case. Every cell stands between two "@", so "@haus@" finds a whole cell and
// "haus@" a cell's ending: "@haus@house@@3@".
QString suchtext(const Listenzeile& zeile);

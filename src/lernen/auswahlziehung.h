#pragma once

#include <QtGlobal>

#include <array>

// The row numbers (from 1) of the three candidates of the choice list. The first stands beside
// the current row's solution, the two others name the rows whose translations are offered as
// well. Each draw seeds the generator from the number before, so `saat` decides all three. A
// drawn row may be the current one or come twice: with few rows nothing else is possible.
std::array<qsizetype, 3> auswahlZiehen(qsizetype anzahl, quint32 saat);

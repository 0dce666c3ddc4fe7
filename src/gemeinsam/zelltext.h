#pragma once

#include <QString>

// What a typed or pasted text may hold to become a cell: a TAB would split the row in the file
// and a line break would end it, so a TAB becomes a blank and CR, LF and the Unicode line and
// paragraph separators are dropped. Returns `text` itself when there is nothing to clean.
QString zelltextBereinigt(const QString& text);

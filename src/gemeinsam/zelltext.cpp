/*
 * Cleans a cell text in one pass. A first scan returns the text itself, uncopied, when it holds no
 * TAB and no line break.
 */
#include "gemeinsam/zelltext.h"

#include <algorithm>

namespace {

bool zeilenumbruch(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0x2028) ||
           c == QChar(0x2029);
}

} // namespace

QString zelltextBereinigt(const QString& text) {
    const bool sauber = std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QLatin1Char('\t') || zeilenumbruch(c);
    });
    if (sauber)
        return text;
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (const QChar c : text) {
        // A TAB keeps its spacing as a blank while breaks vanish, so "a\tb\nc" becomes "a bc".
        if (c == QLatin1Char('\t'))
            ergebnis.append(QLatin1Char(' '));
        else if (!zeilenumbruch(c))
            ergebnis.append(c);
    }
    return ergebnis;
}

#include "gemeinsam/kurztext.h"

#include <QList>

QString kurztext(const QString& text, int n) {
    // No text has more characters than UTF-16 units, so most texts are decided here.
    if (n < 0 || text.size() <= 2 * qsizetype(n))
        return text;
    // Counted in characters, not UTF-16 units: a character outside the BMP (an emoji in a file
    // name) must never be cut in half, which would leave text that no encoder can write.
    const QList<uint> zeichen = text.toUcs4();
    if (zeichen.size() <= 2 * qsizetype(n))
        return text;
    const auto* daten = reinterpret_cast<const char32_t*>(zeichen.constData());
    return QString::fromUcs4(daten, n) + QStringLiteral("...") +
           QString::fromUcs4(daten + zeichen.size() - n, n);
}

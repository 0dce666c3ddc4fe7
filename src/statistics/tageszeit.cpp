/*
 * Reads a stored "date@seconds" value and yields it only when its date is readable and is not
 * today.
 */
#include "statistics/tageszeit.h"

#include "gemeinsam/fuehrendezahl.h"

std::optional<Tageszeit> abgeschlossenerTag(const QString& zeitvergangene, const QDate& heute) {
    const qsizetype at = zeitvergangene.indexOf(u'@');
    if (at < 0)
        return std::nullopt;
    // Only the text before the first '@' is read as the date, and a missing or unreadable date
    // gives nothing.
    const QDate tag = QDate::fromString(zeitvergangene.left(at), QStringLiteral("yyyy-MM-dd"));
    if (!tag.isValid() || tag == heute)
        return std::nullopt;
    return Tageszeit{tag, fuehrendeZahl(QStringView(zeitvergangene).mid(at + 1))};
}

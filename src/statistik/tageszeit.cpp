/*
 * Converts the stored "date@seconds" text to and from a Tageszeit, and decides from it what a
 * start still has to book.
 */
#include "statistik/tageszeit.h"

#include "gemeinsam/fuehrendezahl.h"

#include <cmath>

namespace {

const QString kDatumsformat = QStringLiteral("yyyy-MM-dd");

} // namespace

QString zeitvergangeneText(const Tageszeit& zeit) {
    return zeit.tag.toString(kDatumsformat) + u'@' + QString::number(zeit.sekunden);
}

std::optional<Tageszeit> tageszeitLesen(const QString& zeitvergangene) {
    const qsizetype at = zeitvergangene.indexOf(u'@');
    if (at < 0)
        return std::nullopt;
    const QDate tag = QDate::fromString(zeitvergangene.left(at), kDatumsformat);
    if (!tag.isValid())
        return std::nullopt;
    // The seconds are the number fuehrendeZahl reads after the '@', cut to a whole number (12.7
    // gives 12); zero, NaN, infinities and values of 1e12 and above become 0, but the date is
    // still returned.
    const double zahl = fuehrendeZahl(QStringView(zeitvergangene).mid(at + 1));
    // Negative or absurd values come from a hand-edited setting, not from a run.
    const qint64 sekunden =
        std::isfinite(zahl) && zahl > 0 && zahl < 1e12 ? qint64(zahl) : qint64(0);
    return Tageszeit{tag, sekunden};
}

std::optional<Tageszeit> ungebuchteZeit(const QString& zeitvergangene, const QDate& heute) {
    const std::optional<Tageszeit> zeit = tageszeitLesen(zeitvergangene);
    // Only today with 0 seconds is dropped; today with seconds, and any other date even with 0
    // seconds, is returned to be booked.
    if (zeit && zeit->tag == heute && zeit->sekunden == 0)
        return std::nullopt;
    return zeit;
}

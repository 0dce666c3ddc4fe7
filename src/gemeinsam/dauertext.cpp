#include "gemeinsam/dauertext.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kStunde = 3600;
constexpr qint64 kTag = 86400;
// About 30 million years; keeps every sum well inside qint64.
constexpr double kHoechstwert = 1e15;

qint64 ganzeSekunden(double sekunden) {
    if (!std::isfinite(sekunden))
        return 0;
    return std::llround(std::min(std::fabs(sekunden), kHoechstwert));
}

// Seconds since the start of the Julian day count, read off the wall clock.
qint64 wanduhrSekunden(const QDateTime& jetzt) {
    if (!jetzt.isValid())
        return 0;
    return jetzt.date().toJulianDay() * kTag + jetzt.time().msecsSinceStartOfDay() / 1000;
}

// Rounds towards minus infinity, so that a date before the start of the day count still
// crosses its boundaries in the right places.
qint64 abgerundetGeteilt(qint64 zahl, qint64 teiler) {
    const qint64 quotient = zahl / teiler;
    return (zahl % teiler != 0 && zahl < 0) ? quotient - 1 : quotient;
}

void zweistellig(char16_t* ziel, qint64 zahl) {
    ziel[0] = char16_t(u'0' + zahl / 10);
    ziel[1] = char16_t(u'0' + zahl % 10);
}

// "hh:nn:ss" of the time of day that lies `sekunden` after midnight.
QString uhrzeit(qint64 sekunden) {
    const qint64 tageszeit = sekunden % kTag;
    QString text = QStringLiteral("00:00:00");
    char16_t* ziel = reinterpret_cast<char16_t*>(text.data());
    zweistellig(ziel, tageszeit / kStunde);
    zweistellig(ziel + 3, tageszeit % kStunde / 60);
    zweistellig(ziel + 6, tageszeit % 60);
    return text;
}

} // namespace

QString dauertext(double sekunden, const QDateTime& jetzt) {
    const qint64 dauer = ganzeSekunden(sekunden);
    const QString kurz = uhrzeit(dauer);
    if (dauer <= kTag)
        return kurz;
    // Boundaries crossed, not full hours or days elapsed: 86401 seconds from 23:59:59 cross 25
    // hour boundaries and two midnights.
    const qint64 von = wanduhrSekunden(jetzt);
    const qint64 bis = von + dauer;
    const qint64 stunden = abgerundetGeteilt(bis, kStunde) - abgerundetGeteilt(von, kStunde);
    const qint64 tage = abgerundetGeteilt(bis, kTag) - abgerundetGeteilt(von, kTag);
    return QString::number(stunden) % QStringView(kurz).sliced(2) % u" >" % QString::number(tage) %
           (tage == 1 ? u"Tag" : u"Tage");
}

QString stundentext(double sekunden, bool mitSekunden) {
    const double betrag = std::isfinite(sekunden) ? std::min(std::fabs(sekunden), kHoechstwert) : 0;
    const qint64 ganz = qint64(betrag);
    QString text = QString::number(ganz / kStunde).rightJustified(2, u'0');
    text += u':';
    text += QString::number(ganz % kStunde / 60).rightJustified(2, u'0');
    if (mitSekunden) {
        text += u':';
        text += QString::number(ganz % 60).rightJustified(2, u'0');
    }
    return text;
}

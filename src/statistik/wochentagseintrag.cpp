/*
 * Reads, writes and updates one weekday's statistics entry, the text
 * "Datum@Tage@Summe@Tagesdauer", and maps dates to the Sunday-first weekday numbers and names that
 * key these entries. eintragLesen and eintragText undo each other, except that no date is written
 * as "0" and read back as no date. eintragBuchen works on a copy and returns the updated entry.
 */
#include "statistik/wochentagseintrag.h"

#include "gemeinsam/fuehrendezahl.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const QString kDatumsformat = QStringLiteral("yyyy-MM-dd");

qint64 ganzeZahl(const QString& feld) {
    const double zahl = fuehrendeZahl(feld);
    // A hand-edited value far beyond any lifetime is no count of seconds.
    if (!std::isfinite(zahl) || std::fabs(zahl) > 1e15)
        return 0;
    return qint64(zahl);
}

} // namespace

int wochentagNummer(const QDate& datum) {
    // QDate counts Monday 1 to Sunday 7, so % 7 turns Sunday into 0 and + 1 gives Sunday 1 ...
    // Saturday 7: Sunday 7 % 7 + 1 = 1, Saturday 6 % 7 + 1 = 7.
    return datum.isValid() ? datum.dayOfWeek() % 7 + 1 : 0;
}

QString wochentagName(int nummer) {
    static const std::array<QString, 7> kNamen = {
        QStringLiteral("So"), QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"),
        QStringLiteral("Do"), QStringLiteral("Fr"), QStringLiteral("Sa"),
    };
    return nummer >= 1 && nummer <= 7 ? kNamen[size_t(nummer - 1)] : QString();
}

QString statistikSchluessel(int nummer) {
    return QStringLiteral("Statistik_") + wochentagName(nummer);
}

bool statistiktag(const QDate& datum, const QDate& heute) {
    return datum.isValid() && datum >= QDate(1990, 1, 1) && datum <= heute.addDays(1);
}

Wochentagseintrag eintragLesen(const QString& wert) {
    const QStringList felder = wert.split(u'@');
    const auto feld = [&felder](qsizetype i) {
        return i < felder.size() ? felder.at(i) : QString();
    };
    // A field past the end reads as empty, so a value with fewer than four parts gives 0 for the
    // missing numbers; parts beyond the fourth are ignored.
    return {QDate::fromString(feld(0).trimmed(), kDatumsformat), ganzeZahl(feld(1)),
            ganzeZahl(feld(2)), ganzeZahl(feld(3))};
}

QString eintragText(const Wochentagseintrag& eintrag, QChar trenner) {
    const QString datum =
        eintrag.datum.isValid() ? eintrag.datum.toString(kDatumsformat) : QStringLiteral("0");
    return datum + trenner + QString::number(eintrag.tage) + trenner +
           QString::number(eintrag.summe) + trenner + QString::number(eintrag.tagesdauer);
}

Wochentagseintrag eintragBuchen(Wochentagseintrag eintrag, const QDate& datum, qint64 sekunden) {
    if (eintrag.datum == datum) {
        // Booking the same date again keeps the day count, but at least 1, so a date taken over
        // with a count of 0 is still counted once.
        eintrag.tage = std::max<qint64>(eintrag.tage, 1);
        eintrag.tagesdauer += sekunden;
    } else {
        eintrag.datum = datum;
        eintrag.tage += 1;
        eintrag.tagesdauer = sekunden;
    }
    eintrag.summe += sekunden;
    return eintrag;
}

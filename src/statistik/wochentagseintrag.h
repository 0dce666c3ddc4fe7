#pragma once

#include <QDate>
#include <QString>

// The settings section that holds the seven weekday entries of the daily statistics.
inline const QString kSchluesselStatistik = QStringLiteral("Schlüssel_Statistik");

// One weekday's figures as the settings keep them: "Datum@Tage@Summe@Tagesdauer".
struct Wochentagseintrag {
    QDate datum;           // the date last booked on this weekday; invalid when none
    qint64 tage = 0;       // how many different dates were booked on this weekday
    qint64 summe = 0;      // run seconds over all those dates
    qint64 tagesdauer = 0; // run seconds of the date in `datum`

    bool operator==(const Wochentagseintrag&) const = default;
};

// The weekday number the statistics count by: Sunday 1 to Saturday 7 (QDate counts Monday as
// 1 and Sunday as 7).
int wochentagNummer(const QDate& datum);
// "So", "Mo" ... "Sa" by that number; "" outside 1 to 7.
QString wochentagName(int nummer);
// The key of a weekday's entry: "Statistik_" and its name.
QString statistikSchluessel(int nummer);
// Whether `datum` can be a day of use: from 1990 up to tomorrow (a clock a little ahead). Other
// dates come from a mistyped or damaged file or setting; the days up to them would fill the
// weekly page with centuries.
bool statistiktag(const QDate& datum, const QDate& heute);

// A missing field or one that is no number reads as 0, a date that is none as no date.
Wochentagseintrag eintragLesen(const QString& wert);
// The four fields joined by `trenner`; no date is written as "0".
QString eintragText(const Wochentagseintrag& eintrag, QChar trenner = u'@');

// The entry after `sekunden` of run time on `datum`: the same date once more adds to its day;
// any other date (an earlier week's entry) starts a new day and counts one day more.
Wochentagseintrag eintragBuchen(Wochentagseintrag eintrag, const QDate& datum, qint64 sekunden);

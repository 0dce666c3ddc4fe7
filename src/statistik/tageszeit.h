#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Run seconds of one day that are not yet booked into the daily statistics, as the setting
// "Zeitvergangene" keeps them between runs: "yyyy-mm-dd@seconds".
struct Tageszeit {
    QDate tag;
    qint64 sekunden = 0;

    bool operator==(const Tageszeit&) const = default;
};

QString zeitvergangeneText(const Tageszeit& zeit);
// The stored value read: a date and its seconds (0 for seconds that are negative or absurd);
// nothing without a valid date ("0@0", an unreadable value).
std::optional<Tageszeit> tageszeitLesen(const QString& zeitvergangene);

// What a start still has to book from the stored value: an earlier day always (even with no
// seconds left, its line of the statistics file is still to be written), today only when a run
// that did not end in order left seconds behind. Nothing for "0@0" or an unreadable value.
std::optional<Tageszeit> ungebuchteZeit(const QString& zeitvergangene, const QDate& heute);

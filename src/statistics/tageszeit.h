#pragma once

#include <QDate>
#include <QString>

#include <optional>

// A day's program run time as the settings keep it: "yyyy-mm-dd@seconds".
struct Tageszeit {
    QDate tag;
    double sekunden = 0;
};

// The stored run time of an earlier day, which is finished and belongs into the daily
// statistics; nothing when the value is "0@0", unreadable, or today's own.
std::optional<Tageszeit> abgeschlossenerTag(const QString& zeitvergangene, const QDate& heute);

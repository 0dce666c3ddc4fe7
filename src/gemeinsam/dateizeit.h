#pragma once

#include "gemeinsam/dateistempel.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// The weekday as the program has always written it: "So", "Mo", "Di", "Mi", "Do", "Fr", "Sa".
// Fixed forms, because QLocale's short German names end in a dot and follow the user's locale,
// while file names and menu entries must read the same on every machine.
QString wochentagKurz(const QDate& datum);

// The last-modified time of an existing regular file; nothing when `pfad` names none.
std::optional<QDateTime> dateizeit(const QString& pfad);

// The time and size of whatever `pfad` names now; no time and a size of -1 when nothing is there.
Dateistempel dateistempelLesen(const QString& pfad);

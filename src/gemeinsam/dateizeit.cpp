/*
 * Reads file times for the rest of the program: a fixed weekday abbreviation, the modification
 * time of an existing file, and a stamp of time and size for telling changes apart.
 */
#include "gemeinsam/dateizeit.h"

#include "gemeinsam/pfadteile.h"

#include <QFileInfo>

#include <array>

QString wochentagKurz(const QDate& datum) {
    static const std::array<QString, 7> kTage = {
        QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"), QStringLiteral("Do"),
        QStringLiteral("Fr"), QStringLiteral("Sa"), QStringLiteral("So"),
    };
    const int tag = datum.dayOfWeek();
    // QDate::dayOfWeek gives 1 for Monday to 7 for Sunday and 0 for an invalid date, which gets an
    // empty text.
    return tag >= 1 && tag <= 7 ? kTage[tag - 1] : QString();
}

std::optional<QDateTime> dateizeit(const QString& pfad) {
    if (!dateiVorhanden(pfad))
        return std::nullopt;
    const QDateTime geaendert = QFileInfo(pfad).lastModified();
    if (!geaendert.isValid())
        return std::nullopt;
    return geaendert;
}

Dateistempel dateistempelLesen(const QString& pfad) {
    const QFileInfo info(pfad);
    // For a missing file, both fields keep their no-file values, so two stamps taken while nothing
    // is there compare equal.
    return {info.lastModified(), info.exists() ? info.size() : -1};
}

#pragma once

#include <QDate>
#include <QString>

// `Dateigröße`: the file information text, "Mo 03.02.2025, 17:45:00 Uhr,   12 KB" ("Heute" in
// place of a date that is `heute`), with a hint to move rows out for a file beyond 20 MB. Empty
// when `pfad` names no file.
QString dateiinfo(const QString& pfad, const QDate& heute);

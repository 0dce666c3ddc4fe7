#pragma once

#include <QDate>
#include <QString>

// What the weekly statistics page is built from.
struct Wochenstatistikquelle {
    // The statistics file's text; empty when there is none.
    QString text;
    // The statistics file and its copy for spreadsheets, both linked from the page.
    QString datei;
    QString kopie;
    QDate heute;
    // Today's seconds so far from today's weekday entry, when that entry is about today: today
    // has no line in the file before the day is over.
    qint64 heuteSekunden = 0;
};

// What the page shows in its head besides the table.
struct Wochenstatistik {
    QString html;
    qsizetype tage = 0;   // the days from the first recorded one to the last row
    qsizetype wochen = 0; // the weeks that got their summary row
};

// The weekly calendar page of the statistics file, its lines joined by CR LF (the writer adds the
// last): one row per day from the first recorded day to the first Saturday more than a day
// ahead, days without use filled in, each week closed by a row with its sum, a praise mark, the
// running total and links to the neighbouring weeks. Every text from the file and every path is
// escaped, every attribute quoted.
Wochenstatistik wochenstatistik(const Wochenstatistikquelle& quelle);

// Where the page and the copy of `statistikdatei` go: beside it, with ".html" and ".tsv" in
// place of its extension.
QString wochenstatistikSeitenpfad(const QString& statistikdatei);
QString wochenstatistikKopiepfad(const QString& statistikdatei);

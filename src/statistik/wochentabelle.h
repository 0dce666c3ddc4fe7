#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <variant>
#include <vector>

// How a day's row is underlaid: today; a day the file counted (its weekday count above 0); any
// other row (a filled-in day, the file's header line).
enum class Tagesgrund { Heute, Gezaehlt, Leer };

// The colour of a day's duration: the longest day of its week, or the longest of all rows.
enum class Dauermarke { Keine, Wochenbestwert, Bestwert };

// The praise of a week by its time of use: under 1 hour, under 3, under 5, 5 and more.
enum class Wochenlob { Ermutigung, Gut, HervorragendGut, UngewoehnlichGut };

// A day's row: what its five cells show, and what the file holds in them (the cells' titles).
// Cells: weekday, date, count of that weekday, its average time, the day's time of use.
struct Tageszeile {
    std::array<QString, 5> zellen;
    std::array<QString, 5> titel;
    Tagesgrund grund = Tagesgrund::Leer;
    Dauermarke marke = Dauermarke::Keine;
};

// The row that closes a week below its Saturday.
struct Wochensumme {
    qsizetype nummer = 0; // from 1; the week's links lead to the weeks before and after it
    Wochenlob lob = Wochenlob::Ermutigung;
    QString monat;   // the Saturday's month
    QString dauer;   // the week's time of use
    QString stunden; // the hours of use from the first row to this one, as "1,67"
};

using Wochenzeile = std::variant<Tageszeile, Wochensumme>;

// The weekly calendar of the statistics file as plain rows, in the order shown.
struct Wochentabelle {
    std::vector<Wochenzeile> zeilen;
    QStringList ausgelassen; // the file's lines that give no row, in the order met
    qsizetype eintraege = 0; // the lines of the file
    qsizetype tage = 0;      // the days from the first recorded one to the last row
    qsizetype wochen = 0;    // the weeks that got their summary row
};

// The rows of the statistics file `text` on `heute`, whose time so far is `heuteSekunden` (today
// has no line in the file before the day is over): one row per day from the first recorded day to
// the first Saturday more than a day ahead, days without use filled in, each week closed by its
// summary row, rows without a date on top.
Wochentabelle wochentabelle(const QString& text, const QDate& heute, qint64 heuteSekunden);

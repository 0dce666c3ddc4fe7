/*
 * Checks the weekly statistics table that wochentabelle builds from the text of the statistics
 * file, today's date and today's seconds. bauen writes the header and the given rows as one file,
 * turning "|" into tabs. text and texte turn each resulting row back into one string, so a whole
 * table can be compared as one string list. Day rows carry their cells plus a ground and a mark,
 * and week rows carry a number, praise, month, duration and hours. The slots check rows, titles,
 * praise thresholds, marks, skipped lines and the day and week counters.
 */
#include "kerntestmain.h"

#include "gemeinsam/textzeilen.h"
#include "statistik/wochentabelle.h"

#include <QObject>
#include <QTest>

namespace {

// The header line of the file. Every file built here begins with it, so it also appears as the
// first row of the table.
const QString kKopf =
    QStringLiteral("Wochentag\tDatum-Kartuma\tW.-Tage\tpro-W.-Tag/T-(gemittelt)\tam-Datum-W.-Tag");

// The statistics file with its header line and `zeilen`, each "Wt|Datum|Tage|Summe|Dauer".
Wochentabelle bauen(const QStringList& zeilen, const QDate& heute, qint64 heuteSekunden = 0) {
    // kZeilenende comes from textzeilen.h and ends each line, including the header.
    QString text = kKopf + kZeilenende;
    for (const QString& z : zeilen)
        text += QString(z).replace(u'|', u'\t') + kZeilenende;
    return wochentabelle(text, heute, heuteSekunden);
}

// Each suffix starts with a space so it stands apart from the last cell. An empty ground adds
// nothing, so a plain day reads "Di|2025-02-04|||".
QString grundText(Tagesgrund grund) {
    switch (grund) {
    case Tagesgrund::Heute:
        return QStringLiteral(" heute");
    case Tagesgrund::Gezaehlt:
        return QStringLiteral(" gezählt");
    case Tagesgrund::Leer:
        break;
    }
    return QString();
}

// Blue marks the longest day of a week, and red the longest day of the whole table.
QString markeText(Dauermarke marke) {
    switch (marke) {
    case Dauermarke::Wochenbestwert:
        return QStringLiteral(" blau");
    case Dauermarke::Bestwert:
        return QStringLiteral(" rot");
    case Dauermarke::Keine:
        break;
    }
    return QString();
}

// UngewoehnlichGut leaves the switch and takes the final return.
QString lobText(Wochenlob lob) {
    switch (lob) {
    case Wochenlob::Ermutigung:
        return QStringLiteral("Ermutigung");
    case Wochenlob::Gut:
        return QStringLiteral("gut");
    case Wochenlob::HervorragendGut:
        return QStringLiteral("hervorragend gut");
    case Wochenlob::UngewoehnlichGut:
        break;
    }
    return QStringLiteral("ungewöhnlich gut");
}

// A day's row as "cells joined by |", its ground and its mark; a week's row as "Summe" and its
// figures.
QString text(const Wochenzeile& zeile) {
    // A row is either a day or a week summary; get_if picks out the day case.
    if (const auto* tag = std::get_if<Tageszeile>(&zeile)) {
        const QStringList zellen(tag->zellen.cbegin(), tag->zellen.cend());
        return zellen.join(u'|') + grundText(tag->grund) + markeText(tag->marke);
    }
    const Wochensumme& w = std::get<Wochensumme>(zeile);
    // Example: "Summe 1: gut, Februar, 01:40:00, 1,67" gives the week number, the praise, the
    // month, the summed duration and the hours with a decimal comma.
    return QStringLiteral("Summe %1: %2, %3, %4, %5")
        .arg(QString::number(w.nummer), lobText(w.lob), w.monat, w.dauer, w.stunden);
}

QStringList texte(const Wochentabelle& tabelle) {
    QStringList ergebnis;
    for (const Wochenzeile& zeile : tabelle.zeilen)
        ergebnis << text(zeile);
    return ergebnis;
}

// The header as text() shows it, with its cells joined by "|".
const QString kKopfzeile = QString(kKopf).replace(u'\t', u'|');

} // namespace

class TestWochentabelle : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void zeilen_data() {
        QTest::addColumn<QStringList>("datei");
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<qint64>("heuteSekunden");
        QTest::addColumn<QStringList>("zeilen");
        // The fourth cell is the sum spread over the days: 18000 / 4 = 4500 s = 01:15:00. The
        // fifth cell is the duration. Thursday has no line, so today's 600 s appear in its last
        // cell. The week's 3600 + 1800 + 600 = 6000 s give 01:40:00, 1,67 hours and "gut". Monday
        // is the longest day, so it is red.
        QTest::newRow("eine Woche bis Donnerstag")
            << QStringList{"Mo|2025-02-03|4|18000|3600", "Mi|2025-02-05|1|1800|1800"}
            << QDate(2025, 2, 6) << qint64(600)
            << QStringList{kKopfzeile,
                           "Mo|2025-02-03|4|01:15:00|01:00:00 gezählt rot",
                           "Di|2025-02-04|||",
                           "Mi|2025-02-05|1|00:30:00|00:30:00 gezählt",
                           "Do|2025-02-06|||00:10:00 heute",
                           "Fr|2025-02-07|||",
                           "Sa|2025-02-08|||",
                           "Summe 1: gut, Februar, 01:40:00, 1,67"};
        // Today has a line of its own, so the file's 900 s stand, not the 600 passed in. Its
        // fourth cell is 1200 / 2 = 600 s, shown as 00:10:00.
        QTest::newRow("heute mit eigener Zeile")
            << QStringList{"Do|2025-02-06|2|1200|900"} << QDate(2025, 2, 6) << qint64(600)
            << QStringList{kKopfzeile, "Do|2025-02-06|2|00:10:00|00:15:00 heute rot",
                           "Fr|2025-02-07|||", "Sa|2025-02-08|||",
                           "Summe 1: Ermutigung, Februar, 00:15:00, 0,25"};
        // "MO" with a Tuesday's date is shown as Di. The table starts at the first recorded day,
        // and today with no time shows a bare 0.
        QTest::newRow("Wochentag nach dem Datum, heute noch ohne Zeit")
            << QStringList{"MO|2025-02-04|1|60|60"} << QDate(2025, 2, 5) << qint64(0)
            << QStringList{kKopfzeile,
                           "Di|2025-02-04|1|00:01:00|00:01:00 gezählt rot",
                           "Mi|2025-02-05|||0 heute",
                           "Do|2025-02-06|||",
                           "Fr|2025-02-07|||",
                           "Sa|2025-02-08|||",
                           "Summe 1: Ermutigung, Februar, 00:01:00, 0,02"};
        // Lines without a date get empty cells up to five columns. Today is a Saturday, so the
        // table also holds the whole next week, closed by a second summary.
        QTest::newRow("Zeilen ohne Datum oben")
            << QStringList{"Sa|2025-02-08|1|60|60", "erste|ohne Datum", "zweite|-"}
            << QDate(2025, 2, 8) << qint64(0)
            << QStringList{"erste|ohne Datum|||",
                           kKopfzeile,
                           "zweite|-|||",
                           "Sa|2025-02-08|1|00:01:00|00:01:00 heute rot",
                           "Summe 1: Ermutigung, Februar, 00:01:00, 0,02",
                           "So|2025-02-09|||",
                           "Mo|2025-02-10|||",
                           "Di|2025-02-11|||",
                           "Mi|2025-02-12|||",
                           "Do|2025-02-13|||",
                           "Fr|2025-02-14|||",
                           "Sa|2025-02-15|||",
                           "Summe 2: Ermutigung, Februar, 00:00:00, 0,02"};
        // The sum cell is shown exactly as written, while the duration, marks and summary use the
        // 600 s of the fifth cell. A day one past today is still taken.
        QTest::newRow("riesige Summe wie sie steht")
            << QStringList{"Fr|2025-02-07|1|9223372036854775807|600"} << QDate(2025, 2, 6)
            << qint64(0)
            << QStringList{kKopfzeile, "Fr|2025-02-07|1|9223372036854775807|00:10:00 gezählt rot",
                           "Sa|2025-02-08|||", "Summe 1: Ermutigung, Februar, 00:10:00, 0,17"};
        // 86400 s show as "1T+ 00:00:00" and give 24,00 hours and the top praise. The week ending
        // on 1 March is named März.
        QTest::newRow("ein ganzer Tag")
            << QStringList{"Fr|2025-02-28|1|86400|86400"} << QDate(2025, 2, 27) << qint64(0)
            << QStringList{kKopfzeile, "Fr|2025-02-28|1|1T+ 00:00:00|1T+ 00:00:00 gezählt rot",
                           "Sa|2025-03-01|||",
                           "Summe 1: ungewöhnlich gut, März, 1T+ 00:00:00, 24,00"};
    }

    // The cells as shown, the ground and the mark of each day, the summary rows below their
    // Saturdays, rows without a date on top.
    void zeilen() {
        QFETCH(QStringList, datei);
        QFETCH(QDate, heute);
        QFETCH(qint64, heuteSekunden);
        QFETCH(QStringList, zeilen);
        QCOMPARE(texte(bauen(datei, heute, heuteSekunden)), zeilen);
    }

    // The titles keep what the file says; today without a line of its own holds the time of the
    // weekday entry in place of the figures.
    void titel() {
        // Index 0 holds the header row, so Monday sits at index 1. Today is Tuesday, with 75 s.
        const Wochentabelle t = bauen({"mo|2025-02-03|4|18000|3600"}, QDate(2025, 2, 4), 75);
        const auto& montag = std::get<Tageszeile>(t.zeilen.at(1));
        QCOMPARE(QStringList(montag.titel.cbegin(), montag.titel.cend()),
                 (QStringList{"mo", "2025-02-03", "4", "18000", "3600"}));
        const auto& heute = std::get<Tageszeile>(t.zeilen.at(2));
        // Tuesday has no line, so its title is built: weekday, date, two empty cells and today's
        // 75 s.
        QCOMPARE(QStringList(heute.titel.cbegin(), heute.titel.cend()),
                 (QStringList{"Di", "2025-02-04", "", "", "75"}));
    }

    // The thresholds are 3600, 10800 and 18000 s; one second below each stays a step lower.
    void lob_data() {
        QTest::addColumn<qint64>("sekunden");
        QTest::addColumn<int>("lob");
        QTest::newRow("nichts") << qint64(0) << int(Wochenlob::Ermutigung);
        QTest::newRow("knapp eine Stunde") << qint64(3599) << int(Wochenlob::Ermutigung);
        QTest::newRow("eine Stunde") << qint64(3600) << int(Wochenlob::Gut);
        QTest::newRow("knapp drei Stunden") << qint64(10799) << int(Wochenlob::Gut);
        QTest::newRow("drei Stunden") << qint64(10800) << int(Wochenlob::HervorragendGut);
        QTest::newRow("knapp fünf Stunden") << qint64(17999) << int(Wochenlob::HervorragendGut);
        QTest::newRow("fünf Stunden") << qint64(18000) << int(Wochenlob::UngewoehnlichGut);
    }

    // The praise follows the week's sum, over all its days.
    void lob() {
        QFETCH(qint64, sekunden);
        QFETCH(int, lob);
        // The seconds are split over Monday and Saturday of one week, for example 3599 as 1799 +
        // 1800. The praise can only match if it comes from the week's sum and not from a single
        // day.
        const qint64 haelfte = sekunden / 2;
        const Wochentabelle t =
            bauen({QStringLiteral("Mo|2025-02-03|1|%1|%1").arg(haelfte),
                   QStringLiteral("Sa|2025-02-08|1|%1|%1").arg(sekunden - haelfte)},
                  QDate(2025, 2, 9));
        // With today the Sunday after, the header is at 0, Monday to Saturday are at 1 to 6, and
        // the summary is at 7.
        const auto& summe = std::get<Wochensumme>(t.zeilen.at(7));
        QCOMPARE(int(summe.lob), lob);
    }

    void marken_data() {
        QTest::addColumn<QStringList>("datei");
        QTest::addColumn<QStringList>("markiert");
        // Marks follow the fifth cell. On 10 February the sum is 7200 but the duration is 3600, so
        // 12 February with 7200 is the longest overall and red. In week one, 3 February is blue.
        // Week two gets no blue because red takes its place.
        QTest::newRow("je Woche blau, der längste Tag rot")
            << QStringList{"Mo|2025-02-03|1|3600|3600", "Di|2025-02-04|1|600|600",
                           "Mo|2025-02-10|2|7200|3600", "Mi|2025-02-12|1|7200|7200"}
            << QStringList{"2025-02-03 blau", "2025-02-12 rot"};
        // Both days last 600 s, so the earlier day wins.
        QTest::newRow("bei gleicher Dauer der frühere Tag")
            << QStringList{"Mo|2025-02-03|1|600|600", "Di|2025-02-04|1|600|600"}
            << QStringList{"2025-02-03 rot"};
        // A Saturday can be the longest day of its week.
        QTest::newRow("der Samstag selbst")
            << QStringList{"Mo|2025-02-03|1|60|60", "Sa|2025-02-08|1|600|600",
                           "Mo|2025-02-10|1|6000|6000"}
            << QStringList{"2025-02-08 blau", "2025-02-10 rot"};
        // A week whose only day lasts 0 s gets no mark.
        QTest::newRow("eine Woche ohne Nutzung")
            << QStringList{"Mo|2025-02-03|1|0|0", "Mo|2025-02-10|1|60|60"}
            << QStringList{"2025-02-10 rot"};
    }

    // The longest day of each week is marked, the longest of all instead of its week's mark.
    void marken() {
        QFETCH(QStringList, datei);
        QFETCH(QStringList, markiert);
        QStringList gefunden;
        for (const Wochenzeile& zeile : bauen(datei, QDate(2025, 2, 13)).zeilen) {
            const auto* tag = std::get_if<Tageszeile>(&zeile);
            // zellen[1] is the date cell.
            if (tag && tag->marke != Dauermarke::Keine)
                gefunden << tag->zellen[1] + markeText(tag->marke);
        }
        QCOMPARE(gefunden, markiert);
    }

    void ausgelassen_data() {
        QTest::addColumn<QStringList>("datei");
        QTest::addColumn<QStringList>("ausgelassen");
        // A line with no tab is kept as it stands.
        QTest::newRow("ohne TAB") << QStringList{"Tipp: <b>"} << QStringList{"Tipp: <b>"};
        // The same date written in another case counts as a repeat; the later line is skipped and
        // kept in its tab form.
        QTest::newRow("wiederholt in anderer Schreibung")
            << QStringList{"Mo|2025-02-03|1|600|600", "MO|2025-02-03|1|600|600"}
            << QStringList{"MO\t2025-02-03\t1\t600\t600"};
        QTest::newRow("spätere Zeile zum selben Datum")
            << QStringList{"Mo|2025-02-03|1|600|600", "Mo|2025-02-03|1|900|900"}
            << QStringList{"Mo\t2025-02-03\t1\t600\t600"};
        // Today is 6 February, so 8 February lies two days ahead.
        QTest::newRow("übermorgen")
            << QStringList{"Sa|2025-02-08|1|5|5"} << QStringList{"Sa\t2025-02-08\t1\t5\t5"};
        QTest::newRow("vor 1990") << QStringList{"Mo|1025-02-03|1|5|5"}
                                  << QStringList{"Mo\t1025-02-03\t1\t5\t5"};
        // 90001 s is more than the 86400 s that "ein ganzer Tag" accepts.
        QTest::newRow("mehr als ein Tag") << QStringList{"Di|2025-02-04|1|90001|90001"}
                                          << QStringList{"Di\t2025-02-04\t1\t90001\t90001"};
        QTest::newRow("negativ") << QStringList{"Di|2025-02-04|1|-5|-5"}
                                 << QStringList{"Di\t2025-02-04\t1\t-5\t-5"};
    }

    // Lines that give no row are kept in the order met, so the page can list them.
    void ausgelassen() {
        QFETCH(QStringList, datei);
        QFETCH(QStringList, ausgelassen);
        const Wochentabelle t = bauen(datei, QDate(2025, 2, 6));
        QCOMPARE(t.ausgelassen, ausgelassen);
        // eintraege also counts the header, so it equals the given lines plus one, whether or not
        // they were skipped.
        QCOMPARE(t.eintraege, datei.size() + 1);
    }

    void zaehler_data() {
        QTest::addColumn<QStringList>("datei");
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<qsizetype>("tage");
        QTest::addColumn<qsizetype>("wochen");
        QTest::newRow("nur die Kopfzeile")
            << QStringList() << QDate(2025, 2, 6) << qsizetype(0) << qsizetype(0);
        // A Monday row with today Thursday gives 5 days and 1 week. On Friday the table reaches
        // the next Saturday, giving 12 days and 2 weeks.
        QTest::newRow("Donnerstag") << QStringList{"Mo|2025-02-03|1|60|60"} << QDate(2025, 2, 6)
                                    << qsizetype(5) << qsizetype(1);
        QTest::newRow("Freitag füllt bis zum nächsten Samstag")
            << QStringList{"Mo|2025-02-03|1|60|60"} << QDate(2025, 2, 7) << qsizetype(12)
            << qsizetype(2);
        // Without a valid date for today, both counters stay 0 even with a row present.
        QTest::newRow("ohne heutiges Datum")
            << QStringList{"Mo|2025-02-03|1|60|60"} << QDate() << qsizetype(0) << qsizetype(0);
    }

    // The days counted from the first recorded one, and the weeks closed.
    void zaehler() {
        QFETCH(QStringList, datei);
        QFETCH(QDate, heute);
        QFETCH(qsizetype, tage);
        QFETCH(qsizetype, wochen);
        const Wochentabelle t = bauen(datei, heute);
        QCOMPARE(t.tage, tage);
        QCOMPARE(t.wochen, wochen);
    }
};

KARTUMA_KERNTEST_MAIN(TestWochentabelle)
#include "tst_wochentabelle.moc"

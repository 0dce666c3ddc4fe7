/*
 * Pins down the text for a duration. dauertext wraps at a day in a clock-like short form; past a
 * day it writes the full hours and a count of days, reckoned from a given moment. stundentext
 * always writes unwrapped hours. The helper um builds local times on one fixed day unless another
 * date is given, so most rows differ only in the hour they start at.
 */
#include "kerntestmain.h"

#include "gemeinsam/dauertext.h"

#include <QDateTime>
#include <QObject>
#include <QTest>

#include <limits>

class TestDauertext : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void dauertext_data();
    void dauertext();
    void kurzformHaengtNichtVomZeitpunktAb_data();
    void kurzformHaengtNichtVomZeitpunktAb();
    void stundentext_data();
    void stundentext();
};

namespace {

QDateTime um(int stunde, int minute, int sekunde, QDate datum = QDate(2025, 2, 3)) {
    return QDateTime(datum, QTime(stunde, minute, sekunde));
}

} // namespace

void TestDauertext::dauertext_data() {
    QTest::addColumn<double>("sekunden");
    QTest::addColumn<QDateTime>("jetzt");
    QTest::addColumn<QString>("text");

    const QDateTime zehnUhr = um(10, 0, 0);
    QTest::newRow("null") << 0.0 << zehnUhr << QStringLiteral("00:00:00");
    QTest::newRow("59 Sekunden") << 59.0 << zehnUhr << QStringLiteral("00:00:59");
    QTest::newRow("5025 Sekunden") << 5025.0 << zehnUhr << QStringLiteral("01:23:45");
    QTest::newRow("eine Sekunde vor einem Tag") << 86399.0 << zehnUhr << QStringLiteral("23:59:59");
    // Up to and including 86400 seconds the short form applies and wraps at 24 hours, so a whole
    // day reads 00:00:00.
    QTest::newRow("genau ein Tag bleibt Kurzform")
        << 86400.0 << zehnUhr << QStringLiteral("00:00:00");
    QTest::newRow("86401 um 10:00:00") << 86401.0 << zehnUhr << QStringLiteral("24:00:01 >1Tag");
    // Past a day, the hour field counts the hour marks the wall clock passes from jetzt to jetzt
    // plus the duration, and the suffix counts the midnights passed: 86401 s from 23:59:59 ends at
    // 00:00:00 two days on, passing 25 hour marks and 2 midnights.
    QTest::newRow("86401 um 23:59:59")
        << 86401.0 << um(23, 59, 59) << QStringLiteral("25:00:01 >2Tage");
    // From 10:59:59 the end is 11:00:00 next day, so the 11:00 mark at both ends gives 25 instead
    // of 24, still within one midnight.
    QTest::newRow("86401 um 10:59:59: eine Stundengrenze mehr")
        << 86401.0 << um(10, 59, 59) << QStringLiteral("25:00:01 >1Tag");
    QTest::newRow("90061 um 10:00:00") << 90061.0 << zehnUhr << QStringLiteral("25:01:01 >1Tag");
    QTest::newRow("90061 um Mitternacht")
        << 90061.0 << um(0, 0, 0) << QStringLiteral("25:01:01 >1Tag");
    // 90061 s from 22:59:00 ends at 00:00:01 two days on: 26 hour marks from 23:00 through that
    // midnight, and 2 midnights.
    QTest::newRow("90061 um 22:59:00")
        << 90061.0 << um(22, 59, 0) << QStringLiteral("26:01:01 >2Tage");
    QTest::newRow("zwei Tage") << 172800.0 << um(12, 0, 0) << QStringLiteral("48:00:00 >2Tage");
    QTest::newRow("eine Woche und mehr")
        << 609825.0 << um(8, 30, 0) << QStringLiteral("169:23:45 >7Tage");
    QTest::newRow("ueber den Jahreswechsel")
        << 86401.0 << um(23, 59, 59, QDate(2024, 12, 31)) << QStringLiteral("25:00:01 >2Tage");
    QTest::newRow("ueber den 29. Februar")
        << 90061.0 << um(10, 0, 0, QDate(2024, 2, 28)) << QStringLiteral("25:01:01 >1Tag");
    // Wall-clock time: the night that skips an hour counts like any other.
    QTest::newRow("Nacht der Sommerzeitumstellung")
        << 90061.0 << um(0, 30, 0, QDate(2025, 3, 30)) << QStringLiteral("25:01:01 >1Tag");
    // An invalid jetzt gives the same text as the midnight row.
    QTest::newRow("ungueltiger Zeitpunkt zaehlt ab Mitternacht")
        << 90061.0 << QDateTime() << QStringLiteral("25:01:01 >1Tag");

    // A duration has no sign.
    QTest::newRow("negativ kurz") << -5025.0 << zehnUhr << QStringLiteral("01:23:45");
    QTest::newRow("negativ ueber einen Tag")
        << -90061.0 << zehnUhr << QStringLiteral("25:01:01 >1Tag");
    QTest::newRow("negativ genau ein Tag") << -86400.0 << zehnUhr << QStringLiteral("00:00:00");

    // Seconds are rounded to the nearest whole second, a half going up, before anything else. So
    // 86400.4 stays in the short form, while 86400.6 becomes 86401 and takes the long one.
    QTest::newRow("Bruchteil abgerundet") << 5025.4 << zehnUhr << QStringLiteral("01:23:45");
    QTest::newRow("Bruchteil aufgerundet") << 5025.5 << zehnUhr << QStringLiteral("01:23:46");
    QTest::newRow("aufgerundet ueber die Minute") << 59.6 << zehnUhr << QStringLiteral("00:01:00");
    QTest::newRow("auf einen Tag gerundet") << 86400.4 << zehnUhr << QStringLiteral("00:00:00");
    QTest::newRow("ueber einen Tag gerundet")
        << 86400.6 << zehnUhr << QStringLiteral("24:00:01 >1Tag");
    // Neither NaN nor infinity has a length; both read as zero.
    QTest::newRow("keine Zahl") << std::numeric_limits<double>::quiet_NaN() << zehnUhr
                                << QStringLiteral("00:00:00");
    QTest::newRow("unendlich") << std::numeric_limits<double>::infinity() << zehnUhr
                               << QStringLiteral("00:00:00");
}

void TestDauertext::dauertext() {
    QFETCH(double, sekunden);
    QFETCH(QDateTime, jetzt);
    QFETCH(QString, text);
    QCOMPARE(::dauertext(sekunden, jetzt), text);
}

void TestDauertext::kurzformHaengtNichtVomZeitpunktAb_data() {
    QTest::addColumn<QDateTime>("jetzt");
    QTest::newRow("Mitternacht") << um(0, 0, 0);
    QTest::newRow("Mittag") << um(12, 0, 0);
    QTest::newRow("kurz vor Mitternacht") << um(23, 59, 59);
    QTest::newRow("ungueltig") << QDateTime();
}

void TestDauertext::kurzformHaengtNichtVomZeitpunktAb() {
    QFETCH(QDateTime, jetzt);
    // The short form ignores jetzt entirely, even when it is invalid.
    QCOMPARE(::dauertext(5025, jetzt), QStringLiteral("01:23:45"));
    QCOMPARE(::dauertext(86400, jetzt), QStringLiteral("00:00:00"));
}

void TestDauertext::stundentext_data() {
    QTest::addColumn<double>("sekunden");
    QTest::addColumn<bool>("mitSekunden");
    QTest::addColumn<QString>("text");
    QTest::newRow("null") << 0.0 << true << QStringLiteral("00:00:00");
    // Unlike dauertext, stundentext cuts the fraction off: 59.9 gives 59, not 60.
    QTest::newRow("Bruchteil abgeschnitten") << 59.9 << true << QStringLiteral("00:00:59");
    // Without seconds, only hours and minutes are written, and the hours never wrap: 90000 s is
    // 25:00.
    QTest::newRow("kein Umbruch bei 24") << 90000.0 << false << QStringLiteral("25:00");
    QTest::newRow("hundert Stunden") << 360061.0 << true << QStringLiteral("100:01:01");
    QTest::newRow("negativ") << -61.0 << true << QStringLiteral("00:01:01");
    QTest::newRow("unendlich") << std::numeric_limits<double>::infinity() << true
                               << QStringLiteral("00:00:00");
}

void TestDauertext::stundentext() {
    QFETCH(double, sekunden);
    QFETCH(bool, mitSekunden);
    QFETCH(QString, text);
    QCOMPARE(::stundentext(sekunden, mitSekunden), text);
}

KARTUMA_KERNTEST_MAIN(TestDauertext)
#include "tst_dauertext.moc"

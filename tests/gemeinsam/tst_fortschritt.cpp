/*
 * Checks fortschrittNach, which gives the next position of a progress bar from its current
 * position and a new value. The rows expect small values to advance the bar by ten, larger ones
 * below 100 to set it directly, and anything reaching 100 to restart it at 10.
 */
#include "kerntestmain.h"

#include "gemeinsam/fortschritt.h"

#include <QObject>
#include <QTest>

class TestFortschritt : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void naechsterWert_data();
    void naechsterWert();
    void schritteLaufenImmerWeiter();
};

void TestFortschritt::naechsterWert_data() {
    QTest::addColumn<int>("aktuell");
    QTest::addColumn<int>("wert");
    QTest::addColumn<int>("neu");
    QTest::newRow("Schritt von 0") << 0 << 10 << 10;
    QTest::newRow("Schritt") << 40 << 10 << 50;
    QTest::newRow("kleiner Wert ist ein Schritt") << 40 << 3 << 50;
    QTest::newRow("Null ist ein Schritt") << 40 << 0 << 50;
    QTest::newRow("Schritt bis 90") << 80 << 10 << 90;
    QTest::newRow("Schritt auf 100 beginnt neu") << 90 << 10 << 10;
    QTest::newRow("Schritt ueber 100 beginnt neu") << 95 << 10 << 10;
    // A jump may go backwards: 70 with 30 gives 30.
    QTest::newRow("Sprung auf 30") << 70 << 30 << 30;
    QTest::newRow("Sprung auf 50") << 20 << 50 << 50;
    QTest::newRow("Sprung auf 99") << 0 << 99 << 99;
    QTest::newRow("Sprung auf 100 beginnt neu") << 0 << 100 << 10;
    QTest::newRow("riesiger Wert") << 0 << 40000 << 10;
}

void TestFortschritt::naechsterWert() {
    QFETCH(int, aktuell);
    QFETCH(int, wert);
    QFETCH(int, neu);
    QCOMPARE(fortschrittNach(aktuell, wert), neu);
}

void TestFortschritt::schritteLaufenImmerWeiter() {
    // A long read steps the bar thousands of times; it must keep cycling within its range.
    int wert = 30;
    // From 30 in steps of ten the bar runs 40 to 90, then restarts at 10, so 1000 steps pass the
    // wrap many times.
    for (int i = 0; i < 1000; ++i) {
        const int neu = fortschrittNach(wert, 10);
        QVERIFY(neu >= 10 && neu < 100);
        QVERIFY(neu == wert + 10 || neu == 10);
        wert = neu;
    }
}

KARTUMA_KERNTEST_MAIN(TestFortschritt)
#include "tst_fortschritt.moc"

/*
 * Table-driven checks of two text helpers: statustextNachEinlesen, which builds the status line
 * shown after lines were read in, and zahlGruppiert, which puts dots between groups of three
 * digits. Each _data slot fills named columns, and its matching slot fetches them by name and
 * compares the helper's output with the expected text row by row.
 */
#include "kerntestmain.h"

#include "listen/statustext.h"

#include <QObject>
#include <QTest>

class TestStatustext : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void nachEinlesen_data();
    void nachEinlesen();
    void gruppiert_data();
    void gruppiert();
};

void TestStatustext::nachEinlesen_data() {
    QTest::addColumn<QString>("zeilenstand");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("doppelte");
    QTest::addColumn<int>("neue");
    QTest::addColumn<QString>("text");

    // The bracket counts the lines read, new plus duplicate: 250 + 1 = 251, while "von" gives the
    // total of the list.
    QTest::newRow("mit Doppelten")
        << QStringLiteral("3") << 250 << 1 << 250
        << QStringLiteral("Zeile 3 von 250 (251), 1 doppelte Zeilen rausgefiltert "
                          "(Neue Zeilen = 250)");
    QTest::newRow("ohne Doppelte")
        << QStringLiteral("12") << 20 << 0 << 20
        << QStringLiteral("Zeile 12 von 20 (20), 0 doppelte Zeilen rausgefiltert "
                          "(Neue Zeilen = 20)");
    // An empty line position shows as 0, and with 0 duplicates and 0 new lines the two counts are
    // equal, so the filter note is dropped.
    QTest::newRow("leere Liste") << QString() << 0 << 0 << 0
                                 << QStringLiteral("Zeile 0 von 0 (0) (Neue Zeilen = 0)");
    // The filter note is left out whenever both counts happen to be equal.
    QTest::newRow("gleich viele Doppelte wie neue")
        << QStringLiteral("1") << 10 << 5 << 5
        << QStringLiteral("Zeile 1 von 10 (10) (Neue Zeilen = 5)");
    // Inserting into a list that already had lines: the total is 130, but only 30 + 4 = 34 lines
    // were read.
    QTest::newRow("Einfuegen in eine Liste")
        << QStringLiteral("7") << 130 << 4 << 30
        << QStringLiteral("Zeile 7 von 130 (34), 4 doppelte Zeilen rausgefiltert "
                          "(Neue Zeilen = 30)");
    // A position that is not a number shows as 0.
    QTest::newRow("Zeilenstand ohne Zahl")
        << QStringLiteral("abc") << 2 << 0 << 2
        << QStringLiteral("Zeile 0 von 2 (2), 0 doppelte Zeilen rausgefiltert (Neue Zeilen = 2)");
    // A leading zero is dropped, so "0100" shows as 100, and large counts appear without the
    // grouping dots that zahlGruppiert adds.
    QTest::newRow("grosse Zahlen ohne Tausenderpunkt")
        << QStringLiteral("0100") << 100000 << 2500 << 100000
        << QStringLiteral("Zeile 100 von 100000 (102500), 2500 doppelte Zeilen rausgefiltert "
                          "(Neue Zeilen = 100000)");
}

void TestStatustext::nachEinlesen() {
    QFETCH(QString, zeilenstand);
    QFETCH(int, zeilen);
    QFETCH(int, doppelte);
    QFETCH(int, neue);
    QFETCH(QString, text);
    QCOMPARE(statustextNachEinlesen(zeilenstand, zeilen, doppelte, neue), text);
}

void TestStatustext::gruppiert_data() {
    QTest::addColumn<qint64>("zahl");
    QTest::addColumn<QString>("text");
    QTest::newRow("null") << qint64(0) << QStringLiteral("0");
    QTest::newRow("drei Stellen") << qint64(999) << QStringLiteral("999");
    QTest::newRow("vier Stellen") << qint64(1000) << QStringLiteral("1.000");
    QTest::newRow("sieben Stellen") << qint64(1234567) << QStringLiteral("1.234.567");
    // The minus sign stays in front and only the digits are grouped: -12345 gives -12.345.
    QTest::newRow("negativ") << qint64(-12345) << QStringLiteral("-12.345");
}

void TestStatustext::gruppiert() {
    QFETCH(qint64, zahl);
    QFETCH(QString, text);
    QCOMPARE(zahlGruppiert(zahl), text);
}

KARTUMA_KERNTEST_MAIN(TestStatustext)
#include "tst_statustext.moc"

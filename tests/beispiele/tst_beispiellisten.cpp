/*
 * Tests the generators behind the sample lists. beispielzeilen makes a kind's rows as
 * "question\tanswer" text from a kind index, a bound and a std::mt19937; beispieltext puts a
 * header line and the column titles before such rows; zufallszahl draws an integer from a closed
 * range. Fixed kinds are checked by row count and by their first and last rows, and random kinds
 * over twenty seeds each against the rules every row must keep.
 */
#include "kerntestmain.h"

#include "beispiele/beispiellisten.h"

#include <QObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestBeispiellisten : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void feste_data();
    void feste();
    void plusMinus_data();
    void plusMinus();
    void teilen();
    void text();
    void zufallszahlBleibtImBereich();
};

void TestBeispiellisten::feste_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QString>("erste");
    QTest::addColumn<QString>("letzte");
    QTest::newRow("Sprache") << 0 << 22 << QStringLiteral("and\tund")
                             << QStringLiteral("eigene Einträge...\tAntwort");
    QTest::newRow("Einmaleins") << 1 << 100 << QStringLiteral("1*1\t1")
                                << QStringLiteral("10*10\t100");
    QTest::newRow("Quadratwurzel")
        << 4 << 20 << QStringLiteral("1\t1") << QStringLiteral("400\t20");
    QTest::newRow("Alphabet") << 5 << 26 << QStringLiteral("A\ta") << QStringLiteral("Z\tz");
}

void TestBeispiellisten::feste() {
    QFETCH(int, art);
    QFETCH(int, anzahl);
    QFETCH(QString, erste);
    QFETCH(QString, letzte);
    std::mt19937 zufall(1);
    const QStringList zeilen = beispielzeilen(art, 0, zufall);
    QCOMPARE(zeilen.size(), anzahl);
    QCOMPARE(zeilen.constFirst(), erste);
    QCOMPARE(zeilen.constLast(), letzte);
    // Row 9 is "10*1\t10": the first factor runs from 1 to 10 fastest, so the rows go 1*1 to 10*1,
    // then 1*2 onwards, ending at 10*10.
    if (art == 1)
        QCOMPARE(zeilen.at(9), QStringLiteral("10*1\t10"));
}

void TestBeispiellisten::plusMinus_data() {
    QTest::addColumn<int>("grenze");
    QTest::newRow("1 bis 20") << 20;
    QTest::newRow("1 bis 100") << 100;
}

void TestBeispiellisten::plusMinus() {
    QFETCH(int, grenze);
    for (unsigned saat = 0; saat < 20; ++saat) {
        std::mt19937 zufall(saat);
        const QStringList zeilen = beispielzeilen(2, grenze, zufall);
        // With bound 20 there are 40 rows: 20 additions followed by 20 subtractions.
        QCOMPARE(zeilen.size(), 2 * grenze);
        // Every row differs, so the reader keeps them all.
        QCOMPARE(QSet<QString>(zeilen.begin(), zeilen.end()).size(), 2 * grenze);
        // The answer may be negative, since a-b drops below zero when b is larger, for example
        // "3-7\t-4".
        static const QRegularExpression kAufgabe(QStringLiteral("^(\\d+)([+-])(\\d+)\t(-?\\d+)$"));
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            const QRegularExpressionMatch treffer = kAufgabe.match(zeilen[i]);
            QVERIFY2(treffer.hasMatch(), qPrintable(zeilen[i]));
            const int a = treffer.captured(1).toInt();
            const int b = treffer.captured(3).toInt();
            // Both operands stay within 1 and the bound.
            QVERIFY(a >= 1 && a <= grenze && b >= 1 && b <= grenze);
            const bool plus = treffer.captured(2) == QStringLiteral("+");
            // Row i is an addition exactly when i is below the bound.
            QCOMPARE(plus, i < grenze);
            QCOMPARE(treffer.captured(4).toInt(), plus ? a + b : a - b);
        }
    }
}

void TestBeispiellisten::teilen() {
    for (unsigned saat = 0; saat < 20; ++saat) {
        std::mt19937 zufall(saat);
        const QStringList zeilen = beispielzeilen(3, 0, zufall);
        // The number of division rows varies with the seed but stays between 1 and 100.
        QVERIFY(!zeilen.isEmpty() && zeilen.size() <= 100);
        // Divisor 1 always divides: the first row gives its dividend back.
        const QStringList erste = zeilen.constFirst().split(u'\t');
        QVERIFY(erste.at(0).endsWith(QStringLiteral(":1")));
        QCOMPARE(erste.at(0).chopped(2), erste.at(1));
        for (const QString& zeile : zeilen) {
            const QStringList teile = zeile.split(u'\t');
            const QStringList rechnung = teile.at(0).split(u':');
            // Each dividend is a multiple of its divisor and the answer is the exact quotient, for
            // example "12:3\t4".
            QCOMPARE(rechnung.at(0).toInt() % rechnung.at(1).toInt(), 0);
            QCOMPARE(rechnung.at(0).toInt() / rechnung.at(1).toInt(), teile.at(1).toInt());
        }
    }
}

void TestBeispiellisten::text() {
    // A fixed moment makes the header's weekday, date and time predictable; the seconds do not
    // appear in it.
    const QDateTime jetzt(QDate(2025, 2, 3), QTime(17, 45, 12));
    // Kind 5's titles "ABC" and "abc" form the second line, ahead of the given rows.
    const QString text = beispieltext(5, {QStringLiteral("A\ta")}, jetzt);
    QCOMPARE(text,
             QStringLiteral("[+++ Kartuma, Liste gespeichert:  Mo 03.02.2025 17:45, Spalten: | "
                            "Fremdsprache | Überzetzung | Note | Nr.(Anfangssortierung)|. Mit "
                            "Trennzeichen (Standard TABUlator), Titelzeile= Die erste Zeile mit "
                            "Trennzeichen. Diese Tabelle kann kopiert und in einem externen "
                            "Programm bearbeitet werden: kopieren, bearbeiten, wieder einfügen "
                            "+++]\r\nABC\tabc\r\nA\ta\r\n"));
    // The header must hold no tab, so it is never taken for the title line, which is the first
    // line with a separator.
    QVERIFY(!text.section(QStringLiteral("\r\n"), 0, 0).contains(u'\t'));
}

void TestBeispiellisten::zufallszahlBleibtImBereich() {
    std::mt19937 zufall(7);
    QSet<int> gesehen;
    for (int i = 0; i < 1000; ++i) {
        const int zahl = zufallszahl(1, 6, zufall);
        QVERIFY(zahl >= 1 && zahl <= 6);
        gesehen.insert(zahl);
    }
    // Over 1000 draws every value from 1 to 6 appears, so both ends of the range are reachable.
    QCOMPARE(gesehen.size(), 6);
}

KARTUMA_KERNTEST_MAIN(TestBeispiellisten)
#include "tst_beispiellisten.moc"

/*
 * Checks how a number is read from the front of a text and how a number is written back.
 * fuehrendeZahl reads as far as a number goes and returns 0 when no number starts the text.
 * istZahl holds only when blanks around one number are all there is. zahlAlsText writes plain
 * decimals with a point, which fuehrendeZahl reads back to the same value.
 */
#include "kerntestmain.h"

#include "gemeinsam/fuehrendezahl.h"

#include <QObject>
#include <QTest>

class TestFuehrendeZahl : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void lesen_data();
    void lesen();
    void alsText_data();
    void alsText();
};

void TestFuehrendeZahl::lesen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("zahl");
    QTest::addColumn<bool>("istZahl");

    // Leading blanks are skipped, and reading stops at the first character that fits no number,
    // which makes istZahl false.
    QTest::newRow("Blanks vorn, Text dahinter") << QStringLiteral("  12abc") << 12.0 << false;
    QTest::newRow("Text dahinter") << QStringLiteral("12abc") << 12.0 << false;
    QTest::newRow("negativ") << QStringLiteral("-3") << -3.0 << true;
    QTest::newRow("Plus") << QStringLiteral("+4") << 4.0 << true;
    // Comma and point both serve as the decimal mark.
    QTest::newRow("Dezimalkomma") << QStringLiteral("5,5") << 5.5 << true;
    QTest::newRow("Dezimalpunkt") << QStringLiteral("5.25") << 5.25 << true;
    QTest::newRow("negativ mit Komma") << QStringLiteral("-0,5") << -0.5 << true;
    QTest::newRow("Blanks ringsum") << QStringLiteral(" 7 ") << 7.0 << true;
    QTest::newRow("fuehrende Nullen") << QStringLiteral("0012") << 12.0 << true;
    QTest::newRow("Null") << QStringLiteral("0") << 0.0 << true;
    QTest::newRow("Buchstaben") << QStringLiteral("abc") << 0.0 << false;
    QTest::newRow("leer") << QString() << 0.0 << false;
    QTest::newRow("nur Blanks") << QStringLiteral("   ") << 0.0 << false;
    QTest::newRow("nur Plus") << QStringLiteral("+") << 0.0 << false;
    QTest::newRow("nur Minus") << QStringLiteral("-") << 0.0 << false;
    // A sign must be single and stand right before a digit; otherwise nothing is read and the
    // result is 0.
    QTest::newRow("doppeltes Vorzeichen") << QStringLiteral("--3") << 0.0 << false;
    QTest::newRow("Blank nach Vorzeichen") << QStringLiteral("- 3") << 0.0 << false;
    // A blank inside the number ends it, so "1 000" reads 1; a second comma ends it likewise, at
    // 1.2.
    QTest::newRow("Tausender mit Blank") << QStringLiteral("1 000") << 1.0 << false;
    QTest::newRow("zwei Kommas") << QStringLiteral("1,2,3") << 1.2 << false;
    QTest::newRow("Zeilenstand der Titelzeile")
        << QStringLiteral("0012 = Zeilenstand") << 12.0 << false;
    QTest::newRow("Dauer der Titelzeile")
        << QStringLiteral("5025 Sek. (01:23:45)") << 5025.0 << false;
    QTest::newRow("gross") << QStringLiteral("999999999999") << 999999999999.0 << true;
}

void TestFuehrendeZahl::lesen() {
    QFETCH(QString, text);
    QFETCH(double, zahl);
    QFETCH(bool, istZahl);
    QCOMPARE(fuehrendeZahl(text), zahl);
    QCOMPARE(::istZahl(text), istZahl);
}

void TestFuehrendeZahl::alsText_data() {
    QTest::addColumn<double>("zahl");
    QTest::addColumn<QString>("text");
    QTest::newRow("ganz") << 12.0 << QStringLiteral("12");
    QTest::newRow("null") << 0.0 << QStringLiteral("0");
    // Negative zero is written without a sign.
    QTest::newRow("minus null") << -0.0 << QStringLiteral("0");
    QTest::newRow("negativ") << -3.0 << QStringLiteral("-3");
    QTest::newRow("halb") << 5.5 << QStringLiteral("5.5");
    QTest::newRow("Viertel negativ") << -0.25 << QStringLiteral("-0.25");
    QTest::newRow("zwoelf Stellen") << 999999999999.0 << QStringLiteral("999999999999");
    // Large values are written out in full digits rather than with an exponent.
    QTest::newRow("siebzehn Stellen") << 1e16 << QStringLiteral("10000000000000000");
    QTest::newRow("riesig") << 1e20 << QStringLiteral("100000000000000000000");
}

void TestFuehrendeZahl::alsText() {
    QFETCH(double, zahl);
    QFETCH(QString, text);
    QCOMPARE(zahlAlsText(zahl), text);
    // What is written reads back as the same number.
    QCOMPARE(fuehrendeZahl(text), zahl);
}

KARTUMA_KERNTEST_MAIN(TestFuehrendeZahl)
#include "tst_fuehrendezahl.moc"

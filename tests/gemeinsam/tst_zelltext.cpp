/*
 * Checks zelltextBereinigt, which makes text fit a single table cell: tabs become blanks, while
 * CR, LF and the Unicode line and paragraph separators are dropped with nothing in their place.
 */
#include "kerntestmain.h"

#include "gemeinsam/zelltext.h"

#include <QObject>
#include <QTest>

class TestZelltext : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void bereinigen_data();
    void bereinigen();
};

void TestZelltext::bereinigen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("zelle");
    QTest::newRow("sauber") << QStringLiteral("Haus, Gebäude") << QStringLiteral("Haus, Gebäude");
    QTest::newRow("leer") << QString() << QString();
    QTest::newRow("tab wird blank") << QStringLiteral("a\tb") << QStringLiteral("a b");
    QTest::newRow("crlf am ende") << QStringLiteral("Haus\r\n") << QStringLiteral("Haus");
    // Line breaks inside the text vanish rather than turning into blanks, so the three letters
    // join to "abc".
    QTest::newRow("cr und lf innen") << QStringLiteral("a\rb\nc") << QStringLiteral("abc");
    QTest::newRow("unicode-trenner") << QStringLiteral("a\u2028b\u2029c") << QStringLiteral("abc");
    QTest::newRow("nur umbrueche") << QStringLiteral("\r\n\r\n") << QString();
}

void TestZelltext::bereinigen() {
    QFETCH(QString, text);
    QFETCH(QString, zelle);
    QCOMPARE(zelltextBereinigt(text), zelle);
}

KARTUMA_KERNTEST_MAIN(TestZelltext)

#include "tst_zelltext.moc"

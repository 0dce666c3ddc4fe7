/*
 * Checks Textzeilen, which walks a text line by line: naechste points a QStringView at the next
 * line and returns false once the text is used up, and again on every later call. CR LF, a lone CR
 * and a lone LF each end a line. A final line ending adds no empty line after it, and empty text
 * gives no line at all.
 */
#include "kerntestmain.h"

#include "gemeinsam/textzeilen.h"

#include <QObject>
#include <QStringList>
#include <QTest>

class TestTextzeilen : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void zeilen_data();
    void zeilen();
};

void TestTextzeilen::zeilen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("zeilen");

    // Stands for an empty line; QCOMPARE treats it as equal to the empty, non-null strings the
    // reader yields.
    const QString leer;
    QTest::newRow("leer") << QString() << QStringList{};
    QTest::newRow("ohne Zeilenende") << QStringLiteral("a") << QStringList{"a"};
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("CR") << QStringLiteral("a\rb") << QStringList{"a", "b"};
    QTest::newRow("LF") << QStringLiteral("a\nb") << QStringList{"a", "b"};
    QTest::newRow("Leerzeile CR LF") << QStringLiteral("a\r\n\r\nb") << QStringList{"a", leer, "b"};
    QTest::newRow("Leerzeile LF") << QStringLiteral("a\n\nb") << QStringList{"a", leer, "b"};
    QTest::newRow("Leerzeile CR") << QStringLiteral("a\r\rb") << QStringList{"a", leer, "b"};
    QTest::newRow("CR LF am Ende") << QStringLiteral("a\r\n") << QStringList{"a"};
    QTest::newRow("CR am Ende") << QStringLiteral("a\r") << QStringList{"a"};
    QTest::newRow("LF am Ende") << QStringLiteral("a\n") << QStringList{"a"};
    // Only the final line ending is dropped, so "a\r\n\r\n" gives "a" and one empty line.
    QTest::newRow("zwei CR LF am Ende") << QStringLiteral("a\r\n\r\n") << QStringList{"a", leer};
    QTest::newRow("nur CR LF") << QStringLiteral("\r\n") << QStringList{leer};
    // LF followed by CR is two endings, unlike CR followed by LF, so "\n\r" gives two empty lines.
    QTest::newRow("LF dann CR: zwei Zeilenenden")
        << QStringLiteral("\n\r") << QStringList{leer, leer};
    QTest::newRow("a LF CR b") << QStringLiteral("a\n\rb") << QStringList{"a", leer, "b"};
    // In CR CR LF the first CR ends "a", and CR LF then ends an empty line.
    QTest::newRow("CR CR LF") << QStringLiteral("a\r\r\nb") << QStringList{"a", leer, "b"};
    QTest::newRow("gemischt") << QStringLiteral("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d"};
    QTest::newRow("Tabulatoren bleiben")
        << QStringLiteral("\ta\t\r\n\t") << QStringList{"\ta\t", "\t"};
    // NUL is ordinary content and splits nothing; the explicit lengths keep it in both strings.
    QTest::newRow("NUL bleibt") << QString::fromUtf16(u"a\0b\nc", 5)
                                << QStringList{QString::fromUtf16(u"a\0b", 3), "c"};
}

void TestTextzeilen::zeilen() {
    QFETCH(QString, text);
    QFETCH(QStringList, zeilen);

    Textzeilen leser(text);
    QStringList gelesen;
    // Points into text, which outlives the loop, so each view stays valid until toString copies
    // it.
    QStringView zeile;
    while (leser.naechste(&zeile))
        gelesen.append(zeile.toString());
    QCOMPARE(gelesen, zeilen);
    // At the end it stays at the end.
    QVERIFY(!leser.naechste(&zeile));
}

KARTUMA_KERNTEST_MAIN(TestTextzeilen)
#include "tst_textzeilen.moc"

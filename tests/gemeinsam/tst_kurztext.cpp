/*
 * Checks kurztext, which leaves a text of at most 2n characters whole and otherwise keeps its
 * first and last n characters around "...", counting a surrogate pair as one character.
 */
#include "kerntestmain.h"

#include "gemeinsam/kurztext.h"

#include <QObject>
#include <QTest>

class TestKurztext : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void kuerzen_data();
    void kuerzen();
};

void TestKurztext::kuerzen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("kurz");
    QTest::newRow("kuerzer") << QStringLiteral("abcde") << 3 << QStringLiteral("abcde");
    QTest::newRow("genau 2n") << QStringLiteral("abcdef") << 3 << QStringLiteral("abcdef");
    // Seven characters with n = 3 exceed 2n = 6, so "abc" and "efg" frame the dots, while the
    // six-character row above stays whole.
    QTest::newRow("2n + 1") << QStringLiteral("abcdefg") << 3 << QStringLiteral("abc...efg");
    QTest::newRow("lang") << QStringLiteral("/home/anna/Dokumente/Vokabeln/Englisch.txt") << 8
                          << QStringLiteral("/home/an...isch.txt");
    QTest::newRow("leer") << QString() << 5 << QString();
    // With n = 0 any non-empty text is longer than 2n, so only the dots remain.
    QTest::newRow("n = 0") << QStringLiteral("a") << 0 << QStringLiteral("...");
    QTest::newRow("Umlaute zaehlen einfach")
        << QStringLiteral("äöüßÄÖ") << 3 << QStringLiteral("äöüßÄÖ");
    // Characters outside the BMP take two UTF-16 units but are one character, never cut apart.
    QTest::newRow("Emoji am Schnitt")
        << QStringLiteral("a😀bcd😀e") << 2 << QStringLiteral("a😀...😀e");
    QTest::newRow("nur Emoji") << QStringLiteral("😀😀😀😀") << 1 << QStringLiteral("😀...😀");
    // Three emoji are six UTF-16 units but only three characters, not more than 2n = 4, so the
    // text stays whole.
    QTest::newRow("Emoji, nicht laenger als 2n")
        << QStringLiteral("😀😀😀") << 2 << QStringLiteral("😀😀😀");
}

void TestKurztext::kuerzen() {
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QString, kurz);
    QCOMPARE(kurztext(text, n), kurz);
    QVERIFY(kurztext(text, n).isValidUtf16());
}

KARTUMA_KERNTEST_MAIN(TestKurztext)
#include "tst_kurztext.moc"

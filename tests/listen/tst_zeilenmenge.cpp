/*
 * Tests Zeilenmenge, a set of list lines that treats two lines as equal when they differ only in
 * letter case. einfuegen reports whether a line was new and returns false for a line already
 * present in any case form; enthaelt looks a line up the same way. The second test reserves room
 * for 4 lines, then inserts 5000 to check that growing keeps every line findable.
 */
#include "kerntestmain.h"
#include "listen/zeilenmenge.h"

#include <QStringList>

class TestZeilenmenge : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs two lines with whether they must count as equal when case is ignored.
    void gleichOhneGrossKlein_data() {
        QTest::addColumn<QString>("erste");
        QTest::addColumn<QString>("zweite");
        QTest::addColumn<bool>("gleich");
        QTest::newRow("ASCII") << QStringLiteral("House\tHaus") << QStringLiteral("hOUSE\thAUS")
                               << true;
        QTest::newRow("Umlaute") << QStringLiteral("ÄÖÜ\tx") << QStringLiteral("äöü\tX") << true;
        // The lower-case word ends in final ς, which must match Σ as well.
        QTest::newRow("Griechisch")
            << QStringLiteral("ΛΌΓΟΣ\tWort") << QStringLiteral("λόγος\twort") << true;
        // Two four-byte UTF-8 characters, held as surrogate pairs in QString, must match across
        // case.
        QTest::newRow("ausserhalb der Grundebene")
            << QString::fromUtf8("\xF0\x90\x90\x80\tx") << QString::fromUtf8("\xF0\x90\x90\xA8\tX")
            << true;
        QTest::newRow("anderer Text") << QStringLiteral("a\tb") << QStringLiteral("a\tc") << false;
        // The whole line is compared, so a prefix does not count as equal.
        QTest::newRow("Praefix") << QStringLiteral("a\tb") << QStringLiteral("a\tbb") << false;
        // An empty line and a single space stay different.
        QTest::newRow("leer und Leerzeichen") << QString() << QStringLiteral(" ") << false;
    }
    void gleichOhneGrossKlein() {
        QFETCH(QString, erste);
        QFETCH(QString, zweite);
        QFETCH(bool, gleich);
        Zeilenmenge menge;
        QVERIFY(menge.einfuegen(erste));
        QCOMPARE(menge.enthaelt(zweite), gleich);
        // The second line is new only when it is not equal to the first.
        QCOMPARE(menge.einfuegen(zweite), !gleich);
        // The first line is a duplicate now in every row.
        QVERIFY(!menge.einfuegen(erste));
    }

    // Far more lines than reserved: the table grows and still finds every one.
    void waechstUeberDieSchaetzungHinaus() {
        QStringList zeilen;
        for (int i = 0; i < 5000; ++i)
            zeilen << QStringLiteral("Wort %1\tword %1").arg(i);
        // Room reserved for 4 lines, far fewer than the 5000 inserted.
        Zeilenmenge menge(4);
        for (const QString& zeile : zeilen)
            QVERIFY(menge.einfuegen(zeile));
        for (const QString& zeile : zeilen)
            QVERIFY(menge.enthaelt(zeile.toUpper()));
        QVERIFY(!menge.enthaelt(QStringLiteral("Wort 5000\tword 5000")));
    }
};

KARTUMA_KERNTEST_MAIN(TestZeilenmenge)
#include "tst_zeilenmenge.moc"

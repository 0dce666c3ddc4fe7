/*
 * Checks two text helpers against fixed rows: zehntelText turns a count of tenths into a decimal
 * with a comma, and statistiktext turns a Statistikdaten record into CRLF-separated lines. Each
 * _data slot supplies the rows that its test slot reads with QFETCH.
 */
#include "kerntestmain.h"

#include "statistik/listenstatistik.h"

#include <QObject>
#include <QTest>

class TestListenstatistik : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    // A whole value drops the comma (60 gives "6", 0 gives "0"). Any other value keeps one decimal
    // with a leading zero below ten (45 gives "4,5", 3 gives "0,3").
    void zehntel_data() {
        QTest::addColumn<int>("zehntel");
        QTest::addColumn<QString>("text");
        QTest::newRow("sechs") << 60 << QStringLiteral("6");
        QTest::newRow("Komma") << 45 << QStringLiteral("4,5");
        QTest::newRow("null") << 0 << QStringLiteral("0");
        QTest::newRow("unter eins") << 3 << QStringLiteral("0,3");
    }
    void zehntel() {
        QFETCH(int, zehntel);
        QFETCH(QString, text);
        QCOMPARE(zehntelText(zehntel), text);
    }

    // Only a file that holds bytes but gave no rows is named as unrecognised; a new list with
    // rows and no file is not.
    void testzeile_data() {
        QTest::addColumn<qint64>("zeilen");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("test");
        QTest::newRow("unerkannte Datei") << qint64(0) << qint64(6) << true;
        QTest::newRow("leere Datei") << qint64(0) << qint64(0) << false;
        QTest::newRow("neue Liste") << qint64(3) << qint64(0) << false;
    }
    void testzeile() {
        QFETCH(qint64, zeilen);
        QFETCH(qint64, bytes);
        QFETCH(bool, test);
        // The other fields are fixed so that each row differs only in zeilen and dateibytes. 90061
        // s is 25 h plus 61 s, so the total reads 25:01:01. The hours go past 24 and the line gets
        // the ">1Tag" mark.
        Statistikdaten d;
        d.jetzt = QDateTime(QDate(2025, 2, 3), QTime(10, 0));
        d.zeilen = zeilen;
        d.dateibytes = bytes;
        d.richtige = 3;
        d.gelernte = 5;
        d.dauerSek = 90061;
        const QString text = statistiktext(d);
        // Each expected text is wrapped in CRLF on both sides, so it must match a whole line and
        // not part of a longer one.
        QCOMPARE(text.contains(QStringLiteral(
                     "\r\nTEST = Nicht als Vokabeldatei erkannt. Tipp. Liste neu speichern.\r\n")),
                 test);
        QVERIFY(text.contains(QStringLiteral("\r\nGELERNTE VOKABELN = 3 von 5\r\n")));
        QVERIFY(text.contains(QStringLiteral("\r\nDAUER LISTE INSGESAMT = 25:01:01 >1Tag\r\n")));
    }
};

KARTUMA_KERNTEST_MAIN(TestListenstatistik)
#include "tst_listenstatistik.moc"

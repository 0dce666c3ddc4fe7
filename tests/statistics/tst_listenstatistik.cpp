/*
 * Checks the text builders of the list statistics: tenths written with a decimal comma, the
 * statistics text for given data, and the line giving a file's change time and size. Each works on
 * values passed in, with dates fixed so the output does not depend on the clock; only dateiinfo
 * reads a real file, made in a temporary folder.
 */
#include "kerntestmain.h"

#include "gemeinsam/dateiinfo.h"
#include "statistics/listenstatistik.h"

#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

class TestListenstatistik : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Tenths show a comma only when they are not whole: 45 is "4,5", 60 is "6", 3 is "0,3".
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
        Statistikdaten d;
        d.jetzt = QDateTime(QDate(2025, 2, 3), QTime(10, 0));
        d.zeilen = zeilen;
        d.dateibytes = bytes;
        d.richtige = 3;
        d.gelernte = 5;
        // 90061 seconds are 25 h, 1 min and 1 s; the hours go past 24 and ">1Tag" is added.
        d.dauerSek = 90061;
        const QString text = statistiktext(d);
        QCOMPARE(text.contains(QStringLiteral(
                     "\r\nTEST = Nicht als Vokabeldatei erkannt. Tipp. Liste neu speichern.\r\n")),
                 test);
        QVERIFY(text.contains(QStringLiteral("\r\nGELERNTE VOKABELN = 3 von 5\r\n")));
        QVERIFY(text.contains(QStringLiteral("\r\nDAUER LISTE INSGESAMT = 25:01:01 >1Tag\r\n")));
    }

    void dateiinfo_data() {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("groesse");
        // The rows fit kilobytes of 1000 bytes rounded to the nearest, but at least 1: 1024 gives
        // 1, 12600 gives 12.6 and so 13, and 1234000 gives 1234 written with a thousands dot; 10
        // bytes still show 1 KB.
        QTest::newRow("klein") << 10 << QStringLiteral("1 KB");
        QTest::newRow("1024") << 1024 << QStringLiteral("1 KB");
        QTest::newRow("gerundet") << 12600 << QStringLiteral("13 KB");
        QTest::newRow("Tausender") << 1234000 << QStringLiteral("1.234 KB");
    }
    void dateiinfo() {
        QFETCH(int, bytes);
        QFETCH(QString, groesse);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("a.txt"));
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(QByteArray(bytes, 'x'));
        datei.close();
        const QDateTime zeit(QDate(2025, 2, 3), QTime(9, 8, 7));
        // Setting the file time needs an open file, so it is opened again after writing.
        QVERIFY(datei.open(QIODevice::ReadWrite));
        QVERIFY(datei.setFileTime(zeit, QFileDevice::FileModificationTime));
        datei.close();
        // A file changed on the reference date reads "Heute"; a day later it shows the weekday and
        // date; a missing file gives an empty string.
        QCOMPARE(::dateiinfo(pfad, QDate(2025, 2, 3)),
                 QStringLiteral("Heute, 09:08:07 Uhr,   ") + groesse);
        QCOMPARE(::dateiinfo(pfad, QDate(2025, 2, 4)),
                 QStringLiteral("Mo 03.02.2025, 09:08:07 Uhr,   ") + groesse);
        QCOMPARE(::dateiinfo(ordner.filePath(QStringLiteral("fehlt.txt")), QDate(2025, 2, 3)),
                 QString());
    }
};

KARTUMA_KERNTEST_MAIN(TestListenstatistik)
#include "tst_listenstatistik.moc"

/*
 * Checks a date helper and two file helpers: wochentagKurz turns a date into a two-letter German
 * weekday, dateizeit reads a file's modification time as an optional, and dateistempelLesen reads
 * time and size together as a Dateistempel. The weekday cases run as QTest data rows. Each file
 * case makes its own QTemporaryDir, so no state carries from one slot to the next.
 */
#include "kerntestmain.h"
#include "testdaten.h"

#include "gemeinsam/dateizeit.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

class TestDateizeit : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void wochentag_data();
    void wochentag();
    void ungueltigesDatum();
    // The time alone, and the time with the size that decide whether another program wrote it.
    void zeitEinerDatei();
    void keineZeitOhneDatei();
    void stempelOhneDatei();
};

void TestDateizeit::wochentag_data() {
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<QString>("erwartet");

    // 10 March 2024 was a Sunday.
    const QStringList tage = {QStringLiteral("So"), QStringLiteral("Mo"), QStringLiteral("Di"),
                              QStringLiteral("Mi"), QStringLiteral("Do"), QStringLiteral("Fr"),
                              QStringLiteral("Sa")};
    // Seven rows from a known Sunday, so tage[i] lines up with addDays(i); each row is named by
    // its ISO date.
    for (int i = 0; i < 7; ++i) {
        const QDate datum = QDate(2024, 3, 10).addDays(i);
        QTest::newRow(qPrintable(datum.toString(Qt::ISODate))) << datum << tage[i];
    }
    // Two dates outside that week: a leap day and the first day of 2000.
    QTest::newRow("Schalttag") << QDate(2024, 2, 29) << QStringLiteral("Do");
    QTest::newRow("Jahrtausendwechsel") << QDate(2000, 1, 1) << QStringLiteral("Sa");
}

void TestDateizeit::wochentag() {
    QFETCH(QDate, datum);
    QFETCH(QString, erwartet);
    QCOMPARE(wochentagKurz(datum), erwartet);
}

void TestDateizeit::ungueltigesDatum() {
    // A null QDate has no weekday and yields an empty string.
    QCOMPARE(wochentagKurz(QDate()), QString());
}

void TestDateizeit::zeitEinerDatei() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.path() + QStringLiteral("/liste.txt");
    // Five bytes (E, tab, D, CR, LF), which is the size the stamp must report.
    dateiSchreiben(pfad, "E\tD\r\n");
    const QDateTime zeit(QDate(2023, 7, 1), QTime(8, 15, 30));
    {
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadWrite));
        QVERIFY(datei.setFileTime(zeit, QFileDevice::FileModificationTime));
    }
    const auto gelesen = dateizeit(pfad);
    QVERIFY(gelesen.has_value());
    QCOMPARE(*gelesen, zeit);
    const Dateistempel stempel = dateistempelLesen(pfad);
    QCOMPARE(stempel.zeit, zeit);
    QCOMPARE(stempel.groesse, qint64(5));
}

// A folder counts as no file here, even though it has a time on disk.
void TestDateizeit::keineZeitOhneDatei() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QVERIFY(!dateizeit(ordner.path() + QStringLiteral("/fehlt.txt")).has_value());
    QVERIFY(!dateizeit(ordner.path()).has_value());
    QVERIFY(!dateizeit(QString()).has_value());
}

void TestDateizeit::stempelOhneDatei() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const Dateistempel stempel = dateistempelLesen(ordner.path() + QStringLiteral("/fehlt.txt"));
    QVERIFY(!stempel.zeit.isValid());
    QCOMPARE(stempel.groesse, qint64(-1));
    // The stamp of an absent file equals a default Dateistempel, which the checks above show has
    // an invalid time and size -1.
    QCOMPARE(stempel, Dateistempel{});
}

KARTUMA_KERNTEST_MAIN(TestDateizeit)
#include "tst_dateizeit.moc"

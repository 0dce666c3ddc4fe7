/*
 * Checks the daily statistics: run time is booked per calendar day into one setting per weekday,
 * "Statistik_" plus the short weekday name, holding date, number of days, total seconds and
 * seconds on that date joined by '@'. When a booking is made on a later day than the one it is
 * for, a tab-separated line for that day is appended to the statistics file, which starts with a
 * fixed header. The tests book directly, through a Zeitkonto run over midnight, or through the
 * rest a start finds stored, and compare the settings, the file bytes and the weekday table.
 */
#include "kerntestmain.h"

#include "einstellungen/einstellungsspeicher.h"
#include "statistics/tagesstatistik.h"
#include "statistics/tageszeit.h"
#include "statistics/zeitkonto.h"

#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QDate kMontag(2025, 2, 3);
// The exact bytes the file must begin with after its first booking, a hint line and the column
// names, each ended by CR LF; compared byte for byte.
const QByteArray kKopf =
    "[Tipp: Diese Tabelle markieren, kopieren und in ein Tabellenprogramm einf\xfcgen und "
    "bearbeiten (Datumformat, Summe usw....). Spalten-Trennzeichen = 1xTAB]\r\n"
    "Wochentag\tDatum-Kartuma\tW.-Tage\tpro-W.-Tag/T-(gemittelt)\tam-Datum-W.-Tag\r\n";

// A file that cannot be opened reads as "(fehlt)", so it never matches expected bytes.
QByteArray lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("(fehlt)");
}

} // namespace

class TestTagesstatistik : public QObject {
    Q_OBJECT

private:
    // One folder serves the whole test object, so init deletes the two files the previous test
    // left.
    QTemporaryDir m_ordner;
    std::unique_ptr<Einstellungsspeicher> m_speicher;
    std::unique_ptr<Tagesstatistik> m_statistik;

    QString datei() const { return m_statistik->datei(); }
    // Reads a weekday's entry; "fehlt" marks an entry that is not there.
    QString eintragText(const QString& tag) const {
        return m_speicher->einstellungLesen(QStringLiteral("Schlüssel_Statistik"),
                                            QStringLiteral("Statistik_") + tag,
                                            QStringLiteral("fehlt"));
    }
    // A start: books what the stored value still holds, then stores today with nothing open.
    void starten(const QString& gespeichert, const QDate& heute) {
        // When ungebuchteZeit finds time still open, its day and seconds are booked with heute as
        // the current day.
        if (const auto rest = ungebuchteZeit(gespeichert, heute))
            m_statistik->buchen(rest->tag, rest->sekunden, heute);
    }

private Q_SLOTS:
    void init() {
        QVERIFY(m_ordner.isValid());
        QFile::remove(m_ordner.filePath(QStringLiteral("Kartuma.ini")));
        QFile::remove(m_ordner.filePath(QStringLiteral("Kartuma_Statistik.csv")));
        m_speicher = std::make_unique<Einstellungsspeicher>(
            m_ordner.filePath(QStringLiteral("Kartuma.ini")));
        m_statistik = std::make_unique<Tagesstatistik>(
            *m_speicher, m_ordner.filePath(QStringLiteral("Kartuma_Statistik.csv")));
    }

    // Sunday is 1 and Saturday 7; an invalid date gives 0, and 0 has no name.
    void wochentagsnummer_data() {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("name");
        QTest::newRow("Sonntag") << QDate(2025, 2, 2) << 1 << QStringLiteral("So");
        QTest::newRow("Montag") << QDate(2025, 2, 3) << 2 << QStringLiteral("Mo");
        QTest::newRow("Samstag") << QDate(2025, 2, 8) << 7 << QStringLiteral("Sa");
        QTest::newRow("kein Datum") << QDate() << 0 << QString();
    }
    void wochentagsnummer() {
        QFETCH(QDate, datum);
        QFETCH(int, nummer);
        QFETCH(QString, name);
        QCOMPARE(wochentagNummer(datum), nummer);
        QCOMPARE(wochentagName(nummer), name);
    }

    // Missing fields read as 0, fields that are not numbers read as 0 too, and "12.5" keeps only
    // 12.
    void eintragLesen_data() {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("gelesen");
        QTest::newRow("voll") << QStringLiteral("2025-02-03@4@18000@3600")
                              << QStringLiteral("2025-02-03@4@18000@3600");
        QTest::newRow("leer") << QStringLiteral("0@0@0@0") << QStringLiteral("0@0@0@0");
        QTest::newRow("fehlende Felder")
            << QStringLiteral("2025-02-03@2") << QStringLiteral("2025-02-03@2@0@0");
        QTest::newRow("Unsinn") << QStringLiteral("gestern@x@12.5@-") << QStringLiteral("0@0@12@0");
    }
    void eintragLesen() {
        QFETCH(QString, wert);
        QFETCH(QString, gelesen);
        QCOMPARE(::eintragText(::eintragLesen(wert)), gelesen);
    }

    // The first run ever, a second run the same day, the next day's start, the next Monday.
    void ersteBuchungen() {
        m_statistik->buchen(kMontag, 1500, kMontag);
        // The first booking creates Monday's entry with one day and 1500 seconds in both totals,
        // and writes only the header.
        QCOMPARE(eintragText(QStringLiteral("Mo")), QStringLiteral("2025-02-03@1@1500@1500"));
        QCOMPARE(lesen(datei()), kKopf);

        // A second run the same day adds 600 to both totals, making 2100, without counting another
        // day.
        m_statistik->buchen(kMontag, 600, kMontag);
        QCOMPARE(eintragText(QStringLiteral("Mo")), QStringLiteral("2025-02-03@1@2100@2100"));
        QCOMPARE(lesen(datei()), kKopf);

        // Tuesday's start finds Monday's run all booked: Monday's line, once, with no second more.
        starten(QStringLiteral("2025-02-03@0"), kMontag.addDays(1));
        QCOMPARE(eintragText(QStringLiteral("Mo")), QStringLiteral("2025-02-03@1@2100@2100"));
        // Booked on Tuesday, Monday's finished day is written as its line.
        QCOMPARE(lesen(datei()), kKopf + "Mo\t2025-02-03\t1\t2100\t2100\r\n");

        // The next Monday counts a second day, adds its 900 to the total, 2100 + 900 = 3000, and
        // starts the date's own seconds again at 900.
        m_statistik->buchen(kMontag.addDays(7), 900, kMontag.addDays(7));
        QCOMPARE(eintragText(QStringLiteral("Mo")), QStringLiteral("2025-02-10@2@3000@900"));
    }

    // A run over midnight and its restart the next day: every second on its own day, once.
    void laufUeberMitternachtUndNeustart() {
        Zeitkonto konto;
        QDateTime wand(kMontag, QTime(23, 0));
        qint64 mono = 0;
        konto.starten(wand, mono);
        // Two hours in one-second steps from 23:00; each day the account closes on the way is
        // booked with the wall-clock date as today.
        for (int s = 0; s < 7200; ++s) {
            wand = wand.addSecs(1);
            mono += 1000;
            for (const Tageszeit& t : konto.takt(wand, mono, false, false).abgeschlosseneTage)
                m_statistik->buchen(t.tag, t.sekunden, wand.date());
        }
        // Closing at 01:00 books Tuesday's 3600 seconds on Tuesday itself, so Tuesday has no line
        // yet and no time left open.
        for (const Tageszeit& t : konto.abschliessen(wand, mono))
            m_statistik->buchen(t.tag, t.sekunden, wand.date());
        const QString gespeichert = zeitvergangeneText(konto.ungebucht());
        QCOMPARE(gespeichert, QStringLiteral("2025-02-04@0"));

        // Wednesday's start.
        starten(gespeichert, kMontag.addDays(2));
        QCOMPARE(eintragText(QStringLiteral("Mo")), QStringLiteral("2025-02-03@1@3600@3600"));
        QCOMPARE(eintragText(QStringLiteral("Di")), QStringLiteral("2025-02-04@1@3600@3600"));
        QCOMPARE(lesen(datei()), kKopf + "Mo\t2025-02-03\t1\t3600\t3600\r\n"
                                         "Di\t2025-02-04\t1\t3600\t3600\r\n");
    }

    // A crash leaves the last two-minute save; the next start books it once.
    void absturzRestWirdEinmalGebucht() {
        m_statistik->buchen(kMontag, 1000, kMontag);
        // The stored rest of 240 seconds is booked on Monday: 1000 + 240 = 1240, and being the
        // same day it adds no line.
        starten(QStringLiteral("2025-02-03@240"), kMontag);
        QCOMPARE(eintragText(QStringLiteral("Mo")), QStringLiteral("2025-02-03@1@1240@1240"));
    }

    void kodierungBleibt_data() {
        QTest::addColumn<QByteArray>("vorher");
        QTest::newRow("Windows-1252") << kKopf;
        QTest::newRow("UTF-8 mit BOM")
            << QByteArray("\xef\xbb\xbf[Tipp: einf\xc3\xbcgen]\r\nWochentag\r\n");
        QTest::newRow("ohne letztes Zeilenende") << QByteArray("Wochentag\tDatum-Kartuma");
    }
    // Bytes already in the file stay as they are; a booking made a day later only appends, with CR
    // LF added first when the last line has none.
    void kodierungBleibt() {
        QFETCH(QByteArray, vorher);
        QFile datei(this->datei());
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(vorher);
        datei.close();
        m_statistik->buchen(kMontag, 60, kMontag.addDays(1));
        QByteArray erwartet = vorher;
        if (!erwartet.endsWith('\n'))
            erwartet += "\r\n";
        QCOMPARE(lesen(this->datei()), erwartet + "Mo\t2025-02-03\t1\t60\t60\r\n");
    }

    // Worked rows of the table: Monday's 18000 s over 4 days average 4500 s, 01:15:00, with a sum
    // of 05:00; Wednesday's 90000 s over 3 days average 08:20:00 and its sum reads 25:00, past 24
    // hours.
    void tabelle() {
        m_speicher->einstellungSchreiben(QStringLiteral("Schlüssel_Statistik"),
                                         QStringLiteral("Statistik_Mo"),
                                         QStringLiteral("2025-02-03@4@18000@3600"));
        m_speicher->einstellungSchreiben(QStringLiteral("Schlüssel_Statistik"),
                                         QStringLiteral("Statistik_Mi"),
                                         QStringLiteral("2025-01-29@3@90000@30000"));
        m_speicher->einstellungSchreiben(QStringLiteral("Schlüssel_Statistik"),
                                         QStringLiteral("Statistik_Di"),
                                         QStringLiteral("2025-01-28@2@7200@3000"));
        // Tuesday 4 February, 600 seconds into a run: last week's Tuesday is replaced, not added
        // to.
        const QString tabelle = m_statistik->wochentagstabelle(kMontag.addDays(1), 600);
        const QStringList zeilen = tabelle.split(QStringLiteral("\r\n"));
        // A header, seven weekday rows and the empty piece after the last CR LF make 9.
        QCOMPARE(zeilen.size(), 9);
        QCOMPARE(zeilen.at(0), QStringLiteral("Wochentag, Datum, an X-Tagen, mittlere Dauer "
                                              "Programm, Dauer am Datumtag =, Summe"));
        QCOMPARE(zeilen.at(1),
                 QStringLiteral("1. So\t00.00.0000\t0 T \t00:00:00\t00:00:00\t00:00"));
        QCOMPARE(zeilen.at(2),
                 QStringLiteral("2. Mo\t03.02.2025\t4 T \t01:15:00\t01:00:00\t05:00"));
        QCOMPARE(zeilen.at(3),
                 QStringLiteral("3. Di >\t04.02.2025\t3 T \t00:43:20\t00:10:00\t02:00"));
        QCOMPARE(zeilen.at(4),
                 QStringLiteral("4. Mi\t29.01.2025\t3 T \t08:20:00\t08:20:00\t25:00"));
        QCOMPARE(zeilen.at(8), QString());
    }

    void loeschenLaesstDieDateiStehen() {
        m_statistik->buchen(kMontag, 60, kMontag.addDays(1));
        const QByteArray vorher = lesen(datei());
        // Deleting removes the entries but leaves the file's lines as they were.
        m_statistik->loeschen();
        QCOMPARE(eintragText(QStringLiteral("Mo")), QStringLiteral("fehlt"));
        QCOMPARE(lesen(datei()), vorher);
        // With the entries gone, Monday's row rests on the 30 running seconds alone: one day and
        // 00:00:30 in both columns.
        QVERIFY(
            m_statistik->wochentagstabelle(kMontag, 30)
                .contains(QStringLiteral("2. Mo >\t03.02.2025\t1 T \t00:00:30\t00:00:30\t00:00")));
    }
};

KARTUMA_KERNTEST_MAIN(TestTagesstatistik)
#include "tst_tagesstatistik.moc"

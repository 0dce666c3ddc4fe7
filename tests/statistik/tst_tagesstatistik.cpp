/*
 * Tests the day statistics without a window. Tagesstatistik books seconds into weekday entries
 * stored as "date@days@total@seconds on that date" in the "Schlüssel_Statistik" settings. It also
 * writes a tab-separated line to a statistics file for a day booked from a later day. Zeitkonto
 * splits a running wall clock into seconds per day, and Zeitkasse settles the stored
 * "Zeitvergangene" run time at start. Each test gets a new settings file, error list and
 * statistics object in a temporary folder; the folder itself lives as long as the test object.
 */
#include "kerntestmain.h"

#include "ohnesonderrechte.h"

#include "einstellungen/einstellungsspeicher.h"
#include "gemeinsam/fehlerliste.h"
#include "statistik/tagesstatistik.h"
#include "statistik/tageszeit.h"
#include "statistik/zeitkasse.h"
#include "statistik/zeitkonto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

const QDate kMontag(2025, 2, 3);
// The header a statistics file is given before its first day line, as ersteBuchungen shows.
const QByteArray kKopf =
    "[Tipp: Diese Tabelle markieren, kopieren und in ein Tabellenprogramm einf\xfcgen und "
    "bearbeiten (Datumformat, Summe usw....). Spalten-Trennzeichen = 1xTAB]\r\n"
    "Wochentag\tDatum-Kartuma\tW.-Tage\tpro-W.-Tag/T-(gemittelt)\tam-Datum-W.-Tag\r\n";

// An unreadable file gives "(fehlt)" rather than an empty array, so a missing file never matches
// expected content.
QByteArray lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("(fehlt)");
}

} // namespace

class TestTagesstatistik : public Testfall {
    Q_OBJECT

private:
    QTemporaryDir m_ordner;
    std::unique_ptr<Einstellungsspeicher> m_speicher;
    std::unique_ptr<Fehlerliste> m_fehler;
    std::unique_ptr<Tagesstatistik> m_statistik;

    QString datei() const { return m_statistik->datei(); }
    // Reads the weekday entry named by tag, or "fehlt" when it does not exist.
    QString eintragText(const QString& tag) const {
        return m_speicher->einstellungLesen(QStringLiteral("Schlüssel_Statistik"),
                                            QStringLiteral("Statistik_") + tag,
                                            QStringLiteral("fehlt"));
    }
    // A start: books what the stored value still holds, then stores today with nothing open.
    void starten(const QString& gespeichert, const QDate& heute) {
        // ungebuchteZeit yields nothing when there is no rest to book, and then nothing is booked.
        if (const auto rest = ungebuchteZeit(gespeichert, heute))
            m_statistik->buchen(rest->tag, rest->sekunden, heute);
    }

private Q_SLOTS:
    void init() {
        neuesHeim();
        QVERIFY(m_ordner.isValid());
        // The temporary folder is shared by all tests, so the ini file from an earlier test is
        // removed to start from empty settings.
        QFile::remove(m_ordner.filePath(QStringLiteral("Kartuma.ini")));
        // The file in a folder of its own, which a test can make read-only alone.
        const QString daten = m_ordner.filePath(QStringLiteral("daten"));
        // Recreating the data folder clears any link, FIFO or folder an earlier
        // zeileNichtGeschrieben row left at the statistics path.
        QVERIFY(QDir(daten).removeRecursively() && QDir().mkpath(daten));
        m_speicher = std::make_unique<Einstellungsspeicher>(
            m_ordner.filePath(QStringLiteral("Kartuma.ini")));
        m_fehler = std::make_unique<Fehlerliste>();
        m_statistik = std::make_unique<Tagesstatistik>(
            *m_speicher, daten + QStringLiteral("/Kartuma_Statistik.csv"), m_fehler.get());
    }

    // Sunday is 1 and Saturday is 7. An invalid date gives 0, and 0 gives an empty name.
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

    // When reading, missing fields become 0 and text that is not a number becomes 0; "12.5" is
    // read as 12 and written back as the whole number.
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
        // The first booking on a day starts its entry at one day, with the same seconds in the
        // total and in the day field. No line is written while today is the booked day itself.
        m_statistik->buchen(kMontag, 1500, kMontag);
        QCOMPARE(eintragText(QStringLiteral("Mo")), QStringLiteral("2025-02-03@1@1500@1500"));
        QCOMPARE(lesen(datei()), kKopf);

        // A second booking on the same day adds 600 to the total and to the day field; the day
        // count stays 1.
        m_statistik->buchen(kMontag, 600, kMontag);
        QCOMPARE(eintragText(QStringLiteral("Mo")), QStringLiteral("2025-02-03@1@2100@2100"));
        QCOMPARE(lesen(datei()), kKopf);

        // Tuesday's start finds Monday's run all booked: Monday's line, once, with no second more.
        starten(QStringLiteral("2025-02-03@0"), kMontag.addDays(1));
        QCOMPARE(eintragText(QStringLiteral("Mo")), QStringLiteral("2025-02-03@1@2100@2100"));
        QCOMPARE(lesen(datei()), kKopf + "Mo\t2025-02-03\t1\t2100\t2100\r\n");

        // A Monday a week later counts as a new day: the count goes to 2, the total to 3000, and
        // the day field restarts at 900.
        m_statistik->buchen(kMontag.addDays(7), 900, kMontag.addDays(7));
        QCOMPARE(eintragText(QStringLiteral("Mo")), QStringLiteral("2025-02-10@2@3000@900"));
    }

    // A run over midnight and its restart the next day: every second on its own day, once.
    void laufUeberMitternachtUndNeustart() {
        // The wall clock and the monotonic count in milliseconds advance together, one second per
        // step.
        Zeitkonto konto;
        // From 23:00, 7200 s end at 01:00 on Tuesday, so each day must get 3600 s.
        QDateTime wand(kMontag, QTime(23, 0));
        qint64 mono = 0;
        konto.starten(wand, mono);
        for (int s = 0; s < 7200; ++s) {
            wand = wand.addSecs(1);
            mono += 1000;
            // Days that close during the run are booked as they close. Each is booked with the
            // wall clock's date as today, so Monday's line is written as soon as Tuesday begins.
            for (const Tageszeit& t : konto.takt(wand, mono, false, false).abgeschlosseneTage)
                m_statistik->buchen(t.tag, t.sekunden, wand.date());
        }
        // abschliessen returns the seconds of the day still open, here Tuesday's 3600, which are
        // booked before the run time is stored.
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
        // The 240 s rest is booked on the same Monday, so it adds to the 1000 already there: 1240
        // in total. Because today is still Monday, no line is written.
        starten(QStringLiteral("2025-02-03@240"), kMontag);
        QCOMPARE(eintragText(QStringLiteral("Mo")), QStringLiteral("2025-02-03@1@1240@1240"));
    }

    // Relative to today (kMontag), only dates from 1 January 1990 up to tomorrow count as
    // statistics days. Earlier dates, the day after tomorrow and invalid dates are rejected.
    void statistiktag_data() {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<bool>("tag");
        QTest::newRow("letzter Tag von 1989") << QDate(1989, 12, 31) << false;
        QTest::newRow("erster Tag von 1990") << QDate(1990, 1, 1) << true;
        QTest::newRow("heute") << kMontag << true;
        QTest::newRow("morgen") << kMontag.addDays(1) << true;
        QTest::newRow("übermorgen") << kMontag.addDays(2) << false;
        QTest::newRow("kein Datum") << QDate() << false;
    }
    void statistiktag() {
        QFETCH(QDate, datum);
        QFETCH(bool, tag);
        QCOMPARE(::statistiktag(datum, kMontag), tag);
    }

    void fernesDatumZaehltHeute_data() {
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("Jahr 1") << QStringLiteral("0001-01-01@5");
        QTest::newRow("1025 statt 2025") << QStringLiteral("1025-02-03@5");
        QTest::newRow("nächstes Jahr") << QStringLiteral("2026-02-03@5");
    }

    // A stored run time dated far away books its seconds on today, and no line of that date
    // reaches the file.
    void fernesDatumZaehltHeute() {
        // Each stored date fails statistiktag, so its 5 s are booked on kMontag. The stored value
        // is then reset to today with 0 s.
        QFETCH(QString, gespeichert);
        m_speicher->einstellungSchreiben(QStringLiteral("Optionen"),
                                         QStringLiteral("Zeitvergangene"), gespeichert);
        Zeitkasse kasse(*m_speicher, *m_statistik);
        // true means the stored run time was settled in full.
        QVERIFY(kasse.abrechnen(kMontag, true));
        QCOMPARE(eintragText(QStringLiteral("Mo")), QStringLiteral("2025-02-03@1@5@5"));
        QCOMPARE(lesen(datei()), kKopf);
        QCOMPARE(m_speicher->einstellungLesen(QStringLiteral("Optionen"),
                                              QStringLiteral("Zeitvergangene"), QString()),
                 QStringLiteral("2025-02-03@0"));
    }

    // Any link at the statistics path gives code 70 with the link suffix. A FIFO or folder gives
    // code 75 as not an ordinary file. Missing write rights give code 70 with no suffix.
    void zeileNichtGeschrieben_data() {
        QTest::addColumn<QString>("hindernis");
        QTest::addColumn<QString>("meldung");
        const QString offen =
            QStringLiteral(", Tageszeile nicht geschrieben, die Zeit bleibt offen");
        QTest::newRow("Verknüpfung auf eine Datei")
            << "verknuepfung"
            << "70 = Zugriff verweigert" + offen + " (symbolische Verknüpfung)";
        QTest::newRow("Verknüpfung ins Leere")
            << "leer"
            << "70 = Zugriff verweigert" + offen + " (symbolische Verknüpfung)";
        QTest::newRow("Verknüpfung auf /dev/zero")
            << "null"
            << "70 = Zugriff verweigert" + offen + " (symbolische Verknüpfung)";
        QTest::newRow("FIFO") << "fifo"
                              << "75 = Fehler beim Zugriff auf Pfad/Datei" + offen +
                                     " (keine gewöhnliche Datei)";
        QTest::newRow("Ordner") << "ordner"
                                << "75 = Fehler beim Zugriff auf Pfad/Datei" + offen +
                                       " (keine gewöhnliche Datei)";
        QTest::newRow("schreibgeschützter Ordner") << "ordnerschutz"
                                                   << "70 = Zugriff verweigert" + offen;
        QTest::newRow("schreibgeschützte Datei") << "dateischutz"
                                                 << "70 = Zugriff verweigert" + offen;
    }

    // A finished day whose line cannot be written stays unbooked: the entry is unchanged, the
    // error list says why, the stored run time keeps its seconds, and the next try books them
    // once the file can be written. Nothing is written through a link.
    void zeileNichtGeschrieben() {
        QFETCH(QString, hindernis);
        QFETCH(QString, meldung);
        const OhneSonderrechte ohneSonderrechte;
        // ziel is the target of the link rows. At the end it must be absent or empty, which proves
        // nothing was written through the link.
        const QString ziel = m_ordner.filePath(QStringLiteral("wichtig.txt"));
        QFile::remove(ziel);
        QFile anlegen(this->datei());
        if (hindernis == QStringLiteral("verknuepfung")) {
            QVERIFY(anlegen.open(QIODevice::WriteOnly));
            anlegen.close();
            // The header file is moved to ziel, and a link to it is left at the statistics path.
            QVERIFY(QFile::rename(this->datei(), ziel));
            QVERIFY(QFile::link(ziel, this->datei()));
        } else if (hindernis == QStringLiteral("leer")) {
            QVERIFY(QFile::link(ziel, this->datei()));
        } else if (hindernis == QStringLiteral("null")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), this->datei()));
        } else if (hindernis == QStringLiteral("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(this->datei()).constData(), 0600), 0);
        } else if (hindernis == QStringLiteral("ordner")) {
            QVERIFY(QDir().mkdir(this->datei()));
        } else {
            QVERIFY(anlegen.open(QIODevice::WriteOnly));
            anlegen.write(kKopf);
            anlegen.close();
            const QString geschuetzt = hindernis == QStringLiteral("ordnerschutz")
                                           ? QFileInfo(this->datei()).absolutePath()
                                           : this->datei();
            // With only read and execute for the owner, the row either blocks new files in the
            // folder or blocks writing to the file itself.
            QVERIFY(QFile::setPermissions(geschuetzt, QFile::ReadOwner | QFile::ExeOwner));
        }

        // Booking Monday from Tuesday requires Monday's line to be written. buchen fails here, so
        // Monday's entry is not created either.
        QVERIFY(!m_statistik->buchen(kMontag, 600, kMontag.addDays(1)));
        QCOMPARE(eintragText(QStringLiteral("Mo")), QStringLiteral("fehlt"));
        QVERIFY2(m_fehler->text().contains(meldung + QStringLiteral(": ") + this->datei()),
                 qPrintable(m_fehler->text()));
        // A stored 240 s rest for Monday is settled on Tuesday. The settlement fails, and the
        // stored value must keep its seconds for a later try.
        m_speicher->einstellungSchreiben(QStringLiteral("Optionen"),
                                         QStringLiteral("Zeitvergangene"),
                                         QStringLiteral("2025-02-03@240"));
        Zeitkasse kasse(*m_speicher, *m_statistik);
        QVERIFY(!kasse.abrechnen(kMontag.addDays(1), true));
        QCOMPARE(eintragText(QStringLiteral("Mo")), QStringLiteral("fehlt"));
        QCOMPARE(m_speicher->einstellungLesen(QStringLiteral("Optionen"),
                                              QStringLiteral("Zeitvergangene"), QString()),
                 QStringLiteral("2025-02-03@240"));
        QVERIFY(!QFile::exists(ziel) || lesen(ziel).isEmpty());

        // Write rights on the folder are restored before the obstacle is removed. A real folder
        // needs removeRecursively, while links, FIFOs and files are removed with QFile::remove.
        QVERIFY(QFile::setPermissions(QFileInfo(this->datei()).absolutePath(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QFileInfo weg(this->datei());
        QVERIFY(weg.isDir() && !weg.isSymLink() ? QDir(this->datei()).removeRecursively()
                                                : QFile::remove(this->datei()));
        // With the path free, the same settlement now succeeds. It writes the header and Monday's
        // 240 s line, and the stored value moves on to Tuesday with 0 s.
        QVERIFY(kasse.abrechnen(kMontag.addDays(1), true));
        QCOMPARE(eintragText(QStringLiteral("Mo")), QStringLiteral("2025-02-03@1@240@240"));
        QCOMPARE(lesen(datei()), kKopf + "Mo\t2025-02-03\t1\t240\t240\r\n");
        QCOMPARE(m_speicher->einstellungLesen(QStringLiteral("Optionen"),
                                              QStringLiteral("Zeitvergangene"), QString()),
                 QStringLiteral("2025-02-04@0"));
    }

    // The existing bytes must stay as they are: the encoding and the BOM are left alone, and only
    // a missing final line end is added, as CRLF, before the new line.
    void kodierungBleibt_data() {
        QTest::addColumn<QByteArray>("vorher");
        QTest::newRow("Windows-1252") << kKopf;
        QTest::newRow("UTF-8 mit BOM")
            << QByteArray("\xef\xbb\xbf[Tipp: einf\xc3\xbcgen]\r\nWochentag\r\n");
        QTest::newRow("ohne letztes Zeilenende") << QByteArray("Wochentag\tDatum-Kartuma");
    }
    void kodierungBleibt() {
        QFETCH(QByteArray, vorher);
        QFile datei(this->datei());
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(vorher);
        datei.close();
        // The line is only appended because today is the day after the booked Monday.
        m_statistik->buchen(kMontag, 60, kMontag.addDays(1));
        QByteArray erwartet = vorher;
        if (!erwartet.endsWith('\n'))
            erwartet += "\r\n";
        QCOMPARE(lesen(this->datei()), erwartet + "Mo\t2025-02-03\t1\t60\t60\r\n");
    }

    // The Monday entry of four days and 18000 s shows an average of 01:15:00 (18000 / 4 = 4500 s),
    // 01:00:00 on its date and a sum of 05:00. The Wednesday entry of three days and 90000 s shows
    // an average of 08:20:00 and a sum of 25:00.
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
        // 9 lines: the header, seven weekdays from Sunday, and an empty string after the last
        // CRLF.
        const QStringList zeilen = tabelle.split(QStringLiteral("\r\n"));
        QCOMPARE(zeilen.size(), 9);
        QCOMPARE(zeilen.at(0), QStringLiteral("Wochentag, Datum, an X-Tagen, mittlere Dauer "
                                              "Programm, Dauer am Datumtag =, Summe"));
        // A weekday with no entry shows zeros, including the date 00.00.0000.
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
        // Only the weekday entries are removed; the statistics file keeps every line already
        // written.
        m_statistik->loeschen();
        QCOMPARE(eintragText(QStringLiteral("Mo")), QStringLiteral("fehlt"));
        QCOMPARE(lesen(datei()), vorher);
        // After the delete, Monday's row in the table holds only the 30 running seconds passed in.
        QVERIFY(
            m_statistik->wochentagstabelle(kMontag, 30)
                .contains(QStringLiteral("2. Mo >\t03.02.2025\t1 T \t00:00:30\t00:00:30\t00:00")));
    }
};

KARTUMA_KERNTEST_MAIN(TestTagesstatistik)
#include "tst_tagesstatistik.moc"

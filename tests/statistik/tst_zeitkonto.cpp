/*
 * Drives Zeitkonto through scripted runs and checks what it reports for each second. Lauf starts
 * the account, and each tick moves the wall clock by seconds and the monotonic clock by
 * milliseconds. Each tick then calls takt and adds up the pauses, saves, minute copies, learning
 * seconds and closed days it reports. ende closes the account with abschliessen, and proTag sums
 * the booked seconds per date. The tests cover seconds, periods, stalls, busy ticks, midnight,
 * daylight saving, clock changes, sleep and reading back stored unbooked time.
 */
#include "kerntestmain.h"

#include "statistik/zeitkonto.h"

#include <QMap>
#include <QObject>
#include <QTest>
#include <QTimeZone>

namespace {

// A run of the program on scripted clocks: the wall clock and the monotonic clock advance
// together unless a test moves one alone.
struct Lauf {
    Zeitkonto konto;
    QDateTime wand;
    // The monotonic clock is in milliseconds and starts at 5000.
    qint64 mono = 5000;
    // Days closed by takt and by abschliessen, in the order they were reported.
    std::vector<Tageszeit> gebucht;
    int pausen = 0;
    int speicherungen = 0;
    int kopien = 0;
    int lernsekunden = 0;

    // starten is called first so that takt has a starting point on both clocks.
    explicit Lauf(const QDateTime& start) : wand(start) { konto.starten(wand, mono); }

    void tick(qint64 wandSekunden, qint64 monoSekunden, bool beschaeftigt = false) {
        wand = wand.addSecs(wandSekunden);
        // Converts seconds to milliseconds, the scale that sekundeFaellig also uses.
        mono += monoSekunden * 1000;
        const Taktergebnis e = konto.takt(wand, mono, true, beschaeftigt);
        gebucht.insert(gebucht.end(), e.abgeschlosseneTage.begin(), e.abgeschlosseneTage.end());
        pausen += e.pause;
        speicherungen += e.speichern;
        kopien += e.minutenkopie;
        lernsekunden += e.lernsekunde;
    }
    // Runs one tick per step until sekunden is reached; with step 5 over 25 hours that is 18000
    // ticks.
    void laufen(qint64 sekunden, qint64 schritt = 1, bool beschaeftigt = false) {
        for (qint64 s = 0; s < sekunden; s += schritt)
            tick(schritt, schritt, beschaeftigt);
    }
    void ende() {
        const std::vector<Tageszeit> rest = konto.abschliessen(wand, mono);
        gebucht.insert(gebucht.end(), rest.begin(), rest.end());
    }
    QMap<QDate, qint64> proTag() const {
        QMap<QDate, qint64> summe;
        for (const Tageszeit& t : gebucht)
            summe[t.tag] += t.sekunden;
        return summe;
    }
};

// A named zone, so the clocks cross real daylight saving changes; the other tests use times
// without a zone.
QDateTime berlin(int jahr, int monat, int tag, int stunde, int minute = 0) {
    return QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute),
                     QTimeZone(QByteArrayLiteral("Europe/Berlin")));
}

} // namespace

class TestZeitkonto : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void gleicheSekundeTutNichts() {
        Lauf lauf(QDateTime(QDate(2025, 2, 3), QTime(10, 0)));
        // 40 ms later, still in the same wall second, gives no new second. One second later yields
        // the clock text and a learning second.
        QVERIFY(!lauf.konto.takt(lauf.wand, lauf.mono + 40, true, false).neueSekunde);
        const Taktergebnis e = lauf.konto.takt(lauf.wand.addSecs(1), lauf.mono + 1000, true, false);
        QVERIFY(e.neueSekunde);
        QCOMPARE(e.uhrtext, QStringLiteral("10:00:01"));
        QVERIFY(e.lernsekunde);
    }

    void sekundeFaelligOhneWanduhr() {
        Zeitkonto konto;
        // Started at 10:00:00.400 with the monotonic clock at 5000, the next second is due 600 ms
        // later, at 5600, when the wall clock reaches its next full second.
        konto.starten(QDateTime(QDate(2025, 2, 3), QTime(10, 0, 0, 400)), 5000);
        QVERIFY(!konto.sekundeFaellig(5599));
        QVERIFY(konto.sekundeFaellig(5600));
    }

    void perioden_data() {
        QTest::addColumn<int>("sekunden");
        QTest::addColumn<int>("pausen");
        QTest::addColumn<int>("speicherungen");
        // Saves come every 120 s and the pause reminder every 2700 s. So 2699 s gives 22 saves
        // (2699 / 120 = 22.49) and no pause, while 5400 s gives 45 saves and 2 pauses.
        QTest::newRow("119 s") << 119 << 0 << 0;
        QTest::newRow("120 s") << 120 << 0 << 1;
        QTest::newRow("240 s") << 240 << 0 << 2;
        QTest::newRow("2699 s") << 2699 << 0 << 22;
        QTest::newRow("2700 s") << 2700 << 1 << 22;
        QTest::newRow("5399 s") << 5399 << 1 << 44;
        QTest::newRow("5400 s") << 5400 << 2 << 45;
    }
    void perioden() {
        QFETCH(int, sekunden);
        QFETCH(int, pausen);
        QFETCH(int, speicherungen);
        Lauf lauf(QDateTime(QDate(2025, 2, 3), QTime(10, 0, 30)));
        lauf.laufen(sekunden);
        QCOMPARE(lauf.pausen, pausen);
        QCOMPARE(lauf.speicherungen, speicherungen);
        QCOMPARE(lauf.konto.zeitVergangene(), qint64(sekunden));
    }

    // A long open blocks the timer for three seconds across the 45th minute: the reminder comes
    // at the first tick after it all the same.
    void stockenVerliertKeinePause() {
        Lauf lauf(QDateTime(QDate(2025, 2, 3), QTime(10, 0)));
        lauf.laufen(2698);
        // The jump from 2698 to 2701 crosses 2700. The pause still comes once, and the jump adds
        // only one learning second: 2698 + 1.
        lauf.tick(3, 3);
        QCOMPARE(lauf.pausen, 1);
        QCOMPARE(lauf.lernsekunden, 2699);
    }

    // While a command is busy or a box is open, the reminder, the save, the copy and the day's
    // booking wait for the first free tick; the clock goes on.
    void beschaeftigtWartet() {
        Lauf lauf(QDateTime(QDate(2025, 2, 3), QTime(23, 14, 50)));
        // 23:14:50 plus 2690 s is 23:59:40, ten seconds before the 2700th second.
        lauf.laufen(2690);
        QCOMPARE(lauf.pausen, 0);
        const int speicherungen = lauf.speicherungen;
        const int kopien = lauf.kopien;
        lauf.laufen(300, 1, true);
        QCOMPARE(lauf.wand.date(), QDate(2025, 2, 4));
        QCOMPARE(lauf.pausen, 0);
        QCOMPARE(lauf.speicherungen, speicherungen);
        QCOMPARE(lauf.kopien, kopien);
        QVERIFY(lauf.gebucht.empty());
        // The first free tick releases everything at once. The day closed at midnight holds
        // 23:14:50 to 24:00, which is 45:10 = 2710 s.
        lauf.tick(1, 1);
        QCOMPARE(lauf.pausen, 1);
        QCOMPARE(lauf.speicherungen, speicherungen + 1);
        QCOMPARE(lauf.kopien, kopien + 1);
        QCOMPARE(lauf.gebucht.size(), size_t(1));
        QCOMPARE(lauf.gebucht.front(), (Tageszeit{QDate(2025, 2, 3), 2710}));
    }

    void minutenkopie() {
        // Starting at 10:00:30, the copy comes at 10:01:00, after 30 ticks and not after 60
        // seconds of running.
        Lauf lauf(QDateTime(QDate(2025, 2, 3), QTime(10, 0, 30)));
        lauf.laufen(29);
        QCOMPARE(lauf.kopien, 0);
        lauf.tick(1, 1);
        QCOMPARE(lauf.kopien, 1);
        lauf.laufen(58);
        QCOMPARE(lauf.kopien, 1);
        // Second 0 itself is skipped by a stall.
        lauf.tick(3, 3);
        // 10:01:58 plus 3 s lands on 10:02:01.
        QCOMPARE(lauf.kopien, 2);
    }

    void ueberMitternacht() {
        Lauf lauf(QDateTime(QDate(2025, 2, 3), QTime(23, 59)));
        lauf.laufen(59);
        QVERIFY(lauf.gebucht.empty());
        // The tick onto midnight books the 60 s of 3 February and opens 4 February at 0.
        lauf.tick(1, 1);
        QCOMPARE(lauf.gebucht.size(), size_t(1));
        QCOMPARE(lauf.gebucht.front(), (Tageszeit{QDate(2025, 2, 3), 60}));
        QCOMPARE(lauf.konto.ungebucht(), (Tageszeit{QDate(2025, 2, 4), 0}));
        lauf.laufen(60);
        QCOMPARE(lauf.konto.ungebucht(), (Tageszeit{QDate(2025, 2, 4), 60}));
        // ende books what is left, and ungebucht falls to 0.
        lauf.ende();
        QCOMPARE(lauf.gebucht.size(), size_t(2));
        QCOMPARE(lauf.gebucht.back(), (Tageszeit{QDate(2025, 2, 4), 60}));
        QCOMPARE(lauf.konto.ungebucht().sekunden, qint64(0));
    }

    void dreiTage() {
        Lauf lauf(QDateTime(QDate(2025, 2, 3), QTime(22, 0)));
        // 28 hours from 22:00 split into 2 h, 24 h and 2 h. The reminders number 100800 / 2700 =
        // 37.33, so 37.
        lauf.laufen(28 * 3600);
        lauf.ende();
        const QMap<QDate, qint64> tage = lauf.proTag();
        QCOMPARE(tage.value(QDate(2025, 2, 3)), qint64(7200));
        QCOMPARE(tage.value(QDate(2025, 2, 4)), qint64(86400));
        QCOMPARE(tage.value(QDate(2025, 2, 5)), qint64(7200));
        QCOMPARE(lauf.gebucht.size(), size_t(3));
        QCOMPARE(lauf.pausen, int(28 * 3600 / 2700));
    }

    void sommerzeit_data() {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("stunden");
        QTest::addColumn<qint64>("langerTag");
        // From 23:00 on 29 March: 1 h, then 23 h on the short day, then 1 h, 25 h in all. In
        // autumn it is 1 + 25 + 1 = 27.
        QTest::newRow("Frühjahr, 23 Stunden") << berlin(2025, 3, 29, 23) << 25 << qint64(23 * 3600);
        QTest::newRow("Herbst, 25 Stunden") << berlin(2025, 10, 25, 23) << 27 << qint64(25 * 3600);
    }
    void sommerzeit() {
        QFETCH(QDateTime, start);
        QFETCH(int, stunden);
        QFETCH(qint64, langerTag);
        Lauf lauf(start);
        lauf.laufen(qint64(stunden) * 3600, 5);
        lauf.ende();
        const QDate erster = start.date();
        const QMap<QDate, qint64> tage = lauf.proTag();
        QCOMPARE(tage.value(erster), qint64(3600));
        QCOMPARE(tage.value(erster.addDays(1)), langerTag);
        QCOMPARE(tage.value(erster.addDays(2)), qint64(3600));
    }

    // The wall clock set back an hour: no negative time, and the run goes on by the second.
    void uhrZurueckgestellt() {
        Lauf lauf(QDateTime(QDate(2025, 2, 3), QTime(10, 0)));
        lauf.laufen(100);
        // The wall clock goes back an hour while the monotonic clock moves one second. That gives
        // 101 s in all, all booked to 3 February.
        lauf.tick(-3600, 1);
        QCOMPARE(lauf.konto.zeitVergangene(), qint64(101));
        lauf.ende();
        QCOMPARE(lauf.proTag().value(QDate(2025, 2, 3)), qint64(101));
    }

    // A laptop closed at 22:01 and opened at 8:00: the monotonic clock stood still, so the
    // night is booked on neither day.
    void schlafUeberNacht() {
        Lauf lauf(QDateTime(QDate(2025, 2, 3), QTime(22, 0)));
        lauf.laufen(60);
        // The wall clock moves ten hours less a minute while the monotonic clock moves one second.
        // That second and the 59 after it go to 4 February, giving 60 s on each day.
        lauf.tick(10 * 3600 - 60, 1);
        lauf.laufen(59);
        lauf.ende();
        QCOMPARE(lauf.proTag().value(QDate(2025, 2, 3)), qint64(60));
        QCOMPARE(lauf.proTag().value(QDate(2025, 2, 4)), qint64(60));
        QCOMPARE(lauf.konto.zeitVergangene(), qint64(120));
    }

    void ungebuchteZeitBeimStart_data() {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<bool>("gebucht");
        QTest::addColumn<qint64>("sekunden");
        // Stored as "date@seconds" and read against 3 February. An earlier day is handed back even
        // with 0 left, and today only when seconds remain. Unreadable text gives nothing, and a
        // negative count is handed back as 0.
        QTest::newRow("gestern, Rest 0") << QStringLiteral("2025-02-02@0") << true << qint64(0);
        QTest::newRow("gestern, Rest") << QStringLiteral("2025-02-02@240") << true << qint64(240);
        QTest::newRow("heute, sauber beendet") << QStringLiteral("2025-02-03@0") << false << 0ll;
        QTest::newRow("heute, abgestürzt") << QStringLiteral("2025-02-03@360") << true << 360ll;
        QTest::newRow("erster Start") << QStringLiteral("0@0") << false << qint64(0);
        QTest::newRow("Unsinn") << QStringLiteral("gestern@viel") << false << qint64(0);
        QTest::newRow("negativ") << QStringLiteral("2025-02-02@-50") << true << qint64(0);
    }
    void ungebuchteZeitBeimStart() {
        QFETCH(QString, gespeichert);
        QFETCH(bool, gebucht);
        QFETCH(qint64, sekunden);
        const std::optional<Tageszeit> zeit = ungebuchteZeit(gespeichert, QDate(2025, 2, 3));
        QCOMPARE(zeit.has_value(), gebucht);
        if (zeit)
            QCOMPARE(zeit->sekunden, sekunden);
    }
};

KARTUMA_KERNTEST_MAIN(TestZeitkonto)
#include "tst_zeitkonto.moc"

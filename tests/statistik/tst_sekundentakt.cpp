/*
 * Tests Sekundentakt inside a Testfenster whose clock only moves when the test calls uhr.weiter.
 * laufen pairs each one-second step with one call to takt(). Each test then checks the clock and
 * learning time in the status bar, the list's duration attributes, the pause reminder, the weekday
 * statistics and the backup copy written each minute. init builds a fresh home, window and
 * lebenslauf; cleanup checks that rueckfrage saw every queued question before systemEnde. An
 * expected dialog must be queued before the tick that raises it.
 */
#include "einstellungen/optionen.h"
#include "fenster/lebenslauf.h"
#include "listen/listenoeffner.h"
#include "listen/speicherbefehle.h"
#include "oberflaeche/statusleiste.h"
#include "plattform/eingabewaechter.h"
#include "statistik/sekundentakt.h"
#include "symbolleiste/werkzeugleiste.h"
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"

#include <QTemporaryDir>
#include <QToolButton>

namespace {

// A header row and one vocabulary row. The third field is the grade, which
// minutenkopieAufJederSeite sets from 5 to 3.
const QByteArray kListe = "Englisch\tDeutsch\r\nhouse\tHaus\t5\t0001\r\n";

// The expected pause question. laufzeit is the run time in h:mm:ss, and the box has only an OK
// button, answered with Ok.
Frage pausenfrage(const QString& laufzeit) {
    return {laufzeit + QStringLiteral(" Programmlaufzeit (45-Minutentakt mit autom. "
                                      "Pausen-Hinweis).\r\n(Zeit für eine Pause)\r\n\r\nAnhalten "
                                      "oder die Pause beenden mit OK\r\n\r\nWeiter?"),
            QStringLiteral("Kartuma - Pause"), Symbol::Frage, Knoepfe::Ok, Antwort::Ok};
}

// A missing file reads as an empty array, so a check with contains() fails instead of aborting.
QByteArray lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

} // namespace

class TestSekundentakt : public Testfall {
    Q_OBJECT

private:
    QTemporaryDir m_ordner;
    std::unique_ptr<Testfenster> m_t;

    Sekundentakt& takt() { return m_t->zugang().sekundentakt(); }
    Statusleiste& status() { return *m_t->zugang().statusleiste(); }
    // `sekunden` ticks, one second apart.
    void laufen(int sekunden) {
        // The clock moves before each tick, so every takt() sees exactly one second more than the
        // last.
        for (int s = 0; s < sekunden; ++s) {
            m_t->uhr.weiter(1);
            takt().takt();
        }
    }

private Q_SLOTS:
    void init() {
        neuesHeim();
        m_t = std::make_unique<Testfenster>();
        m_t->fenster->lebenslauf().abschiedspauseSetzen(0);
        m_t->fenster->lebenslauf().laden();
    }
    void cleanup() {
        // A queued question that was never asked fails the test here, before shutdown.
        m_t->rueckfrage.pruefenAllesGefragt();
        m_t->fenster->lebenslauf().systemEnde();
        m_t.reset();
    }

    // The fake clock starts at 17:45:00 on a Monday, and the window opens on a page that counts as
    // learning, so 5 ticks give dauerSek 5.
    void uhrUndLernzeit() {
        QVERIFY(takt().laeuft());
        QCOMPARE(status().uhr(), QStringLiteral("17:45:00"));
        QCOMPARE(status().dauer(), QStringLiteral("Dauer 00:00:00 Mo"));
        laufen(5);
        QCOMPARE(status().uhr(), QStringLiteral("17:45:05"));
        QCOMPARE(status().dauer(), QStringLiteral("Dauer 00:00:05 Mo"));
        QCOMPARE(m_t->programm.liste.attribute().dauerSek, 5.0);

        // The list page is no learning: the clock goes on, the learning time stands.
        m_t->zugang().seiten().umschalten(Seite::Liste);
        laufen(3);
        QCOMPARE(status().uhr(), QStringLiteral("17:45:08"));
        QCOMPARE(status().dauer(), QStringLiteral("Dauer 00:00:05 Mo"));
        m_t->zugang().seiten().umschalten(Seite::Einfuegen);
        laufen(2);
        // 7 is the 5 seconds on the start page plus the 2 on Einfuegen; the 3 seconds on the list
        // page are left out.
        QCOMPARE(m_t->programm.liste.attribute().dauerNeuSek, 7.0);
    }

    // A minimised window is no learning, even on the learn page.
    void minimiertZaehltNicht() {
        // While minimised, the wall clock in the status bar still moves on to 17:45:03, but
        // dauerSek stays 0.
        m_t->fenster->setWindowState(Qt::WindowMinimized);
        laufen(3);
        QCOMPARE(m_t->programm.liste.attribute().dauerSek, 0.0);
        QCOMPARE(status().uhr(), QStringLiteral("17:45:03"));
        m_t->fenster->setWindowState(Qt::WindowNoState);
        laufen(2);
        QCOMPARE(m_t->programm.liste.attribute().dauerSek, 2.0);
    }

    void knopfDerSeiteGedrueckt() {
        Werkzeugleiste* leiste = m_t->zugang().symbolleiste();
        // The test depends on the toolbar being shown, so it is skipped when the toolbar is
        // hidden.
        if (!leiste->isVisible())
            QSKIP("Die Symbolleiste ist aus.");
        m_t->zugang().seiten().umschalten(Seite::Liste);
        // The buttons are read only after a tick that follows the page switch.
        laufen(1);
        QVERIFY(leiste->knopf(QStringLiteral("Liste"))->isChecked());
        QVERIFY(!leiste->knopf(QStringLiteral("Lernen"))->isChecked());
        m_t->zugang().seiten().umschalten(Seite::Lernen);
        laufen(1);
        QVERIFY(!leiste->knopf(QStringLiteral("Liste"))->isChecked());
        QVERIFY(leiste->knopf(QStringLiteral("Lernen"))->isChecked());
    }

    void pausenhinweisAlle45Minuten() {
        // 2699 ticks reach 0:44:59. The question is queued only now, so any earlier reminder would
        // be unexpected, and the 2700th tick must raise it at 0:45:00.
        laufen(2699);
        m_t->rueckfrage.erwarten(pausenfrage(QStringLiteral("0:45:00")), Antwort::Ok);
        laufen(1);
        m_t->rueckfrage.pruefenAllesGefragt();
        QVERIFY(m_t->klang.gespielt.contains(QStringLiteral(":/sounds/speichernharfe.wav")));
        QVERIFY(takt().laeuft());
        // After OK the clock keeps running, and the next reminder is due 2700 s later at 1:30:00;
        // cleanup checks that it was asked.
        m_t->rueckfrage.erwarten(pausenfrage(QStringLiteral("1:30:00")), Antwort::Ok);
        laufen(2700);
    }

    // During a long save the reminder waits; it comes at the first free tick.
    void nichtMittenInEinerArbeit() {
        // 2690 ticks reach 0:44:50, and the 20 ticks inside the LangeArbeit scope carry the time
        // past 0:45:00 to 0:45:10. The held reminder then comes on the next tick, at 0:45:11.
        laufen(2690);
        {
            LangeArbeit arbeit(m_t->eingabewaechter);
            laufen(20);
        }
        m_t->rueckfrage.erwarten(pausenfrage(QStringLiteral("0:45:11")), Antwort::Ok);
        laufen(1);
    }

    void zweiKopien_data() {
        QTest::addColumn<QTime>("beginn");
        QTest::addColumn<bool>("ersteAbgebrochen");
        QTest::addColumn<qint64>("gebucht");
        // The first copy runs 130 s alone, then both 120 s, then 10 s more.
        QTest::newRow("beide enden") << QTime(17, 45) << false << qint64(260 + 130);
        // The first is killed after its save at 240 s: only its last 10 s are lost.
        QTest::newRow("die erste wird abgebrochen") << QTime(17, 45) << true << qint64(240 + 130);
        // Starting at 23:58, the 390 s run past midnight to 00:04:30, so the seconds are split
        // between Monday and Tuesday; only their sum is checked.
        QTest::newRow("über Mitternacht") << QTime(23, 58) << false << qint64(260 + 130);
    }

    // Two running copies share the run time not yet booked: each adds only its own seconds, so
    // neither books the other's twice nor overwrites them.
    void zweiKopien() {
        QFETCH(QTime, beginn);
        QFETCH(bool, ersteAbgebrochen);
        QFETCH(qint64, gebucht);
        // The window's own takt is stopped, the statistics section is emptied and the clock is set
        // to the row's start before restarting, so nothing booked earlier is counted.
        takt().beenden();
        m_t->programm.einstellungen.bereichLoeschen(kSchluesselStatistik);
        m_t->uhr.stellen(QDateTime(QDate(2025, 2, 3), beginn));
        takt().starten();
        laufen(130);
        // A second Sekundentakt on the same program and settings acts as a second running copy.
        Sekundentakt zweite(m_t->programm, status(), m_t->zugang().speicher(), {});
        zweite.starten();
        for (int s = 0; s < 130; ++s) {
            m_t->uhr.weiter(1);
            // For the killed copy, the first takt gets only 120 of the 130 loop seconds and is
            // never ended.
            if (!ersteAbgebrochen || s < 120)
                takt().takt();
            zweite.takt();
        }
        zweite.beenden();
        if (!ersteAbgebrochen)
            takt().beenden();
        Tagesstatistik statistik(m_t->programm.einstellungen);
        const Wochentagseintrag montag = statistik.eintrag(wochentagNummer(QDate(2025, 2, 3)));
        const Wochentagseintrag dienstag = statistik.eintrag(wochentagNummer(QDate(2025, 2, 4)));
        // Monday and Tuesday are added together, so the midnight row is checked the same way as
        // the rows that stay on one day.
        QCOMPARE(montag.tagesdauer + dienstag.tagesdauer, gebucht);
        // The stored run time ends in "@0": after the last copy ends, no second is left unbooked.
        QVERIFY(m_t->programm.einstellungen.lesen(Optionen::Zeitvergangene)
                    .endsWith(QStringLiteral("@0")));
    }

    // The backup copy is the list path with "_Abgebrochen" appended. It is written after a minute
    // only if the list has changed.
    void minutenkopieDerVeraendertenListe() {
        const QString pfad = m_ordner.filePath(QStringLiteral("a.txt"));
        dateiSchreiben(pfad, kListe);
        m_t->zugang().oeffner().listeEinlesen(pfad);
        m_t->zugang().seiten().umschalten(Seite::Liste);
        const QString kopie = pfad + QStringLiteral("_Abgebrochen");
        // A copy left by an earlier test would make the first existence check fail.
        QFile::remove(kopie);
        laufen(60);
        QVERIFY(!QFile::exists(kopie));
        m_t->programm.liste.zelleSetzen(0, Spalte::Uebersetzung, QStringLiteral("Heim"));
        laufen(60);
        QVERIFY(QFile::exists(kopie));
        QVERIFY(status().text().startsWith(QStringLiteral("autom. Sicherungskopie ")));
    }

    // Drilled grades are as much at risk as changed rows, on any page, and so are changes made
    // after a save: the minute's copy keeps them all.
    void minutenkopieAufJederSeite_data() {
        QTest::addColumn<Seite>("seite");
        QTest::addColumn<bool>("nurNote");
        QTest::addColumn<bool>("vorherGespeichert");
        QTest::newRow("Note beim Lernen") << Seite::Lernen << true << false;
        QTest::newRow("Note auf der Liste") << Seite::Liste << true << false;
        QTest::newRow("Zeile beim Lesen") << Seite::Lesen << false << false;
        QTest::newRow("Zeile beim Aendern") << Seite::Aendern << false << false;
        QTest::newRow("Zeile nach dem Speichern") << Seite::Liste << false << true;
    }
    void minutenkopieAufJederSeite() {
        QFETCH(Seite, seite);
        QFETCH(bool, nurNote);
        QFETCH(bool, vorherGespeichert);
        const QString pfad = m_ordner.filePath(QStringLiteral("a.txt"));
        dateiSchreiben(pfad, kListe);
        const QString kopie = pfad + QStringLiteral("_Abgebrochen");
        QFile::remove(kopie);
        m_t->zugang().oeffner().listeEinlesen(pfad);
        Vokabelliste& liste = m_t->programm.liste;
        // The list is changed and saved. The copy made before the save is then dated an hour back,
        // so the test checks that a change made after the save still gets a new copy.
        if (vorherGespeichert) {
            liste.zelleSetzen(0, Spalte::Uebersetzung, QStringLiteral("Heim"));
            laufen(60);
            QVERIFY(m_t->zugang().speicher().listeSpeichern(pfad, true));
            // The copy of before the save is older than the list.
            QFile alt(kopie);
            QVERIFY(alt.open(QIODevice::ReadWrite));
            QVERIFY(alt.setFileTime(m_t->uhr.jetzt().addSecs(-3600),
                                    QFileDevice::FileModificationTime));
        }
        m_t->zugang().seiten().umschalten(seite);
        liste.zelleSetzen(0, Spalte::Note, QStringLiteral("3"));
        if (!nurNote)
            liste.zelleSetzen(0, Spalte::Fremdsprache, QStringLiteral("home"));
        laufen(60);
        // A grade change alone must show up as the full row with grade 3. A changed word must show
        // up as the new foreign word followed by a tab.
        const QByteArray zeile =
            nurNote ? QByteArray("house\tHaus\t3\t0001") : QByteArray("home\t");
        QVERIFY(lesen(kopie).contains(zeile));
        QVERIFY(status().text().startsWith(QStringLiteral("autom. Sicherungskopie ")));
    }
};

KARTUMA_TEST_MAIN(TestSekundentakt)
#include "tst_sekundentakt.moc"

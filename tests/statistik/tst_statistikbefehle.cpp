/*
 * Tests the statistics commands reached from the status bar, the menus and the statistics page,
 * using a ten-row list in a temporary folder. Each dialog the code should show is queued on
 * rueckfrage with its full text and answer, before the click or menu action that raises it;
 * cleanup then checks that every queued dialog was asked. Weekday entries are seeded by writing
 * directly into the "Schlüssel_Statistik" section. The fake clock starts at 17:45:00 on Monday, 3
 * February 2025.
 */
#include "fenster/lebenslauf.h"
#include "listen/listenoeffner.h"
#include "listen/textpruefung.h"
#include "oberflaeche/statusleiste.h"
#include "statistik/sekundentakt.h"
#include "statistik/statistikbefehle.h"
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace {

// Ten rows, three of them learned.
const QByteArray kListe = "Englisch\tDeutsch\r\n"
                          "one\teins\t0\t0001\r\ntwo\tzwei\t0\t0002\r\nthree\tdrei\t0\t0003\r\n"
                          "four\tvier\t5\t0004\r\nfive\tfünf\t5\t0005\r\nsix\tsechs\t5\t0006\r\n"
                          "seven\tsieben\t5\t0007\r\neight\tacht\t5\t0008\r\n"
                          "nine\tneun\t5\t0009\r\nten\tzehn\t5\t0010\r\n";

// The title shared by all three questions asked before the weekday list is deleted.
const QString kListentitel = QStringLiteral("Kartuma  -  Statistik-Liste");

} // namespace

class TestStatistikbefehle : public Testfall {
    Q_OBJECT

private:
    QTemporaryDir m_ordner;
    std::unique_ptr<Testfenster> m_t;

    Statistikbefehle& befehle() { return m_t->zugang().statistikbefehle(); }
    Einstellungsspeicher& einstellungen() { return m_t->programm.einstellungen; }
    // Finds a status bar label by its object name and clicks it. A missing label fails the test.
    void klicken(const char* feld) {
        auto* label = m_t->zugang().statusleiste()->findChild<QLabel*>(QLatin1String(feld));
        QVERIFY(label);
        QTest::mouseClick(label, Qt::LeftButton);
    }
    // Writes kListe as zehn.txt, opens it as the current list and returns its path for the checks
    // on file info.
    QString listeOeffnen() {
        const QString pfad = m_ordner.filePath(QStringLiteral("zehn.txt"));
        dateiSchreiben(pfad, kListe);
        m_t->zugang().oeffner().listeEinlesen(pfad);
        return pfad;
    }

private Q_SLOTS:
    void init() {
        neuesHeim();
        m_t = std::make_unique<Testfenster>();
        m_t->fenster->lebenslauf().abschiedspauseSetzen(0);
        m_t->fenster->lebenslauf().laden();
    }
    void cleanup() {
        m_t->rueckfrage.pruefenAllesGefragt();
        m_t->fenster->lebenslauf().systemEnde();
        m_t.reset();
    }

    // The same box from the first status panel and from the list menu.
    void zeilenstatistik_data() {
        QTest::addColumn<bool>("ausDemListenmenue");
        QTest::newRow("erstes Statusfeld") << false;
        QTest::newRow("Listenmenü") << true;
    }
    void zeilenstatistik() {
        QFETCH(bool, ausDemListenmenue);
        listeOeffnen();
        // Rows 3 and 4 marked as inserted and row 5 marked as undone must appear in the box as "2
        // = eingefügt" and "1 = rückgängig". The three grade-0 rows give "3 = Note 0", and all ten
        // rows are counted.
        m_t->programm.liste.zeilenMarkieren({3, 4}, QStringLiteral("MENUEINFUEGEN"));
        m_t->programm.liste.zeilenMarkieren({5}, QStringLiteral("UNDO"));
        m_t->rueckfrage.erwarten(
            hinweis(QStringLiteral(
                "Zeilenstatistik in der Liste:\r\n\r\n2 = eingefügt\r\n0 = angfügt (+Datei)\r\n0 = "
                "gelöscht\r\n0 = ausgeschnitten\r\n0 = umbenannt\r\n\r\n1 = rückgängig\r\n\r\n3 = "
                "Note 0 (gelernte + ausgesonderte Zeilen)\r\n\r\n10 = Zeilen in der Liste\r\n "
                "\r\nGELERNTE VOKABELN = 0 von 0\r\n")),
            Antwort::Ok);
        // Both rows queue the same box, so the menu action and the first status panel must give
        // identical text.
        if (ausDemListenmenue)
            m_t->fenster->findChild<QAction*>(QStringLiteral("mnuZeilenStatstik"))->trigger();
        else
            klicken("StatusBar1_1");
    }

    void dauerUndDatum() {
        const QString pfad = listeOeffnen();
        // 65 s pass before a single tick. The status bar then shows 1 s of learning time, while
        // the box reports the program running for 00:01:05. The file info is taken at 17:46:05,
        // which is 17:45:00 plus 65 s.
        m_t->uhr.weiter(65);
        m_t->zugang().sekundentakt().takt();
        const QString dauer = m_t->zugang().statusleiste()->dauer();
        QCOMPARE(dauer, QStringLiteral("Dauer 00:00:01 Mo"));
        m_t->rueckfrage.erwarten(
            hinweis(QStringLiteral("Lernzeit der aktuellen Datei/Liste:\r\n") + dauer +
                        QStringLiteral("\r\n\r\nDatei-Info:\r\n") + pfad + QStringLiteral("\r\n") +
                        dateigroesse(pfad, QDateTime(QDate(2025, 2, 3), QTime(17, 46, 5))) +
                        QStringLiteral("\r\n\r\n\r\nDieses Programm läuft seit 00:01:05   "
                                       "(hh:mm:ss)\r\n"),
                    QStringLiteral("Kartuma -  Dauer")),
            Antwort::Ok);
        // The second panel shows the duration box; the third panel shows the date and time box.
        klicken("StatusBar1_2");
        m_t->rueckfrage.erwarten(
            hinweis(QStringLiteral("Montag 03.02.2025 17:46"), QStringLiteral("Datum, Uhr")),
            Antwort::Ok);
        klicken("StatusBar1_3");
    }

    void statistikseite() {
        listeOeffnen();
        // Seeds a Friday entry: two days, 90000 s in total and 3600 s on its date. The page shows
        // this as 2 T, an average of 12:30:00 (90000 / 2 = 45000 s), 01:00:00 on the day and a sum
        // of 25:00.
        einstellungen().einstellungSchreiben(QStringLiteral("Schlüssel_Statistik"),
                                             QStringLiteral("Statistik_Fr"),
                                             QStringLiteral("2025-01-31@2@90000@3600"));
        // 90 s after the 17:45:00 start give ZEITPUNKT 17:46:30 and DAUER PROGRAMM 00:01:30.
        m_t->uhr.weiter(90);
        m_t->zugang().sekundentakt().takt();
        m_t->zugang().seiten().umschalten(Seite::Statistik);
        const QString text =
            m_t->zugang().elemente().textbereich.textbox->toPlainText().remove(u'\r');
        const QStringList zeilen = text.split(u'\n');
        QCOMPARE(zeilen.at(0), QStringLiteral("+++ STATISTIK +++"));
        QCOMPARE(zeilen.at(1), QStringLiteral("ZEITPUNKT = 17:46:30"));
        QCOMPARE(zeilen.at(3), QStringLiteral("ORDNER = ") + m_ordner.path() + u'/');
        QCOMPARE(zeilen.at(4), QStringLiteral("DATEI = zehn.txt"));
        QCOMPARE(zeilen.at(5), QStringLiteral("DATEI-INFOS = ") +
                                   dateigroesse(m_ordner.filePath(QStringLiteral("zehn.txt")),
                                                QDateTime(QDate(2025, 2, 3), QTime(17, 46, 30))));
        QCOMPARE(zeilen.at(6), QStringLiteral("GELERNTE VOKABELN = 0 von 0"));
        QCOMPARE(zeilen.at(7), QStringLiteral("NOTENDURCHSCHNITT AB DATEIÖFFNUNG = 6"));
        QCOMPARE(zeilen.at(8), QStringLiteral("VOKABELN = 10"));
        // The grades are three 0s and seven 5s: 35 / 10 = 3.5, written with a comma.
        QCOMPARE(zeilen.at(9), QStringLiteral("NOTENDURCHSCHNITT = 3,5"));
        QCOMPARE(zeilen.at(10), QStringLiteral("DAUER LISTE INSGESAMT = 00:00:01"));
        QCOMPARE(zeilen.at(11), QStringLiteral("DAUER LISTE AKTUELL = 00:00:01"));
        QCOMPARE(zeilen.at(12), QStringLiteral("DAUER PROGRAMM = 00:01:30"));
        QCOMPARE(zeilen.at(13), QString());
        // Today's row carries the ">" mark and holds only this run's 90 s.
        QCOMPARE(zeilen.at(16),
                 QStringLiteral("2. Mo >\t 03.02.2025\t 1 T \t 00:01:30\t 00:01:30\t 00:00"));
        QCOMPARE(zeilen.at(20),
                 QStringLiteral("6. Fr\t 31.01.2025\t 2 T \t 12:30:00\t 01:00:00\t 25:00"));
    }

    // okBis is the number of questions answered OK before one is cancelled; 3 means all three were
    // confirmed.
    void statistiklisteLoeschen_data() {
        QTest::addColumn<int>("okBis");
        QTest::newRow("erste Frage abgebrochen") << 0;
        QTest::newRow("zweite Frage abgebrochen") << 1;
        QTest::newRow("dritte Frage abgebrochen") << 2;
        QTest::newRow("gelöscht") << 3;
    }
    void statistiklisteLoeschen() {
        QFETCH(int, okBis);
        einstellungen().einstellungSchreiben(QStringLiteral("Schlüssel_Statistik"),
                                             QStringLiteral("Statistik_Mo"),
                                             QStringLiteral("2025-01-27@1@600@600"));
        // The first question embeds the weekday table for today with no seconds still running.
        const QString tabelle =
            m_t->zugang().sekundentakt().statistik().wochentagstabelle(QDate(2025, 2, 3), 0);
        Frage erste = abbrechbareFrage(
            QStringLiteral("Die Liste mit der bisher gemerkten Wochentags-Stastik löschen?\r\n(Die "
                           "Dateien bleiben unberührt)\r\n\r\n") +
                tabelle + QStringLiteral("\r\nLöschen?\r\n"),
            Knoepfe::OkAbbrechen, kListentitel);
        Frage zweite =
            abbrechbareFrage(QStringLiteral("Liste löschen? (Die Dateien bleiben unberührt)\r\n"),
                             Knoepfe::OkAbbrechen, kListentitel);
        Frage dritte = abbrechbareFrage(
            QStringLiteral("Letzte Rückfrage:\r\n\r\nDie Liste wirklich löschen? (Die Dateien "
                           "bleiben unberührt)\r\n"),
            Knoepfe::OkAbbrechen, kListentitel);
        // Only the last question carries the warning symbol.
        dritte.symbol = Symbol::Warnung;
        const QList<Frage> fragen{erste, zweite, dritte};
        // Questions are queued up to and including the one answered Abbrechen. With okBis 1, the
        // second is cancelled and the third must never be asked.
        for (int i = 0; i < 3 && i <= okBis; ++i)
            m_t->rueckfrage.erwarten(fragen.at(i), i < okBis ? Antwort::Ok : Antwort::Abbrechen);
        QAction* eintrag = m_t->fenster->menuBar()->findChild<QAction*>(
            QStringLiteral("mnuStatistikOeffnenListe"));
        QVERIFY(eintrag);
        eintrag->trigger();
        const QString nachher = einstellungen().einstellungLesen(
            QStringLiteral("Schlüssel_Statistik"), QStringLiteral("Statistik_Mo"),
            QStringLiteral("fehlt"));
        // The seeded entry survives any cancel. It is removed, and the delete sound plays, only
        // when all three questions are confirmed.
        QCOMPARE(nachher,
                 okBis == 3 ? QStringLiteral("fehlt") : QStringLiteral("2025-01-27@1@600@600"));
        QCOMPARE(m_t->klang.gespielt.contains(QStringLiteral(":/sounds/loeschen.wav")), okBis == 3);
    }
};

KARTUMA_TEST_MAIN(TestStatistikbefehle)
#include "tst_statistikbefehle.moc"

/*
 * Checks that the remembered lists in the store can be added to and queried right after start,
 * that a failed save is reported with the list's section, and that the shared merkdatei is written
 * only under the store's lock. Each slot gets a fresh k.ini in a temporary folder, so no row sees
 * another row's lists. vorbelegen writes the visible entries from Recent01 on, which is where
 * recentLesen starts reading.
 */
#include "einstellungen/einstellungsspeicher.h"
#include "einstellungen/gemerktedateien.h"
#include "gemeinsam/fehlerliste.h"
#include "testmain.h"

#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

// The lists as they stand in the store right after the start, before any menu was built.
class TestGemerkteDateien : public Testfall {
    Q_OBJECT

private:
    // Shared by all slots. init deletes k.ini in it, so each slot starts from an empty store.
    QTemporaryDir m_ordner;
    std::unique_ptr<Einstellungsspeicher> m_speicher;

    // Fills Recent01, Recent02 and so on, so the first value is the newest entry. Recent00 is left
    // untouched.
    void vorbelegen(Merkliste liste, const QStringList& werte) {
        for (int i = 0; i < werte.size(); ++i)
            m_speicher->einstellungSchreiben(merklistenBereich(liste), recentSchluessel(i + 1),
                                             werte[i]);
    }

private Q_SLOTS:
    void init() {
        neuesHeim();
        QFile::remove(m_ordner.filePath(QStringLiteral("k.ini")));
        m_speicher =
            std::make_unique<Einstellungsspeicher>(m_ordner.filePath(QStringLiteral("k.ini")));
    }

    void hinzufuegenVorDemMenue_data() {
        QTest::addColumn<int>("liste");
        QTest::newRow("Ordner") << int(Merkliste::Ordner);
        QTest::newRow("Dateien") << int(Merkliste::Dateien);
        QTest::newRow("Liste") << int(Merkliste::Liste);
    }
    void hinzufuegenVorDemMenue() {
        QFETCH(int, liste);
        vorbelegen(Merkliste(liste), {"/b", "/a"});
        GemerkteDateien gemerkte(*m_speicher);
        // With /b and /a stored, adding /c puts it in front. The store must hold /c, /b, /a, and
        // the in-memory list must hold the same three entries.
        gemerkte.hinzufuegen(Merkliste(liste), QStringLiteral("/c"));
        QCOMPARE(recentLesen(*m_speicher, Merkliste(liste)), (QStringList{"/c", "/b", "/a"}));
        QCOMPARE(gemerkte.eintraege(Merkliste(liste)).size(), 3);
    }

    void schonGemerktVorDemMenue() {
        vorbelegen(Merkliste::Dateien, {"/b", "/a"});
        const GemerkteDateien gemerkte(*m_speicher);
        // Only the stored entries exist at this point, so istGemerkt must answer from the store.
        // /c was never stored.
        QVERIFY(gemerkte.istGemerkt(Merkliste::Dateien, QStringLiteral("/a")));
        QVERIFY(!gemerkte.istGemerkt(Merkliste::Dateien, QStringLiteral("/c")));
    }

    // A file stands where the store's folder would be, so nothing can be stored.
    void misslungenesSpeichernSagtWo() {
        // A plain file with this name turns the folder part of the store's path into a file, so
        // writing k.ini below it must fail.
        const QString blockiert = m_ordner.filePath(QStringLiteral("blockiert"));
        QFile datei(blockiert);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        Fehlerliste fehlerliste;
        Einstellungsspeicher speicher(blockiert + QStringLiteral("/k.ini"));
        GemerkteDateien gemerkte(speicher, &fehlerliste);
        gemerkte.hinzufuegen(Merkliste::Dateien, QStringLiteral("/a"));
        // Only the end of the report is fixed. QVERIFY2 prints the whole text when the check
        // fails.
        QVERIFY2(
            fehlerliste.text().endsWith(QStringLiteral(",  Recents speichern0 Recent_Dateien _")),
            qPrintable(fehlerliste.text()));
    }

    // Another running copy holds the store's lock while it adds its own line to the remembered
    // files; this copy waits for it and keeps that line beside its own.
    void merkdateiUnterDerSperre() {
        const GemerkteDateien gemerkte(*m_speicher);
        const QString merkdatei = GemerkteDateien::merkdatei();
        QFile::remove(merkdatei);
        std::atomic<bool> gesperrt = false;
        // The lambda takes the test's locals by reference. The atomic flag lets the main thread
        // see when the lock has been taken.
        std::unique_ptr<QThread> andere(QThread::create([&] {
            QLockFile sperre(m_ordner.filePath(QStringLiteral("k.ini.lock")));
            // If the lock cannot be had within 2000 ms, the thread ends without setting gesperrt,
            // and the check after the polling loop fails.
            if (!sperre.tryLock(2000))
                return;
            gesperrt = true;
            // Holds the lock for 300 ms so that the call below starts while it is still taken. The
            // lock is released only when sperre leaves scope, after the write.
            QThread::msleep(300);
            QFile datei(merkdatei);
            if (datei.open(QIODevice::Append))
                datei.write("/andere/kopie.txt\r\n");
        }));
        andere->start();
        // Polls every 5 ms until the thread holds the lock or has ended.
        while (!gesperrt && !andere->isFinished())
            QThread::msleep(5);
        QVERIFY(gesperrt);
        Fehlerliste fehlerliste;
        Fehlerbericht bericht(fehlerliste);
        // This call must wait for the lock. The expected file has the other copy's line first,
        // which holds only if this line is appended after the thread's write.
        gemerkte.inMerkdateiAufnehmen(QStringLiteral("/diese/kopie.txt"), bericht);
        QVERIFY(andere->wait(5000));
        // The wait and the write must leave no error pending.
        QVERIFY(!bericht.anstehend());
        QFile datei(merkdatei);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), QByteArray("/andere/kopie.txt\r\n/diese/kopie.txt\r\n"));
    }
};

KARTUMA_TEST_MAIN(TestGemerkteDateien)
#include "tst_gemerktedateien.moc"

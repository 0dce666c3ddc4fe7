/*
 * Tests the menu commands that open sample lists in a test window. Each test queues the question
 * it expects, with its answer, on the window's rueckfrage, then triggers the action named
 * mnuBeispielliste_ plus the sample's index. init gives each test a fresh home and window, and
 * cleanup checks that every queued question was asked before the window is destroyed. The checks
 * cover the opened list's row count, column titles and first grade, the page shown, the private
 * folder the sample file lands in and its mode, the refusal of a linked or open folder, and the
 * save request made on the first save.
 */
#include "adressleiste/adresszeile.h"
#include "beispiele/beispiellisten.h"
#include "desktop/schalenbefehle.h"
#include "gemeinsam/privatordner.h"
#include "listen/listenoeffner.h"
#include "listen/speicherbefehle.h"
#include "seiten/seitensteuerung.h"
#include "testfenster.h"
#include "testmain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

class TestBeispielbefehle : public Testfall {
    Q_OBJECT

private:
    // Rebuilt in init for every test and reset in cleanup, so no list, answer or error carries
    // over from one test to the next.
    std::unique_ptr<Testfenster> m_t;

    Vokabelliste& liste() { return m_t->programm.liste; }
    Listendokument& dokument() { return m_t->programm.dokument; }
    // Finds the action by object name and checks its text against the sample's caption before
    // triggering it; if the action is missing, QVERIFY records a failure and returns from this
    // helper without triggering anything.
    void waehlen(int art) {
        QAction* aktion = m_t->fenster->findChild<QAction*>(QStringLiteral("mnuBeispielliste_") +
                                                            QString::number(art));
        QVERIFY(aktion);
        QCOMPARE(aktion->text(), beispielarten().at(size_t(art)).beschriftung);
        aktion->trigger();
    }
    // Builds the question the command should ask: the sample's question text with CR LF appended,
    // OK and Cancel buttons, and "Kartuma - " plus the sample's caption as title.
    Frage frage(int art) {
        const Beispielart& b = beispielarten().at(size_t(art));
        return abbrechbareFrage(b.frage + QStringLiteral("\r\n"), Knoepfe::OkAbbrechen,
                                QStringLiteral("Kartuma - ") + b.beschriftung);
    }

private Q_SLOTS:
    void init() {
        neuesHeim();
        m_t = std::make_unique<Testfenster>();
    }
    void cleanup() {
        // Fails the test if a queued question was never asked.
        m_t->rueckfrage.pruefenAllesGefragt();
        m_t.reset();
    }

    void jedeBeispiellisteWirdGeoeffnet_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("zeilen");
        // Kinds 2 and 3 are left out: kind 2 asks a different question and kind 3 is tested only
        // for cancelling.
        QTest::newRow("Sprache") << 0 << 22;
        QTest::newRow("Einmaleins") << 1 << 100;
        QTest::newRow("Quadratwurzel") << 4 << 20;
        QTest::newRow("Alphabet") << 5 << 26;
    }
    void jedeBeispiellisteWirdGeoeffnet() {
        QFETCH(int, art);
        QFETCH(int, zeilen);
        m_t->rueckfrage.erwarten(frage(art), Antwort::Ok);
        waehlen(art);
        const Beispielart& b = beispielarten().at(size_t(art));
        QCOMPARE(liste().anzahl(), zeilen);
        QCOMPARE(liste().titelSpalte1(), b.titel1);
        QCOMPARE(liste().titelSpalte2(), b.titel2);
        QCOMPARE(m_t->programm.seiteaktuell, Seite::Liste);
        const QString buch = dokument().buch();
        // The file lies both in the temporary area and in the private folder, and its path holds
        // "/Kartuma" followed by the sample's file part.
        QVERIFY(imTempordner(buch));
        QVERIFY(imPrivatordner(buch));
        QVERIFY2(buch.contains(QStringLiteral("/Kartuma") + b.dateiteil), qPrintable(buch));
        // A fresh sample row starts at grade 6.
        QCOMPARE(liste().zeile(0).note(), QStringLiteral("6"));
    }

    void plusMinusFragtNachDemBereich_data() {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<int>("zeilen");
        // Yes picks the range 1 to 20 and No 1 to 100, and each range gives twice its bound in
        // rows: 20 gives 40, 100 gives 200. Cancel leaves the list empty.
        QTest::newRow("Ja") << int(Antwort::Ja) << 40;
        QTest::newRow("Nein") << int(Antwort::Nein) << 200;
        QTest::newRow("Abbrechen") << int(Antwort::Abbrechen) << 0;
    }
    void plusMinusFragtNachDemBereich() {
        QFETCH(int, antwort);
        QFETCH(int, zeilen);
        const Beispielart& b = beispielarten().at(2);
        // The plus-minus question appends both range choices after blank lines and uses Yes, No
        // and Cancel with its own title.
        m_t->rueckfrage.erwarten(
            abbrechbareFrage(b.frage + QStringLiteral("\r\n\r\nJa = 1 bis 20\r\n\r\nNein = 1 bis "
                                                      "100\r\n"),
                             Knoepfe::JaNeinAbbrechen,
                             QStringLiteral("Kartuma - Beispielliste Mathe -+ ...")),
            Antwort(antwort));
        waehlen(2);
        QCOMPARE(liste().anzahl(), zeilen);
    }

    void abbrechenErstelltNichts() {
        m_t->rueckfrage.erwarten(frage(3), Antwort::Abbrechen);
        waehlen(3);
        // Cancelling leaves no document file and stays on the learning page.
        QVERIFY(dokument().buch().isEmpty());
        QCOMPARE(m_t->programm.seiteaktuell, Seite::Lernen);
    }

    // The samples go into a folder of the learner's that no other user may enter: in the shared
    // temporary folder, others could foresee the names of a sample's companions and plant links
    // there.
    void beispielImPrivatenOrdner() {
        m_t->rueckfrage.erwarten(frage(0), Antwort::Ok);
        waehlen(0);
        const QFileInfo buch(dokument().buch());
        QCOMPARE(buch.absolutePath(), privatordnerPfad());
        // The private folder lies under XDG_RUNTIME_DIR.
        QVERIFY(privatordnerPfad().startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR")));
        struct stat stand {};
        // lstat rather than stat, so a symbolic link in the folder's place is seen as a link and
        // fails the directory check. The mode must be exactly 0700, owner read, write and search
        // with no other or special bits.
        QVERIFY(::lstat(QFile::encodeName(privatordnerPfad()).constData(), &stand) == 0);
        QVERIFY(S_ISDIR(stand.st_mode));
        QCOMPARE(stand.st_mode & 07777, mode_t(0700));
    }

    // A link or an open folder in the private folder's place is not used: no sample is written
    // there, none is opened, and the error list says why.
    void fremderOrdnerWirdNichtBenutzt_data() {
        QTest::addColumn<bool>("verknuepfung");
        QTest::newRow("Verknuepfung") << true;
        QTest::newRow("offener Ordner") << false;
    }
    void fremderOrdnerWirdNichtBenutzt() {
        QFETCH(bool, verknuepfung);
        const QString ordner = privatordnerPfad();
        const QString anderswo = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/fremd");
        // The private folder is removed, then replaced either by a symbolic link to a
        // world-writable folder or by that folder itself renamed into place.
        QDir(ordner).removeRecursively();
        QVERIFY(QDir().mkdir(anderswo));
        // Owner and others get full access and the group none, so the folder is open for other
        // users.
        QVERIFY(QFile::setPermissions(anderswo, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                    QFileDevice::WriteOther |
                                                    QFileDevice::ExeOther));
        QVERIFY(verknuepfung ? QFile::link(anderswo, ordner) : QDir().rename(anderswo, ordner));

        m_t->rueckfrage.erwarten(frage(0), Antwort::Ok);
        waehlen(0);
        // With a link, its target must stay empty; with the renamed folder, the folder itself
        // must.
        const QString ziel = verknuepfung ? anderswo : ordner;
        QVERIFY(QDir(ziel).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                                   QDir::NoDotAndDotDot));
        QVERIFY(dokument().buch().isEmpty());
        // The error list names error 77, the sample and the folder path, and ends in " _".
        QCOMPARE(m_t->programm.fehlerliste.text(),
                 QStringLiteral("77 = Ordner ist nicht privat (symbolische Verknüpfung, fremder "
                                "Besitzer oder offen für andere), Beispielliste Sprache... ") +
                     ordner + QStringLiteral(" _"));

        // QFile::remove takes out the link and removeRecursively a real folder; both run because
        // only one of the two cases holds.
        QFile::remove(ordner);
        QDir(ordner).removeRecursively();
        QDir(anderswo).removeRecursively();
    }

    // Rows added to a sample must outlive the temporary folder: the first save asks where.
    void ersteSpeicherungSchlaegtDokumenteVor() {
        m_t->rueckfrage.erwarten(frage(5), Antwort::Ok);
        waehlen(5);
        const QString buch = dokument().buch();
        liste().zelleSetzen(0, Spalte::Uebersetzung, QStringLiteral("a!"));
        // Saving the edited sample asks for a file name exactly once.
        m_t->zugang().speicher().speichern();
        QCOMPARE(m_t->dateiwahl.wuensche().size(), 1);
        const Dateiwunsch& wunsch = m_t->dateiwahl.wuensche().constFirst();
        // The suggested start folder is the Documents location with a trailing slash, and the name
        // keeps the sample's base name with ".txt".
        QCOMPARE(wunsch.startordner,
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/');
        QCOMPARE(wunsch.dateiname, QFileInfo(buch).completeBaseName() + QStringLiteral(".txt"));
        // The document keeps its temporary path afterwards.
        QCOMPARE(dokument().buch(), buch);
    }
};

KARTUMA_TEST_MAIN(TestBeispielbefehle)
#include "tst_beispielbefehle.moc"

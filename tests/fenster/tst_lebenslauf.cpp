/*
 * Drives the program's life cycle, Lebenslauf, through a Testfenster that brings its own test
 * clock, scripted question boxes, a recorded sound and a file chooser. Each test writes settings,
 * starts with laden(), ticks the second timer and ends through beenden(), a window close or
 * systemEnde(). The checks cover the running mark, the booking of run time into the weekday
 * statistics, the start with the last file or a command-line file, names that are not UTF-8, and
 * the copy written each minute and announced on the next start. init() builds a fresh window for
 * each test, and cleanup() checks that every scripted question was asked.
 */
#include "fenster/lebenslauf.h"
#include "gemeinsam/programmordner.h"
#include "listen/listenoeffner.h"
#include "oberflaeche/statusleiste.h"
#include "sicherung/abgebrochenedatei.h"
#include "statistik/sekundentakt.h"
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

// One list file: a header line with the two languages, then a single row with word, translation,
// grade 5 and one more field, with CRLF line ends. Tests search for this row text inside the
// copies.
const QByteArray kListe = "Englisch\tDeutsch\r\nhouse\tHaus\t5\t0001\r\n";

// An OK/Cancel question box under the program title, shaped like the end and save questions.
Frage frage(const QString& text) {
    return {text, QStringLiteral("Kartuma"), Symbol::Frage, Knoepfe::OkAbbrechen,
            Antwort::Abbrechen};
}

// The question beenden() asks before ending. Tests answer Ok to end or Abbrechen to keep running.
const Frage kBeenden = frage(QStringLiteral("Programm beenden?\r\n"));
// The warning the start shows when it finds a running mark that is not its own. It has only an OK
// button.
const Frage kLaeuftSchon{QStringLiteral("Hinweis:\r\n\r\nDas Programm läuft schon oder war vor "
                                        "dem Beenden abgestürtzt?\r\n\r\nTipp: Das Programm nur "
                                        "einmal starten.\r\n"),
                         QStringLiteral("Kartuma"), Symbol::Warnung, Knoepfe::Ok, Antwort::Ok};

} // namespace

class TestLebenslauf : public Testfall {
    Q_OBJECT

private:
    // Folder for the list files the tests write. As a member of the test object it lives across
    // all tests, so names written again are overwritten.
    QTemporaryDir m_ordner;
    // Reset and rebuilt to model a new start of the program.
    std::unique_ptr<Testfenster> m_t;

    Einstellungsspeicher& einstellungen() { return m_t->programm.einstellungen; }
    Lebenslauf& lebenslauf() { return m_t->fenster->lebenslauf(); }
    // Gives "fehlt" for a missing key, so tests can tell a removed option from an empty one.
    QString option(const QString& schluessel) {
        return einstellungen().einstellungLesen(kOptionen, schluessel, QStringLiteral("fehlt"));
    }
    // Writes kListe under the given name in the temporary folder, overwriting any earlier file,
    // and returns the full path.
    QString datei(const QString& name) {
        const QString pfad = m_ordner.filePath(name);
        dateiSchreiben(pfad, kListe);
        return pfad;
    }
    // Reads a weekday line such as "Statistik_Mo", or "fehlt" when that day has no line.
    QString statistik(const QString& tag) {
        return einstellungen().einstellungLesen(QStringLiteral("Schlüssel_Statistik"),
                                                QStringLiteral("Statistik_") + tag,
                                                QStringLiteral("fehlt"));
    }
    // The running mark holds the process id as text, so a mark set by this run reads like this.
    QString eigeneKennung() { return QString::number(QCoreApplication::applicationPid()); }
    // Gives an empty array when the file cannot be opened, for example after it was renamed.
    QByteArray lesen(const QString& pfad) {
        QFile datei(pfad);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }
    // `sekunden` ticks of the second timer, one second apart.
    void laufen(int sekunden) {
        for (int s = 0; s < sekunden; ++s) {
            m_t->uhr.weiter(1);
            m_t->zugang().sekundentakt().takt();
        }
    }
    // The next start, with the settings this run left; its window goes as it is, like after a
    // crash or after an orderly end that already ran.
    void naechsterStart() {
        // The ending run's questions are checked first, because the reset destroys their script.
        m_t->rueckfrage.pruefenAllesGefragt();
        // Only the options and recent-list sections are carried over. They are read before the old
        // window, with its settings store, is destroyed.
        QList<std::pair<QString, QList<std::pair<QString, QString>>>> bereiche;
        for (const QString& bereich : {kOptionen, QStringLiteral("Recent_Liste")})
            bereiche.append({bereich, einstellungen().bereichAuflisten(bereich)});
        m_t.reset();
        m_t = std::make_unique<Testfenster>();
        // Set to 0 again for the new window, as init() does.
        lebenslauf().abschiedspauseSetzen(0);
        // The carried sections land in the new store before the test calls laden(), so the start
        // sees them.
        for (const auto& [bereich, werte] : bereiche)
            einstellungen().einstellungenSchreiben(bereich, werte);
    }
    // Scripts the OK-only warning that names the copy by its file name alone.
    void abgebrocheneKopieErwarten(const QString& kopie) {
        m_t->rueckfrage.erwarten({QStringLiteral("Hinweis: Eine abgebrochene Sicherungskopie ist "
                                                 "unter Datei>  Sicherungskopie>\r\n\r\n") +
                                      QFileInfo(kopie).fileName() + QStringLiteral("\r\n"),
                                  QStringLiteral("Kartuma"), Symbol::Warnung, Knoepfe::Ok,
                                  Antwort::Ok},
                                 Antwort::Ok);
    }
    // Another window takes the focus and gives it back, as a question box or a context menu
    // does.
    void fokusHinUndZurueck() {
        // A separate top-level widget takes activation, and the main window then gets it back, the
        // same activation change a box or menu causes.
        QWidget box;
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.close();
        m_t->fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_t->fenster.get()));
    }
    // "Datei > Sicherungskopie > 4.", labelled as the opened menu labels it.
    QAction* abgebrocheneKopieImMenue() {
        auto* datei = m_t->fenster->findChild<QMenu*>(QStringLiteral("mnuDatei"));
        // Emitting aboutToShow makes the File menu fill its backup entries. Index 3 is the fourth
        // entry.
        Q_EMIT datei->aboutToShow();
        return m_t->fenster->findChild<QAction*>(QStringLiteral("mnuSicherungskopie_3"));
    }

private Q_SLOTS:
    // neuesHeim gives each test fresh settings before the window reads them.
    void init() {
        neuesHeim();
        m_t = std::make_unique<Testfenster>();
        // Set to 0 so that ending does not wait on abschiedspause.
        lebenslauf().abschiedspauseSetzen(0);
    }
    void cleanup() {
        m_t->rueckfrage.pruefenAllesGefragt();
        m_t.reset();
    }

    // A mark with another id makes the start warn, then take the mark over with its own id and
    // open no file.
    void zurueckgebliebeneMarkeWarnt() {
        einstellungen().einstellungSchreiben(kOptionen, QStringLiteral("Programm ist AnAus"),
                                             QStringLiteral("4711"));
        m_t->rueckfrage.erwarten(kLaeuftSchon, Antwort::Ok);
        lebenslauf().laden();
        QCOMPARE(option(QStringLiteral("Programm ist AnAus")), eigeneKennung());
        QCOMPARE(m_t->fenster->windowTitle(), QStringLiteral("Kartuma - Leer"));
    }

    void markeWirdBeimEndeEntfernt_data() {
        QTest::addColumn<bool>("andereKopieDanach");
        QTest::newRow("eigene Marke") << false;
        QTest::newRow("Marke einer spaeter gestarteten Kopie") << true;
    }
    // The end removes the mark only while it still holds this run's id. A mark written in between
    // by a later copy is kept.
    void markeWirdBeimEndeEntfernt() {
        QFETCH(bool, andereKopieDanach);
        lebenslauf().laden();
        if (andereKopieDanach)
            einstellungen().einstellungSchreiben(kOptionen, QStringLiteral("Programm ist AnAus"),
                                                 QStringLiteral("4711"));
        m_t->rueckfrage.erwarten(kBeenden, Antwort::Ok);
        QVERIFY(lebenslauf().beenden());
        QCOMPARE(option(QStringLiteral("Programm ist AnAus")),
                 andereKopieDanach ? QStringLiteral("4711") : QStringLiteral("fehlt"));
    }

    // What the last run left unbooked is booked once at the start; the end books the rest and
    // keeps nothing open, so a start on the next day adds no second, only the day's line.
    void zeitvergangeneVomVortag_data() {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("sonntag");
        QTest::addColumn<QString>("montag");
        // Columns are the stored "date@seconds" value, then the expected Sunday and Monday lines.
        // Since the start resets the option to 2025-02-03, that Monday is today, so an hour left
        // from 2025-02-02 goes to Sunday.
        QTest::newRow("gestern") << QStringLiteral("2025-02-02@3600")
                                 << QStringLiteral("2025-02-02@1@3600@3600")
                                 << QStringLiteral("fehlt");
        // Zero seconds left for today means a clean end, so nothing is booked.
        QTest::newRow("heute, sauber beendet")
            << QStringLiteral("2025-02-03@0") << QStringLiteral("fehlt") << QStringLiteral("fehlt");
        // An hour left for today after a crash is booked into today's Monday line.
        QTest::newRow("heute, abgestürzt")
            << QStringLiteral("2025-02-03@3600") << QStringLiteral("fehlt")
            << QStringLiteral("2025-02-03@1@3600@3600");
        // A first start and an unreadable value both book nothing.
        QTest::newRow("erster Start")
            << QStringLiteral("0@0") << QStringLiteral("fehlt") << QStringLiteral("fehlt");
        QTest::newRow("Unsinn") << QStringLiteral("gestern@viel") << QStringLiteral("fehlt")
                                << QStringLiteral("fehlt");
    }
    void zeitvergangeneVomVortag() {
        QFETCH(QString, gespeichert);
        QFETCH(QString, sonntag);
        QFETCH(QString, montag);
        const QString csv = m_t->zugang().sekundentakt().statistik().datei();
        // Removes the statistics file so that the line count below starts from nothing.
        QFile::remove(csv);
        einstellungen().einstellungSchreiben(kOptionen, QStringLiteral("Zeitvergangene"),
                                             gespeichert);
        lebenslauf().laden();
        QCOMPARE(statistik(QStringLiteral("So")), sonntag);
        QCOMPARE(statistik(QStringLiteral("Mo")), montag);
        // Every row leaves today's date with zero unbooked seconds after laden().
        QCOMPARE(option(QStringLiteral("Zeitvergangene")), QStringLiteral("2025-02-03@0"));

        // The two-minute save keeps what is not booked yet, for a crash.
        for (int s = 0; s < 125; ++s) {
            m_t->uhr.weiter(1);
            m_t->zugang().sekundentakt().takt();
        }
        // After 125 ticks the last save ran at 120 seconds, so 120 is stored and the last 5 are
        // not.
        QCOMPARE(option(QStringLiteral("Zeitvergangene")), QStringLiteral("2025-02-03@120"));
        m_t->rueckfrage.erwarten(kBeenden, Antwort::Ok);
        QVERIFY(lebenslauf().beenden());
        // The end books all 125 seconds into Monday's day duration and stores zero again.
        QCOMPARE(option(QStringLiteral("Zeitvergangene")), QStringLiteral("2025-02-03@0"));
        const Wochentagseintrag nachEnde = eintragLesen(statistik(QStringLiteral("Mo")));
        QCOMPARE(nachEnde.tagesdauer, eintragLesen(montag).tagesdauer + 125);

        // The next morning.
        m_t->uhr.stellen(QDateTime(QDate(2025, 2, 4), QTime(8, 0)));
        lebenslauf().laden();
        QCOMPARE(eintragLesen(statistik(QStringLiteral("Mo"))), nachEnde);
        QFile datei(csv);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray zeile = "Mo\t2025-02-03\t1\t" + QByteArray::number(nachEnde.summe) + '\t' +
                                 QByteArray::number(nachEnde.tagesdauer) + "\r\n";
        QCOMPARE(datei.readAll().count(zeile), 1);
        // Ends without the end question, so no answer needs scripting.
        lebenslauf().systemEnde();
    }

    void ausgangshakenDerSpaeterenSchritte_data() {
        QTest::addColumn<bool>("eintragVorhanden");
        QTest::addColumn<QString>("auslagern");
        QTest::newRow("kein Eintrag, nicht auslagern") << false << QStringLiteral("0");
        QTest::newRow("Eintrag da, auslagern") << true << QStringLiteral("1");
        // The option counts only when it is exactly "1".
        QTest::newRow("2 ist nicht 1") << true << QStringLiteral("2");
    }
    void ausgangshakenDerSpaeterenSchritte() {
        QFETCH(bool, eintragVorhanden);
        QFETCH(QString, auslagern);
        // A desktop entry in the user's applications folder counts as an existing start menu
        // entry, so the end offers none.
        if (eintragVorhanden) {
            const QString programme =
                QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
            QVERIFY(QDir().mkpath(programme));
            dateiSchreiben(programme + QStringLiteral("/Kartuma.desktop"), "[Desktop Entry]\n");
        }
        einstellungen().einstellungSchreiben(
            kOptionen, QStringLiteral("EinstellungenimPCbeimBeendenLoeschen"), auslagern);
        QSignalSpy angeboten(&lebenslauf(), &Lebenslauf::startmenueEintragAnbieten);
        QSignalSpy ausgelagert(&lebenslauf(), &Lebenslauf::einstellungenAuslagern);
        // Moving the settings out empties the store, as the settings file step will do.
        connect(&lebenslauf(), &Lebenslauf::einstellungenAuslagern, this,
                [this] { einstellungen().bereichLoeschen(kOptionen); });
        lebenslauf().laden();
        m_t->rueckfrage.erwarten(kBeenden, Antwort::Ok);
        QVERIFY(lebenslauf().beenden());
        QCOMPARE(angeboten.size(), eintragVorhanden ? 0 : 1);
        QCOMPARE(ausgelagert.size(), auslagern == QStringLiteral("1") ? 1 : 0);
        // The option reads as before even in the row where the signal handler emptied the options
        // section.
        QCOMPARE(option(QStringLiteral("EinstellungenimPCbeimBeendenLoeschen")), auslagern);
    }

    void startMitLetzterDatei_data() {
        QTest::addColumn<QString>("schalter");
        QTest::addColumn<bool>("mitDatei");
        QTest::addColumn<bool>("geoeffnet");
        QTest::newRow("ein, mit Datei") << QStringLiteral("1") << true << true;
        QTest::newRow("ein, ohne Datei") << QStringLiteral("1") << false << false;
        QTest::newRow("aus") << QStringLiteral("0") << true << false;
        QTest::newRow("2 ist nicht 1") << QStringLiteral("2") << true << false;
    }
    void startMitLetzterDatei() {
        QFETCH(QString, schalter);
        QFETCH(bool, mitDatei);
        QFETCH(bool, geoeffnet);
        // The file exists in every row, but only the mitDatei rows list it as Recent01.
        const QString pfad = datei(QStringLiteral("zuletzt.txt"));
        if (mitDatei)
            einstellungen().einstellungSchreiben(QStringLiteral("Recent_Liste"),
                                                 QStringLiteral("Recent01"), pfad);
        einstellungen().einstellungSchreiben(
            kOptionen, QStringLiteral("ProgammstartmitletzterDatei"), schalter);
        lebenslauf().laden();
        // With no start file given, laden() arms the start timer.
        QVERIFY(lebenslauf().startzeitgeberLaeuft());
        // Real time passes so the timer can fire, while the test clock still shows under two
        // seconds since the start.
        QTest::qWait(150);
        // Before two seconds of run time the timer waits.
        QVERIFY(m_t->programm.dokument.buch().isEmpty());
        // Moving the test clock on by 3 seconds lets the next timer shot open the file and stop
        // the timer.
        m_t->uhr.stellen(m_t->uhr.jetzt().addSecs(3));
        QTRY_VERIFY(!lebenslauf().startzeitgeberLaeuft());
        QCOMPARE(m_t->programm.dokument.buch(), geoeffnet ? pfad : QString());
    }

    void startdateiStattLetzterDatei() {
        const QString pfad = datei(QStringLiteral("kommandozeile.txt"));
        lebenslauf().laden(pfad);
        // A command-line file is opened directly, and the start timer never runs, so the last file
        // is not read in its place.
        QVERIFY(!lebenslauf().startzeitgeberLaeuft());
        QTRY_COMPARE(m_t->programm.dokument.buch(), pfad);
    }

    // A file manager hands over a name that is no UTF-8 (written on a Latin-1 system): the
    // start names the file and offers the name it most likely means; yes renames and opens it,
    // no leaves it as it is, and a name already taken is never overwritten.
    void unlesbarerNameWirdUmbenanntUndGeoeffnet_data() {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<bool>("nameBelegt");
        QTest::newRow("Ja") << Antwort::Ja << false;
        QTest::newRow("Nein") << Antwort::Nein << false;
        QTest::newRow("Name schon vergeben") << Antwort::Ja << true;
    }
    void unlesbarerNameWirdUmbenanntUndGeoeffnet() {
        QFETCH(Antwort, antwort);
        QFETCH(bool, nameBelegt);
        // The file name is built from raw Latin-1 bytes, which are not valid UTF-8.
        const QByteArray roh = QFile::encodeName(m_ordner.path()) + "/M\xFCller.txt";
        // POSIX calls create the file under the raw bytes, because a QString path would be encoded
        // as UTF-8.
        const int fd = ::open(roh.constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, kListe.constData(), size_t(kListe.size())), kListe.size());
        ::close(fd);
        // The UTF-8 name the start offers to rename the file to.
        const QString neu = m_ordner.filePath(QStringLiteral("Müller.txt"));
        if (nameBelegt)
            dateiSchreiben(neu, "andere");
        const QString kopf = QStringLiteral("Der Datei-Name ist nicht in UTF-8 geschrieben:\r\n") +
                             neu +
                             QStringLiteral("\r\n\r\nUnter diesem Namen kann Kartuma die Datei "
                                            "nicht öffnen.\r\n\r\n");
        m_t->rueckfrage.erwarten({kopf + QStringLiteral("Die Datei in \"Müller.txt\" umbenennen "
                                                        "und öffnen?\r\n"),
                                  QStringLiteral("Kartuma - Öffnen"), Symbol::Frage,
                                  Knoepfe::JaNein, Antwort::Ja},
                                 antwort);
        // With that name taken, renaming fails and a second warning follows the yes.
        if (nameBelegt)
            m_t->rueckfrage.erwarten(
                {QStringLiteral("Die Datei konnte nicht umbenannt werden:\r\n") + neu +
                     QStringLiteral("\r\n\r\nEine Datei namens \"Müller.txt\" ist dort schon "
                                    "vorhanden.\r\n\r\nTipp: Die Datei im Dateimanager "
                                    "umbenennen (z. B. die Umlaute neu eingeben) und dann "
                                    "öffnen.\r\n"),
                 QStringLiteral("Kartuma - Öffnen"), Symbol::Warnung, Knoepfe::Ok, Antwort::Ok},
                Antwort::Ok);
        // The raw name goes in as the second argument, with no decoded path.
        lebenslauf().laden(QString(), roh);
        // The sound comes with the first box; the rest follows in the same step.
        QTRY_COMPARE(m_t->klang.gespielt.size(), 1);
        // Only yes with a free name renames: the raw file is gone, the new name is open, and the
        // list holds its one row.
        const bool umbenannt = antwort == Antwort::Ja && !nameBelegt;
        QCOMPARE(::access(roh.constData(), F_OK) == 0, !umbenannt);
        QCOMPARE(m_t->programm.dokument.buch(), umbenannt ? neu : QString());
        QCOMPARE(m_t->programm.liste.anzahl(), umbenannt ? 1 : 0);
        if (nameBelegt) {
            QFile belegt(neu);
            QVERIFY(belegt.open(QIODevice::ReadOnly));
            // The file already under that name keeps its own contents.
            QCOMPARE(belegt.readAll(), QByteArray("andere"));
        }
        // In every row the start timer stays off, so no last file is read afterwards.
        QVERIFY(!lebenslauf().startzeitgeberLaeuft());
    }

    // A folder whose name is no UTF-8 is not renamed: the start only says why nothing opens.
    void unlesbarerOrdnerWirdNurGemeldet() {
        // How the box shows the raw path, with the bytes of folder and file read as Latin-1.
        const QString name = QStringLiteral("/l\u00FC/M\u00FCller.txt");
        m_t->rueckfrage.erwarten(
            {QStringLiteral("Der Datei-Name ist nicht in UTF-8 geschrieben:\r\n") + name +
                 QStringLiteral("\r\n\r\nUnter diesem Namen kann Kartuma die Datei nicht "
                                "öffnen.\r\n\r\nTipp: Die Datei im Dateimanager umbenennen (z. B. "
                                "die Umlaute neu eingeben) und dann öffnen.\r\n"),
             QStringLiteral("Kartuma - Öffnen"), Symbol::Warnung, Knoepfe::Ok, Antwort::Ok},
            Antwort::Ok);
        lebenslauf().laden(QString(), "/l\xFC/M\xFCller.txt");
        // The sound comes with the box.
        QTRY_COMPARE(m_t->klang.gespielt.size(), 1);
        QVERIFY(m_t->programm.dokument.buch().isEmpty());
        QVERIFY(!lebenslauf().startzeitgeberLaeuft());
    }

    // A cancelled close leaves everything in place; the menu's end then does end the program.
    void abbrechenBeimBeendenLaesstAllesStehen() {
        const QString pfad = datei(QStringLiteral("a.txt"));
        lebenslauf().laden();
        m_t->zugang().oeffner().listeEinlesen(pfad);
        const QString kopie = pfad + QStringLiteral("_Abgebrochen");
        dateiSchreiben(kopie, kListe);
        m_t->rueckfrage.erwarten(kBeenden, Antwort::Abbrechen);
        // close() goes through the end question, and Abbrechen keeps the window shown.
        m_t->fenster->close();
        QVERIFY(m_t->fenster->isVisible());
        QVERIFY(QFile::exists(kopie));
        QCOMPARE(option(QStringLiteral("AbgebrocheneDatei")), kopie);
        QCOMPARE(option(QStringLiteral("Programm ist AnAus")), eigeneKennung());

        // The second try ends the program and tidies up.
        m_t->rueckfrage.erwarten(kBeenden, Antwort::Ok);
        m_t->fenster->findChild<QAction*>(QStringLiteral("mnuBeenden"))->trigger();
        QVERIFY(!m_t->fenster->isVisible());
        // After the orderly end the option reads empty, not "fehlt", so it is written empty rather
        // than removed.
        QCOMPARE(option(QStringLiteral("AbgebrocheneDatei")), QString());
    }

    // Logout or shutdown: nothing asks, the list file stays as it was, a changed list leaves
    // its copy for the next start, and the running mark goes.
    void systemEnde_data() {
        QTest::addColumn<bool>("veraendert");
        QTest::newRow("veraenderte Liste") << true;
        QTest::newRow("unveraenderte Liste") << false;
    }
    void systemEnde() {
        QFETCH(bool, veraendert);
        const QString pfad = datei(QStringLiteral("a.txt"));
        lebenslauf().laden();
        m_t->zugang().oeffner().listeEinlesen(pfad);
        if (veraendert)
            m_t->programm.liste.zelleSetzen(0, Spalte::Note, QStringLiteral("4"));
        const QString kopie = pfad + QStringLiteral("_Abgebrochen");
        QFile::remove(kopie);
        // Thirty test seconds run before the system end, so that its booking shows below.
        m_t->uhr.weiter(30);

        // systemEnde asks nothing, so no question is scripted.
        lebenslauf().systemEnde();

        QCOMPARE(QFile::exists(kopie), veraendert);
        if (veraendert) {
            QFile gelesen(kopie);
            QVERIFY(gelesen.open(QIODevice::ReadOnly));
            QVERIFY(gelesen.readAll().contains("house\tHaus\t4\t0001"));
        }
        QFile liste(pfad);
        QVERIFY(liste.open(QIODevice::ReadOnly));
        // The list file keeps its original bytes, even where the grade changed in memory.
        QCOMPARE(liste.readAll(), kListe);
        QCOMPARE(option(QStringLiteral("AbgebrocheneDatei")), kopie);
        QCOMPARE(option(QStringLiteral("Programm ist AnAus")), QStringLiteral("fehlt"));
        // The 30 seconds are booked into Monday's day duration.
        QCOMPARE(eintragLesen(statistik(QStringLiteral("Mo"))).tagesdauer, qint64(30));
    }

    void listeOhneDateiNamen() {
        lebenslauf().laden();
        m_t->zugang().oeffner().listeEinlesen(datei(QStringLiteral("a.txt")));
        // Clearing the document name leaves a list that cannot be saved under a name.
        m_t->programm.dokument.buchSetzen(QString());
        m_t->rueckfrage.erwarten(
            frage(QStringLiteral("Liste ohne Datei-Namen.\r\n\r\nListe speichern?")),
            Antwort::Abbrechen);
        m_t->rueckfrage.erwarten(kBeenden, Antwort::Abbrechen);
        // Cancelling the save question and then the end question makes beenden() return false.
        QVERIFY(!lebenslauf().beenden());
    }

    // The copy the start finds is announced once; the recent files take it only when the
    // learner opens it.
    void abgebrocheneKopieWirdEinmalGemeldet() {
        const QString kopie = datei(QStringLiteral("liste.txt_Abgebrochen"));
        einstellungen().einstellungSchreiben(kOptionen, QStringLiteral("AbgebrocheneDatei"), kopie);
        lebenslauf().laden();
        abgebrocheneKopieErwarten(kopie);
        lebenslauf().aktiviert();
        // A second activation brings no second notice: one sound, and no recent-list entry.
        lebenslauf().aktiviert();
        QVERIFY(m_t->programm.gemerkte.eintraege(Merkliste::Liste).isEmpty());
        QCOMPARE(m_t->klang.gespielt.size(), 1);
    }

    // After a crash the window becomes active again behind the start's first notice, before the
    // start is through: the copy's notice follows all the same.
    void abgebrocheneKopieNachDemStarthinweis() {
        const QString kopie = datei(QStringLiteral("liste.txt_Abgebrochen"));
        einstellungen().einstellungSchreiben(kOptionen, QStringLiteral("AbgebrocheneDatei"), kopie);
        einstellungen().einstellungSchreiben(kOptionen, QStringLiteral("Programm ist AnAus"),
                                             QStringLiteral("4711"));
        // The callback runs while the first notice is open, moving the focus away and back before
        // the start is through.
        m_t->rueckfrage.erwarten(kLaeuftSchon, Antwort::Ok, [this] { fokusHinUndZurueck(); });
        abgebrocheneKopieErwarten(kopie);
        lebenslauf().laden();
        // The copy's notice still comes, and its sound is the only one played.
        QTRY_COMPARE(m_t->klang.gespielt.size(), 1);
    }

    // The copy this run writes every minute is no sign of an abandoned run: the window becoming
    // active again after it announces nothing, the recent files keep the list, and after a save
    // and an orderly end the next start opens the list again.
    void eigeneMinutenkopieWirdNichtGemeldet() {
        const QString pfad = datei(QStringLiteral("liste.txt"));
        einstellungen().einstellungSchreiben(
            kOptionen, QStringLiteral("ProgammstartmitletzterDatei"), QStringLiteral("1"));
        einstellungen().einstellungSchreiben(QStringLiteral("Recent_Liste"),
                                             QStringLiteral("Recent01"), pfad);
        lebenslauf().laden();
        // Three seconds past the start let the timer open the last file.
        m_t->uhr.stellen(m_t->uhr.jetzt().addSecs(3));
        QTRY_COMPARE(m_t->programm.dokument.buch(), pfad);

        // Switches to the edit page before the cell is changed.
        m_t->zugang().seiten().umschalten(Seite::Aendern);
        m_t->programm.liste.zelleSetzen(0, Spalte::Uebersetzung, QStringLiteral("Heim"));
        // Sixty ticks bring the minute's copy and its status bar message.
        laufen(60);
        QVERIFY(QFile::exists(pfad + QStringLiteral("_Abgebrochen")));
        QVERIFY(m_t->zugang().statusleiste()->text().startsWith(
            QStringLiteral("autom. Sicherungskopie ")));

        // Regaining focus must not announce this run's own copy: no notice is scripted, and the
        // list stays first in the recent files, stored as Recent00.
        fokusHinUndZurueck();
        QCOMPARE(m_t->programm.gemerkte.eintraege(Merkliste::Liste).constFirst().pfad, pfad);
        QCOMPARE(einstellungen().einstellungLesen(QStringLiteral("Recent_Liste"),
                                                  QStringLiteral("Recent00"), QString()),
                 pfad);

        // The end asks to save the changed list, and Ok writes the new translation into the file.
        m_t->rueckfrage.erwarten(frage(pfad + QStringLiteral("\r\n\r\nSpeichern?\r\n")),
                                 Antwort::Ok);
        m_t->rueckfrage.erwarten(kBeenden, Antwort::Ok);
        QVERIFY(lebenslauf().beenden());
        // A new window with the carried settings; since the list was saved, the start opens it
        // with the translation.
        naechsterStart();
        lebenslauf().laden();
        m_t->uhr.stellen(m_t->uhr.jetzt().addSecs(3));
        QTRY_COMPARE(m_t->programm.dokument.buch(), pfad);
        QCOMPARE(m_t->programm.liste.zeile(0).uebersetzung(), QStringLiteral("Heim"));
    }

    // Grades drilled for a while, the minute's copy, then the computer fails: the next start
    // points to the copy, and the copy holds the grades.
    void notenKommenNachEinemAbsturzZurueck() {
        const QString pfad = datei(QStringLiteral("liste.txt"));
        const QString kopie = pfad + QStringLiteral("_Abgebrochen");
        lebenslauf().laden();
        m_t->zugang().oeffner().listeEinlesen(pfad);
        m_t->programm.liste.zelleSetzen(0, Spalte::Note, QStringLiteral("2"));
        laufen(60);
        QVERIFY(lesen(kopie).contains("house\tHaus\t2\t0001"));

        // The window is dropped without an end, so the mark and the copy stay as after a crash.
        naechsterStart();
        // The leftover mark brings the first warning before the copy's notice.
        m_t->rueckfrage.erwarten(kLaeuftSchon, Antwort::Ok);
        lebenslauf().laden();
        abgebrocheneKopieErwarten(kopie);
        lebenslauf().aktiviert();
        // The backup entry opens the copy as the document and puts it first in the recent files.
        QAction* eintrag = abgebrocheneKopieImMenue();
        QVERIFY(eintrag->isEnabled());
        eintrag->trigger();
        QCOMPARE(m_t->programm.dokument.buch(), kopie);
        QCOMPARE(m_t->programm.liste.zeile(0).note(), QStringLiteral("2"));
        QCOMPARE(m_t->programm.gemerkte.eintraege(Merkliste::Liste).constFirst().pfad, kopie);
    }

    // A new list, or a sample list in the temporary folder, whose "Speichern unter..." the end
    // cancelled keeps its rows in the data folder, and the next start offers them.
    void listeOhneEigeneDateiBleibtErhalten_data() {
        QTest::addColumn<bool>("beispiel");
        QTest::newRow("neue Liste") << false;
        QTest::newRow("Beispielliste") << true;
    }
    void listeOhneEigeneDateiBleibtErhalten() {
        QFETCH(bool, beispiel);
        lebenslauf().laden();
        Vokabelliste& liste = m_t->programm.liste;
        // Named in the system temp folder, matching the sample-list case.
        QTemporaryFile beispieldatei(QDir::tempPath() + QStringLiteral("/Beispiel_XXXXXX.txt"));
        if (beispiel) {
            QVERIFY(beispieldatei.open());
            beispieldatei.write(kListe);
            beispieldatei.close();
            m_t->zugang().oeffner().listeEinlesen(beispieldatei.fileName());
            liste.zelleSetzen(0, Spalte::Fremdsprache, QStringLiteral("home"));
        } else {
            liste.neu();
            // The new list's document gets a name from neueAbgebrocheneDatei.
            m_t->programm.dokument.neu(neueAbgebrocheneDatei());
            Listenzeile zeile;
            zeile.zelleSetzen(Spalte::Fremdsprache, QStringLiteral("home"));
            zeile.zelleSetzen(Spalte::Uebersetzung, QStringLiteral("Heim"));
            std::vector<Listenzeile> zeilen{zeile};
            liste.zeilenEinfuegen(0, std::move(zeilen));
            // Three questions are scripted in order: save the unnamed list, then two save
            // questions, the second one cancelled.
            m_t->rueckfrage.erwarten(
                frage(QStringLiteral("Liste ohne Datei-Namen.\r\n\r\nListe speichern?")),
                Antwort::Ok);
            m_t->rueckfrage.erwarten(frage(QStringLiteral("\r\n\r\nSpeichern?\r\n")), Antwort::Ok);
            m_t->rueckfrage.erwarten(frage(QStringLiteral("\r\n\r\nSpeichern?\r\n")),
                                     Antwort::Abbrechen);
        }
        m_t->rueckfrage.erwarten(kBeenden, Antwort::Ok);
        QVERIFY(lebenslauf().beenden());
        // The file chooser was asked exactly once, for save-as, in both rows.
        QCOMPARE(m_t->dateiwahl.wuensche().size(), 1);
        QCOMPARE(m_t->dateiwahl.wuensche().constFirst().titel,
                 QStringLiteral("Speichern unter..."));
        const QString kopie = option(QStringLiteral("AbgebrocheneDatei"));
        // The copy lies in the program folder, which programmordner() gives with a trailing slash.
        QCOMPARE(QFileInfo(kopie).absolutePath() + u'/', programmordner());
        QVERIFY(kopie.endsWith(QStringLiteral("_Abgebrochen")));
        QVERIFY(lesen(kopie).contains("home\t"));

        naechsterStart();
        lebenslauf().laden();
        abgebrocheneKopieErwarten(kopie);
        lebenslauf().aktiviert();
        QAction* eintrag = abgebrocheneKopieImMenue();
        QVERIFY(eintrag->isEnabled());
        eintrag->trigger();
        QCOMPARE(m_t->programm.dokument.buch(), kopie);
        QCOMPARE(m_t->programm.liste.zeile(0).fremdsprache(), QStringLiteral("home"));
    }

    // The system asks the program to end while the start's notice is open: the start goes no
    // further, and the running mark it found stays that of the other copy or the crash.
    void systemEndeWaehrendDesStarthinweises() {
        einstellungen().einstellungSchreiben(kOptionen, QStringLiteral("Programm ist AnAus"),
                                             QStringLiteral("4711"));
        // systemEnde runs from inside the open start warning.
        m_t->rueckfrage.erwarten(kLaeuftSchon, Antwort::Ok, [this] { lebenslauf().systemEnde(); });
        lebenslauf().laden();
        // The start stops there: the foreign mark stays, and neither the start timer nor the
        // second timer runs.
        QVERIFY(lebenslauf().systemBeendet());
        QCOMPARE(option(QStringLiteral("Programm ist AnAus")), QStringLiteral("4711"));
        QVERIFY(!lebenslauf().startzeitgeberLaeuft());
        QVERIFY(!m_t->zugang().sekundentakt().laeuft());
    }

    void programmstartMitDatei_data() {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("nachher");
        const QString mitte =
            QStringLiteral("\r\nBei zukünftigen Programmstarts die zuletzt geöffnete Datei (1) "
                           "\r\n\r\n");
        // Each row gives the setting before, the answer, the box text with [x] at the current
        // choice, and the setting after; Abbrechen keeps the old value.
        QTest::newRow("aus, Ja") << QStringLiteral("0") << int(Antwort::Ja)
                                 << QStringLiteral("AUS-GESCHALTET") + mitte +
                                        QStringLiteral("Ja = automatisch einlesen \r\nNein = ohne "
                                                       "eine Datei starten [x]\r\n")
                                 << QStringLiteral("1");
        QTest::newRow("ein, Nein") << QStringLiteral("1") << int(Antwort::Nein)
                                   << QStringLiteral("EIN-GESCHALTET") + mitte +
                                          QStringLiteral("Ja = automatisch einlesen [x]\r\nNein = "
                                                         "ohne eine Datei starten \r\n")
                                   << QStringLiteral("0");
        QTest::newRow("ein, Abbrechen")
            << QStringLiteral("1") << int(Antwort::Abbrechen)
            << QStringLiteral("EIN-GESCHALTET") + mitte +
                   QStringLiteral("Ja = automatisch einlesen [x]\r\nNein = ohne eine Datei "
                                  "starten \r\n")
            << QStringLiteral("1");
    }
    void programmstartMitDatei() {
        QFETCH(QString, vorher);
        QFETCH(int, antwort);
        QFETCH(QString, text);
        QFETCH(QString, nachher);
        einstellungen().einstellungSchreiben(kOptionen,
                                             QStringLiteral("ProgammstartmitletzterDatei"), vorher);
        m_t->rueckfrage.erwarten({text, QStringLiteral("Kartuma"), Symbol::Frage,
                                  Knoepfe::JaNeinAbbrechen, Antwort::Abbrechen},
                                 Antwort(antwort));
        // The menu action alone asks the question and stores the answer, with no laden() needed.
        m_t->fenster->findChild<QAction*>(QStringLiteral("mnuProgrammstartMitDatei"))->trigger();
        QCOMPARE(option(QStringLiteral("ProgammstartmitletzterDatei")), nachher);
    }
};

KARTUMA_TEST_MAIN(TestLebenslauf)
#include "tst_lebenslauf.moc"

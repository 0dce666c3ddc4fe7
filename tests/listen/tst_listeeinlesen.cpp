/*
 * Tests reading vocabulary list files through the opener, both as a plain open and as an insert
 * into the open list. For each case the test checks the list, document, status bar, address line,
 * window title, recent entries and the remember file. Each test function gets a fresh home and
 * window from init(), writes its file into the temporary folder with datei() and reads it with
 * oeffnen(). Questions the reader will ask are queued beforehand with rueckfrage.erwarten, in the
 * order they come. cleanup() then checks that all of them were asked. Generated files start with
 * kInfo and a TAB-separated title row, and every row ends in CRLF.
 */
#include "adressleiste/adressliste.h"
#include "adressleiste/adresszeile.h"
#include "bearbeiten/editorseiten.h"
#include "einstellungen/gemerktedateien.h"
#include "listen/listenleser.h"
#include "listen/listenmodell.h"
#include "listen/listenoeffner.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/listenansicht.h"
#include "oberflaeche/statusleiste.h"
#include "seiten/seitenelemente.h"
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Info line that listeMit() and several tests put before the title row. Its text is compared
// nowhere, so only its place as the first line matters.
const QByteArray kInfo = "[+++ Kartuma, Liste gespeichert:  Mo 03.02.2025 17:45 +++]\r\n";

// A list of `zeilen` rows "wort N" / "Wort N" under a title row.
QByteArray listeMit(int zeilen, const QByteArray& titel = "Englisch\tDeutsch\t12 Sek.\t0000") {
    // The title's third field is read as the drill time and its fourth as the row position: "12
    // Sek." gives dauerSek 12.0 and "0000" gives Zeile 0 in the status.
    QByteArray text = kInfo + titel + "\r\n";
    // Row i is "wort i", TAB, "Wort i", TAB, i % 7 as the grade, TAB, i as the running number. For
    // example, i = 8 gives "wort 8\tWort 8\t1\t8". listeMit(4) therefore has grades 1, 2, 3 and 4,
    // with an average of 2.5.
    for (int i = 1; i <= zeilen; ++i)
        text += "wort " + QByteArray::number(i) + "\tWort " + QByteArray::number(i) + "\t" +
                QByteArray::number(i % 7) + "\t" + QByteArray::number(i) + "\r\n";
    // With zeilen = 0 only the info and title rows remain, which the reader treats as an empty
    // list.
    return text;
}

// Message expected when a file gives no rows. It embeds the path, so it must be built from exactly
// the string passed to oeffnen().
Frage leereListe(const QString& pfad) {
    return {pfad + QStringLiteral("\r\n\r\nDie Liste ist (noch) leer.\r\n\r\nTipp: Neue Vokabeln "
                                  "einfügen oder eine andere Datei öffnen."),
            QStringLiteral("Kartuma - Liste"), Symbol::Information, Knoepfe::Ok, Antwort::Ok};
}

// Message expected when no TAB row format is found. Its text ends in CRLF, unlike leereListe, and
// the comparison is exact.
Frage keinFormat(const QString& pfad) {
    return {pfad + QStringLiteral("\r\n\r\nEs wurde kein Zeilen-Format mit den Trennzeichen TAB "
                                  "erkannt.\r\n\r\nTipp: Text-Format im Textprogramm "
                                  "bearbeiten.\r\nTipp: Mögliche Trennzeichen in einem "
                                  "Textprogramm austauschen (Ersetzen...).\r\n"),
            QStringLiteral("Kartuma - Liste"), Symbol::Information, Knoepfe::Ok, Antwort::Ok};
}

// Question asked when an input arrives while a file is read. abbruchDurchEingabe shows that Nein
// stops the read, while Ja and Abbrechen go on.
Frage unterbrechung() {
    return {QStringLiteral("Der Ladevorgang wurde durch eine Eingabe abgebrochen.\r\n\r\n"
                           "Weiter einlesen?\r\n"),
            QStringLiteral("Kartuma"), Symbol::Frage, Knoepfe::JaNeinAbbrechen, Antwort::Abbrechen};
}

// Reads the remember file as Latin-1, split on CRLF with empty pieces dropped. A missing file
// gives an empty list, as does a file with nothing written to it. init() deletes the file so each
// test starts from that state.
QStringList merkdateiZeilen() {
    QFile datei(GemerkteDateien::merkdatei());
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(datei.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// The address space the process takes now, as the limit on it counts.
qint64 adressraumBytes() {
    // Takes the kB figure from the VmSize line and multiplies it by 1024. "VmSize:   123456 kB"
    // becomes "123456 kB" after mid(7) and trimmed(), then 123456 * 1024 = 126418944. An
    // unreadable file or a missing line gives 0.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith("VmSize:"))
            return zeile.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

} // namespace

// Test class for the list opener. Each private slot is one test function that QtTest runs between
// init() and cleanup().
class TestListeEinlesen : public Testfall {
    Q_OBJECT

private:
    // Belongs to the test object, so all test functions share one folder. Names such as a.txt and
    // vorher.txt recur, and each test writes its own content under them before opening.
    QTemporaryDir m_ordner;
    // Rebuilt in init() and dropped in cleanup(), so no window state carries over from one test to
    // the next.
    std::unique_ptr<Testfenster> m_t;

    // Returns the full path in the folder. Tests compare buch(), the address line and messages
    // against this exact string.
    QString datei(const QString& name, const QByteArray& inhalt) {
        const QString pfad = m_ordner.filePath(name);
        dateiSchreiben(pfad, inhalt);
        return pfad;
    }
    Programm& programm() { return m_t->programm; }
    Vokabelliste& liste() { return m_t->programm.liste; }
    Listendokument& dokument() { return m_t->programm.dokument; }
    QString status() { return m_t->zugang().statusleiste()->text(); }
    // Calls listeEinlesen directly. Whether this opens or inserts depends on the page shown, which
    // is why tests switch to Seite::PlusDatei first when they want an insert.
    void oeffnen(const QString& pfad) { m_t->zugang().oeffner().listeEinlesen(pfad); }
    QString zelle(int zeile, Spalte spalte) { return liste().zeile(zeile).zelle(spalte); }
    // Paths of the recent list entries in the order the programme keeps them. Tests expect the
    // file opened last at index 0.
    QStringList zuletzt() {
        QStringList pfade;
        for (const Recenteintrag& eintrag : programm().gemerkte.eintraege(Merkliste::Liste))
            pfade << eintrag.pfad;
        return pfade;
    }

private Q_SLOTS:
    void init() {
        // A new home and window come first, and the remember file is deleted after them, so
        // merkdateiZeilen() starts empty in every test.
        neuesHeim();
        m_t = std::make_unique<Testfenster>();
        QFile::remove(GemerkteDateien::merkdatei());
    }
    void cleanup() {
        // Must run while the window still exists. A queued question that was never asked makes the
        // test fail here.
        m_t->rueckfrage.pruefenAllesGefragt();
        m_t.reset();
    }

    // A plain open of 250 rows. It checks every place the opened file shows up, and that a plain
    // open leaves the remember file untouched and reports no error.
    void oeffnetListeMitTitelzeileUndStatus() {
        const QString pfad = datei(QStringLiteral("liste 250.txt"), listeMit(250));
        oeffnen(pfad);
        QCOMPARE(liste().anzahl(), 250);
        // "Zeile 0" comes from the title's "0000". The "(250)" is the number of rows read before
        // duplicates were filtered.
        QCOMPARE(status(), QStringLiteral("Zeile 0 von 250 (250), 0 doppelte Zeilen "
                                          "rausgefiltert (Neue Zeilen = 250)"));
        QCOMPARE(m_t->fenster->windowTitle(), QStringLiteral("Kartuma - liste 250.txt"));
        QAbstractItemModel* modell = m_t->zugang().listenansicht()->model();
        QCOMPARE(modell->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Englisch"));
        QCOMPARE(modell->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Deutsch"));
        // The third header reads "Note", not the file's "12 Sek.", since that field is taken as
        // the drill time.
        QCOMPARE(modell->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Note"));
        QCOMPARE(modell->rowCount(), 250);
        // Rows keep running-number order, so zero-based row 9 holds "Wort 10".
        QCOMPARE(modell->index(9, 1).data().toString(), QStringLiteral("Wort 10"));
        QCOMPARE(dokument().buch(), pfad);
        QCOMPARE(dokument().dateikennung(), pfad);
        // The file for an interrupted read is the list path plus "_Abgebrochen", and it is also
        // stored under Optionen/AbgebrocheneDatei.
        QCOMPARE(dokument().abgebrocheneDatei(), pfad + QStringLiteral("_Abgebrochen"));
        QCOMPARE(programm().einstellungen.einstellungLesen(
                     QStringLiteral("Optionen"), QStringLiteral("AbgebrocheneDatei"), QString()),
                 pfad + QStringLiteral("_Abgebrochen"));
        QCOMPARE(liste().attribute().dauerSek, 12.0);
        QVERIFY(!liste().attribute().listeVeraendert);
        QVERIFY(!liste().attribute().notenVeraendert);
        QCOMPARE(m_t->zugang().adresszeile()->text(), pfad);
        QCOMPARE(m_t->zugang().adresszeile()->licht(), QStringLiteral("ICONLEDDATEI"));
        QCOMPARE(zuletzt().value(0), pfad);
        QCOMPARE(m_t->zugang().seitentitel()->text(), QStringLiteral("Lernen"));
        QVERIFY(!m_t->zugang().listenansicht()->isHidden());
        QVERIFY(merkdateiZeilen().isEmpty());
        QVERIFY(!programm().fehlerliste.gemeldet());
    }

    void zeilenstandUndDoppelteImStatus() {
        // The title's fourth field "0002 = Zeilenstand" gives zeilenstand "2": the leading zeros
        // and the trailing text are dropped.
        QByteArray text = listeMit(3, "Englisch\tDeutsch\t0 Sek.\t0002 = Zeilenstand");
        // "WORT 1 / wort 1" matches row 1 with letter case ignored. Of 4 rows read, 3 are kept and
        // 1 is reported as a duplicate.
        text += "WORT 1\twort 1\t1\t1\r\n";
        oeffnen(datei(QStringLiteral("doppelt.txt"), text));
        QCOMPARE(liste().anzahl(), 3);
        QCOMPARE(liste().attribute().zeilenstand, QStringLiteral("2"));
        QCOMPARE(status(), QStringLiteral("Zeile 2 von 3 (4), 1 doppelte Zeilen rausgefiltert "
                                          "(Neue Zeilen = 3)"));
        // Zeile 2 in the status is zero-based row 1 in the view.
        QCOMPARE(m_t->zugang().listenansicht()->currentIndex().row(), 1);
    }

    // The status names the row the list stands on once it is open: the file's row where the
    // initial order moved it, or the row the drill took up in place of one far beyond the list.
    void statusNenntDieAktuelleZeile_data() {
        QTest::addColumn<QByteArray>("zeilenstand");
        QTest::addColumn<QByteArray>("note");
        QTest::addColumn<int>("aktuell");
        // Worked case: zeilenstand 3 names the file's third row, "wort 7". Ordered by running
        // number, that row moves to position 7, so the status reads Zeile 7 and the question shows
        // "wort 7".
        QTest::newRow("umsortiert") << QByteArray("0003") << QByteArray("6") << 7;
        // The value does not fit in 32 bits and lies far beyond the 8 rows. With all grades 0, the
        // list stands on row 1.
        QTest::newRow("weit hinter dem Ende, alles gelernt")
            << QByteArray("900000000000000000") << QByteArray("0") << 1;
    }
    void statusNenntDieAktuelleZeile() {
        QFETCH(QByteArray, zeilenstand);
        QFETCH(QByteArray, note);
        QFETCH(int, aktuell);
        QByteArray text =
            kInfo + "Englisch\tDeutsch\t0 Sek.\t" + zeilenstand + " = Zeilenstand\r\n";
        // File order by running number: 1, 2, 7, 3, 4, 5, 6, 8. The third file row is therefore
        // rank 7.
        for (const int rang : {1, 2, 7, 3, 4, 5, 6, 8})
            text += "wort " + QByteArray::number(rang) + "\tWort " + QByteArray::number(rang) +
                    "\t" + note + "\t" + QByteArray::number(rang) + "\r\n";
        oeffnen(datei(QStringLiteral("umsortiert.txt"), text));
        // aktuell is one-based, so the cell at aktuell - 1 must hold the word of that rank.
        QCOMPARE(liste().attribute().zeilenstand, QString::number(aktuell));
        QCOMPARE(zelle(aktuell - 1, Spalte::Fremdsprache),
                 QStringLiteral("wort ") + QString::number(aktuell));
        QCOMPARE(status(), QStringLiteral("Zeile %1 von 8 (8), 0 doppelte Zeilen rausgefiltert "
                                          "(Neue Zeilen = 8)")
                               .arg(aktuell));
        QCOMPARE(m_t->zugang().elemente().eingabe.frage->text(),
                 QStringLiteral("wort ") + QString::number(aktuell));
    }

    void zeilenInAnfangssortierungUndFrageRot() {
        // The title has only two fields, and the ranks 3, 1, 2 are out of order. Row "a" has an
        // empty answer.
        const QByteArray text = kInfo + "Englisch\tDeutsch\r\n"
                                        "c\tC\t6\t3\r\n"
                                        "a\t\t5\t1\r\n"
                                        "b\tB\t4\t2\r\n";
        oeffnen(datei(QStringLiteral("sortiert.txt"), text));
        // Rows come back ordered by running number, giving a, b, c.
        QCOMPARE(zelle(0, Spalte::Fremdsprache), QStringLiteral("a"));
        QCOMPARE(zelle(1, Spalte::Fremdsprache), QStringLiteral("b"));
        QCOMPARE(zelle(2, Spalte::Fremdsprache), QStringLiteral("c"));
        // The row without an answer is marked FRAGEROT, while a complete row like b gets no
        // marker.
        QCOMPARE(liste().zeile(0).zeilenmarke(), QStringLiteral("FRAGEROT"));
        QVERIFY(liste().zeile(1).zeilenmarke().isEmpty());
        QCOMPARE(Listenmodell::pfeilbild(liste().sortierung().pfeil), QStringLiteral("PFEILOBEN"));
        // The first cell carries an icon as its decoration.
        QVERIFY(!m_t->zugang()
                     .listenansicht()
                     ->model()
                     ->index(0, 0)
                     .data(Qt::DecorationRole)
                     .value<QIcon>()
                     .isNull());
    }

    void dateienOhneZeilen_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("ohneFormat");
        // The first two rows end in the empty-list message, and the last two in the no-format
        // message.
        QTest::newRow("leere Datei") << QByteArray() << false;
        QTest::newRow("nur Titelzeile") << QByteArray(kInfo + "Englisch\tDeutsch\r\n") << false;
        QTest::newRow("ohne TAB") << QByteArray("eins\r\nzwei, drei\r\n") << true;
        QTest::newRow("nur Leerzeilen") << QByteArray("\r\n\r\n\n") << true;
    }
    void dateienOhneZeilen() {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, ohneFormat);
        const QString pfad = datei(QStringLiteral("ohne.txt"), inhalt);
        // Queued before oeffnen(), because the message is asked while the file is read.
        m_t->rueckfrage.erwarten(ohneFormat ? keinFormat(pfad) : leereListe(pfad), Antwort::Ok);
        oeffnen(pfad);
        QCOMPARE(liste().anzahl(), 0);
        // With no rows, the status leaves out the duplicate count.
        QCOMPARE(status(), QStringLiteral("Zeile 0 von 0 (0) (Neue Zeilen = 0)"));
        // The empty file still becomes the open document.
        QCOMPARE(dokument().buch(), pfad);
    }

    // What is no file is named for what it is; a pipe is never opened, so nothing waits on it.
    void fehlendeDateiLaesstListeStehen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("meldung");
        const QString fehlt = QStringLiteral("Datei nicht gefunden.");
        QTest::newRow("fehlt") << QStringLiteral("gibtsnicht.txt") << fehlt;
        // The folder is created in the test, so this row meets a directory instead of a file.
        QTest::newRow("Ordner") << QStringLiteral("ordner")
                                << QStringLiteral("Ein Ordner, keine Datei.");
        // The folder holds .txt files from earlier tests, yet "*.txt" is reported as not found.
        // The name is taken literally, not expanded.
        QTest::newRow("Jokerzeichen") << QStringLiteral("*.txt") << fehlt;
        QTest::newRow("FIFO") << QStringLiteral("fifo")
                              << QStringLiteral("Eine Pipe (FIFO), keine Datei.");
        // An absolute name: QDir::filePath returns it unchanged, so /dev/null is opened as given.
        QTest::newRow("Gerät") << QStringLiteral("/dev/null")
                               << QStringLiteral("Ein Gerät, keine Datei.");
    }
    void fehlendeDateiLaesstListeStehen() {
        QFETCH(QString, name);
        QFETCH(QString, meldung);
        QDir(m_ordner.path()).mkpath(QStringLiteral("ordner"));
        // The FIFO is made only for its own row. Mode 0600 gives the owner read and write.
        if (name == QStringLiteral("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(m_ordner.filePath(name)).constData(), 0600), 0);
        const QString vorher = datei(QStringLiteral("vorher.txt"), listeMit(5));
        // A list is opened first, so the test can check that the failed open leaves it in place.
        oeffnen(vorher);
        oeffnen(QDir(m_ordner.path()).filePath(name));
        QCOMPARE(status(), meldung);
        // Exactly one sound is played: the abort sound.
        QCOMPARE(m_t->klang.gespielt, QStringList{QStringLiteral(":/sounds/abgebrochen.wav")});
        QCOMPARE(liste().anzahl(), 5);
        QCOMPARE(dokument().buch(), vorher);
        QCOMPARE(m_t->zugang().adresszeile()->text(), vorher);
        QCOMPARE(m_t->fenster->windowTitle(), QStringLiteral("Kartuma - vorher.txt"));
    }

    void unlesbareDateiLaesstListeStehen() {
        // Permission bits do not stop root from reading, so the refused read can't be produced for
        // root.
        if (geteuid() == 0)
            QSKIP("root liest jede Datei");
        const QString vorher = datei(QStringLiteral("vorher.txt"), listeMit(5));
        oeffnen(vorher);
        const QString gesperrt = datei(QStringLiteral("gesperrt.txt"), listeMit(2));
        // Only the owner-write bit is left, so opening the file for reading fails.
        QFile::setPermissions(gesperrt, QFileDevice::WriteOwner);
        oeffnen(gesperrt);
        QCOMPARE(status(), QStringLiteral("Die Datei kann nicht gelesen werden."));
        QCOMPARE(liste().anzahl(), 5);
        QCOMPARE(dokument().buch(), vorher);
        // Error entries take the form "<number> = <text>, Einlesen: <path> _".
        QCOMPARE(programm().fehlerliste.text(),
                 QStringLiteral("70 = Zugriff verweigert, Einlesen: ") + gesperrt +
                     QStringLiteral(" _"));
        // The error entry turns the status lamp yellow.
        QCOMPARE(m_t->zugang().statusleiste()->lampe(), QStringLiteral("ICONLEDGELB"));
    }

    // A regular file whose read fails for every user, root included.
    void lesefehlerLaesstListeStehen() {
        const QString vorher = datei(QStringLiteral("vorher.txt"), listeMit(5));
        oeffnen(vorher);
        // No permission bits are involved here, so this case also runs as root, unlike
        // unlesbareDateiLaesstListeStehen.
        const QString kaputt = QStringLiteral("/proc/self/mem");
        oeffnen(kaputt);
        QCOMPARE(status(), QStringLiteral("Die Datei kann nicht gelesen werden."));
        QCOMPARE(liste().anzahl(), 5);
        QCOMPARE(dokument().buch(), vorher);
        QCOMPARE(programm().fehlerliste.text(),
                 QStringLiteral("57 = Geräte-E/A-Fehler, Einlesen: /proc/self/mem _"));
        QCOMPARE(m_t->zugang().statusleiste()->lampe(), QStringLiteral("ICONLEDGELB"));
    }

    void zuGrosseDateiLaesstListeStehen() {
        const QString vorher = datei(QStringLiteral("vorher.txt"), listeMit(5));
        oeffnen(vorher);
        // Two real bytes of content are followed by the resize to 65 MiB (65 << 20 = 68157440
        // bytes).
        const QString gross = datei(QStringLiteral("gross.txt"), "a\tb\r\n");
        QFile datei(gross);
        QVERIFY(datei.resize(qint64(65) << 20)); // sparse: costs no disk
        oeffnen(gross);
        // The status reads as for an unreadable file, but the error list names the memory error,
        // not a refused access.
        QCOMPARE(status(), QStringLiteral("Die Datei kann nicht gelesen werden."));
        QCOMPARE(liste().anzahl(), 5);
        QCOMPARE(programm().fehlerliste.text(),
                 QStringLiteral("7 = Nicht genügend Speicher, Einlesen: ") + gross +
                     QStringLiteral(" _"));
    }

    // A file of very short rows: more than a list may hold is refused before the open list is
    // touched, whether the file is opened or inserted.
    void zuVieleZeilenLassenListeStehen_data() {
        QTest::addColumn<bool>("einfuegen");
        QTest::addColumn<qsizetype>("zeilen");
        // Opening: one row more than kHoechstzeilen, from this file alone.
        QTest::newRow("oeffnen") << false << kHoechstzeilen + 1;
        // Inserting: the file alone stays under the limit, but adding it to the 5 open rows gives
        // kHoechstzeilen + 3.
        QTest::newRow("einfuegen, mit der offenen Liste zu viele") << true << kHoechstzeilen - 2;
    }
    void zuVieleZeilenLassenListeStehen() {
        QFETCH(bool, einfuegen);
        QFETCH(qsizetype, zeilen);
        const QString vorher = datei(QStringLiteral("vorher.txt"), listeMit(5));
        oeffnen(vorher);
        QByteArray kurz = "Englisch\tDeutsch\r\n";
        // Each row is a hex number plus "\tb\r\n". Up to a few million rows means at most 6 hex
        // digits, so about 10 bytes, and 12 bytes per row covers the buffer.
        kurz.reserve(zeilen * 12);
        for (qsizetype i = 0; i < zeilen; ++i)
            kurz += QByteArray::number(i, 16) + "\tb\r\n";
        const QString viele = datei(QStringLiteral("viele.txt"), kurz);
        // Frees the buffer before the read, so the test does not hold two copies of the file.
        kurz = QByteArray();
        // On the PlusDatei page, oeffnen() inserts instead of opening.
        if (einfuegen)
            m_t->zugang().seiten().umschalten(Seite::PlusDatei);
        oeffnen(viele);
        QCOMPARE(status(), QStringLiteral("Mit dieser Datei hätte die Liste zu viele Zeilen (mehr "
                                          "als 2.000.000)."));
        QCOMPARE(liste().anzahl(), 5);
        QCOMPARE(dokument().buch(), vorher);
        QVERIFY(!liste().attribute().listeVeraendert);
        // An insert marks the open rows GRUEN (see einfuegenHaengtZeilenAn). An empty marker here
        // shows the refused insert never touched them.
        QCOMPARE(liste().zeile(0).zeilenmarke(), QString());
        QCOMPARE(m_t->zugang().adresszeile()->text(), vorher);
        QVERIFY(!m_t->zugang().listenansicht()->isHidden());
        QCOMPARE(programm().fehlerliste.text(),
                 QStringLiteral("7 = Nicht genügend Speicher, Einlesen: ") + viele +
                     QStringLiteral(" _"));
    }

    // Where the memory runs out while a file is read, the open list stays as it was.
    void speichermangelLaesstListeStehen() {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("AddressSanitizer ends the program when memory runs out instead of throwing");
#endif
        const QString vorher = datei(QStringLiteral("vorher.txt"), listeMit(5));
        oeffnen(vorher);
        QByteArray kurz = "Englisch\tDeutsch\r\n";
        // 1.5 million rows stay under the row limit, so only memory can stop this read.
        for (int i = 0; i < 1'500'000; ++i)
            kurz += QByteArray::number(i, 16) + "\tb\r\n";
        const QString gross = datei(QStringLiteral("gross.txt"), kurz);
        kurz = QByteArray();

        // Room for the file and its text, not for the rows (some 150 MB).
        rlimit grenze{};
        QVERIFY(::getrlimit(RLIMIT_AS, &grenze) == 0);
        // Only the soft limit is lowered. The hard limit is kept, which lets setrlimit restore the
        // old soft limit afterwards.
        rlimit knapp = grenze;
        knapp.rlim_cur = rlim_t(adressraumBytes() + (qint64(80) << 20));
        QVERIFY(::setrlimit(RLIMIT_AS, &knapp) == 0);
        // The limit is restored straight after the read and before any comparison, so a failing
        // check cannot leave the process short of memory.
        oeffnen(gross);
        ::setrlimit(RLIMIT_AS, &grenze);

        QCOMPARE(status(), QStringLiteral("Nicht genügend Speicher, um die Datei einzulesen."));
        QCOMPARE(liste().anzahl(), 5);
        QCOMPARE(dokument().buch(), vorher);
        QCOMPARE(programm().fehlerliste.text(),
                 QStringLiteral("7 = Nicht genügend Speicher, Einlesen: ") + gross +
                     QStringLiteral(" _"));
        // The memory is back: the same file opens now.
        oeffnen(gross);
        // The same 1.5 million rows that failed under the limit now load in full.
        QCOMPARE(liste().anzahl(), 1'500'000);
    }

    void abbruchDurchEingabe_data() {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<int>("zeilen");
        // zeilen 0 means the read stops and leaves an empty list. 40 means all rows of
        // listeMit(40) arrive.
        QTest::newRow("Nein bricht ab") << Antwort::Nein << 0;
        QTest::newRow("Ja liest weiter") << Antwort::Ja << 40;
        QTest::newRow("Abbrechen liest weiter") << Antwort::Abbrechen << 40;
    }
    void abbruchDurchEingabe() {
        QFETCH(Antwort, antwort);
        QFETCH(int, zeilen);
        const QString pfad = datei(QStringLiteral("abbruch.txt"), listeMit(40));
        // Makes the input watcher report an input while the file is read, which leads to the
        // unterbrechung question.
        m_t->eingabewaechter.druckBeiFrage(10);
        m_t->rueckfrage.erwarten(unterbrechung(), antwort);
        // Nein leaves no rows, so the empty-list message follows the interruption question, in
        // this order.
        if (zeilen == 0)
            m_t->rueckfrage.erwarten(leereListe(pfad), Antwort::Ok);
        oeffnen(pfad);
        QCOMPARE(liste().anzahl(), zeilen);
        if (zeilen == 0) {
            // After the stop, the list has no document and the address line is empty. The
            // interrupted file's name and the recent entry still point to the path.
            QVERIFY(dokument().buch().isEmpty());
            QVERIFY(m_t->zugang().adresszeile()->text().isEmpty());
            QVERIFY(status().startsWith(QStringLiteral("Zeile 0 von 0 (")));
            QCOMPARE(dokument().abgebrocheneDatei(), pfad + QStringLiteral("_Abgebrochen"));
            QCOMPARE(zuletzt().value(0), pfad);
        } else {
            QCOMPARE(dokument().buch(), pfad);
        }
        QCOMPARE(m_t->zugang().seitentitel()->text(), QStringLiteral("Lernen"));
        // The progress bar is hidden again, whichever answer was given.
        QVERIFY(!m_t->zugang().statusleiste()->fortschrittsbalken()->isVisible());
    }

    void einfuegenHaengtZeilenAn() {
        const QString a = datei(QStringLiteral("a.txt"), listeMit(3));
        oeffnen(a);
        // The title's first column differs from the open list's, but the list keeps "Englisch"
        // (checked below).
        QByteArray b = kInfo + "Franz\tDeutsch\r\n";
        b += "WORT 2\twort 2\t2\t9\r\n"; // already in the list, other letter case
        // Empty grade and running number: the inserted row gets grade 6.
        b += "neu\tNeu\t\t\r\n";
        // An empty answer: this row is marked FRAGEROT.
        b += "leer\t\r\n";
        const QString pfadB = datei(QStringLiteral("b.txt"), b);
        m_t->zugang().seiten().umschalten(Seite::PlusDatei);
        // An insert reports its filtered duplicates in a message, queued before the read.
        m_t->rueckfrage.erwarten({QStringLiteral("1 doppelte Zeilen (mit Noten) rausgefiltet."),
                                  QStringLiteral("Kartuma"), Symbol::Information, Knoepfe::Ok,
                                  Antwort::Ok},
                                 Antwort::Ok);
        oeffnen(pfadB);
        // 3 open rows plus "neu" and "leer" make 5. "WORT 2" is filtered.
        QCOMPARE(liste().anzahl(), 5);
        QCOMPARE(dokument().buch(), a);
        QCOMPARE(liste().titelSpalte1(), QStringLiteral("Englisch"));
        // Inserting marks both the list and its grades as changed.
        QVERIFY(liste().attribute().listeVeraendert);
        QVERIFY(liste().attribute().notenVeraendert);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(liste().zeile(i).zeilenmarke(), QStringLiteral("GRUEN"));
        // Inserted rows get the MENUPLUSDATEI marker and blue colour, while the open rows become
        // GRUEN.
        QCOMPARE(liste().zeile(3).zeilenmarke(), QStringLiteral("MENUPLUSDATEI"));
        QCOMPARE(liste().zeile(3).zeilenfarbe, Zeilenfarbe::Blau);
        QCOMPARE(zelle(3, Spalte::Note), QStringLiteral("6"));
        // The title line took running number 1 and the known line none.
        QCOMPARE(zelle(3, Spalte::Eingangsrang), QStringLiteral("000000000002"));
        QCOMPARE(liste().zeile(4).zeilenmarke(), QStringLiteral("FRAGEROT"));
        // The open list stands on its first row since the drill took it up.
        QCOMPARE(status(), QStringLiteral("Zeile 1 von 5 (3), 1 doppelte Zeilen rausgefiltert "
                                          "(Neue Zeilen = 2)"));
        QCOMPARE(m_t->zugang().editorseiten().einfuegeInfo(), QStringLiteral("\r\n+\r\n") + pfadB);
        // An insert adds the inserted path to the remember file, which a plain open never does.
        QCOMPARE(merkdateiZeilen(), QStringList{pfadB});
        QCOMPARE(m_t->fenster->windowTitle(), QStringLiteral("Kartuma - a.txt"));

        // The same file again: every line is known now.
        m_t->rueckfrage.erwarten({QStringLiteral("3 doppelte Zeilen (mit Noten) rausgefiltet."),
                                  QStringLiteral("Kartuma"), Symbol::Information, Knoepfe::Ok,
                                  Antwort::Ok},
                                 Antwort::Ok);
        oeffnen(pfadB);
        QCOMPARE(liste().anzahl(), 5);
        QCOMPARE(m_t->zugang().editorseiten().einfuegeInfo(), QStringLiteral("\r\n+\r\n") + pfadB);
        // A second insert appends the same path again: the remember file keeps duplicates.
        QCOMPARE(merkdateiZeilen(), (QStringList{pfadB, pfadB}));
    }

    // The info field shows an inserted file at once, and a second insert of the same file keeps
    // the order the list was given since.
    void zweitesEinfuegenBehaeltDieOrdnung() {
        const QString a = datei(QStringLiteral("a.txt"), listeMit(3));
        oeffnen(a);
        const QString b =
            datei(QStringLiteral("b.txt"), kInfo + "Franz\tDeutsch\r\nchat\tKatze\t3\t0001\r\n");
        m_t->zugang().seiten().umschalten(Seite::PlusDatei);
        oeffnen(b);
        const QPlainTextEdit* info = m_t->zugang().elemente().eingabe.info;
        // The info field joins the open path and the inserted path with "\n", while einfuegeInfo()
        // uses "\r\n".
        QCOMPARE(info->toPlainText(), a + QStringLiteral("\n+\n") + b);
        // The cursor stands at the end of the text, so the last inserted file is in view.
        QCOMPARE(info->textCursor().position(), info->toPlainText().size());

        // Sorting descending by the foreign word gives wort 3, wort 2, wort 1, chat.
        liste().sortieren({Spalte::Fremdsprache, Sortierreihenfolge::Absteigend});
        const auto reihe = [this] {
            QStringList woerter;
            for (qsizetype i = 0; i < liste().anzahl(); ++i)
                woerter << zelle(int(i), Spalte::Fremdsprache);
            return woerter;
        };
        const QStringList vorher = reihe();
        QCOMPARE(vorher.constFirst(), QStringLiteral("wort 3"));
        m_t->rueckfrage.erwarten({QStringLiteral("1 doppelte Zeilen (mit Noten) rausgefiltet."),
                                  QStringLiteral("Kartuma"), Symbol::Information, Knoepfe::Ok,
                                  Antwort::Ok},
                                 Antwort::Ok);
        // "chat" is in the list now, so 1 duplicate is filtered and the sorted order is kept.
        oeffnen(b);
        QCOMPARE(reihe(), vorher);
    }

    // The editor's title fields follow the list that is opened while they are shown.
    void titelfelderFolgenDerListe() {
        oeffnen(datei(QStringLiteral("a.txt"), listeMit(2)));
        // The Einfuegen page shows the title fields while the second list is opened.
        m_t->zugang().seiten().umschalten(Seite::Einfuegen);
        const Seitenelemente& e = m_t->zugang().elemente();
        QCOMPARE(e.eingabe.fragetitel->text(), QStringLiteral("Englisch"));
        // A two-field title: both fields replace the shown titles without leaving the page.
        oeffnen(datei(QStringLiteral("b.txt"), listeMit(2, "Franz\tSpanisch")));
        QCOMPARE(e.eingabe.fragetitel->text(), QStringLiteral("Franz"));
        QCOMPARE(e.eingabe.antworttitel->text(), QStringLiteral("Spanisch"));
    }

    // A title of megabytes is kept whole in the list; only the header shows a cut of it.
    void langerTitelWirdImKopfGekuerzt() {
        // Each column title is 200000 characters long.
        const QByteArray titel(200000, 'x');
        oeffnen(datei(QStringLiteral("a.txt"), listeMit(2, titel + "\t" + titel)));
        QCOMPARE(liste().titelSpalte1().size(), titel.size());
        QAbstractItemModel* modell = m_t->zugang().listenansicht()->model();
        for (int spalte : {0, 1}) {
            const QString kopf = modell->headerData(spalte, Qt::Horizontal).toString();
            // The header is cut below 600 characters. On failure the message shows the actual
            // length.
            QVERIFY2(kopf.size() < 600, qPrintable(QString::number(kopf.size())));
            QVERIFY(kopf.startsWith(QStringLiteral("xxxxxxxxxx")));
        }
    }

    // The learn page draws the opened list's average at once; its start marker stands where the
    // file's grades put it.
    void notenschnittZeigtDasEingelesene() {
        const Notenskala& skala = m_t->zugang().elemente().notenskala;
        oeffnen(datei(QStringLiteral("a.txt"), listeMit(4)));
        // listeMit(4) has grades 1 to 4, so the average is 2.5, written with a decimal comma.
        QCOMPARE(
            skala.schnitt->toolTip(),
            QStringLiteral("2,5 Notendurchschnitt. 0=Ziel/Ausgesondert, 1=Sehr gut, 6=Anfang"));
        QVERIFY(!skala.schnitt->isHidden());
        // The height is divided by 7 as an integer first. For example, a height of 140 gives 20,
        // and 2.5 * 20 = 50.
        QCOMPARE(skala.startmarke->y(), qRound(2.5 * (skala.feld->height() / 7)));
        const QString leer = datei(QStringLiteral("leer.txt"), kInfo + "Englisch\tDeutsch\r\n");
        m_t->rueckfrage.erwarten(leereListe(leer), Antwort::Ok);
        oeffnen(leer);
        // An empty list shows an average of 0,0.
        QCOMPARE(
            skala.schnitt->toolTip(),
            QStringLiteral("0,0 Notendurchschnitt. 0=Ziel/Ausgesondert, 1=Sehr gut, 6=Anfang"));
    }

    void abgebrochenesEinfuegenBehaeltListe() {
        const QString a = datei(QStringLiteral("a.txt"), listeMit(3));
        oeffnen(a);
        m_t->zugang().seiten().umschalten(Seite::PlusDatei);
        // The input watcher triggers the interruption question during the insert.
        m_t->eingabewaechter.druckBeiFrage(4);
        m_t->rueckfrage.erwarten(unterbrechung(), Antwort::Nein);
        // Even after Nein, the duplicate message for the insert is still asked, after the
        // interruption question.
        m_t->rueckfrage.erwarten({QStringLiteral("1 doppelte Zeilen (mit Noten) rausgefiltet."),
                                  QStringLiteral("Kartuma"), Symbol::Information, Knoepfe::Ok,
                                  Antwort::Ok},
                                 Antwort::Ok);
        oeffnen(datei(QStringLiteral("b.txt"), listeMit(20, "Franz\tDeutsch")));
        // The stopped insert leaves the open list, its path and the address line as they were.
        QCOMPARE(liste().anzahl(), 3);
        QCOMPARE(dokument().buch(), a);
        QCOMPARE(m_t->zugang().adresszeile()->text(), a);
    }

    void jederWegFuegtAufDerPlusDateiSeiteEin_data() {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<bool>("plusDatei");
        // Each of the three ways is tested once while on PlusDatei and once after leaving it,
        // making 6 rows.
        for (const char* weg : {"Öffnen-Dialog", "Rollliste", "Adresszeile"}) {
            QTest::addRow("%s auf +Datei", weg) << QString::fromUtf8(weg) << true;
            QTest::addRow("%s nach +Datei", weg) << QString::fromUtf8(weg) << false;
        }
    }
    void jederWegFuegtAufDerPlusDateiSeiteEin() {
        QFETCH(QString, weg);
        QFETCH(bool, plusDatei);
        const QString a = datei(QStringLiteral("a.txt"), listeMit(3));
        oeffnen(a);
        const QString b =
            datei(QStringLiteral("b.txt"), kInfo + "Franz\tDeutsch\r\nchat\tKatze\t3\t0001\r\n"
                                                   "chien\tHund\t2\t0002\r\n");
        m_t->zugang().seiten().umschalten(Seite::PlusDatei);
        // Leaving the page ends the insert mode.
        if (!plusDatei)
            m_t->zugang().seiten().umschalten(Seite::Liste);
        if (weg == QStringLiteral("Öffnen-Dialog")) {
            // Sets the dialog's answer in advance, so the open dialog returns b without user
            // input.
            m_t->dateiwahl.antwortSetzen(b);
            m_t->zugang().oeffner().oeffnendialog(QString());
        } else if (weg == QStringLiteral("Rollliste")) {
            // Sends the drop list's open signal, as picking an entry from it would.
            Q_EMIT m_t->zugang().adressliste()->dateiOeffnen(b);
        } else {
            QLineEdit* feld = m_t->zugang().adresszeile()->eingabefeld();
            feld->setText(b);
            // Return in the address line asks before reading. Ok lets the read go ahead.
            m_t->rueckfrage.erwarten({b + QStringLiteral("\r\n\r\nListe neu einlesen?"),
                                      QStringLiteral("Öffnen..."), Symbol::Frage,
                                      Knoepfe::OkAbbrechen, Antwort::Abbrechen},
                                     Antwort::Ok);
            QTest::keyClick(feld, Qt::Key_Return);
        }
        // On PlusDatei, 3 + 2 = 5 rows and the document stays a.txt. Otherwise b.txt replaces the
        // list with its 2 rows.
        QCOMPARE(liste().anzahl(), plusDatei ? 5 : 2);
        QCOMPARE(dokument().buch(), plusDatei ? a : b);
        QCOMPARE(liste().attribute().listeVeraendert, plusDatei);
        QCOMPARE(m_t->zugang().editorseiten().einfuegeInfo(),
                 plusDatei ? QStringLiteral("\r\n+\r\n") + b : QString());
    }

    void normalesOeffnenSchreibtNichtInMerkdatei() {
        oeffnen(datei(QStringLiteral("a.txt"), listeMit(2)));
        oeffnen(datei(QStringLiteral("b.txt"), listeMit(2)));
        QVERIFY(merkdateiZeilen().isEmpty());
        // Both plain opens appear in the recent list.
        QCOMPARE(zuletzt().size(), 2);
    }

    void neuEinlesenAusAdresszeile_data() {
        QTest::addColumn<QString>("vorsatz");
        QTest::addColumn<QString>("nachsatz");
        QTest::newRow("Pfad") << QString() << QString();
        // Each form must lead to the same path: plain, quoted, or a file URL.
        QTest::newRow("Anführungszeichen") << QStringLiteral("\"") << QStringLiteral("\"");
        QTest::newRow("Datei-URL") << QStringLiteral("file://") << QString();
    }
    void neuEinlesenAusAdresszeile() {
        QFETCH(QString, vorsatz);
        QFETCH(QString, nachsatz);
        const QString pfad = datei(QStringLiteral("neu einlesen.txt"), listeMit(4));
        QString adresse = vorsatz + pfad + nachsatz;
        // A file URL carries its spaces as %20, so "neu einlesen.txt" is written as
        // "neu%20einlesen.txt".
        if (vorsatz.startsWith(QStringLiteral("file")))
            adresse.replace(u' ', QStringLiteral("%20"));
        QLineEdit* feld = m_t->zugang().adresszeile()->eingabefeld();
        feld->setText(adresse);
        // The light judges the raw text. Quotes or a URL prefix turn it FRAGEROT, yet Return still
        // reads the cleaned path.
        QCOMPARE(m_t->zugang().adresszeile()->licht(), vorsatz.isEmpty()
                                                           ? QStringLiteral("ICONLEDNEU")
                                                           : QStringLiteral("ICONLEDFRAGEROT"));
        m_t->rueckfrage.erwarten({pfad + QStringLiteral("\r\n\r\nListe neu einlesen?"),
                                  QStringLiteral("Öffnen..."), Symbol::Frage, Knoepfe::OkAbbrechen,
                                  Antwort::Abbrechen},
                                 Antwort::Ok);
        QTest::keyClick(feld, Qt::Key_Return);
        QCOMPARE(liste().anzahl(), 4);
        QCOMPARE(dokument().buch(), pfad);
    }

    void neuEinlesenAbbrechenUndUnbekannt() {
        const QString pfad = datei(QStringLiteral("a.txt"), listeMit(4));
        oeffnen(pfad);
        QLineEdit* feld = m_t->zugang().adresszeile()->eingabefeld();
        const QString andere = datei(QStringLiteral("b.txt"), listeMit(1));
        feld->setText(andere);
        m_t->rueckfrage.erwarten({andere + QStringLiteral("\r\n\r\nListe neu einlesen?"),
                                  QStringLiteral("Öffnen..."), Symbol::Frage, Knoepfe::OkAbbrechen,
                                  Antwort::Abbrechen},
                                 Antwort::Abbrechen);
        // Abbrechen leaves the 4 open rows unread over.
        QTest::keyClick(feld, Qt::Key_Return);
        QCOMPARE(liste().anzahl(), 4);

        // A path to a missing file turns the light FRAGEROT as soon as it is typed.
        feld->setText(m_ordner.filePath(QStringLiteral("fehlt.txt")));
        QCOMPARE(m_t->zugang().adresszeile()->licht(), QStringLiteral("ICONLEDFRAGEROT"));
        m_t->rueckfrage.erwarten({QStringLiteral("Abbruch\r\n\r\nDer gewünschte Datei-Name ist "
                                                 "so nicht vorhanden.\r\nDas veränderte "
                                                 "Eingabefeld wird wieder zurückgesetzt."),
                                  QStringLiteral("Datei laden..."), Symbol::Information,
                                  Knoepfe::Ok, Antwort::Ok},
                                 Antwort::Ok);
        QTest::keyClick(feld, Qt::Key_Return);
        // After the message, the field is reset to the open list's path and the light goes back to
        // ICONLEDDATEI.
        QCOMPARE(feld->text(), pfad);
        QCOMPARE(m_t->zugang().adresszeile()->licht(), QStringLiteral("ICONLEDDATEI"));
        // An empty field shows ICONLEDFRAGE.
        feld->clear();
        QCOMPARE(m_t->zugang().adresszeile()->licht(), QStringLiteral("ICONLEDFRAGE"));
    }

    void oeffnendialogMitDateitypen() {
        const QString pfad = datei(QStringLiteral("Vokabeln Lektion 1.txt"),
                                   listeMit(2, "Englisch\tDeutsch Lektion 001"));
        oeffnen(pfad);
        const QString zweite = datei(QStringLiteral("zweite.txt"), listeMit(7));
        m_t->dateiwahl.antwortSetzen(zweite);
        // Ctrl+O opens the dialog with a single file request.
        QTest::keyClick(m_t->fenster.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(m_t->dateiwahl.wuensche().size(), 1);
        const Dateiwunsch& wunsch = m_t->dateiwahl.wuensche().constFirst();
        QCOMPARE(wunsch.titel, QStringLiteral("Öffnen"));
        // The dialog starts in the open list's folder, given with a trailing slash.
        QCOMPARE(wunsch.startordner, m_ordner.path() + u'/');
        QCOMPARE(wunsch.vorgewaehlt, 1);
        // The first three filters and the last are fixed. The three between come from the title
        // columns and the file name, each cut short.
        const QList<Dateifilter> erwartet = {
            {QStringLiteral("Textdatei (*.txt)"), QStringLiteral("*.txt")},
            {QStringLiteral("Vokabel-Datei (*Vokabel*.txt)"), QStringLiteral("*Vokabel*.txt")},
            {QStringLiteral("Sicherungskopie (*.txt)"), QStringLiteral("*Sicherungskopie*.txt")},
            {QStringLiteral("Englisc (*Englisc*.*)"), QStringLiteral("*Englisc*.*")},
            {QStringLiteral("Deutsch (*Deutsch*.*)"), QStringLiteral("*Deutsch*.*")},
            {QStringLiteral("Vokabeln L (*Vokabeln L*.*)"), QStringLiteral("*Vokabeln L*.*")},
            {QStringLiteral("Alle Dateien (*.*)"), QStringLiteral("*.*")},
        };
        QCOMPARE(wunsch.filter, erwartet);
        QCOMPARE(dokument().buch(), zweite);
        QCOMPARE(liste().anzahl(), 7);

        // Cancelled: nothing happens.
        m_t->zugang().oeffner().oeffnendialog(QString());
        QCOMPARE(dokument().buch(), zweite);
    }

    // With no list open, the dialog offers 6 filters, one fewer than with a list.
    void oeffnendialogOhneListeStartetInDokumenten() {
        m_t->zugang().oeffner().oeffnendialog(QString());
        QCOMPARE(m_t->dateiwahl.wuensche().size(), 1);
        QVERIFY(m_t->dateiwahl.wuensche().constFirst().startordner.endsWith(u'/'));
        QCOMPARE(m_t->dateiwahl.wuensche().constFirst().filter.size(), 6);
    }

    void klickAufLichtUndLampe() {
        // The widgets are found by their object names, so renaming them breaks this test.
        auto* licht = m_t->fenster->findChild<QLabel*>(QStringLiteral("Picture6"));
        QVERIFY(licht);
        QTest::mouseClick(licht, Qt::LeftButton);
        QCOMPARE(m_t->dateiwahl.wuensche().size(), 1);
        auto* lampe = m_t->fenster->findChild<QLabel*>(QStringLiteral("StatusBar1_4"));
        QVERIFY(lampe);
        QSignalSpy geklickt(m_t->zugang().statusleiste(), &Statusleiste::lampeGeklickt);
        QTest::mouseClick(lampe, Qt::LeftButton);
        QTest::mouseClick(lampe, Qt::RightButton);
        // Only the left click raises lampeGeklickt, so two clicks give one signal.
        QCOMPARE(geklickt.size(), 1);
    }

    void riesigeZeileWirdGekuerztAngezeigt() {
        // A 5 MiB answer-side word in the first column.
        const QByteArray riesig(5 * 1024 * 1024, 'x');
        const QString pfad =
            datei(QStringLiteral("riesig.txt"), kInfo + "A\tB\r\n" + riesig + "\tkurz\t3\t1\r\n");
        oeffnen(pfad);
        QCOMPARE(liste().anzahl(), 1);
        // The list keeps the cell whole, while the view shows fewer than 1000 characters of it.
        QCOMPARE(zelle(0, Spalte::Fremdsprache).size(), riesig.size());
        const QString angezeigt =
            m_t->zugang().listenansicht()->model()->index(0, 0).data().toString();
        QVERIFY(angezeigt.size() < 1000);
    }

    void escapeHaeltDenKlangAn() {
        QTest::keyClick(m_t->fenster.get(), Qt::Key_Escape);
        // Escape stops the sound exactly once.
        QCOMPARE(m_t->klang.angehalten, 1);
    }

    void schaltertoeneAusBleibtStill() {
        // With Schaltertöne set to "0", the failed open that plays the abort sound elsewhere stays
        // silent.
        programm().einstellungen.einstellungSchreiben(
            QStringLiteral("Optionen"), QStringLiteral("Schaltertöne"), QStringLiteral("0"));
        oeffnen(m_ordner.filePath(QStringLiteral("fehlt.txt")));
        QVERIFY(m_t->klang.gespielt.isEmpty());
    }

    void fehlerlampeLeuchtetBeimEintrag() {
        // The lamp is off while the error list is empty and turns yellow with the first entry.
        QCOMPARE(m_t->zugang().statusleiste()->lampe(), QStringLiteral("ICONLEDAUS"));
        programm().fehlerliste.eintragen(QStringLiteral("53 = Datei nicht gefunden, Test"));
        QCOMPARE(m_t->zugang().statusleiste()->lampe(), QStringLiteral("ICONLEDGELB"));
    }
};

// The class has Q_OBJECT and lives in this .cpp file, so the moc output must be included here.
KARTUMA_TEST_MAIN(TestListeEinlesen)
#include "tst_listeeinlesen.moc"

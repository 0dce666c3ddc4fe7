/*
 * Tests the save paths of the list program. These are Ctrl+S and speichern() with their
 * confirmations, "Speichern unter..." through the file dialog, the quiet listeSpeichern(QString(),
 * false) run before another list is opened, backups and the `_Abgebrochen` minute copy. The cases
 * also cover files changed by another program, hard links and kept text encodings. Each case
 * starts with a new Testfenster in an emptied temporary folder, writes kListe or its own content
 * there, opens it and edits it with noteAendern. It queues the expected questions and file dialog
 * answers, triggers the action, and compares file bytes, the document path, list flags, and the
 * dialog requests and shell calls recorded by the test window.
 */
#include "adressleiste/adresszeile.h"
#include "gemeinsam/textkodierung.h"
#include "listen/listenoeffner.h"
#include "listen/speicherbefehle.h"
#include "oberflaeche/statusleiste.h"
#include "sicherung/sicherungskopie.h"
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// kListe has a first line, a title row whose row counter reads 0000, and two rows with grades 5
// and 6 and marks 0001 and 0002.
const QByteArray kListe = "[+++ Kartuma, Liste gespeichert:  Mo 03.02.2025 17:45 +++]\r\n"
                          "Englisch\tDeutsch\t0 Sek. (00:00:00)\t0000 = Zeilenstand\r\n"
                          "house\tHaus\t5\t0001\r\n"
                          "to go\tgehen\t6\t0002\r\n";

// An unreadable or missing file yields an empty array.
QByteArray lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// The file without its first line, whose time changes with every save.
QByteArray ohneInfozeile(const QByteArray& text) {
    // If there is no CRLF, indexOf gives -1 and mid(1) drops only the first byte.
    return text.mid(text.indexOf("\r\n") + 2);
}

Frage okAbbrechen(const QString& text) {
    return {text, QStringLiteral("Kartuma"), Symbol::Frage, Knoepfe::OkAbbrechen,
            Antwort::Abbrechen};
}

// Notices have only an Ok button; errors pass Symbol::Warnung instead of the default Information.
Frage erwarteterHinweis(const QString& text, Symbol symbol = Symbol::Information) {
    return {text, QStringLiteral("Kartuma"), symbol, Knoepfe::Ok, Antwort::Ok};
}

} // namespace

class TestSpeichern : public Testfall {
    Q_OBJECT

private:
    // The folder lives as long as the test object, so init empties and recreates it instead of
    // making a new one.
    QTemporaryDir m_ordner;
    std::unique_ptr<Testfenster> m_t;

    // The file is written with kListe by default, and the full path is returned for opening or
    // comparing.
    QString datei(const QString& name, const QByteArray& inhalt = kListe) {
        const QString pfad = m_ordner.filePath(name);
        dateiSchreiben(pfad, inhalt);
        return pfad;
    }
    Programm& programm() { return m_t->programm; }
    Vokabelliste& liste() { return m_t->programm.liste; }
    Listendokument& dokument() { return m_t->programm.dokument; }
    Speicherbefehle& speicher() { return m_t->zugang().speicher(); }
    void oeffnen(const QString& pfad) { m_t->zugang().oeffner().listeEinlesen(pfad); }
    // What an edit does to the list: every row entered again, "house" with a lower grade; the
    // grades count as changed, with `zeilenAuch` the texts too.
    void noteAendern(bool zeilenAuch) {
        // Every row gets its grade set; only "house" gets a new value (5 becomes 4), the others
        // get their own grade again.
        for (qsizetype i = 0; i < liste().anzahl(); ++i) {
            const Listenzeile& zeile = liste().zeile(i);
            liste().zelleSetzen(i, Spalte::Note,
                                zeile.fremdsprache() == QStringLiteral("house")
                                    ? QStringLiteral("4")
                                    : zeile.note());
            if (zeilenAuch)
                liste().zelleSetzen(i, Spalte::Fremdsprache, zeile.fremdsprache());
        }
    }
    // "Speichern..." with another path in the address line: the question whether to take it.
    void adresszeileUebernehmen(const QString& bisher, const QString& neu) {
        // The answer is Ja, so the new path from the address line is taken as the file name.
        m_t->rueckfrage.erwarten(
            {QStringLiteral("Bisheriger Datei-Namen:\r\n") + bisher +
                 QStringLiteral("\r\n\r\nVeränderte Adresszeile:\r\n") + neu +
                 QStringLiteral("\r\n\r\nDie Veränderung für den Datei-Namen übernehmen?"),
             QStringLiteral("Kartuma"), Symbol::Frage, Knoepfe::JaNeinAbbrechen,
             Antwort::Abbrechen},
            Antwort::Ja);
    }
    // The notice that another program changed `pfad` and its content stays under `tilde`.
    void externVeraendertGemeldet(const QString& pfad, const QString& tilde) {
        m_t->rueckfrage.erwarten(
            erwarteterHinweis(QStringLiteral("Hinweis: Die Datei wurde (extern) verändert.\r\n") +
                              pfad +
                              QStringLiteral("\r\n\r\nDer Inhalt bleibt unberührt unter dem "
                                             "Dateinamen:\r\n") +
                              tilde + QStringLiteral("\r\n")),
            Antwort::Ok);
    }
    // The ordinary save confirmation, answered Ok.
    void speichernBestaetigen(const QString& pfad) {
        m_t->rueckfrage.erwarten(okAbbrechen(pfad + QStringLiteral("\r\n\r\nSpeichern?\r\n")),
                                 Antwort::Ok);
    }

private Q_SLOTS:
    void init() {
        neuesHeim();
        // Every case starts in an empty folder: backups and renamed files of the last one would
        // change the names chosen now.
        QDir(m_ordner.path()).removeRecursively();
        // removeRecursively also removes the folder itself, so it is made again.
        QDir().mkpath(m_ordner.path());
        m_t = std::make_unique<Testfenster>();
    }
    void cleanup() {
        m_t->rueckfrage.pruefenAllesGefragt();
        m_t.reset();
    }

    // The file had no current row; the drill took up the first one when it was opened.
    void speichernSchreibtDieListeUndBehaeltDieAlte() {
        const QString pfad = datei(QStringLiteral("liste.txt"));
        oeffnen(pfad);
        noteAendern(true);
        speichernBestaetigen(pfad);
        // The key goes to the window, so the save runs through its shortcut.
        QTest::keyClick(m_t->fenster.get(), Qt::Key_S, Qt::ControlModifier);
        // After the save the row counter reads 0001, house has grade 4, and an empty line ends the
        // file.
        QCOMPARE(ohneInfozeile(lesen(pfad)),
                 QByteArray("Englisch\tDeutsch\t0 Sek. (00:00:00)\t0001 = Zeilenstand\r\n"
                            "house\tHaus\t4\t0001\r\n"
                            "to go\tgehen\t6\t0002\r\n\r\n"));
        // The new first line keeps the old stamp and goes on after a comma.
        QVERIFY(lesen(pfad).startsWith("[+++ Kartuma, Liste gespeichert:  Mo 03.02.2025 17:45, "));
        // A full save clears both change flags and marks every row "HAKEN".
        QVERIFY(!liste().attribute().listeVeraendert);
        QVERIFY(!liste().attribute().notenVeraendert);
        QCOMPARE(liste().zeile(0).zeilenmarke(), QStringLiteral("HAKEN"));
        QCOMPARE(liste().zeile(1).zeilenmarke(), QStringLiteral("HAKEN"));
        // The file was written just now, so the old version goes to the minutes copy.
        const QString kopie = sicherungspfad(pfad, Sicherungsslot::Minuten);
        QCOMPARE(lesen(kopie), kListe);
        QCOMPARE(m_t->fenster->windowTitle(), QStringLiteral("Kartuma - liste.txt"));
        // Exactly one sound is played, the save sound.
        QCOMPARE(m_t->klang.gespielt, QStringList{QStringLiteral(":/sounds/speichern.wav")});
    }

    // A folder where the backup belongs: the save goes on, and the failure is the backup's.
    void misslungeneSicherungskopieHatIhrenEintrag() {
        const QString pfad = datei(QStringLiteral("liste.txt"));
        const QString kopie = sicherungspfad(pfad, Sicherungsslot::Minuten);
        // A folder at the backup's path keeps the backup from being written as a file.
        QVERIFY(QDir().mkpath(kopie + QStringLiteral("/voll")));
        oeffnen(pfad);
        noteAendern(true);
        speichernBestaetigen(pfad);
        QTest::keyClick(m_t->fenster.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(lesen(pfad).contains("house\tHaus\t4\t0001\r\n"));
        const QString fehler = programm().fehlerliste.text();
        // The error list ends with the backup's entry and never names the list save.
        QVERIFY2(fehler.endsWith(QStringLiteral(", Sicherungskopie _")), qPrintable(fehler));
        QVERIFY2(!fehler.contains(QStringLiteral("Liste speichern")), qPrintable(fehler));
    }

    void leiseSpeicherungBeimOeffnenEinerAnderen() {
        const QString a = datei(QStringLiteral("a.txt"));
        const QString b = datei(QStringLiteral("b.txt"));
        // Only a grade changes, so opening b.txt saves a.txt without a question and without a
        // minute backup.
        oeffnen(a);
        noteAendern(false);
        oeffnen(b);
        QVERIFY(lesen(a).contains("house\tHaus\t4\t0001\r\n"));
        QVERIFY(!QFile::exists(sicherungspfad(a, Sicherungsslot::Minuten)));
        QCOMPARE(dokument().buch(), b);
    }

    void leiseSpeicherungAendertNichts() {
        const QString pfad = datei(QStringLiteral("a.txt"));
        oeffnen(pfad);
        noteAendern(true);
        // The quiet call returns true yet leaves both flags set and the marks empty, even though
        // texts changed here.
        QVERIFY(speicher().listeSpeichern(QString(), false));
        QVERIFY(liste().attribute().listeVeraendert);
        QVERIFY(liste().attribute().notenVeraendert);
        QVERIFY(liste().zeile(0).zeilenmarke().isEmpty());
    }

    void veraenderteListeWirdVorDemOeffnenVollGespeichert() {
        const QString a = datei(QStringLiteral("a.txt"));
        oeffnen(a);
        noteAendern(true);
        // With texts changed, opening b.txt saves a.txt fully, again without a question, and a
        // minute backup appears.
        oeffnen(datei(QStringLiteral("b.txt")));
        QVERIFY(lesen(a).contains("house\tHaus\t4\t0001\r\n"));
        QVERIFY(QFile::exists(sicherungspfad(a, Sicherungsslot::Minuten)));
    }

    void neueListeOhneDateiFragtNachDemNamen() {
        oeffnen(datei(QStringLiteral("a.txt")));
        m_t->rueckfrage.erwarten(okAbbrechen(QStringLiteral("Neue Liste erstellen?\r\n\r\n(Eine "
                                                            "leere Liste für neue "
                                                            "Vokabel-Einträge)\r\n\r\n")),
                                 Antwort::Ok);
        // The new list has no file, default titles and "Neu" in the window title; the option for
        // the copy already names a `Neu_` file.
        speicher().neu();
        QVERIFY(dokument().buch().isEmpty());
        QCOMPARE(liste().titelSpalte2(), QStringLiteral("Deutsch Lektion 001"));
        QCOMPARE(m_t->fenster->windowTitle(), QStringLiteral("Kartuma - Neu"));
        QVERIFY(programm()
                    .einstellungen
                    .einstellungLesen(QStringLiteral("Optionen"),
                                      QStringLiteral("AbgebrocheneDatei"), QString())
                    .contains(QStringLiteral("Neu_")));
        // A row typed into the new list.
        Listenzeile zeile;
        zeile.zelleSetzen(Spalte::Fremdsprache, QStringLiteral("cat"));
        zeile.zelleSetzen(Spalte::Uebersetzung, QStringLiteral("Katze"));
        liste().zeilenEinfuegen(0, {zeile});
        // Cancelled in the save dialog: the rows are given up by the user's choice only.
        oeffnen(datei(QStringLiteral("b.txt")));
        // The file dialog is asked for exactly once, as "Speichern unter..." with a name built
        // from the languages and the lesson; no answer is set, so the dialog returns nothing.
        QCOMPARE(m_t->dateiwahl.wuensche().size(), 1);
        const Dateiwunsch& wunsch = m_t->dateiwahl.wuensche().constFirst();
        QCOMPARE(wunsch.titel, QStringLiteral("Speichern unter..."));
        QCOMPARE(wunsch.dateiname, QStringLiteral("Kartuma_Englisch-Deutsch Lektion 001.txt"));
    }

    void speichernUnterAufEineAndereListe() {
        const QString a = datei(QStringLiteral("a.txt"));
        const QByteArray andereListe = "Franz\tDeutsch\r\nchat\tKatze\t3\t0001\r\n";
        const QString b = datei(QStringLiteral("b.txt"), andereListe);
        oeffnen(a);
        m_t->dateiwahl.antwortSetzen(b);
        // The existing b.txt first raises the overwrite question, answered Ok.
        m_t->rueckfrage.erwarten(
            okAbbrechen(b + QStringLiteral("\r\n\r\nEine Datei mit diesem Namen ist schon "
                                           "vorhanden.\r\nTipp: Abbrechen und unter einem neuen "
                                           "Namen speichern.\r\n\r\nÜberschreiben?\r\n")),
            Antwort::Ok);
        // b.txt was not written by the program, so its content is kept as `~b.txt` in the same
        // folder.
        const QString tilde = m_ordner.filePath(QStringLiteral("~b.txt"));
        m_t->rueckfrage.erwarten(
            erwarteterHinweis(QStringLiteral("Hinweis: Die Datei wurde (extern) verändert.\r\n") +
                              b +
                              QStringLiteral("\r\n\r\nDer Inhalt bleibt unberührt unter dem "
                                             "Dateinamen:\r\n") +
                              tilde + QStringLiteral("\r\n")),
            Antwort::Ok);
        speicher().speichernUnter();
        QCOMPARE(lesen(tilde), andereListe);
        // b.txt now holds the rows of a.txt with their unchanged grade 5.
        QVERIFY(lesen(b).contains("house\tHaus\t5\t0001"));
        QCOMPARE(dokument().buch(), b);
        // The remembered lists put b.txt first and the `~` copy second.
        QCOMPARE(programm().gemerkte.eintraege(Merkliste::Liste).constFirst().pfad, b);
        QCOMPARE(programm().gemerkte.eintraege(Merkliste::Liste).value(1).pfad, tilde);
        // The dialog was offered the current name in its folder, with a trailing slash.
        const Dateiwunsch& wunsch = m_t->dateiwahl.wuensche().constFirst();
        QCOMPARE(wunsch.dateiname, QStringLiteral("a.txt"));
        QCOMPARE(wunsch.startordner, m_ordner.path() + u'/');
        // The two language filters come from the list's title row, with "Englisch" appearing as
        // "Englisc".
        const QList<Dateifilter> typen = {
            {QStringLiteral("Textdatei (*.txt)"), QStringLiteral("*.txt")},
            {QStringLiteral("Vokabel-Datei (*Vokabel*.txt)"), QStringLiteral("*Vokabel*.txt")},
            {QStringLiteral("Sicherungskopie (*.txt)"), QStringLiteral("*Sicherungskopie*.txt")},
            {QStringLiteral("Englisc (*Englisc*.*)"), QStringLiteral("*Englisc*.*")},
            {QStringLiteral("Deutsch (*Deutsch*.*)"), QStringLiteral("*Deutsch*.*")},
            {QStringLiteral("Alle Dateien (*.*)"), QStringLiteral("*.*")},
        };
        QCOMPARE(wunsch.filter, typen);
    }

    // Another program saves its own version meanwhile: "Speichern..." and the quiet save of
    // changed grades (before another list, at the exit) both keep it under "~".
    void vonAussenVeraenderteDateiBleibtErhalten_data() {
        QTest::addColumn<bool>("voll");
        QTest::newRow("Speichern...") << true;
        QTest::newRow("leise") << false;
    }
    void vonAussenVeraenderteDateiBleibtErhalten() {
        QFETCH(bool, voll);
        const QString pfad = datei(QStringLiteral("a.txt"));
        // "Speichern..." reports through its questions; the quiet save returns whether it wrote.
        const auto speichern = [&] {
            if (!voll)
                return speicher().listeSpeichern(QString(), false);
            speicher().speichern();
            return true;
        };
        oeffnen(pfad);
        noteAendern(voll);
        // The file is rewritten after it was opened, with an extra row, so it differs from what
        // the program read.
        const QByteArray fremd = kListe + "new\tneu\t6\t0003\r\n";
        dateiSchreiben(pfad, fremd);
        const QString tilde = m_ordner.filePath(QStringLiteral("~a.txt"));
        // Only the full save asks "Speichern?"; both kinds then report the outside change.
        if (voll)
            speichernBestaetigen(pfad);
        externVeraendertGemeldet(pfad, tilde);
        QVERIFY(speichern());
        // The outside version moves to `~a.txt` byte for byte, and a.txt takes the list's rows.
        QCOMPARE(lesen(tilde), fremd);
        QVERIFY(lesen(pfad).contains("house\tHaus\t4\t0001"));
        // The program's own save is no outside change: the next save asks nothing more.
        noteAendern(voll);
        if (voll)
            speichernBestaetigen(pfad);
        // No outside-change notice is queued for this second save.
        QVERIFY(speichern());
    }

    void nachDemEinfuegenBleibtDieListeIhreDatei() {
        const QString a = datei(QStringLiteral("a.txt"));
        oeffnen(a);
        // On Seite::PlusDatei, opening b.txt adds its row to the list from a.txt, so the list has
        // 3 rows and remains a.txt's.
        m_t->zugang().seiten().umschalten(Seite::PlusDatei);
        oeffnen(datei(QStringLiteral("b.txt"), "Franz\tDeutsch\r\nchat\tKatze\t3\t0001\r\n"));
        QCOMPARE(liste().anzahl(), 3);
        speichernBestaetigen(a);
        speicher().speichern();
        QVERIFY(lesen(a).contains("chat\tKatze\t3\t0001\r\n"));
        // After the save, the option names the copy beside a.txt.
        QCOMPARE(programm().einstellungen.einstellungLesen(
                     QStringLiteral("Optionen"), QStringLiteral("AbgebrocheneDatei"), QString()),
                 a + QStringLiteral("_Abgebrochen"));
    }

    void fremdeDateiWirdUmbenanntKurzeUeberschrieben_data() {
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<bool>("umbenannt");
        // Six or more lines without a list heading get the unrecognised-format rename; five lines
        // are treated as an outside change with a `~` copy.
        QTest::newRow("zehn Zeilen ohne Kennung") << 10 << true;
        QTest::newRow("sechs Zeilen ohne Kennung") << 6 << true;
        QTest::newRow("fuenf Zeilen") << 5 << false;
    }
    void fremdeDateiWirdUmbenanntKurzeUeberschrieben() {
        QFETCH(int, zeilen);
        QFETCH(bool, umbenannt);
        QByteArray fremd;
        for (int i = 0; i < zeilen; ++i)
            fremd += "Brief an Anna, Zeile " + QByteArray::number(i) + "\r\n";
        oeffnen(datei(QStringLiteral("liste.txt")));
        const QString ziel = datei(QStringLiteral("brief.txt"), fremd);
        m_t->dateiwahl.antwortSetzen(ziel);
        m_t->rueckfrage.erwarten(
            okAbbrechen(ziel + QStringLiteral("\r\n\r\nEine Datei mit diesem Namen ist schon "
                                              "vorhanden.\r\nTipp: Abbrechen und unter einem "
                                              "neuen Namen speichern.\r\n\r\nÜberschreiben?\r\n")),
            Antwort::Ok);
        // 03.02.2025 was a Monday; the test clock stands at 17:45.
        const QString neu = m_ordner.filePath(QStringLiteral("brief Mo 17.45.00.txt"));
        // With a rename, the old text moves to `neu` and `ziel` takes the list; otherwise it goes
        // to `~brief.txt`.
        if (umbenannt)
            m_t->rueckfrage.erwarten(
                erwarteterHinweis(
                    QStringLiteral("Text-Format für Liste nicht erkannt. Die Datei bleibt "
                                   "unberührt. \r\n") +
                    ziel + QStringLiteral("\r\n\r\nNeuer Datei-Name:\r\n") + neu +
                    QStringLiteral("\r\n")),
                Antwort::Ok);
        else
            m_t->rueckfrage.erwarten(
                erwarteterHinweis(
                    QStringLiteral("Hinweis: Die Datei wurde (extern) verändert.\r\n") + ziel +
                    QStringLiteral("\r\n\r\nDer Inhalt bleibt unberührt unter dem "
                                   "Dateinamen:\r\n") +
                    m_ordner.filePath(QStringLiteral("~brief.txt")) + QStringLiteral("\r\n")),
                Antwort::Ok);
        speicher().speichernUnter();
        QVERIFY(lesen(ziel).contains("house\tHaus"));
        QCOMPARE(QFile::exists(neu), umbenannt);
        if (umbenannt)
            QCOMPARE(lesen(neu), fremd);
    }

    void fehlgeschlagenesSpeichernMeldetEsUndBehaeltDenNamen() {
        const QString a = datei(QStringLiteral("a.txt"));
        oeffnen(a);
        // A file stands where the folder would have to be: no user can write there.
        const QString ziel = a + QStringLiteral("/neu.txt");
        m_t->dateiwahl.antwortSetzen(ziel);
        // The confirmation comes before the failure; the failure notice is a warning with an Ok
        // button.
        m_t->rueckfrage.erwarten(okAbbrechen(QStringLiteral("Speichern?\r\n") + ziel), Antwort::Ok);
        m_t->rueckfrage.erwarten(
            erwarteterHinweis(ziel + QStringLiteral("\r\n\r\nFehler. Datei nicht gefunden."),
                              Symbol::Warnung),
            Antwort::Ok);
        speicher().speichernUnter();
        // The document keeps its old file, the error list names "Liste speichern", and a.txt is
        // untouched.
        QCOMPARE(dokument().buch(), a);
        QVERIFY(programm().fehlerliste.gemeldet());
        QVERIFY(programm().fehlerliste.text().contains(QStringLiteral("Liste speichern")));
        QCOMPARE(lesen(a), kListe);
    }

    void unterbrochenesSpeichernLaesstDieDateiStehen() {
        const QString pfad = datei(QStringLiteral("a.txt"));
        oeffnen(pfad);
        noteAendern(true);
        // The input watcher is primed through druckBeiFrage(1), so the save reports an
        // interrupting input; the interruption question is answered Abbrechen.
        m_t->eingabewaechter.druckBeiFrage(1);
        m_t->rueckfrage.erwarten(
            okAbbrechen(QStringLiteral("Speichervorgang durch Eingabe unterbrochen.\r\n\r\nOK = "
                                       "Speichern der Vokabel-Liste fortsetzen?\r\n")),
            Antwort::Abbrechen);
        // The save returns false; only the rows are compared, and no backup is made while the list
        // stays changed.
        QVERIFY(!speicher().listeSpeichern(pfad, true));
        QVERIFY(ohneInfozeile(lesen(pfad)) == ohneInfozeile(kListe));
        QVERIFY(!QFile::exists(sicherungspfad(pfad, Sicherungsslot::Minuten)));
        QVERIFY(liste().attribute().listeVeraendert);
    }

    void neuMitVerworfenemSpeichernWarnt() {
        const QString pfad = datei(QStringLiteral("a.txt"));
        oeffnen(pfad);
        noteAendern(true);
        // Ctrl+N first asks to save, answered Abbrechen, then asks about the new list with a
        // warning that changes are lost, also Abbrechen.
        m_t->rueckfrage.erwarten(okAbbrechen(pfad + QStringLiteral("\r\n\r\nSpeichern?\r\n")),
                                 Antwort::Abbrechen);
        m_t->rueckfrage.erwarten(okAbbrechen(QStringLiteral("Neue Liste erstellen?\r\n\r\n(Eine "
                                                            "leere Liste für neue "
                                                            "Vokabel-Einträge)\r\n(Veränderungen "
                                                            "gehen verloren)\r\n")),
                                 Antwort::Abbrechen);
        QTest::keyClick(m_t->fenster.get(), Qt::Key_N, Qt::ControlModifier);
        // Both cancels leave the two rows in place.
        QCOMPARE(liste().anzahl(), 2);
    }

    void geaenderteAdresszeileWirdGefragt() {
        const QString a = datei(QStringLiteral("a.txt"));
        oeffnen(a);
        const QString neu = m_ordner.filePath(QStringLiteral("neu.txt"));
        // Setting another path in the address line makes speichern() first ask whether to take it.
        m_t->zugang().adresszeile()->textSetzen(neu);
        adresszeileUebernehmen(a, neu);
        speichernBestaetigen(neu);
        m_t->dateiwahl.antwortSetzen(neu);
        // Each question is answered Ok in turn: taking the path, "Speichern?" for it, then the
        // dialog answer and "Speichern?" again for the same path.
        m_t->rueckfrage.erwarten(okAbbrechen(QStringLiteral("Speichern?\r\n") + neu), Antwort::Ok);
        speicher().speichern();
        QCOMPARE(dokument().buch(), neu);
        QVERIFY(lesen(neu).contains("to go\tgehen"));
    }

    // Typing the name of another list and then cancelling the dialog leaves the list its own
    // file: the next save must not write into the other one.
    void abgebrochenesSpeichernUnterBehaeltDieDatei() {
        const QString a = datei(QStringLiteral("a.txt"));
        const QString b = datei(QStringLiteral("b.txt"));
        oeffnen(a);
        noteAendern(true);
        // The address line names the existing b.txt, which after Ja gives the "already exists"
        // notice.
        m_t->zugang().adresszeile()->textSetzen(b);
        adresszeileUebernehmen(a, b);
        m_t->rueckfrage.erwarten(
            okAbbrechen(QStringLiteral("Die Datei ist schon vorhanden!\r\nEinen anderen Namen "
                                       "eingeben.")),
            Antwort::Ok);
        // An empty dialog answer cancels; the document must still be a.txt, and b.txt must still
        // hold kListe.
        m_t->dateiwahl.antwortSetzen(QString());
        speicher().speichern();
        QCOMPARE(dokument().buch(), a);
        QCOMPARE(lesen(b), kListe);
    }

    // A list keeps the form of its file: UTF-8 without a byte-order mark stays without one,
    // UTF-16 stays UTF-16.
    void dateiBehaeltIhreKodierung_data() {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("UTF-8 ohne BOM") << QStringLiteral("utf8_ohne_bom.txt");
        QTest::newRow("UTF-8 mit BOM") << QStringLiteral("utf8_mit_bom.txt");
        QTest::newRow("UTF-16LE mit BOM") << QStringLiteral("utf16le_bom.txt");
        QTest::newRow("Windows-1252") << QStringLiteral("windows1252_crlf.txt");
    }
    void dateiBehaeltIhreKodierung() {
        QFETCH(QString, fixture);
        // The fixture is copied into the temporary folder, so saving never touches the original.
        const QByteArray vorher = lesen(testdatei(fixture));
        const QString pfad = datei(fixture, vorher);
        oeffnen(pfad);
        noteAendern(false);
        QVERIFY(speicher().listeSpeichern(QString(), false));
        const QByteArray nachher = lesen(pfad);
        // The encoding is compared as textDekodieren detects it before and after the save, and
        // then by whether a UTF-8 byte-order mark leads the file.
        QCOMPARE(int(textDekodieren(nachher).kodierung), int(textDekodieren(vorher).kodierung));
        QCOMPARE(nachher.left(3) == "\xEF\xBB\xBF", vorher.left(3) == "\xEF\xBB\xBF");
    }

    // A list kept under two names (hard links, say one in a shared folder) stays one file
    // through a save: the other name sees the saved rows, and the backup holds the old version
    // as a copy of its own, whichever kind of save it was.
    void verknuepfteListeBleibtEineDatei_data() {
        QTest::addColumn<bool>("voll");
        QTest::newRow("Speichern...") << true;
        QTest::newRow("leise Speicherung der Noten") << false;
    }
    void verknuepfteListeBleibtEineDatei() {
        QFETCH(bool, voll);
        const QString pfad = datei(QStringLiteral("a.txt"));
        QVERIFY(QDir(m_ordner.path()).mkdir(QStringLiteral("geteilt")));
        const QString zweiter = m_ordner.filePath(QStringLiteral("geteilt/a.txt"));
        // link returns 0 once the second name refers to the same file.
        QVERIFY(::link(QFile::encodeName(pfad).constData(),
                       QFile::encodeName(zweiter).constData()) == 0);
        oeffnen(pfad);
        noteAendern(voll);
        if (voll) {
            speichernBestaetigen(pfad);
            QTest::keyClick(m_t->fenster.get(), Qt::Key_S, Qt::ControlModifier);
        } else {
            QVERIFY(speicher().listeSpeichern(QString(), false));
        }
        QVERIFY(lesen(zweiter).contains("house\tHaus\t4\t0001\r\n"));
        struct stat liste {};
        struct stat anderer {};
        // The same inode and a link count of 2 show that the save wrote into the existing file; a
        // file written anew and renamed over it would have its own inode and count 1.
        QVERIFY(::stat(QFile::encodeName(pfad).constData(), &liste) == 0);
        QVERIFY(::stat(QFile::encodeName(zweiter).constData(), &anderer) == 0);
        QCOMPARE(liste.st_ino, anderer.st_ino);
        QCOMPARE(liste.st_nlink, nlink_t(2));
        const QString kopie = sicherungspfad(pfad, Sicherungsslot::Minuten);
        // The minute backup holds the version from before the save, as a file of its own.
        QCOMPARE(lesen(kopie), kListe);
        QVERIFY(!programm().fehlerliste.gemeldet());
        // The saved list is recognised as its own file: the next save asks nothing more.
        noteAendern(false);
        QVERIFY(speicher().listeSpeichern(QString(), false));
        QVERIFY(lesen(zweiter).contains("house\tHaus\t4\t0001\r\n"));
    }

    void unicodeListeUeberstehtSpeichernUndOeffnen() {
        // The content starts with a UTF-8 byte-order mark, which must still lead the file after a
        // full save and a new open.
        const QByteArray griechisch = "\xEF\xBB\xBFGriechisch\tDeutsch\r\n"
                                      "\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82\tWort\t6\t0001\r\n"
                                      "\xE6\x97\xA5\xE6\x9C\xAC\tJapan\t6\t0002\r\n";
        const QString pfad = datei(QStringLiteral("griechisch.txt"), griechisch);
        oeffnen(pfad);
        noteAendern(true);
        QVERIFY(speicher().listeSpeichern(pfad, true));
        oeffnen(pfad);
        QCOMPARE(liste().anzahl(), 2);
        QCOMPARE(liste().zeile(0).fremdsprache(), QStringLiteral("λόγος"));
        QCOMPARE(liste().zeile(1).fremdsprache(), QStringLiteral("日本"));
        QVERIFY(lesen(pfad).startsWith("\xEF\xBB\xBF"));
    }

    void sicherungsmenueZeigtDieKopien() {
        const QString pfad = datei(QStringLiteral("a.txt"));
        oeffnen(pfad);
        noteAendern(true);
        QVERIFY(speicher().listeSpeichern(pfad, true));
        auto* datei = m_t->fenster->findChild<QMenu*>(QStringLiteral("mnuDatei"));
        // popup() emits aboutToShow before the menu is hidden again; the entries below are read
        // after that.
        datei->popup(QPoint(0, 0));
        datei->hide();
        auto* minuten = m_t->fenster->findChild<QAction*>(QStringLiteral("mnuSicherungskopie_0"));
        auto* stunde = m_t->fenster->findChild<QAction*>(QStringLiteral("mnuSicherungskopie_1"));
        // Only the minute slot has a copy, so slot 0 is enabled with the list's name and slot 1 is
        // disabled with its bare label.
        QVERIFY(minuten->isEnabled());
        QVERIFY(minuten->text().startsWith(QStringLiteral("1. a.txt   ")));
        QVERIFY(!stunde->isEnabled());
        QCOMPARE(stunde->text(), QStringLiteral("Sicherungskopie2_von "));
        // The backup opens as the document and shows the old grade 5.
        minuten->trigger();
        QCOMPARE(dokument().buch(), sicherungspfad(pfad, Sicherungsslot::Minuten));
        QCOMPARE(liste().zeile(0).note(), QStringLiteral("5"));
    }

    void externOeffnen_data() {
        QTest::addColumn<bool>("veraendert");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("geoeffnet");
        QTest::addColumn<QByteArray>("zeile");
        // For example, Ja saves grade 4 before opening, while Nein opens the file with grade 5;
        // Abbrechen opens nothing.
        QTest::newRow("unveraendert")
            << false << int(Antwort::Ok) << true << QByteArray("house\tHaus\t5\t0001");
        QTest::newRow("Ja speichert vorher")
            << true << int(Antwort::Ja) << true << QByteArray("house\tHaus\t4\t0001");
        QTest::newRow("Nein oeffnet ohne Speichern")
            << true << int(Antwort::Nein) << true << QByteArray("house\tHaus\t5\t0001");
        QTest::newRow("Abbrechen")
            << true << int(Antwort::Abbrechen) << false << QByteArray("house\tHaus\t5\t0001");
    }
    void externOeffnen() {
        QFETCH(bool, veraendert);
        QFETCH(int, antwort);
        QFETCH(bool, geoeffnet);
        QFETCH(QByteArray, zeile);
        const QString pfad = datei(QStringLiteral("a.txt"));
        oeffnen(pfad);
        if (veraendert) {
            noteAendern(true);
            m_t->rueckfrage.erwarten(
                {QStringLiteral("Die Liste wurde verändert.\r\n\r\nJa = Veränderungen in der "
                                "Liste vorher speichern\r\n\r\nNein = die Datei ohne "
                                "Veränderungen öffnen\r\n"),
                 QStringLiteral("Kartuma - Datei im Textprogramm öffnen"), Symbol::Frage,
                 Knoepfe::JaNeinAbbrechen, Antwort::Abbrechen},
                Antwort(antwort));
            if (Antwort(antwort) == Antwort::Ja)
                speichernBestaetigen(pfad);
        }
        // The shell stub records the opened paths in schale.geoeffnet instead of starting a
        // program.
        m_t->fenster->findChild<QAction*>(QStringLiteral("mnuExternOeffnen"))->trigger();
        QCOMPARE(m_t->schale.geoeffnet, geoeffnet ? QStringList{pfad} : QStringList{});
        QVERIFY(lesen(pfad).contains(zeile));
    }

    void ordnerDerListeZeigen() {
        const QString pfad = datei(QStringLiteral("a b.txt"));
        oeffnen(pfad);
        // The path is handed over whole, including its space.
        m_t->fenster->findChild<QAction*>(QStringLiteral("mnuSicherungskopie_5"))->trigger();
        QCOMPARE(m_t->schale.gezeigt, QStringList{pfad});
    }

    void minutenkopieUndAufraeumen() {
        const QString pfad = datei(QStringLiteral("a.txt"));
        oeffnen(pfad);
        const QString kopie = pfad + QStringLiteral("_Abgebrochen");
        // Nothing to keep while the list is unchanged.
        QVERIFY(!speicher().minutenkopieSchreiben());
        noteAendern(true);
        // A change lets the copy be written beside the list with the new grade, while the list
        // file keeps grade 5 and the list stays changed.
        QVERIFY(speicher().minutenkopieSchreiben());
        QVERIFY(lesen(kopie).contains("house\tHaus\t4\t0001"));
        QCOMPARE(m_t->zugang().statusleiste()->text(),
                 QStringLiteral("autom. Sicherungskopie 17:45  a.txt_Abgebrochen"));
        QVERIFY(lesen(pfad).contains("house\tHaus\t5\t0001"));
        QVERIFY(liste().attribute().listeVeraendert);

        // Ending with the changes unsaved keeps the copy but forgets the notice.
        speicher().abgebrocheneKopieAufraeumen();
        QVERIFY(QFile::exists(kopie));
        QVERIFY(programm()
                    .einstellungen
                    .einstellungLesen(QStringLiteral("Optionen"),
                                      QStringLiteral("AbgebrocheneDatei"), QStringLiteral("fehlt"))
                    .isEmpty());

        // After a save the copy is out of date and goes.
        QFile alteKopie(kopie);
        QVERIFY(alteKopie.open(QIODevice::ReadWrite));
        // The copy is set 60 seconds into the past, so it is clearly older than the save that
        // follows, whatever the file system's time resolution.
        QVERIFY(alteKopie.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                      QFileDevice::FileModificationTime));
        alteKopie.close();
        // Once the list is saved, the copy is older than the file and is removed by the cleanup.
        QVERIFY(speicher().listeSpeichern(pfad, true));
        speicher().abgebrocheneKopieAufraeumen();
        QVERIFY(!QFile::exists(kopie));
    }

    void ordnerImDateimanager() {
        const QString pfad = datei(QStringLiteral("a.txt"));
        m_t->fenster->findChild<QAction*>(QStringLiteral("mnuProgrammOrdner"))->trigger();
        // The program folder is shown through the program's own executable path, the list's folder
        // through the list path.
        QCOMPARE(m_t->schale.gezeigt, QStringList{QCoreApplication::applicationFilePath()});
        oeffnen(pfad);
        m_t->fenster->findChild<QAction*>(QStringLiteral("mnuDateiOrdner"))->trigger();
        QCOMPARE(m_t->schale.gezeigt.constLast(), pfad);
        QVERIFY(!programm().fehlerliste.gemeldet());
    }

    void neuEinlesenFragtNachDemSpeichern() {
        const QString pfad = datei(QStringLiteral("a.txt"));
        oeffnen(pfad);
        noteAendern(true);
        QLineEdit* feld = m_t->zugang().adresszeile()->eingabefeld();
        m_t->rueckfrage.erwarten({pfad + QStringLiteral("\r\n\r\nListe neu einlesen?"),
                                  QStringLiteral("Öffnen..."), Symbol::Frage, Knoepfe::OkAbbrechen,
                                  Antwort::Abbrechen},
                                 Antwort::Ok);
        m_t->rueckfrage.erwarten({pfad + QStringLiteral("\r\n\r\nVeränderte Liste vorher "
                                                        "speichern?"),
                                  QStringLiteral("Kartuma"), Symbol::Frage,
                                  Knoepfe::JaNeinAbbrechen, Antwort::Abbrechen},
                                 Antwort::Nein);
        // Return in the address line with the unchanged path asks to read the list again (Ok),
        // then whether to save first (Nein).
        QTest::keyClick(feld, Qt::Key_Return);
        // "Nein" drops the row changes; the changed grade is still saved quietly.
        QVERIFY(lesen(pfad).contains("house\tHaus\t4\t0001"));
        QVERIFY(!QFile::exists(sicherungspfad(pfad, Sicherungsslot::Minuten)));
        // No minute backup is made, and the grade read back is still 4.
        QCOMPARE(liste().zeile(0).note(), QStringLiteral("4"));
    }
};

KARTUMA_TEST_MAIN(TestSpeichern)
#include "tst_speichern.moc"

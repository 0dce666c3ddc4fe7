/*
 * Drives the text page end to end in a test window. A list file is written to a temporary folder
 * and read in, the page is shown and the QTextBrowser's document is edited. Saving then runs the
 * line check, the file dialog, the overwrite question, the write with its backup, and the
 * read-back as the list. The test window answers for the user: each question is queued with
 * rueckfrage.erwarten before the step that asks it, in the order asked, and the dialog's path
 * comes from dateiwahl.antwortSetzen. init gives each test a fresh home and window, and cleanup
 * checks that every queued question was asked.
 */
#include "adressleiste/adressliste.h"
#include "fenster/lebenslauf.h"
#include "klaenge/klangnamen.h"
#include "listen/listenoeffner.h"
#include "listen/speicherbefehle.h"
#include "listen/textpruefung.h"
#include "listen/textseite.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/statusleiste.h"
#include "seiten/seitensteuerung.h"
#include "sicherung/sicherungskopie.h"
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace {

// An info line, a title row, two list lines and a closing empty line, all ending in CRLF; for this
// text the check reports 4 lines, 2 of them list lines.
const QByteArray kListe = "[+++ Kartuma, Liste gespeichert:  Mo 03.02.2025 17:45 +++]\r\n"
                          "Englisch\tDeutsch\t0 Sek. (00:00:00)\t0000 = Zeilenstand\r\n"
                          "house\tHaus\t5\t0001\r\n"
                          "tree\tBaum\t6\t0002\r\n"
                          "\r\n";

// An unreadable file gives an empty array, so comparisons fail instead of the test stopping.
QByteArray lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

Frage okAbbrechen(const QString& text) {
    return abbrechbareFrage(text);
}

// Builds the exact question the page must ask for a faulty line from textzeilePruefen and
// fehlerfrageText, with Ja, Nein and Abbrechen buttons.
Frage zeilenfrage(qsizetype nummer, const QString& zeile, bool zeilenende) {
    return abbrechbareFrage(fehlerfrageText(textzeilePruefen(nummer, zeile, zeilenende)),
                            Knoepfe::JaNeinAbbrechen);
}

// Asked both when quitting and when leaving the page with a changed text.
const Frage kVerlassen{QStringLiteral("Der Inhalt in der Textseite wurde verändert.\r\n\r\nJa = "
                                      "Speichern\r\n\r\nNein = Verlassen\r\n"),
                       QStringLiteral("Kartuma - Textseite"), Symbol::Frage,
                       Knoepfe::JaNeinAbbrechen, Antwort::Abbrechen};

} // namespace

class TestTextseite : public Testfall {
    Q_OBJECT

private:
    // Holds each test's list files; it is shared by all tests of the object.
    QTemporaryDir m_ordner;
    // Rebuilt in init and destroyed in cleanup, so no window state crosses from one test to the
    // next.
    std::unique_ptr<Testfenster> m_t;

    Programm& programm() { return m_t->programm; }
    Vokabelliste& liste() { return m_t->programm.liste; }
    Listendokument& dokument() { return m_t->programm.dokument; }
    Textseite& textseite() { return m_t->zugang().textseite(); }
    QTextBrowser* textbox() { return m_t->zugang().elemente().textbereich.textbox; }
    // Writes the file under a fixed name and reads it in through the list opener, as opening a
    // list would; returns the path for later comparisons.
    QString listeOeffnen(const QByteArray& inhalt = kListe) {
        const QString pfad = m_ordner.filePath(QStringLiteral("liste.txt"));
        dateiSchreiben(pfad, inhalt);
        m_t->zugang().oeffner().listeEinlesen(pfad);
        return pfad;
    }
    void textseiteZeigen() { m_t->zugang().seiten().umschalten(Seite::Text); }
    // Replaces `alt` in the box by `neu`, as typing would.
    void ersetzen(const QString& alt, const QString& neu) {
        // Takes the first occurrence only; if none is found, QVERIFY returns from this helper, not
        // from the test.
        QTextCursor cursor = textbox()->document()->find(alt);
        QVERIFY(!cursor.isNull());
        cursor.insertText(neu);
    }
    // Queues the hint that ends a check which found no fault; it comes before the file dialog.
    void endeErwarten(qsizetype zeilen, qsizetype listenzeilen) {
        m_t->rueckfrage.erwarten(hinweis(pruefungsendeText(zeilen, listenzeilen)), Antwort::Ok);
    }
    // The path heads the overwrite question, so it must match the dialog answer exactly.
    void ueberschreibenErwarten(const QString& pfad, Antwort antwort = Antwort::Ok) {
        m_t->rueckfrage.erwarten(
            okAbbrechen(pfad + QStringLiteral("\r\n\r\nEine Datei mit diesem Namen ist schon "
                                              "vorhanden.\r\n\r\nÜberschreiben?\r\n")),
            antwort);
    }

private Q_SLOTS:
    void init() {
        // The home is reset before the window is built, so the window starts from it.
        neuesHeim();
        m_t = std::make_unique<Testfenster>();
        // Zero pause, so cleanup's reset does not wait.
        m_t->fenster->lebenslauf().abschiedspauseSetzen(0);
    }
    void cleanup() {
        // Fails the test if a queued question was never asked.
        m_t->rueckfrage.pruefenAllesGefragt();
        m_t.reset();
    }

    // The whole road: edit, check, save over the file with its backup, and the file read back.
    void speichertUeberDieDateiUndLiestSieEin() {
        const QString pfad = listeOeffnen();
        textseiteZeigen();
        // The box shows the file with CRLF turned into LF; fromLatin1 suffices because kListe is
        // ASCII.
        QCOMPARE(textbox()->toPlainText(), QString::fromLatin1(kListe).replace("\r\n", "\n"));
        ersetzen(QStringLiteral("Baum"), QStringLiteral("Bäumchen"));
        QVERIFY(textseite().textGeaendert());
        // Queued in asking order: end of check, then the dialog's path, then the overwrite
        // question.
        endeErwarten(4, 2);
        m_t->dateiwahl.antwortSetzen(pfad);
        ueberschreibenErwarten(pfad);
        // A real click on the page's save button, not a direct call.
        QTest::mouseClick(m_t->zugang().elemente().textbereich.speichern, Qt::LeftButton);

        const Dateiwunsch& wunsch = m_t->dateiwahl.wuensche().constFirst();
        QCOMPARE(wunsch.titel, QStringLiteral("Speichern unter..."));
        // The dialog starts in the list's own folder, with a trailing slash.
        QCOMPARE(wunsch.startordner, m_ordner.path() + u'/');
        QCOMPARE(wunsch.dateiname, QStringLiteral("liste.txt"));
        QCOMPARE(wunsch.filter.constLast(),
                 (Dateifilter{QStringLiteral("Alle Dateien (*)"), QStringLiteral("*")}));
        // In the expected bytes ä is the single byte \xe4, so the text is written one byte per
        // character.
        QByteArray erwartet = kListe;
        erwartet.replace("Baum", "B\xe4umchen");
        QCOMPARE(lesen(pfad), erwartet);
        // The backup holds the old content, so it is taken before the file is overwritten.
        QCOMPARE(lesen(sicherungspfad(pfad, Sicherungsslot::Minuten)), kListe);
        QCOMPARE(dokument().buch(), pfad);
        // The saved file is read back as the list: row 1 now has the edited word.
        QCOMPARE(liste().zeile(1).uebersetzung(), QStringLiteral("Bäumchen"));
        QVERIFY(!textseite().textGeaendert());
        // The sound named by klangName(8) must have been played.
        QVERIFY(m_t->klang.gespielt.contains(klangRessource(klangName(8))));
        QVERIFY(m_t->zugang().statusleiste()->text().isEmpty());
    }

    // A faulty row is shown with its TABs as "@"; "Nein" saves without checking further.
    void fehlerhafteZeileWirdGezeigt_data() {
        // The enum goes into the table as an int and is cast back in the test.
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("gespeichert");
        QTest::newRow("Nein speichert ohne Prüfung") << int(Antwort::Nein) << true;
        QTest::newRow("Abbrechen hält an") << int(Antwort::Abbrechen) << false;
    }
    void fehlerhafteZeileWirdGezeigt() {
        QFETCH(int, antwort);
        QFETCH(bool, gespeichert);
        const QString pfad = listeOeffnen();
        textseiteZeigen();
        ersetzen(QStringLiteral("Haus\t5"), QStringLiteral("Haus 5"));
        // Only this question is queued: after Nein the check stops, so no end hint follows.
        m_t->rueckfrage.erwarten(zeilenfrage(3, QStringLiteral("house\tHaus 5\t0001"), true),
                                 Antwort(antwort));
        // Only Nein goes on to the dialog and the overwrite question; Abbrechen stops before both.
        if (gespeichert) {
            m_t->dateiwahl.antwortSetzen(pfad);
            ueberschreibenErwarten(pfad);
        }
        textseite().speichern();
        // The faulty line is selected, so that the user sees it.
        QCOMPARE(textbox()->textCursor().selectedText(), QStringLiteral("house\tHaus 5\t0001"));
        QCOMPARE(lesen(pfad).contains("Haus 5"), gespeichert);
        QCOMPARE(textseite().textGeaendert(), !gespeichert);
    }

    // The last line has no line end in the box; it is checked all the same.
    void letzteZeileWirdGeprueft() {
        listeOeffnen(kListe.chopped(2));
        textseiteZeigen();
        QTextCursor ende(textbox()->document());
        ende.movePosition(QTextCursor::End);
        ende.insertText(QStringLiteral("\nsun\tSonne"));
        m_t->rueckfrage.erwarten(zeilenfrage(5, QStringLiteral("sun\tSonne"), false),
                                 Antwort::Abbrechen);
        textseite().speichern();
        // After Abbrechen the file dialog is never opened.
        QVERIFY(m_t->dateiwahl.wuensche().isEmpty());
    }

    // A French list's no-break spaces reach the file unchanged.
    void geschuetzteLeerzeichenBleiben() {
        const QString pfad = listeOeffnen();
        textseiteZeigen();
        ersetzen(QStringLiteral("tree"), QStringLiteral("arbre\u00a0!"));
        endeErwarten(4, 2);
        m_t->dateiwahl.antwortSetzen(pfad);
        ueberschreibenErwarten(pfad);
        textseite().speichern();
        // The no-break space is the single byte \xa0 in the file.
        QVERIFY(lesen(pfad).contains("arbre\xa0!\tBaum"));
        QCOMPARE(liste().zeile(1).fremdsprache(), QStringLiteral("arbre\u00a0!"));
    }

    // Grades learned before are in the file before the text is shown, and the list in memory
    // is never saved over the text just written.
    void ungespeicherteNotenGehenNichtVerloren() {
        const QString pfad = listeOeffnen();
        // Row 0's grade changes in memory only, which marks the grades as changed.
        liste().zelleSetzen(0, Spalte::Note, QStringLiteral("4"));
        QVERIFY(liste().attribute().notenVeraendert);
        textseiteZeigen();
        // Showing the text page has already written the grade to the file, and the box shows it
        // too.
        QVERIFY(lesen(pfad).contains("house\tHaus\t4\t"));
        QVERIFY(textbox()->toPlainText().contains(QStringLiteral("house\tHaus\t4\t")));
        ersetzen(QStringLiteral("tree"), QStringLiteral("oak"));
        endeErwarten(4, 2);
        m_t->dateiwahl.antwortSetzen(pfad);
        ueberschreibenErwarten(pfad);
        textseite().speichern();
        QVERIFY(lesen(pfad).contains("oak\tBaum"));
        QCOMPARE(liste().zeile(1).fremdsprache(), QStringLiteral("oak"));
        // Saving the text re-reads the list; the grade survives because it was in the file first.
        QCOMPARE(liste().zeile(0).note(), QStringLiteral("4"));
    }

    // The user chose to give up changed rows: the saved text becomes the list.
    void geaenderteZeilenUeberschreibenDenTextNicht() {
        const QString pfad = listeOeffnen();
        // A changed cell marks the list as changed, so showing the text page asks the queued
        // question.
        liste().zelleSetzen(0, Spalte::Uebersetzung, QStringLiteral("Hütte"));
        m_t->rueckfrage.erwarten(
            abbrechbareFrage(QStringLiteral("Die Liste wurde verändert.\r\n\r\nJa = Veränderungen "
                                            "in der Liste vorher speichern\r\n\r\nNein = ohne die "
                                            "Veränderungen neu einlesen\r\n"),
                             Knoepfe::JaNeinAbbrechen,
                             QStringLiteral("Kartuma - Datei als Textseite einlesen...")),
            Antwort::Nein);
        textseiteZeigen();
        ersetzen(QStringLiteral("tree"), QStringLiteral("oak"));
        endeErwarten(4, 2);
        m_t->dateiwahl.antwortSetzen(pfad);
        ueberschreibenErwarten(pfad);
        textseite().speichern();
        const QByteArray datei = lesen(pfad);
        QVERIFY(datei.contains("oak\tBaum"));
        // After Nein the changed cell is dropped and never reaches the file.
        QVERIFY(!datei.contains("H\xfctte"));
        QCOMPARE(liste().zeile(0).uebersetzung(), QStringLiteral("Haus"));
        QVERIFY(!liste().attribute().listeVeraendert);
    }

    // A write that fails is reported as such, whatever stands at the path: the text stays.
    void misslungenesSchreibenBehaeltDenText() {
        listeOeffnen();
        textseiteZeigen();
        ersetzen(QStringLiteral("tree"), QStringLiteral("oak"));
        const QString ordner = m_ordner.filePath(QStringLiteral("ein Ordner"));
        // A folder at the target path makes the write fail.
        QVERIFY(QDir().mkdir(ordner));
        endeErwarten(4, 2);
        m_t->dateiwahl.antwortSetzen(ordner);
        ueberschreibenErwarten(ordner);
        // The failure comes as a warning after the overwrite question.
        m_t->rueckfrage.erwarten(hinweis(ordner + QStringLiteral("\r\n\r\nFehler. Datei nicht "
                                                                 "gefunden."),
                                         QStringLiteral("Kartuma"), Symbol::Warnung),
                                 Antwort::Ok);
        textseite().speichern();
        QVERIFY(textseite().textGeaendert());
        QVERIFY(textbox()->toPlainText().contains(QStringLiteral("oak")));
        // The document keeps its old path, since nothing was written.
        QCOMPARE(dokument().buch(), m_ordner.filePath(QStringLiteral("liste.txt")));
        // The message prints the error list if the entry is missing.
        QVERIFY2(programm().fehlerliste.text().contains(QStringLiteral("Text speichern unter...")),
                 qPrintable(programm().fehlerliste.text()));
    }

    // A new text without a file: the proposed name carries the time; a new file is asked for
    // with "Speichern?" and opened as the list.
    void neueDateiMitVorgeschlagenemNamen() {
        // No list is open, so the text has no file yet.
        textseiteZeigen();
        textbox()->setFocus();
        textbox()->insertPlainText(
            QStringLiteral("Kartuma\nEnglisch\tDeutsch\t0\t0\nsun\tSonne\t6\t0001"));
        endeErwarten(3, 1);
        const QString pfad = m_ordner.filePath(QStringLiteral("neu.txt"));
        m_t->dateiwahl.antwortSetzen(pfad);
        // A path with no file behind it asks Speichern? instead of the overwrite question.
        m_t->rueckfrage.erwarten(okAbbrechen(QStringLiteral("Speichern?\r\n") + pfad), Antwort::Ok);
        textseite().speichern();
        // The proposed name is built from the test clock's time.
        QCOMPARE(m_t->dateiwahl.wuensche().constFirst().dateiname,
                 QStringLiteral("Kartuma_03.02.2025 17.45.00.txt"));
        // LF becomes CRLF and no closing line end is added.
        QCOMPARE(lesen(pfad),
                 QByteArray("Kartuma\r\nEnglisch\tDeutsch\t0\t0\r\nsun\tSonne\t6\t0001"));
        QCOMPARE(dokument().buch(), pfad);
        // Only the sun line counts as a list line.
        QCOMPARE(liste().anzahl(), 1);
    }

    void abbrechenImDialogAendertNichts() {
        const QString pfad = listeOeffnen();
        textseiteZeigen();
        ersetzen(QStringLiteral("tree"), QStringLiteral("oak"));
        // No dialog path is queued; the file must stay as kListe and the text stays marked
        // changed.
        endeErwarten(4, 2);
        textseite().speichern();
        QCOMPARE(lesen(pfad), kListe);
        QVERIFY(textseite().textGeaendert());
    }

    // While the text page shows, the file menu's save commands save its text.
    void menueSpeichernSpeichertDenText_data() {
        QTest::addColumn<QString>("eintrag");
        QTest::newRow("Speichern...") << QStringLiteral("mnuSpeichern");
        QTest::newRow("Speichern unter...") << QStringLiteral("mnuSpeichernUnter");
    }
    void menueSpeichernSpeichertDenText() {
        QFETCH(QString, eintrag);
        listeOeffnen();
        textseiteZeigen();
        endeErwarten(4, 2);
        // The menu action is found by object name and triggered as a click would trigger it.
        m_t->fenster->findChild<QAction*>(eintrag)->trigger();
        QCOMPARE(m_t->dateiwahl.wuensche().size(), 1);
    }

    // Leaving the program asks for a changed text first; staying keeps the program open.
    void beendenFragtNachDemText_data() {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("weiter");
        QTest::newRow("Abbrechen bleibt") << int(Antwort::Abbrechen) << false;
        QTest::newRow("Nein verlässt den Text") << int(Antwort::Nein) << true;
    }
    void beendenFragtNachDemText() {
        QFETCH(int, antwort);
        QFETCH(bool, weiter);
        listeOeffnen();
        textseiteZeigen();
        ersetzen(QStringLiteral("tree"), QStringLiteral("oak"));
        // The leaving question comes first; only after Nein is the quit question asked.
        m_t->rueckfrage.erwarten(kVerlassen, Antwort(antwort));
        if (weiter)
            m_t->rueckfrage.erwarten(okAbbrechen(QStringLiteral("Programm beenden?\r\n")),
                                     Antwort::Abbrechen);
        // The quit question is answered with Abbrechen, so beenden returns false in both rows.
        QVERIFY(!m_t->fenster->lebenslauf().beenden());
        // The changed mark is cleared only when the text is given up with Nein.
        QCOMPARE(textseite().textGeaendert(), !weiter);
    }

    // "&Abbrechen" with a changed text: "Ja" saves it and then leaves the page.
    void jaSpeichertUndVerlaesst() {
        const QString pfad = listeOeffnen();
        textseiteZeigen();
        ersetzen(QStringLiteral("tree"), QStringLiteral("oak"));
        m_t->rueckfrage.erwarten(kVerlassen, Antwort::Ja);
        endeErwarten(4, 2);
        m_t->dateiwahl.antwortSetzen(pfad);
        ueberschreibenErwarten(pfad);
        // The back button asks the leaving question; Ja runs the full check and save before the
        // page changes.
        QTest::mouseClick(m_t->zugang().elemente().textbereich.zurueck, Qt::LeftButton);
        QVERIFY(lesen(pfad).contains("oak\tBaum"));
        QVERIFY(!textseite().textGeaendert());
        // After leaving the page, the learning page is current.
        QCOMPARE(programm().seiteaktuell, Seite::Lernen);
    }

    // A key pressed during the check asks whether to go on; "Nein" stops before anything is
    // saved.
    void eingabeUnterbrichtDiePruefung() {
        listeOeffnen();
        textseiteZeigen();
        // The input watcher reports a key press during the check, with 2 as its argument.
        m_t->eingabewaechter.druckBeiFrage(2);
        m_t->rueckfrage.erwarten(
            abbrechbareFrage(QStringLiteral("Unterbrochen durch eine Eingabe!\r\n\r\nWeiter?\r\n"),
                             Knoepfe::JaNeinAbbrechen),
            Antwort::Nein);
        // After Nein, pruefen returns Halt and nothing is saved.
        QCOMPARE(textseite().pruefen(), Textpruefung::Halt);
    }

    void lampeZeigtDieDateigroesse() {
        const QString pfad = listeOeffnen();
        textseiteZeigen();
        // The expected hint is built by the same function, with the test clock's time.
        m_t->rueckfrage.erwarten(hinweis(dateigroesse(pfad, m_t->uhr.jetzt())), Antwort::Ok);
        // The signal is emitted directly instead of clicking the lamp.
        Q_EMIT m_t->zugang().elemente().textbereich.textlampe->geklickt();
        // kListe is small, so its size shows as 1 KB.
        QVERIFY(dateigroesse(pfad, m_t->uhr.jetzt()).endsWith(QStringLiteral(" Uhr,   1 KB")));
    }

    // After the save the status names the file and its size in kilobytes, rounded as the file
    // information rounds it: 1 700 bytes are 2 KB, not 1.
    void statusNenntDieGerundeteGroesse() {
        QByteArray inhalt = kListe.chopped(2) + "lang\tlong\t6\t0003\r\n";
        // Pads the last list line's first column with g bytes until the whole file is 1700 bytes.
        inhalt.insert(inhalt.lastIndexOf("lang") + 4, QByteArray(1700 - inhalt.size(), 'g'));
        const QString pfad = listeOeffnen(inhalt);
        textseiteZeigen();
        // The padded list has 5 lines, 3 of them list lines.
        endeErwarten(5, 3);
        m_t->dateiwahl.antwortSetzen(pfad);
        ueberschreibenErwarten(pfad);
        textseite().speichern();
        // Saving keeps the byte count, since the text is ASCII and CRLF is written back.
        QCOMPARE(QFileInfo(pfad).size(), 1700);
        // The status label is found by object name; its tooltip holds the path, two spaces and the
        // size.
        QCOMPARE(m_t->zugang().statusleiste()->findChild<QLabel*>("StatusBar1_1")->toolTip(),
                 pfad + QStringLiteral("  2 KB"));
    }

    // "Datei-Info" of the list roll's menu: the path and its file information.
    void dateiInfoDerRollliste() {
        const QString pfad = listeOeffnen();
        m_t->rueckfrage.erwarten(
            hinweis(pfad + QStringLiteral("\r\n\r\n") + dateigroesse(pfad, m_t->uhr.jetzt())),
            Antwort::Ok);
        // The signal is emitted directly, as the roll's menu would emit it.
        Q_EMIT m_t->zugang().adressliste()->dateiInfoGewuenscht(pfad);
    }
};

KARTUMA_TEST_MAIN(TestTextseite)
#include "tst_textseite.moc"

/*
 * Drives the editor pages of the main window the way a learner would: typed characters, mouse
 * clicks on rows and column headers, menu actions and toolbar buttons. It then checks the
 * vocabulary list, the status bar text, the row markers and the saved file. Each test gets a new
 * Testfenster from init, opens the four-row kListe through oeffnen and switches pages with seite.
 * Every dialog an action will raise must be queued with erwarten before that action, and cleanup
 * calls pruefenAllesGefragt before the window is dropped. Rows are compared as
 * "foreign|translation|grade|position" strings built by zeilenDerListe.
 */
#include "bearbeiten/listenbefehle.h"
#include "bearbeiten/zeilenbefehle.h"
#include "einstellungen/optionen.h"
#include "listen/listenoeffner.h"
#include "listen/speicherbefehle.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/listenansicht.h"
#include "oberflaeche/statusleiste.h"
#include "symbolleiste/werkzeugleiste.h"
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// A header row with the two column titles comes first, then four rows of foreign word,
// translation, grade and a twelve-digit position, tab separated with CRLF endings. The position
// reappears as the last field, so "tree\tBaum\t3\t000000000001" is read back as "tree|Baum|3|1".
const QByteArray kListe = "Englisch\tDeutsch\t0 Sek.\t0 = Zeilenstand\r\n"
                          "tree\tBaum\t3\t000000000001\r\n"
                          "house\tHaus\t2\t000000000002\r\n"
                          "dog\tHund\t5\t000000000003\r\n"
                          "cat\tKatze\t1\t000000000004\r\n";

// Builds, from the given text, the three-button question with Ja, Nein and Abbrechen that most
// editor actions raise.
Frage jaNeinAbbrechen(const QString& text) {
    return abbrechbareFrage(text, Knoepfe::JaNeinAbbrechen);
}

// Opening shows the first row, which is then the current row: an insert asks where.
Frage unterTree() {
    return jaNeinAbbrechen(QStringLiteral("Einfügen unter \r\ntree\r\n\r\nZwischenfügen?"));
}

} // namespace

// Every test drives a real window whose parts are reached through m_t->zugang(). The helpers below
// fetch those parts anew on each call rather than keeping pointers across oeffnen.
class TestEditorseiten : public Testfall {
    Q_OBJECT

    std::unique_ptr<Testfenster> m_t;
    // Lives as long as the test object, so files written by oeffnen stay on disk across the tests
    // run in it. A second oeffnen with the same name overwrites the file.
    QTemporaryDir m_ordner;
    // Path of the file opened last, which dateiinhalt reads back after saving.
    QString m_pfad;

    Programm& programm() { return m_t->programm; }
    Vokabelliste& liste() { return m_t->programm.liste; }
    const Seitenelemente& e() { return m_t->zugang().elemente(); }
    Listenansicht* ansicht() { return m_t->zugang().listenansicht(); }
    QString status() { return m_t->zugang().statusleiste()->text(); }
    void seite(Seite ziel) { m_t->zugang().seiten().umschalten(ziel); }
    // Queues the expected dialog together with the button that answers it; the call must come
    // before the click or action that shows the dialog.
    void erwarten(const Frage& frage, Antwort antwort) { m_t->rueckfrage.erwarten(frage, antwort); }
    // Writes the bytes into the temporary directory and reads them in through the opener, as
    // opening from disk would. jedeVeraenderungErreichtDieDatei reopens saved bytes under a second
    // name.
    void oeffnen(const QByteArray& inhalt = kListe,
                 const QString& name = QStringLiteral("liste.txt")) {
        m_pfad = m_ordner.filePath(name);
        dateiSchreiben(m_pfad, inhalt);
        m_t->zugang().oeffner().listeEinlesen(m_pfad);
    }
    // Sends each character as its own key click, with Key_unknown and the character as text, so
    // the field's own key handling sees it. The cursor goes to the end first, so typing "e" into
    // "Hund" gives "Hunde".
    void tippen(QPlainTextEdit* feld, const QString& text) {
        feld->setFocus();
        feld->moveCursor(QTextCursor::End);
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Both fields are cleared first, so earlier text never mixes into the new row.
    void eingeben(const QString& fremdsprache, const QString& uebersetzung) {
        e().eingabe.fragefeld->clear();
        e().eingabe.antwortfeld->clear();
        tippen(e().eingabe.fragefeld, fremdsprache);
        tippen(e().eingabe.antwortfeld, uebersetzung);
    }
    // A left click on the row at `index`, as the learner picks it.
    void waehlen(qsizetype index) {
        // The rectangle is invalid when the row has no visible place; QVERIFY then fails the test
        // but returns only from this helper.
        const QRect r = ansicht()->visualRect(ansicht()->model()->index(int(index), 0));
        QVERIFY(r.isValid());
        QTest::mouseClick(ansicht()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    // Clicks 5 pixels right of the section's left edge at half the header height, so the click
    // lands inside column `spalte` whatever its width.
    void kopfKlicken(int spalte) {
        QHeaderView* kopf = ansicht()->header();
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(kopf->sectionViewportPosition(spalte) + 5, kopf->height() / 2));
    }
    QAction* aktion(const QString& name) { return m_t->fenster->findChild<QAction*>(name); }
    // Returns an empty array when the file cannot be opened for reading.
    QByteArray dateiinhalt() {
        QFile datei(m_pfad);
        if (!datei.open(QIODevice::ReadOnly))
            return {};
        return datei.readAll();
    }

private Q_SLOTS:
    // neuesHeim runs before the window is built, and each test gets its own new window.
    void init() {
        neuesHeim();
        m_t = std::make_unique<Testfenster>();
    }
    // pruefenAllesGefragt runs while the window still exists, before reset destroys it.
    void cleanup() {
        m_t->rueckfrage.pruefenAllesGefragt();
        m_t.reset();
    }

    // Right after opening, the first row is current, so the insert asks where to put the row, and
    // Nein appends it. The new row gets grade 6 and the next position 5, giving "bird|Vogel|6|5".
    // Both fields are emptied and the status reads "5 von 5".
    void einfuegenAmEndeMitDerEingabetaste() {
        oeffnen();
        seite(Seite::Einfuegen);
        eingeben(QStringLiteral("bird"), QStringLiteral("Vogel"));
        erwarten(unterTree(), Antwort::Nein);
        QTest::keyClick(e().eingabe.antwortfeld, Qt::Key_Return);
        QCOMPARE(liste().anzahl(), 5);
        QCOMPARE(zeilenDerListe(liste()).last(), QStringLiteral("bird|Vogel|6|5"));
        QCOMPARE(liste().zeile(4).zeilenmarke(), Zeilenmarke::MenuEinfuegen);
        QVERIFY(e().eingabe.fragefeld->toPlainText().isEmpty());
        QVERIFY(e().eingabe.antwortfeld->toPlainText().isEmpty());
        QCOMPARE(status(), QStringLiteral("5 von 5"));
        QVERIFY(liste().attribute().listeVeraendert);
    }

    // Ja puts "bird" under the picked "house" as position 3 and moves dog and cat to 4 and 5. Nein
    // appends it as position 5. Abbrechen leaves the four rows as they were.
    void zwischenfuegenUnterDerGewaehltenZeile_data() {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<QStringList>("nachher");
        QTest::newRow("Ja") << Antwort::Ja
                            << QStringList{"tree|Baum|3|1", "house|Haus|2|2", "bird|Vogel|6|3",
                                           "dog|Hund|5|4", "cat|Katze|1|5"};
        QTest::newRow("Nein") << Antwort::Nein
                              << QStringList{"tree|Baum|3|1", "house|Haus|2|2", "dog|Hund|5|3",
                                             "cat|Katze|1|4", "bird|Vogel|6|5"};
        QTest::newRow("Abbrechen")
            << Antwort::Abbrechen
            << QStringList{"tree|Baum|3|1", "house|Haus|2|2", "dog|Hund|5|3", "cat|Katze|1|4"};
    }

    void zwischenfuegenUnterDerGewaehltenZeile() {
        QFETCH(Antwort, antwort);
        QFETCH(QStringList, nachher);
        oeffnen();
        seite(Seite::Einfuegen);
        waehlen(1);
        // Picking row index 1 makes "house" current, and the status counts from one: "Zeile 2 von
        // 4".
        QCOMPARE(status(), QStringLiteral("Zeile 2 von 4  (Anfangszeile: 2)"));
        eingeben(QStringLiteral("bird"), QStringLiteral("Vogel"));
        erwarten(jaNeinAbbrechen(QStringLiteral("Einfügen unter \r\nhouse\r\n\r\nZwischenfügen?")),
                 antwort);
        e().eingabe.editorknopf->click();
        QCOMPARE(zeilenDerListe(liste()), nachher);
        // The fields are emptied only when a row was inserted; after Abbrechen the typed text
        // stays for another try.
        QCOMPARE(e().eingabe.antwortfeld->toPlainText().isEmpty(), antwort != Antwort::Abbrechen);
    }

    // The foreign text expected in the fifth row, at index 4.
    void doppelteZeile_data() {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<QString>("neu"); // empty: nothing inserted
        QTest::newRow("Ja") << Antwort::Ja << "dog, (Zeile 5)";
        QTest::newRow("Nein") << Antwort::Nein << "dog";
        QTest::newRow("Abbrechen") << Antwort::Abbrechen << "";
    }

    // "dog|Hund" is already in the list, so the button first asks about the duplicate. Ja takes
    // the suggested foreign text "dog, (Zeile 5)", Nein keeps "dog", and either way a fifth row
    // follows.
    void doppelteZeile() {
        QFETCH(Antwort, antwort);
        QFETCH(QString, neu);
        oeffnen();
        seite(Seite::Einfuegen);
        eingeben(QStringLiteral("dog"), QStringLiteral("Hund"));
        erwarten(jaNeinAbbrechen(QStringLiteral(
                     "Eine solche Zeile ist schon vorhanden.\r\n\r\nJa = Vorschlag: Zeile + "
                     "Ergänzung '', (Zeile 5)'' \r\n\r\nNein = vorhandene Zeile ersetzen")),
                 antwort);
        // The where-to-insert question comes only when the duplicate question was not cancelled.
        if (!neu.isEmpty())
            erwarten(unterTree(), Antwort::Nein);
        e().eingabe.editorknopf->click();
        QCOMPARE(liste().anzahl(), neu.isEmpty() ? 4 : 5);
        if (!neu.isEmpty())
            QCOMPARE(liste().zeile(4).fremdsprache(), neu);
    }

    void aendernUndLoeschenBrauchenEineGewaehlteZeile_data() {
        QTest::addColumn<Seite>("seite");
        QTest::newRow("Ändern") << Seite::Aendern;
        QTest::newRow("Löschen") << Seite::Loeschen;
    }

    // On both pages the button needs a picked row. With none it only shows the hint, keeps all
    // four rows and leaves the list flagged unchanged.
    void aendernUndLoeschenBrauchenEineGewaehlteZeile() {
        QFETCH(Seite, seite);
        oeffnen();
        this->seite(seite);
        erwarten(hinweis(QStringLiteral(
                     "Bitte zuerst eine Zeile in der Liste markieren, die verändert werden soll.")),
                 Antwort::Ok);
        e().eingabe.editorknopf->click();
        QCOMPARE(zeilenDerListe(liste()).size(), 4);
        QVERIFY(!liste().attribute().listeVeraendert);
    }

    void aendernDerGewaehltenZeile() {
        oeffnen();
        seite(Seite::Aendern);
        // Picking "dog" on the Aendern page fills both fields with its texts.
        waehlen(2);
        QCOMPARE(e().eingabe.fragefeld->toPlainText(), QStringLiteral("dog"));
        QCOMPARE(e().eingabe.antwortfeld->toPlainText(), QStringLiteral("Hund"));
        tippen(e().eingabe.antwortfeld, QStringLiteral("e"));
        QTest::keyClick(e().eingabe.antwortfeld, Qt::Key_Return);
        // The changed row keeps position 3 but gets grade 6 and the MenuAendern marker.
        QCOMPARE(zeilenDerListe(liste())[2], QStringLiteral("dog|Hunde|6|3"));
        QCOMPARE(liste().zeile(2).zeilenmarke(), Zeilenmarke::MenuAendern);
        QCOMPARE(status(), QStringLiteral("3 von 4"));
        // Unchanged texts: a smiley, and the grade is 6 all the same.
        erwarten(hinweis(QStringLiteral("Keine Veränderung. Text und Eintrag sind gleich.")),
                 Antwort::Ok);
        e().eingabe.editorknopf->click();
        QCOMPARE(liste().zeile(2).zeilenmarke(), Zeilenmarke::Smiley);
    }

    // Pick "house", sort, delete: "house" is emptied, not the row that now stands in its place.
    void loeschenNachDemSortierenTrifftDieGewaehlteZeile_data() {
        // One table row for each of the columns 0, 1 and 2.
        QTest::addColumn<int>("spalte");
        for (int spalte = 0; spalte < 3; ++spalte)
            QTest::addRow("Spalte %d", spalte) << spalte;
    }

    void loeschenNachDemSortierenTrifftDieGewaehlteZeile() {
        QFETCH(int, spalte);
        oeffnen();
        seite(Seite::Loeschen);
        waehlen(1);
        kopfKlicken(spalte);
        // After one header click the sort key is that column and the order is descending. The
        // view's current row follows "house" to its new index, zeilenstandIndex.
        QCOMPARE(liste().sortierung().schluessel, static_cast<Spalte>(spalte));
        QCOMPARE(liste().sortierung().reihenfolge, Sortierreihenfolge::Absteigend);
        QCOMPARE(ansicht()->currentIndex().row(), int(liste().zeilenstandIndex()));
        // The delete empties the "house" row wherever it now stands, so the status reports that
        // row's index plus one.
        e().eingabe.editorknopf->click();
        QCOMPARE(status(),
                 QString::number(liste().zeilenstandIndex() + 1) + QStringLiteral(" von 4"));
        QStringList zeilen = zeilenDerListe(liste());
        // "|||2" is the emptied house row, which keeps position 2. QVERIFY2 prints all rows on
        // failure, and only one row may be empty.
        QVERIFY2(zeilen.contains(QStringLiteral("|||2")), qPrintable(zeilen.join(u' ')));
        QCOMPARE(zeilen.filter(QStringLiteral("|||")).size(), 1);
        // And back to the file's order, where the emptied row still stands second.
        aktion(QStringLiteral("mnuAnfangssortierung"))->trigger();
        QCOMPARE(zeilenDerListe(liste())[1], QStringLiteral("|||2"));
    }

    // A click on row 0 and a control-click on row 3 mark "tree" and "cat". Of the two clicks on
    // the first header, the first leaves "tree" first; the second puts "cat" first, with the arrow
    // pointing down.
    void kopfklickKehrtUmUndMarkierungFolgt() {
        oeffnen();
        seite(Seite::Liste);
        waehlen(0);
        QTest::mouseClick(ansicht()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          ansicht()->visualRect(ansicht()->model()->index(3, 0)).center());
        QVERIFY(liste().zeile(0).markiert && liste().zeile(3).markiert);
        kopfKlicken(0);
        QCOMPARE(zeilenDerListe(liste()).first(), QStringLiteral("tree|Baum|3|1"));
        kopfKlicken(0);
        QCOMPARE(zeilenDerListe(liste()).first(), QStringLiteral("cat|Katze|1|4"));
        QCOMPARE(liste().sortierung().pfeil, Pfeilrichtung::Unten);
        // The marked rows "tree" and "cat" stay marked where they went.
        const QModelIndexList gewaehlt = ansicht()->selectionModel()->selectedRows();
        QCOMPARE(gewaehlt.size(), 2);
        // Every selected view row must be a marked list row, which shows the selection followed
        // the rows through the sort.
        for (const QModelIndex& index : gewaehlt)
            QVERIFY(liste().zeile(index.row()).markiert);
    }

    // Delete acts only on the Loeschen page; on Aendern and Liste the row stays as it was.
    void entfTasteNurAufDerLoeschseite_data() {
        QTest::addColumn<Seite>("seite");
        QTest::addColumn<bool>("geloescht");
        QTest::newRow("Löschen") << Seite::Loeschen << true;
        QTest::newRow("Ändern") << Seite::Aendern << false;
        QTest::newRow("Liste") << Seite::Liste << false;
    }

    void entfTasteNurAufDerLoeschseite() {
        QFETCH(Seite, seite);
        QFETCH(bool, geloescht);
        oeffnen();
        this->seite(seite);
        waehlen(2);
        // Only the Loeschen page asks before deleting the marked rows.
        if (geloescht)
            erwarten(abbrechbareFrage(QStringLiteral("Markierte Zeilen löschen?\r\n")),
                     Antwort::Ok);
        // Focus must be on the view so that the Delete key reaches it.
        ansicht()->setFocus();
        QTest::keyClick(ansicht(), Qt::Key_Delete);
        QCOMPARE(zeilenDerListe(liste())[2],
                 geloescht ? QStringLiteral("|||3") : QStringLiteral("dog|Hund|5|3"));
        // The emptied row keeps position 3 and gets the Loeschen marker.
        if (geloescht)
            QCOMPARE(liste().zeile(2).zeilenmarke(), Zeilenmarke::Loeschen);
    }

    // Empties "tree" and changes "dog" to "dogs", then sorts by changes. The unchanged rows come
    // first, followed by the emptied row and the changed one.
    void rueckgaengigUndAnsichtDerVeraenderungen() {
        oeffnen();
        seite(Seite::Loeschen);
        waehlen(0);
        e().eingabe.editorknopf->click();
        seite(Seite::Aendern);
        waehlen(2);
        tippen(e().eingabe.fragefeld, QStringLiteral("s"));
        e().eingabe.editorknopf->click();
        aktion(QStringLiteral("mnuSortierenÄnderungen"))->trigger();
        QCOMPARE(zeilenDerListe(liste()),
                 (QStringList{"house|Haus|2|2", "cat|Katze|1|4", "|||1", "dogs|Hund|6|3"}));
        const QString frage = QStringLiteral("Ja = Markierte Zeile(n) rückgängig machen\r\n\r\n"
                                             "Nein = Alle Zeilen rückgängig machen\r\n");
        // Nein undoes all rows: the old texts return in the sorted order, and the sound plays
        // once.
        erwarten(jaNeinAbbrechen(frage), Antwort::Nein);
        aktion(QStringLiteral("mnuListerückgängigmachen"))->trigger();
        QCOMPARE(zeilenDerListe(liste()),
                 (QStringList{"house|Haus|2|2", "cat|Katze|1|4", "tree|Baum|3|1", "dog|Hund|5|3"}));
        QCOMPARE(m_t->klang.gespielt.count(QStringLiteral(":/sounds/blubb.wav")), 1);
        // Only marked rows, and none is marked: nothing to undo.
        ansicht()->clearSelection();
        erwarten(jaNeinAbbrechen(frage), Antwort::Ja);
        erwarten(hinweis(QStringLiteral("Keine Veränderung")), Antwort::Ok);
        // Ja limits the undo to marked rows; with no selection the hint "Keine Veränderung"
        // follows.
        aktion(QStringLiteral("mnuListerückgängigmachen2"))->trigger();
    }

    // Turning the lock on asks with an Information symbol, and Ok switches it on, so the button
    // reads "Gesperrt" on every page. Inserting and deleting then leave the list as it was. A
    // second trigger asks to switch the lock off.
    void sperreVerhindertJedeBearbeitung() {
        oeffnen();
        seite(Seite::Einfuegen);
        const QString text =
            QStringLiteral("Die Sperrung schützt vor versehentlichen Änderungen in der Liste (Ein "
                           "/ Aus).\r\n\r\n");
        Frage frage = abbrechbareFrage(text + QStringLiteral("Einschalten?\r\n"));
        frage.symbol = Symbol::Information;
        erwarten(frage, Antwort::Ok);
        aktion(QStringLiteral("mnuListesperren"))->trigger();
        QCOMPARE(e().eingabe.editorknopf->text(), QStringLiteral("Gesperrt"));
        eingeben(QStringLiteral("bird"), QStringLiteral("Vogel"));
        e().eingabe.editorknopf->click();
        QCOMPARE(liste().anzahl(), 4);
        seite(Seite::Loeschen);
        QCOMPARE(e().eingabe.editorknopf->text(), QStringLiteral("Gesperrt"));
        waehlen(0);
        e().eingabe.editorknopf->click();
        QCOMPARE(zeilenDerListe(liste())[0], QStringLiteral("tree|Baum|3|1"));
        frage.text = text + QStringLiteral("Ausschalten?\r\n");
        erwarten(frage, Antwort::Ok);
        aktion(QStringLiteral("mnuListesperren"))->trigger();
        // With the lock off, the button shows the Loeschen page's label again and the option in
        // the settings is off.
        QCOMPARE(e().eingabe.editorknopf->text(), QStringLiteral("&Löschen"));
        QVERIFY(!programm().einstellungen.ein(Optionen::Listesperren));
    }

    void zellenNehmenKeinenTabUndKeinenZeilenumbruch() {
        oeffnen();
        seite(Seite::Einfuegen);
        eingeben(QStringLiteral("a\tb"), QStringLiteral("c"));
        e().eingabe.antwortfeld->insertPlainText(QStringLiteral("\nd\u2028e"));
        QCOMPARE(e().eingabe.fragefeld->toPlainText(), QStringLiteral("a b"));
        QCOMPARE(e().eingabe.antwortfeld->toPlainText(), QStringLiteral("cde"));
    }

    // Each clear button asks first: Ja clears the fields, and Nein takes the last clear back once.
    void loeschknopfMitRueckgaengig() {
        oeffnen();
        seite(Seite::Einfuegen);
        eingeben(QStringLiteral("bird"), QStringLiteral("Vogel"));
        const QString frage =
            QStringLiteral("Vokabel-Zeile:\r\n\r\nJa = Eingabefelder für Spalte 1 + Spalte 2  "
                           "leeren für eine Neueingabe\r\n\r\nNein = Rückgängig 1x");
        erwarten(jaNeinAbbrechen(frage), Antwort::Ja);
        // The button's signal is emitted directly instead of clicking the button.
        Q_EMIT e().loeschsymbole.eingabe->geklickt();
        QVERIFY(e().eingabe.fragefeld->toPlainText().isEmpty());
        erwarten(jaNeinAbbrechen(frage), Antwort::Nein);
        Q_EMIT e().loeschsymbole.eingabe->geklickt();
        // Nein restores the fields as they were before the clear.
        QCOMPARE(e().eingabe.antwortfeld->toPlainText(), QStringLiteral("Vogel"));
        const QString titel = QStringLiteral(
            "Titel-Zeile\r\n\r\nJa = Eingabefelder für den Spaltenkopf in Spalte 1 + Spalte 2  "
            "löschen\r\n\r\nNein = Rückgängig 1x");
        erwarten(jaNeinAbbrechen(titel), Antwort::Ja);
        // Clearing the titles also clears the list's second column title and marks the list
        // changed.
        Q_EMIT e().loeschsymbole.titel->geklickt();
        QVERIFY(e().eingabe.fragetitel->text().isEmpty());
        QVERIFY(liste().titelSpalte2().isEmpty());
        QVERIFY(liste().attribute().listeVeraendert);
        erwarten(jaNeinAbbrechen(titel), Antwort::Nein);
        Q_EMIT e().loeschsymbole.titel->geklickt();
        // Taking the clear back restores both titles, and the view header shows "Englisch" again.
        QCOMPARE(e().eingabe.antworttitel->text(), QStringLiteral("Deutsch"));
        QCOMPARE(ansicht()->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Englisch"));
    }

    // Each row gives the toolbar button name passed to knopfKlick and the window title the hint
    // must carry. The button is named "Loeschen" while the title has "Löschen".
    void textbefehlOhneAuswahlSagtWie_data() {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("titel");
        QTest::newRow("Kopieren") << "Kopieren"
                                  << "Kartuma - Kopieren";
        QTest::newRow("Ausschneiden") << "Ausschneiden"
                                      << "Kartuma - Ausschneiden";
        QTest::newRow("Löschen") << "Loeschen"
                                 << "Kartuma - Löschen";
    }

    // With text typed but none selected, each of the three commands only shows the hint, and the
    // fields keep their text.
    void textbefehlOhneAuswahlSagtWie() {
        QFETCH(QString, knopf);
        QFETCH(QString, titel);
        oeffnen();
        seite(Seite::Einfuegen);
        eingeben(QStringLiteral("bird"), QStringLiteral("Vogel"));
        erwarten(hinweis(QStringLiteral("Noch ohne Auswahl!\r\n\r\nTipp: In ein Textfeld klicken "
                                        "und Text markieren\r\n"),
                         titel),
                 Antwort::Ok);
        m_t->zugang().symbolleiste()->knopfKlick(knopf);
        QCOMPARE(e().eingabe.antwortfeld->toPlainText(), QStringLiteral("Vogel"));
    }

    // Opening another list drops the picked row and clears the fields, so Aendern asks for a row
    // again.
    void eineAndereListeVergisstDieWahl() {
        oeffnen();
        seite(Seite::Aendern);
        waehlen(1);
        oeffnen();
        QVERIFY(e().eingabe.fragefeld->toPlainText().isEmpty());
        erwarten(hinweis(QStringLiteral(
                     "Bitte zuerst eine Zeile in der Liste markieren, die verändert werden soll.")),
                 Antwort::Ok);
        e().eingabe.editorknopf->click();
    }

    // Inserts "bird|Vögel", empties "tree", changes "house" to "Hauses" and sorts by column 1, all
    // before saving.
    void jedeVeraenderungErreichtDieDatei() {
        oeffnen();
        seite(Seite::Einfuegen);
        eingeben(QStringLiteral("bird"), QStringLiteral("Vögel"));
        erwarten(unterTree(), Antwort::Nein);
        e().eingabe.editorknopf->click();
        seite(Seite::Loeschen);
        waehlen(0);
        e().eingabe.editorknopf->click();
        seite(Seite::Aendern);
        waehlen(1);
        tippen(e().eingabe.antwortfeld, QStringLiteral("es"));
        e().eingabe.editorknopf->click();
        kopfKlicken(1);
        // Saving must report success; the file is then read back as raw bytes.
        QVERIFY(m_t->zugang().speicher().listeSpeichern(QString(), true));
        const QByteArray inhalt = dateiinhalt();
        // The emptied row is not written at all, and both changed rows carry grade 6.
        QVERIFY2(!inhalt.contains("tree"), inhalt.constData());
        QVERIFY(inhalt.contains("house\tHauses\t6\t"));
        // "ö" is written as the single byte 0xF6.
        QVERIFY(inhalt.contains("bird\tV\xf6gel\t6\t"));
        // Reopening the saved bytes lists the rows by position with their positions kept, so
        // position 1 is gone.
        oeffnen(inhalt, QStringLiteral("wieder.txt"));
        QCOMPARE(zeilenDerListe(liste()), (QStringList{"house|Hauses|6|2", "dog|Hund|5|3",
                                                       "cat|Katze|1|4", "bird|Vögel|6|5"}));
    }
};

KARTUMA_TEST_MAIN(TestEditorseiten)
#include "tst_editorseiten.moc"

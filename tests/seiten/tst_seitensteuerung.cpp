/*
 * Checks page switching in the full test window. The tests look at which widgets each page shows,
 * at tab and menu navigation and at the lock state of the editor pages. They also check that
 * changed text or panel lists are protected by questions, and they cover the text area's buttons
 * and the view and file menu toggles. Questions are scripted beforehand with
 * `rueckfrage.erwarten`, each with the answer to give, and cleanup checks that every expected
 * question was asked. Lists are written as files to a temporary folder and opened through the
 * program's own list opener.
 */
#include "druckfrage.h"
#include "einstellungen/gemerktedateien.h"
#include "listen/listenoeffner.h"
#include "listen/textpruefung.h"
#include "listen/textseite.h"
#include "merken/panelseiten.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/listenansicht.h"
#include "oberflaeche/statusleiste.h"
#include "seiten/seitensteuerung.h"
#include "statistik/sekundentakt.h"
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>

namespace {

// A tab-separated list with a title row and two entry rows, using CRLF line ends. Some tests
// compare the saved file byte for byte with this value to prove nothing was written.
const QByteArray kListe = "Englisch\tDeutsch\r\nhouse\tHaus\t5\t0001\r\ntree\tBaum\t6\t0002\r\n";

// The elements whose visibility tells the pages apart.
const QStringList kBeobachtet{"Picture1",  "Picture3",   "Text1_0",   "Text1_1",  "Text1_2",
                              "Text1_3",   "Text1_4",    "Label2",    "Label1",   "LabelPunkt",
                              "Label4",    "Command2_2", "Hilfe",     "Command3", "Command3s",
                              "Picture3s", "Frame4",     "Label10_0", "Label7_4", "ListView5"};

// Returns an empty array when the file cannot be opened.
QByteArray dateiLesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// Skipping empty parts lets the expected lists be built from joined string literals without stray
// empty names.
QStringList liste(const char* namen) {
    return QString::fromUtf8(namen).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

// Each test builds a new Testfenster. All pages, elements and helpers are reached through its
// access object.
class TestSeitensteuerung : public Testfall {
    Q_OBJECT

private:
    QTemporaryDir m_ordner;
    std::unique_ptr<Testfenster> m_t;

    Seitensteuerung& seiten() { return m_t->zugang().seiten(); }
    Textseite& textseite() { return m_t->zugang().textseite(); }
    Panelseiten& panelseiten() { return m_t->zugang().panelseiten(); }
    const Seitenelemente& e() { return m_t->zugang().elemente(); }
    Programm& programm() { return m_t->programm; }
    QWidget* element(const QString& name) { return m_t->fenster->findChild<QWidget*>(name); }
    // Keeps the order of kBeobachtet, so the expected lists in the data rows must follow that
    // order. Names with no widget are skipped rather than failing.
    QStringList sichtbare() {
        QStringList namen;
        for (const QString& name : kBeobachtet) {
            QWidget* w = element(name);
            if (w && w->isVisible())
                namen << name;
        }
        return namen;
    }
    // Writes kListe into the temporary folder, loads it as the current list and returns the path,
    // so tests can compare against it or read the file back.
    QString listeOeffnen() {
        const QString pfad = m_ordner.filePath(QStringLiteral("liste.txt"));
        dateiSchreiben(pfad, kListe);
        m_t->zugang().oeffner().listeEinlesen(pfad);
        return pfad;
    }
    QAction* aktion(const QString& name) { return m_t->fenster->findChild<QAction*>(name); }
    // Emits aboutToShow directly, so whatever is connected to it runs without opening a popup. The
    // menu and action checks read their states afterwards.
    void menueOeffnen(const QString& name) {
        auto* menue = m_t->fenster->findChild<QMenu*>(name);
        QVERIFY(menue);
        Q_EMIT menue->aboutToShow();
    }

private Q_SLOTS:
    void init() {
        neuesHeim();
        m_t = std::make_unique<Testfenster>();
    }
    // Verifies the scripted questions before the window goes, so an expected question that was
    // never asked fails the test.
    void cleanup() {
        m_t->rueckfrage.pruefenAllesGefragt();
        m_t.reset();
    }

    void jedeSeiteZeigtIhreElemente_data() {
        QTest::addColumn<int>("seite");
        QTest::addColumn<QStringList>("sichtbar");
        QTest::newRow("0 Lesen") << 0 << liste("Picture3 Text1_1 Label4");
        QTest::newRow("1 Liste") << 1 << liste("Picture1");
        QTest::newRow("2 Lernen") << 2 << liste("Picture3 Text1_1 Label2 Label1 LabelPunkt Label4");
        QTest::newRow("3 Einfügen") << 3
                                    << liste("Picture1 Text1_0 Text1_1 Text1_2 Text1_3 Label1 "
                                             "Label4 Command2_2 Label10_0");
        QTest::newRow("4 Ändern") << 4
                                  << liste("Picture1 Text1_0 Text1_1 Text1_2 Text1_3 Text1_4 "
                                           "Label1 Label4 Command2_2 Label10_0");
        QTest::newRow("6 +Datei")
            << 6 << liste("Picture1 Text1_2 Text1_3 Text1_4 Label1 Label4 Command2_2 Label10_0");
        QTest::newRow("7 Hilfe") << 7 << liste("Picture3 Hilfe Command3 Label7_4");
        QTest::newRow("8 Fehler") << 8 << liste("Hilfe Command3 Label7_4");
        QTest::newRow("9 Statistik") << 9 << liste("Picture3 Hilfe Command3 Command3s Label7_4");
        QTest::newRow("11 Drucken") << 11 << liste("Picture3 Hilfe Command3 Command3s Label7_4");
        QTest::newRow("13 Ordner") << 13 << liste("Frame4");
    }
    // seiteAusNummer returns an optional; the rows use only numbers it maps, so the dereference
    // holds.
    void jedeSeiteZeigtIhreElemente() {
        QFETCH(int, seite);
        QFETCH(QStringList, sichtbar);
        // From a page that shows much, so that the reset has to hide it all.
        seiten().umschalten(Seite::Einfuegen);
        seiten().umschalten(*seiteAusNummer(seite));
        QCOMPARE(seitennummer(programm().seiteaktuell), seite);
        QCOMPARE(sichtbare(), sichtbar);
    }

    void reiterKlickSchaltetUndWaehltDenReiter_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("seite");
        QTest::newRow("Liste") << 0 << 1;
        QTest::newRow("Löschen") << 4 << 5;
        QTest::newRow("Statistik") << 7 << 9;
        QTest::newRow("Hilfe") << 8 << 7;
    }
    // The tab order does not follow the page numbers: index 4 opens page 5, index 7 opens page 9
    // and index 8 opens page 7.
    void reiterKlickSchaltetUndWaehltDenReiter() {
        QFETCH(int, index);
        QFETCH(int, seite);
        seiten().umschalten(Seite::Lernen);
        QTabBar* reiter = e().reiterleiste;
        QVERIFY(reiter->isVisible());
        QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(index).center());
        QCOMPARE(seitennummer(programm().seiteaktuell), seite);
        QCOMPARE(programm().seitevorher, Seite::Lernen);
        QCOMPARE(reiter->currentIndex(), index);
    }

    // The tab of the page shown sets the page up anew; every switch ends a progress bar.
    void reiterDerGezeigtenSeiteSchaltetNeu() {
        // Besides the page switch, the test sets stale info text and shows a progress bar, so both
        // resets can be seen after clicking the tab that is already current.
        seiten().umschalten(Seite::Aendern);
        QTabBar* reiter = e().reiterleiste;
        const int index = reiter->currentIndex();
        e().eingabe.info->setPlainText(QStringLiteral("alt"));
        m_t->zugang().statusleiste()->fortschrittsanzeige(30);
        QVERIFY(m_t->zugang().statusleiste()->fortschrittsbalken()->isVisible());
        QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(index).center());
        QCOMPARE(programm().seiteaktuell, Seite::Aendern);
        // Setting the page up again replaced the stale "alt" with the change page's prompt.
        QCOMPARE(e().eingabe.info->toPlainText(),
                 QStringLiteral(">Bitte zuerst eine Zeile markieren<"));
        QVERIFY(!m_t->zugang().statusleiste()->fortschrittsbalken()->isVisible());
    }

    void titelfelderErklaerenSich() {
        QCOMPARE(e().eingabe.fragetitel->toolTip(),
                 QStringLiteral("Titelzeile in der Liste.  Beispiel-Eingabe: \"Englisch\""));
        QCOMPARE(e().eingabe.antworttitel->toolTip(),
                 QStringLiteral("Titelzeile in der Liste. Beispiel-Eingabe: "
                                "\"Deutsch Lektion 001\""));
    }

    // The panel's two symbol buttons say what they do from the start, before any panel page.
    void panelknoepfeErklaerenSich() {
        QCOMPARE(e().panel.knoepfe[Panelknopf::MarkierteLoeschen]->toolTip(),
                 QStringLiteral("markierte Zeilen löschen"));
        QCOMPARE(e().panel.knoepfe[Panelknopf::Rueckgaengig]->toolTip(),
                 QStringLiteral("Liste rückgängig machen"));
    }

    // The buttons by caption, so that a button that moves to another index still counts as itself.
    void panelseitenZeigenIhreKnoepfe_data() {
        QTest::addColumn<int>("seite");
        QTest::addColumn<QStringList>("sichtbar");
        QTest::newRow("12 Einstellungen")
            << 12 << QStringList{"Text4", "✗", "↶", "Speichern", "Abbrechen", "< Ändern", "m"};
        QTest::newRow("13 Ordner") << 13 << QStringList{"Text4", "Abbrechen", "m"};
        QTest::newRow("14 Dateien")
            << 14 << QStringList{"Text4", "✗", "↶", "Speichern", "Abbrechen", "m"};
        QTest::newRow("15 Konvertieren")
            << 15 << QStringList{"Combo4b",   "✗",         "↶", "Speichern",
                                 "Abbrechen", "< Ändern",  "m", "Eingabefeld4",
                                 "Command4b", "ListView4b"};
    }
    // Command4_ buttons are named by their caption, every other widget by its object name. Every
    // name in the loop must exist, because the widget pointer is used without a null check.
    void panelseitenZeigenIhreKnoepfe() {
        QFETCH(int, seite);
        QFETCH(QStringList, sichtbar);
        // With a Merkliste the "Dateien" tab asks nothing.
        QDir().mkpath(QFileInfo(GemerkteDateien::merkdatei()).path());
        dateiSchreiben(GemerkteDateien::merkdatei(), QByteArray());
        seiten().umschalten(*seiteAusNummer(seite));
        QStringList namen;
        for (const char* name :
             {"Text4", "Combo4b", "Command4_0", "Command4_1", "Command4_2", "Command4_3",
              "Command4_4", "Command4_5", "Eingabefeld4", "Command4b", "ListView4b"}) {
            QWidget* w = element(QString::fromLatin1(name));
            if (!w->isVisible())
                continue;
            auto* knopf = qobject_cast<QPushButton*>(w);
            namen << (knopf && knopf->objectName().startsWith(u"Command4_")
                          ? knopf->text()
                          : QString::fromLatin1(name));
        }
        QCOMPARE(namen, sichtbar);
        QCOMPARE(e().panel.suche->currentText(), QStringLiteral("Suche"));
        // Maps page to panel tab: 12 gives 2, 13 gives 1 and 14 gives 0, while 15 gives 3 instead
        // of the -1 the formula would give.
        QCOMPARE(e().panel.reiter->currentIndex(), 15 - seite == 0 ? 3 : 14 - seite);
        // Back from a panel page leads to the learn page.
        seiten().umschalten(Seite::Liste);
        // Going back from pages 12 to 14 records the learn page (2); page 15 records itself.
        QCOMPARE(seitennummer(programm().seitevorher), seite == 15 ? 15 : 2);
    }

    void editorseitenFolgenDerSperre_data() {
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("sperre");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("lampe");
        QTest::newRow("3 offen") << 3 << "0"
                                 << "&Einfügen"
                                 << "MENUEINFUEGEN";
        QTest::newRow("4 offen") << 4 << "0"
                                 << "&Ändern"
                                 << "MENUAENDERN";
        QTest::newRow("5 offen") << 5 << "0"
                                 << "&Löschen"
                                 << "MENULOESCHEN";
        QTest::newRow("6 offen") << 6 << "0"
                                 << "+Datei"
                                 << "MENUPLUSDATEI";
        QTest::newRow("3 gesperrt") << 3 << "1"
                                    << "Gesperrt"
                                    << "SCHLOSS";
        QTest::newRow("6 gesperrt") << 6 << "1"
                                    << "Gesperrt"
                                    << "SCHLOSS";
        QTest::newRow("2 zählt nicht als gesperrt") << 4 << "2"
                                                    << "&Ändern"
                                                    << "MENUAENDERN";
    }
    // The lock setting is written before the switch, so the page is set up under that value. Only
    // "1" locks: the "2" row shows the open button and light.
    void editorseitenFolgenDerSperre() {
        QFETCH(int, seite);
        QFETCH(QString, sperre);
        QFETCH(QString, knopf);
        QFETCH(QString, lampe);
        programm().einstellungen.einstellungSchreiben(kOptionen, QStringLiteral("Listesperren"),
                                                      sperre);
        seiten().umschalten(*seiteAusNummer(seite));
        QCOMPARE(e().eingabe.editorknopf->text(), knopf);
        QCOMPARE(e().eingabe.lampe->property("schluessel").toString(), lampe);
        // The symbol is "✕" when locked. When open it is "?", because both inputs are still empty.
        QCOMPARE(e().eingabe.uebersetzungssymbol->text(),
                 sperre == QStringLiteral("1") ? QStringLiteral("✕") : QStringLiteral("?"));
        // Leaving resets the light.
        seiten().umschalten(Seite::Hilfe);
        // Any editor page, locked or not, leaves the light grey once the help page is shown.
        QCOMPARE(e().eingabe.lampe->property("schluessel").toString(), QStringLiteral("GRAU"));
    }

    // As on the learn page, the state symbol asks while one input is empty.
    void zustandssymbolDerEditorseiten() {
        // "✓" appears only when both the question and answer fields hold text; emptying either one
        // brings back "?".
        seiten().umschalten(Seite::Einfuegen);
        QCOMPARE(e().eingabe.uebersetzungssymbol->text(), QStringLiteral("?"));
        e().eingabe.fragefeld->setPlainText(QStringLiteral("house"));
        QCOMPARE(e().eingabe.uebersetzungssymbol->text(), QStringLiteral("?"));
        e().eingabe.antwortfeld->setPlainText(QStringLiteral("Haus"));
        QCOMPARE(e().eingabe.uebersetzungssymbol->text(), QStringLiteral("✓"));
        e().eingabe.fragefeld->clear();
        QCOMPARE(e().eingabe.uebersetzungssymbol->text(), QStringLiteral("?"));
    }

    // On the "+Datei" page the title shows and hides the info field; the field shows its text as
    // tooltip, and a click puts it away.
    void infofeldDerPlusDateiSeite() {
        // The info field shows the path of the opened list, both as text and as tooltip.
        const QString pfad = listeOeffnen();
        seiten().umschalten(Seite::PlusDatei);
        QVERIFY(e().eingabe.info->isVisible());
        QCOMPARE(e().eingabe.info->toPlainText(), pfad);
        QCOMPARE(e().eingabe.info->toolTip(), pfad);
        QTest::mouseClick(e().seitentitel.text, Qt::LeftButton);
        QVERIFY(e().eingabe.info->isHidden());
        QTest::mouseClick(e().seitentitel.text, Qt::LeftButton);
        QVERIFY(e().eingabe.info->isVisible());
        QTest::mouseClick(e().eingabe.info->viewport(), Qt::LeftButton);
        QVERIFY(e().eingabe.info->isHidden());
        // Elsewhere the title leaves the field alone.
        seiten().umschalten(Seite::Aendern);
        // The change page shows the info field itself, but a click on the title does not hide it
        // there.
        QVERIFY(e().eingabe.info->isVisible());
        QTest::mouseClick(e().seitentitel.text, Qt::LeftButton);
        QVERIFY(e().eingabe.info->isVisible());
    }

    void geaenderteTextseiteWirdGeschuetzt_data() {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<int>("danach");
        // Answers are stored as int in the data column and converted back to Antwort for the
        // scripted questions. Page 10 is the text page, 7 the help page.
        QTest::newRow("Abbrechen bleibt") << int(Antwort::Abbrechen) << 10;
        QTest::newRow("Nein verlässt") << int(Antwort::Nein) << 7;
        // A save that did not keep the text: "Ja" must not drop it either.
        QTest::newRow("Ja ohne Speichern bleibt") << int(Antwort::Ja) << 10;
    }
    // In every row the text is changed but never saved, so the file on disk must still equal
    // kListe at the end.
    void geaenderteTextseiteWirdGeschuetzt() {
        QFETCH(int, antwort);
        QFETCH(int, danach);
        const QString pfad = listeOeffnen();
        seiten().umschalten(Seite::Text);
        QVERIFY(
            e().textbereich.textbox->toPlainText().startsWith(QStringLiteral("Englisch\tDeutsch")));
        QVERIFY(!textseite().textGeaendert());
        e().textbereich.textbox->textCursor().insertText(QStringLiteral("neu "));
        QVERIFY(textseite().textGeaendert());
        // The last field of the expected question is Antwort::Abbrechen.
        m_t->rueckfrage.erwarten({QStringLiteral("Der Inhalt in der Textseite wurde verändert."
                                                 "\r\n\r\nJa = Speichern\r\n\r\nNein = "
                                                 "Verlassen\r\n"),
                                  QStringLiteral("Kartuma - Textseite"), Symbol::Frage,
                                  Knoepfe::JaNeinAbbrechen, Antwort::Abbrechen},
                                 Antwort(antwort));
        // "Ja" saves, whose check stops at the first line (it names no program); "Abbrechen"
        // there ends the save with the text unsaved.
        if (Antwort(antwort) == Antwort::Ja)
            m_t->rueckfrage.erwarten(
                abbrechbareFrage(fehlerfrageText(textzeilePruefen(
                                     1, QStringLiteral("neu Englisch\tDeutsch"), true)),
                                 Knoepfe::JaNeinAbbrechen),
                Antwort::Abbrechen);
        seiten().umschalten(Seite::Hilfe);
        QCOMPARE(seitennummer(programm().seiteaktuell), danach);
        // True in every row: the text page keeps the box when staying, and the help page also
        // shows its text in this box.
        QCOMPARE(e().textbereich.textbox->isVisible(), true);
        // The edit survives only when the switch was refused.
        if (danach == seitennummer(Seite::Text))
            QVERIFY(
                e().textbereich.textbox->toPlainText().startsWith(QStringLiteral("neu Englisch")));
        QCOMPARE(dateiLesen(pfad), kListe);
    }

    void geaendertePanellisteWirdGeschuetzt_data() {
        QTest::addColumn<int>("von");
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<int>("danach");
        QTest::newRow("Dateien, bleiben") << 14 << Antwort::Abbrechen << 14;
        QTest::newRow("Ordner, bleiben") << 13 << Antwort::Abbrechen << 13;
        QTest::newRow("Dateien, verlassen") << 14 << Antwort::Nein << 7;
        // Only the lists of remembered files and folders hold the page.
        QTest::newRow("Einstellungen, bleiben") << 12 << Antwort::Abbrechen << 7;
    }
    // Page 14 (Merkdateien) expects an extra hint first, since no remembered-files file was
    // written in this test. That question gets Ok before the page opens.
    void geaendertePanellisteWirdGeschuetzt() {
        QFETCH(int, von);
        QFETCH(Antwort, antwort);
        QFETCH(int, danach);
        const Seite seite = *seiteAusNummer(von);
        if (seite == Seite::Merkdateien)
            m_t->rueckfrage.erwarten(
                hinweis(GemerkteDateien::merkdatei() +
                            QStringLiteral("\r\n\r\nDatei nicht gefunden. Verschoben, umbenannt, "
                                           "gelöscht?\r\n\r\nTipp: Die Datei suchen oder den "
                                           "neuen Inhalt speichern.\r\n"),
                        kProgrammtitel, Symbol::Frage),
                Antwort::Ok);
        seiten().umschalten(seite);
        // The change flag is set directly rather than by editing the panel list, so the leave
        // check sees a changed list.
        panelseiten().geaendertSetzen(true);
        m_t->rueckfrage.erwarten(
            abbrechbareFrage(QStringLiteral("Der Inhalt wurde verändert.\r\n\r\nJa = "
                                            "Speichern\r\n\r\nNein = Verlassen\r\n"),
                             Knoepfe::JaNeinAbbrechen,
                             QStringLiteral("Kartuma - ") + panelseiten().stand().reitertitel),
            antwort);
        seiten().umschalten(Seite::Hilfe);
        // Checked here, before the page checks, so a question that was not asked fails this test
        // at this point.
        m_t->rueckfrage.pruefenAllesGefragt();
        QCOMPARE(seitennummer(programm().seiteaktuell), danach);
        // The panel field stays visible only if the switch was refused and the panel page is still
        // shown.
        QCOMPARE(e().panel.feld->isVisible(), danach == von);
    }

    void textknopfFuehrtDenBefehlSeinerSeiteAus() {
        // The table's command, without a statistics file, asks first.
        const QString datei = m_t->zugang().sekundentakt().statistik().datei();
        // Without the statistics file, the save button's command on the statistics page asks
        // first. The scripted Abbrechen ends it there.
        QFile::remove(datei);
        m_t->rueckfrage.erwarten(
            abbrechbareFrage(datei + QStringLiteral("\r\n\r\nNicht gefunden!\r\n\r\nListe als "
                                                    "HTML-Datei (Webseite) öffnen?\r\n"),
                             Knoepfe::OkAbbrechen, QStringLiteral("Kartuma - Statistik")),
            Antwort::Abbrechen);
        seiten().umschalten(Seite::Statistik);
        QVERIFY(e().textbereich.speichern->isEnabled());
        QTest::mouseClick(e().textbereich.speichern, Qt::LeftButton);
        m_t->rueckfrage.pruefenAllesGefragt();
        seiten().umschalten(Seite::Druck);
        // On the print page the same button is labelled for printing, and a click opens the test
        // print dialog exactly once.
        QCOMPARE(e().textbereich.speichern->text(), QStringLiteral("&Drucken..."));
        QTest::mouseClick(e().textbereich.speichern, Qt::LeftButton);
        QCOMPARE(m_t->druckdialog.aufrufe, 1);
    }

    // The text is edited as it is: a TAB key types a TAB, and the light turns red.
    void textseiteIstBeschreibbar() {
        listeOeffnen();
        seiten().umschalten(Seite::Text);
        QVERIFY(!e().textbereich.textbox->isReadOnly());
        e().textbereich.textbox->setFocus();
        e().textbereich.textbox->moveCursor(QTextCursor::Start);
        QTest::keyClicks(e().textbereich.textbox, QStringLiteral("neu"));
        // The Tab key goes into the text as a character instead of moving focus, so the box keeps
        // focus and the text starts with "neu\t".
        QTest::keyClick(e().textbereich.textbox, Qt::Key_Tab);
        QVERIFY(e().textbereich.textbox->hasFocus());
        QVERIFY(e().textbereich.textbox->toPlainText().startsWith(QStringLiteral("neu\tEnglisch")));
        QVERIFY(textseite().textGeaendert());
    }

    void textseiteFragtNachVeraenderterListe_data() {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("textSichtbar");
        QTest::newRow("Abbrechen") << int(Antwort::Abbrechen) << false;
        QTest::newRow("Nein") << int(Antwort::Nein) << true;
    }
    // Changing one cell marks the loaded list as changed, so opening the text page asks first.
    void textseiteFragtNachVeraenderterListe() {
        QFETCH(int, antwort);
        QFETCH(bool, textSichtbar);
        listeOeffnen();
        programm().liste.zelleSetzen(0, Spalte::Uebersetzung, QStringLiteral("geändert"));
        m_t->rueckfrage.erwarten(
            {QStringLiteral("Die Liste wurde verändert.\r\n\r\nJa = Veränderungen in der Liste "
                            "vorher speichern\r\n\r\nNein = ohne die Veränderungen neu "
                            "einlesen\r\n"),
             QStringLiteral("Kartuma - Datei als Textseite einlesen..."), Symbol::Frage,
             Knoepfe::JaNeinAbbrechen, Antwort::Abbrechen},
            Antwort(antwort));
        // Abbrechen keeps the list field instead of the text. Nein loads the text without saving
        // and shows the box with its light.
        seiten().umschalten(Seite::Text);
        QCOMPARE(e().textbereich.textbox->isVisible(), textSichtbar);
        QCOMPARE(e().listenfeld.feld->isVisible(), !textSichtbar);
        QCOMPARE(e().textbereich.textlampe->isVisible(), textSichtbar);
    }

    // Two identical error entries are entered to show that the error page lists both; repeats are
    // not merged.
    void fehlerlampeFuehrtZurFehlerseiteUndZumLernen() {
        seiten().umschalten(Seite::Liste);
        programm().fehlerliste.eintragen(QStringLiteral("53 = Datei nicht gefunden, Einlesen: a"));
        programm().fehlerliste.eintragen(QStringLiteral("53 = Datei nicht gefunden, Einlesen: a"));
        seiten().fehlerlampeGeklickt();
        QCOMPARE(programm().seiteaktuell, Seite::Fehler);
        const QString text = e().textbereich.textbox->toPlainText();
        QVERIFY(text.startsWith(QStringLiteral("Fehlermeldungen:")));
        QCOMPARE(text.count(QStringLiteral("53 = Datei nicht gefunden, Einlesen: a\n")), 2);
        // A second click on the light while the error page is shown goes to the learn page.
        seiten().fehlerlampeGeklickt();
        QCOMPARE(programm().seiteaktuell, Seite::Lernen);
    }

    void zurueckKnopfUndAusblendsymbol() {
        seiten().umschalten(Seite::Liste);
        seiten().umschalten(Seite::Hilfe);
        // Back from help returns to the list page recorded as previous.
        QTest::mouseClick(e().textbereich.zurueck, Qt::LeftButton);
        QCOMPARE(programm().seiteaktuell, Seite::Liste);
        seiten().umschalten(Seite::Statistik);
        // The hide symbol goes to the learn page whatever page came before.
        QTest::mouseClick(e().textbereich.ausblenden, Qt::LeftButton);
        QCOMPARE(programm().seiteaktuell, Seite::Lernen);
        // On the learn page, a click on the light goes to the list page.
        QTest::mouseClick(e().eingabe.lampe, Qt::LeftButton);
        QCOMPARE(programm().seiteaktuell, Seite::Liste);
    }

    void menueListeZeigtDieZeileDesZeilenstands() {
        listeOeffnen();
        // The row state is one-based: "2" selects row index 1 of the list view.
        programm().liste.zeilenstandSetzen(QStringLiteral("2"));
        aktion(QStringLiteral("mnuListe"))->trigger();
        QCOMPARE(programm().seiteaktuell, Seite::Liste);
        QCOMPARE(e().listenfeld.liste->currentIndex().row(), 1);
        QVERIFY(e().listenfeld.liste->hasFocus());
    }

    void neuFuehrtZurEinfuegeseite() {
        listeOeffnen();
        seiten().umschalten(Seite::Liste);
        m_t->rueckfrage.erwarten(
            {QStringLiteral("Neue Liste erstellen?\r\n\r\n(Eine leere Liste für neue "
                            "Vokabel-Einträge)\r\n\r\n"),
             QStringLiteral("Kartuma"), Symbol::Frage, Knoepfe::OkAbbrechen, Antwort::Abbrechen},
            Antwort::Ok);
        // Confirming creates an empty list and opens the insert page with focus in the question
        // field.
        aktion(QStringLiteral("mnuNeu"))->trigger();
        QCOMPARE(programm().seiteaktuell, Seite::Einfuegen);
        QCOMPARE(programm().liste.anzahl(), 0);
        // The new list's title fields hold the same example values as the title field tooltips.
        QCOMPARE(e().eingabe.fragetitel->text(), QStringLiteral("Englisch"));
        QCOMPARE(e().eingabe.antworttitel->text(), QStringLiteral("Deutsch Lektion 001"));
        QVERIFY(e().eingabe.fragefeld->hasFocus());
    }

    void menueeintraegeSchaltenSeiten_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("seite");
        QTest::newRow("Lesen") << "mnuLesen" << 0;
        QTest::newRow("Lernen") << "mnuLernen" << 2;
        QTest::newRow("Einfügen") << "mnuEinfuegen" << 3;
        QTest::newRow("Ändern") << "mnuAendern" << 4;
        QTest::newRow("Löschen") << "mnuLoeschen" << 5;
        QTest::newRow("+Datei einfügen") << "mnuPlusDatei" << 6;
        QTest::newRow("Hilfetext") << "mnuHilfetext" << 7;
        QTest::newRow("Fehlermeldungen") << "mnuFehlermeldungen" << 8;
        QTest::newRow("Statistik") << "mnuStatistik" << 9;
        QTest::newRow("Textseite") << "mnuTextseite" << 10;
        QTest::newRow("Drucken") << "mnuDrucken" << 11;
        QTest::newRow("Einstellungen bearbeiten") << "mnuEinstellungen" << 12;
        QTest::newRow("Konvertieren") << "mnuKonvertieren" << 15;
    }
    void menueeintraegeSchaltenSeiten() {
        QFETCH(QString, name);
        QFETCH(int, seite);
        // Starting from the list page makes the expected previous page the same for every row.
        seiten().umschalten(Seite::Liste);
        // Printing first asks which rows.
        if (seite == seitennummer(Seite::Druck))
            m_t->rueckfrage.erwarten(kDruckvorschau, Antwort::Ja);
        aktion(name)->trigger();
        QCOMPARE(seitennummer(programm().seiteaktuell), seite);
        QCOMPARE(programm().seitevorher, Seite::Liste);
    }

    void hilfeseiteZeigtDenHilfetext() {
        // The help page is read-only, unlike the text page.
        seiten().umschalten(Seite::Hilfe);
        QVERIFY(
            e().textbereich.textbox->toPlainText().startsWith(QStringLiteral("Kartuma – Hilfe")));
        QVERIFY(e().textbereich.textbox->isReadOnly());
    }

    void dateimenueSperrtDasSpeichernBeiGesperrterListe_data() {
        QTest::addColumn<QString>("sperre");
        QTest::addColumn<bool>("aktiv");
        QTest::newRow("offen") << "0" << true;
        QTest::newRow("gesperrt") << "1" << false;
    }
    void dateimenueSperrtDasSpeichernBeiGesperrterListe() {
        QFETCH(QString, sperre);
        QFETCH(bool, aktiv);
        // A locked list ("1") disables Save and Save As; New stays enabled in both rows.
        programm().einstellungen.einstellungSchreiben(kOptionen, QStringLiteral("Listesperren"),
                                                      sperre);
        menueOeffnen(QStringLiteral("mnuDatei"));
        QCOMPARE(aktion(QStringLiteral("mnuSpeichern"))->isEnabled(), aktiv);
        QCOMPARE(aktion(QStringLiteral("mnuSpeichernUnter"))->isEnabled(), aktiv);
        QCOMPARE(aktion(QStringLiteral("mnuNeu"))->isEnabled(), true);
    }

    // The sounds start on. Switching them off stores "0" and plays nothing, and switching them on
    // plays one sound. The checked state is read after each refresh of the menu.
    void schaltertoeneEinAus() {
        menueOeffnen(QStringLiteral("mnuDatei"));
        QAction* schalter = aktion(QStringLiteral("mnuSchaltertoene"));
        QVERIFY(schalter->isChecked());
        schalter->trigger();
        QCOMPARE(programm().einstellungen.einstellungLesen(
                     kOptionen, QStringLiteral("Schaltertöne"), QString()),
                 QStringLiteral("0"));
        QVERIFY(m_t->klang.gespielt.isEmpty());
        menueOeffnen(QStringLiteral("mnuDatei"));
        QVERIFY(!schalter->isChecked());
        schalter->trigger();
        QCOMPARE(m_t->klang.gespielt.size(), 1);
        menueOeffnen(QStringLiteral("mnuDatei"));
        QVERIFY(schalter->isChecked());
    }

    // Each row gives the action name, the settings key it writes and the object name of the bar it
    // shows or hides.
    void leistenschalter_data() {
        QTest::addColumn<QString>("aktionName");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("leiste");
        QTest::newRow("Reiterleiste") << "mnuReiterleiste"
                                      << "Reiterleiste"
                                      << "TabStrip1";
        QTest::newRow("Adressleiste") << "mnuAdressleiste"
                                      << "Adressleiste"
                                      << "Adressleiste";
    }
    void leistenschalter() {
        QFETCH(QString, aktionName);
        QFETCH(QString, schluessel);
        QFETCH(QString, leiste);
        seiten().umschalten(Seite::Lernen);
        menueOeffnen(QStringLiteral("mnuAnsicht"));
        QVERIFY(aktion(aktionName)->isChecked());
        QVERIFY(element(leiste)->isVisible());
        // Turning the bar off stores "0" and hides it; the page stays the learn page throughout.
        aktion(aktionName)->trigger();
        QCOMPARE(programm().einstellungen.einstellungLesen(kOptionen, schluessel, QString()),
                 QStringLiteral("0"));
        QVERIFY(!element(leiste)->isVisible());
        menueOeffnen(QStringLiteral("mnuAnsicht"));
        QVERIFY(!aktion(aktionName)->isChecked());
        aktion(aktionName)->trigger();
        QVERIFY(element(leiste)->isVisible());
        QCOMPARE(programm().seiteaktuell, Seite::Lernen);
    }

    void ueberKartuma() {
        // The version in the text comes from the KARTUMA_VERSION macro, so the expected message
        // follows the build. Triggering the action shows the information box that the script
        // answers with Ok.
        m_t->rueckfrage.erwarten(
            {QStringLiteral("Kartuma ") + QStringLiteral(KARTUMA_VERSION) +
                 QStringLiteral("\r\n\r\nVokabeln und Sätze lernen: Listen als Textdateien mit "
                                "Fremdsprache, Übersetzung, Note und Anfangsposition lesen, "
                                "lernen, bearbeiten und speichern.\r\n\r\nJede richtige Antwort "
                                "verbessert die Note einer Zeile; gelernte Zeilen werden "
                                "übersprungen.\r\n"),
             QStringLiteral("Kartuma - Über Kartuma"), Symbol::Information, Knoepfe::Ok,
             Antwort::Ok},
            Antwort::Ok);
        aktion(QStringLiteral("mnuUeber"))->trigger();
    }
};

KARTUMA_TEST_MAIN(TestSeitensteuerung)
#include "tst_seitensteuerung.moc"

/*
 * Drives the learn and read pages of the main window through Testfenster. init builds a new window
 * after neuesHeim for each test, and each test writes a tab-separated list from listeMit into a
 * temporary folder and opens it with the list opener. Tests then type into the answer field or
 * send keys to the focused control. They check labels, the status line, row notes, options and the
 * sounds recorded in klang. Questions the program asks are declared beforehand with
 * rueckfrage.erwarten together with the answer to give, and cleanup checks that each one was
 * asked.
 */
#include "einstellungen/optionen.h"
#include "lernen/auswahlhilfe.h"
#include "lernen/lernbefehle.h"
#include "lernen/lernsitzung.h"
#include "listen/listenoeffner.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/listenansicht.h"
#include "oberflaeche/statusleiste.h"
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// This sound is expected exactly once after a correct answer has been typed.
const QString kBlubb = QStringLiteral(":/sounds/blubb.wav");

// The header carries the stored position. Each data row has a question, its solution, the note and
// a number "000N". noten may hold at most six entries, one per question below.
QByteArray listeMit(const QList<QByteArray>& noten, int zeilenstand = 1) {
    QByteArray text =
        "Englisch\tDeutsch\t0 Sek.\t" + QByteArray::number(zeilenstand) + " = Zeilenstand\r\n";
    const QList<QByteArray> fragen{"house", "to go", "word", "tree", "dog", "cat"};
    const QList<QByteArray> antworten{"Haus, Gebäude", "gehen", "Wort, die Wörter",
                                      "Baum",          "Hund",  "Katze"};
    for (int i = 0; i < noten.size(); ++i)
        text += fragen[i] + '\t' + antworten[i] + '\t' + noten[i] + "\t000" +
                QByteArray::number(i + 1) + "\r\n";
    return text;
}

} // namespace

class TestLernseite : public Testfall {
    Q_OBJECT

    std::unique_ptr<Testfenster> m_t;
    // One folder for the test object; oeffnen rewrites liste.txt in it for each list.
    QTemporaryDir m_ordner;

    Programm& programm() { return m_t->programm; }
    const Seitenelemente& e() { return m_t->zugang().elemente(); }
    QPlainTextEdit* antwortfeld() { return e().eingabe.antwortfeld; }
    QString status() { return m_t->zugang().statusleiste()->text(); }
    // zeile counts from 0: note(0) is the row shown as 1 in "1 von 4".
    QString note(int zeile) { return programm().liste.zeile(zeile).note(); }
    void oeffnen(const QByteArray& inhalt) {
        const QString pfad = m_ordner.filePath(QStringLiteral("liste.txt"));
        dateiSchreiben(pfad, inhalt);
        m_t->zugang().oeffner().listeEinlesen(pfad);
    }
    void seite(Seite ziel) { m_t->zugang().seiten().umschalten(ziel); }
    // Sends one click per character, with Key_unknown and the character as its text, so every
    // character reaches the answer field as typed input.
    void tippen(const QString& text) {
        antwortfeld()->setFocus();
        // keyClicks stops the test program on letters beyond ASCII.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, antwortfeld(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
    }
    // What the focused control gets from the keyboard: press and release.
    void taste(Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QWidget* ziel = QApplication::focusWidget();
        QVERIFY(ziel);
        QTest::keyClick(ziel, key, mod);
    }
    QAction* aktion(const QString& name) { return m_t->fenster->findChild<QAction*>(name); }

private Q_SLOTS:
    void init() {
        neuesHeim();
        m_t = std::make_unique<Testfenster>();
    }
    void cleanup() {
        // Fails the test if a question declared with erwarten was never asked; it runs before the
        // window is destroyed.
        m_t->rueckfrage.pruefenAllesGefragt();
        m_t.reset();
    }

    void richtigeAntwortWirdGebucht_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mod");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Enter im Nummernblock") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Bild auf") << int(Qt::Key_PageUp) << int(Qt::NoModifier);
    }
    void richtigeAntwortWirdGebucht() {
        QFETCH(int, key);
        QFETCH(int, mod);
        // The list starts on row 1. "Gebäude" is the second meaning of "Haus, Gebäude" and is
        // judged right while typing, before any key is pressed.
        oeffnen(listeMit({"6", "5", "0", "6"}));
        QCOMPARE(e().eingabe.frage->text(), QStringLiteral("house"));
        tippen(QStringLiteral("Gebäude"));
        QCOMPARE(e().eingabe.uebersetzungssymbol->text(), QStringLiteral("✓"));
        QCOMPARE(e().eingabe.lampe->property("schluessel").toString(), QStringLiteral("GRUEN"));
        QCOMPARE(m_t->klang.gespielt.count(kBlubb), 1);
        // Each of the three keys books row 1 from 6 to 5 and moves to row 2, which is at note 5.
        taste(Qt::Key(key), Qt::KeyboardModifiers(mod));
        QCOMPARE(note(0), QStringLiteral("5"));
        QVERIFY(programm().liste.attribute().notenVeraendert);
        QCOMPARE(status(), QStringLiteral("2 von 4"));
        QCOMPARE(e().eingabe.frage->text(), QStringLiteral("to go"));
        QVERIFY(antwortfeld()->toPlainText().isEmpty());
        QCOMPARE(e().eingabe.uebersetzungssymbol->text(), QStringLiteral("?"));
        // Both counters rise by one for the booked answer.
        const Lerngang& gang = m_t->zugang().lernsitzung().lerngang();
        QCOMPARE(gang.richtige(), 1);
        QCOMPARE(gang.gelernte(), 1);
    }

    // Enter never types a line break, and a wrong answer moves on without a booking.
    void falscheAntwort() {
        // Starts on row 2: "to go", with the solution "gehen".
        oeffnen(listeMit({"6", "5", "0", "6"}, 2));
        tippen(QStringLiteral("gehn"));
        QCOMPARE(e().eingabe.lampe->property("schluessel").toString(), QStringLiteral("ROT"));
        QVERIFY(!e().eingabe.hinweis->isHidden());
        QCOMPARE(e().eingabe.hinweis->text(), QStringLiteral("_"));
        QCOMPARE(antwortfeld()->palette().color(QPalette::Text), QColor(Qt::red));
        // Row 2 keeps its note; row 3 is at note 0 and is skipped, so the page moves on to row 4.
        taste(Qt::Key_Return);
        QCOMPARE(note(1), QStringLiteral("5"));
        QCOMPARE(status(), QStringLiteral("4 von 4"));
        QCOMPARE(m_t->zugang().lernsitzung().lerngang().gelernte(), 1);
    }

    // A paste or a middle click brings line breaks and TABs with it: they go before the answer
    // is judged.
    void eingefuegterTextWirdBereinigt() {
        oeffnen(listeMit({"6", "6"}, 2));
        antwortfeld()->setFocus();
        // Both the CR LF and the LF are removed, leaving "gehen", which is then judged right.
        antwortfeld()->insertPlainText(QStringLiteral("ge\r\nhen\n"));
        QCOMPARE(antwortfeld()->toPlainText(), QStringLiteral("gehen"));
        QCOMPARE(e().eingabe.uebersetzungssymbol->text(), QStringLiteral("✓"));
        // A TAB becomes a blank. "ge hey" is not right, so the symbol falls back to "?".
        antwortfeld()->setPlainText(QStringLiteral("ge\they"));
        QCOMPARE(antwortfeld()->toPlainText(), QStringLiteral("ge hey"));
        QCOMPARE(e().eingabe.uebersetzungssymbol->text(), QStringLiteral("?"));
    }

    void lesetasten_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mod");
        QTest::addColumn<bool>("vor");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("Enter im Nummernblock")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Leertaste") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
        QTest::newRow("Pfeil ab") << int(Qt::Key_Down) << int(Qt::NoModifier) << true;
        QTest::newRow("Bild auf") << int(Qt::Key_PageUp) << int(Qt::NoModifier) << true;
        QTest::newRow("Plus") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Pfeil auf") << int(Qt::Key_Up) << int(Qt::NoModifier) << false;
        QTest::newRow("Bild ab") << int(Qt::Key_PageDown) << int(Qt::NoModifier) << false;
        QTest::newRow("Minus") << int(Qt::Key_Minus) << int(Qt::KeypadModifier) << false;
    }
    // One row per key, whichever control has the focus.
    void lesetasten() {
        QFETCH(int, key);
        QFETCH(int, mod);
        QFETCH(bool, vor);
        oeffnen(listeMit({"6", "6", "6", "6", "6"}, 2));
        seite(Seite::Lesen);
        // The read page shows the solution of row 2 in the answer field.
        QCOMPARE(antwortfeld()->toPlainText(), QStringLiteral("gehen"));
        for (QWidget* fokus : {static_cast<QWidget*>(antwortfeld()),
                               static_cast<QWidget*>(e().navigation.weiter.knopf)}) {
            fokus->setFocus();
            // Return moves from row 2 to row 3. After the key under test, one or two Up presses
            // bring the page back to row 2 for the next control.
            taste(Qt::Key_Return);
            QCOMPARE(status(), QStringLiteral("3 von 5"));
            taste(Qt::Key(key), Qt::KeyboardModifiers(mod));
            QCOMPARE(status(), vor ? QStringLiteral("4 von 5") : QStringLiteral("2 von 5"));
            if (vor)
                taste(Qt::Key_Up);
            taste(Qt::Key_Up);
        }
        // None of these moves changed a note.
        QCOMPARE(programm().liste.attribute().notenVeraendert, false);
    }

    // A held key repeats press and release; the read page moves once, at the last release.
    void gehalteneTasteZaehltEinmal() {
        oeffnen(listeMit({"6", "6", "6", "6", "6"}, 1));
        seite(Seite::Lesen);
        QWidget* ziel = QApplication::focusWidget();
        for (int i = 0; i < 5; ++i) {
            // Presses after the first and releases before the last carry the autorepeat flag, so
            // only the fifth release is a plain one; the page moves once, from row 1 to row 2.
            QKeyEvent druck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), i > 0);
            QApplication::sendEvent(ziel, &druck);
            QKeyEvent los(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString(), i < 4);
            QApplication::sendEvent(ziel, &los);
        }
        QCOMPARE(status(), QStringLiteral("2 von 5"));
    }

    void fokusregeln() {
        oeffnen(listeMit({"6", "6"}));
        tippen(QStringLiteral("Ha"));
        // Tab neither leaves the answer field nor types into it.
        taste(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), antwortfeld());
        QCOMPARE(antwortfeld()->toPlainText(), QStringLiteral("Ha"));
        // A click on the page title swaps the question label for an editable field that holds the
        // question.
        QTest::mouseClick(e().seitentitel.text, Qt::LeftButton);
        QVERIFY(!e().eingabe.fragefeld->isHidden());
        QVERIFY(e().eingabe.frage->isHidden());
        QCOMPARE(e().eingabe.fragefeld->toPlainText(), QStringLiteral("house"));
        // Tab and Return in the question field both hand the focus back to the answer field.
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
            e().eingabe.fragefeld->setFocus();
            taste(key);
            QCOMPARE(QApplication::focusWidget(), antwortfeld());
        }
        QCOMPARE(status(), QStringLiteral("Zeile 1 von 2 (2), 0 doppelte Zeilen rausgefiltert "
                                          "(Neue Zeilen = 2)"));
        QTest::mouseClick(e().seitentitel.text, Qt::LeftButton);
        QVERIFY(e().eingabe.fragefeld->isHidden());
        QVERIFY(!e().eingabe.frage->isHidden());
    }

    void escZeigtDieLoesung() {
        oeffnen(listeMit({"6", "6"}));
        antwortfeld()->setFocus();
        // Esc shows the solution in green with a line break after the separator, and stops
        // playback.
        taste(Qt::Key_Escape);
        QCOMPARE(e().eingabe.frage->text(), QStringLiteral("Haus, \nGebäude"));
        QCOMPARE(e().eingabe.frage->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QCOMPARE(m_t->klang.angehalten > 0, true);
        taste(Qt::Key_Escape);
        QCOMPARE(e().eingabe.frage->text(), QStringLiteral("house"));
        // A click on the question label also shows the solution.
        QTest::mouseClick(e().eingabe.frage, Qt::LeftButton);
        QCOMPARE(e().eingabe.frage->text(), QStringLiteral("Haus, \nGebäude"));
    }

    // The red marker under a wrong answer shows the solution as the state symbol does.
    void roteMarkeZeigtDieLoesung() {
        oeffnen(listeMit({"6", "6"}));
        tippen(QStringLiteral("Hx"));
        QVERIFY(e().eingabe.hinweis->isVisible());
        QTest::mouseClick(e().eingabe.hinweis, Qt::LeftButton);
        QCOMPARE(e().eingabe.frage->text(), QStringLiteral("Haus, \nGebäude"));
        // A click on the state symbol returns to the question.
        QTest::mouseClick(e().eingabe.uebersetzungssymbol, Qt::LeftButton);
        QCOMPARE(e().eingabe.frage->text(), QStringLiteral("house"));
    }

    // Until a list is opened the question label reads "-Leere Liste-", and the empty answer
    // field of the learn page tells how to get one.
    void leereListeBisZumOeffnen() {
        QCOMPARE(e().eingabe.frage->text(), QStringLiteral("-Leere Liste-"));
        QVERIFY(e().eingabe.frage->isVisible());
        QVERIFY(antwortfeld()->placeholderText().startsWith(
            QStringLiteral("Noch keine Liste geöffnet.")));
        // Tall enough to read the hint whole.
        QVERIFY(antwortfeld()->height() > e().navigation.weiter.knopf->height());
        // The insert page shows no placeholder; back on the learn page it returns while no list is
        // open.
        seite(Seite::Einfuegen);
        QVERIFY(antwortfeld()->placeholderText().isEmpty());
        seite(Seite::Lernen);
        QCOMPARE(e().eingabe.frage->text(), QStringLiteral("-Leere Liste-"));
        QVERIFY(!antwortfeld()->placeholderText().isEmpty());
        oeffnen(listeMit({"6"}));
        QCOMPARE(e().eingabe.frage->text(), QStringLiteral("house"));
        QVERIFY(antwortfeld()->placeholderText().isEmpty());
        // Once a list is open, the field shrinks back to the button's height.
        QCOMPARE(antwortfeld()->height(), e().navigation.weiter.knopf->height());
    }

    // The last correct answer finishes the list: a sound, the bar rises, and the completion
    // text stands without being judged or counted.
    void fertig() {
        // Starts on row 2, at note 1. The correct answer books it to 0, and with rows 1 and 3
        // already at 0 the list is done.
        oeffnen(listeMit({"0", "1", "0"}, 2));
        tippen(QStringLiteral("gehen"));
        taste(Qt::Key_Return);
        QCOMPARE(note(1), QStringLiteral("0"));
        QCOMPARE(antwortfeld()->toPlainText(), QStringLiteral("Fertig :-)"));
        QVERIFY(m_t->zugang().lernsitzung().fertigSteht());
        QCOMPARE(e().eingabe.uebersetzungssymbol->text(), QStringLiteral("?"));
        QCOMPARE(e().eingabe.lampe->property("schluessel").toString(), QStringLiteral("GRAU"));
        QVERIFY(m_t->zugang().lernsitzung().notenskala().animiert());
        // The rise is animated; QTRY_VERIFY waits until it ends, with the average bar at the top.
        QTRY_VERIFY(!m_t->zugang().lernsitzung().notenskala().animiert());
        QCOMPARE(e().notenskala.schnitt->y(), 0);
        QVERIFY(m_t->klang.gespielt.contains(QStringLiteral(":/sounds/standard.wav")));
        // Return on the completion text adds nothing to gelernte.
        const qint64 gelernt = m_t->zugang().lernsitzung().lerngang().gelernte();
        taste(Qt::Key_Return);
        QCOMPARE(m_t->zugang().lernsitzung().lerngang().gelernte(), gelernt);
        QCOMPARE(antwortfeld()->toPlainText(), QStringLiteral("Fertig :-)"));
        // Typing replaces it and is judged again.
        tippen(QStringLiteral("x"));
        QCOMPARE(antwortfeld()->toPlainText(), QStringLiteral("x"));
        QCOMPARE(e().eingabe.lampe->property("schluessel").toString(), QStringLiteral("ROT"));
    }

    void notenskala() {
        // Notes 6, 5, 0 and 0 average 11 / 4 = 2.75, shown as "2,8".
        oeffnen(listeMit({"6", "5", "0", "0"}));
        const Notenskala& skala = e().notenskala;
        QCOMPARE(
            skala.schnitt->toolTip(),
            QStringLiteral("2,8 Notendurchschnitt. 0=Ziel/Ausgesondert, 1=Sehr gut, 6=Anfang"));
        // The field is split into seven steps, one per grade from 0 to 6. The average bar stands
        // at 2.8 steps and the progress bar at 6.
        const int stufe = skala.feld->height() / 7;
        QCOMPARE(skala.schnitt->y(), qRound(2.8 * stufe));
        QCOMPARE(skala.noten[0]->text(), QStringLiteral("0"));
        QCOMPARE(skala.noten[2]->toolTip(), QStringLiteral("Gut, Rechte Taste Statistik"));
        QVERIFY(skala.noten[6]->styleSheet().contains(QStringLiteral("background")));
        QVERIFY(!skala.noten[5]->styleSheet().contains(QStringLiteral("background")));
        QCOMPARE(skala.fortschritt->y(), 6 * stufe);
        // A click on a grade opens the statistics page, and a second click returns to learning.
        QTest::mouseClick(skala.noten[3], Qt::LeftButton);
        QCOMPARE(programm().seiteaktuell, Seite::Statistik);
        QTest::mouseClick(skala.noten[3], Qt::LeftButton);
        QCOMPARE(programm().seiteaktuell, Seite::Lernen);
        // The menu action hides the scale and turns its option off; a second trigger shows it
        // again.
        aktion(QStringLiteral("mnuNotenskala"))->trigger();
        QVERIFY(skala.feld->isHidden());
        QVERIFY(!programm().einstellungen.ein(Optionen::NotenskalaEinAus));
        aktion(QStringLiteral("mnuNotenskala"))->trigger();
        QVERIFY(!skala.feld->isHidden());
    }

    void eingabehilfeX() {
        oeffnen(listeMit({"6", "6", "6"}, 3));
        // Declares the expected question text, title, symbol and buttons; the last argument is the
        // answer given. Here it is Cancel, so the option stays off.
        m_t->rueckfrage.erwarten({Lernbefehle::eingabehilfeFrage(false), QStringLiteral("Kartuma"),
                                  Symbol::Information, Knoepfe::OkAbbrechen, Antwort::Abbrechen},
                                 Antwort::Abbrechen);
        aktion(QStringLiteral("mnuEingabehilfe"))->trigger();
        QVERIFY(!programm().einstellungen.ein(Optionen::Eingabehilfex));
        QCOMPARE(
            Lernbefehle::eingabehilfeFrage(false),
            QStringLiteral("Eingabehilfe (Text = Xxxx)  (Ein / Aus).\r\n\r\nEinschalten?\r\n"));
        m_t->rueckfrage.erwarten({Lernbefehle::eingabehilfeFrage(false), QStringLiteral("Kartuma"),
                                  Symbol::Information, Knoepfe::OkAbbrechen, Antwort::Abbrechen},
                                 Antwort::Ok);
        aktion(QStringLiteral("mnuEingabehilfe"))->trigger();
        QVERIFY(programm().einstellungen.ein(Optionen::Eingabehilfex));
        // Row 3's solution, "Wort, die Wörter", appears masked as soon as the option is on. Typing
        // "Wort" reveals the first meaning, and a wrong "z" turns the hint into the error mark.
        QCOMPARE(e().eingabe.hinweis->text(), QStringLiteral("Xxxx, xxx Xöxxxx"));
        tippen(QStringLiteral("Wort"));
        QCOMPARE(e().eingabe.hinweis->text(), QStringLiteral("Wort, xxx Xöxxxx"));
        tippen(QStringLiteral("z"));
        QCOMPARE(e().eingabe.hinweis->text(), QStringLiteral("_"));
    }

    void auswahlliste() {
        // Turns the choice list on before the list is opened; row 4, "tree" with "Baum", is
        // current.
        programm().einstellungen.schreiben(Optionen::EingabehilfeListe, QStringLiteral("1"));
        oeffnen(listeMit({"6", "6", "6", "6", "6", "6"}, 4));
        seite(Seite::Lernen);
        QTreeWidget* liste = e().eingabe.auswahlliste;
        QVERIFY(!liste->isHidden());
        // A fill whose drawn rows are not the current one, so that a wrong choice exists.
        quint32 saat = 0;
        // Refills with seeds 1, 2, 3 and so on until the three shown translations differ pairwise.
        do
            m_t->zugang().auswahlhilfe().fuellen(++saat);
        while (liste->topLevelItem(0)->text(1) == liste->topLevelItem(1)->text(1) ||
               liste->topLevelItem(1)->text(1) == liste->topLevelItem(2)->text(1) ||
               liste->topLevelItem(0)->text(1) == liste->topLevelItem(2)->text(1));
        QCOMPARE(liste->headerItem()->text(0), QStringLiteral("Nr."));
        QCOMPARE(liste->headerItem()->text(1), QStringLiteral("Übersetzung"));
        QCOMPARE(liste->topLevelItemCount(), 3);
        int richtig = -1;
        // Checks that the Nr. column ascends, and finds the item holding "Baum".
        for (int i = 0; i < 3; ++i) {
            if (i > 0)
                QVERIFY(liste->topLevelItem(i - 1)->text(0).toInt() <=
                        liste->topLevelItem(i)->text(0).toInt());
            if (liste->topLevelItem(i)->text(1) == QStringLiteral("Baum"))
                richtig = i;
        }
        QVERIFY(richtig >= 0);
        // Any other item is wrong: item 1 when the right one is item 0, otherwise item 0.
        const int falsch = richtig == 0 ? 1 : 0;
        {
            // Keypad 1, 2 or 3 picks item 0, 1 or 2. A wrong pick fills the field and turns the
            // lamp red without moving on.
            taste(Qt::Key(Qt::Key_1 + falsch), Qt::KeypadModifier);
            QCOMPARE(antwortfeld()->toPlainText(), liste->topLevelItem(falsch)->text(1));
            QCOMPARE(status(), QStringLiteral("4 von 6"));
            QCOMPARE(e().eingabe.lampe->property("schluessel").toString(), QStringLiteral("ROT"));
        }
        // The right pick books row 4 from 6 to 5 and moves to row 5.
        taste(Qt::Key(Qt::Key_1 + richtig), Qt::KeypadModifier);
        QCOMPARE(note(3), QStringLiteral("5"));
        QCOMPARE(status(), QStringLiteral("5 von 6"));
        // Enter in the list moves on whatever was chosen.
        liste->setFocus();
        liste->setCurrentItem(liste->topLevelItem(0));
        taste(Qt::Key_Return);
        QCOMPARE(status(), QStringLiteral("6 von 6"));
    }

    void auswahllisteSchalten() {
        oeffnen(listeMit({"6", "6"}));
        QCOMPARE(
            Lernbefehle::auswahllisteFrage(false),
            QStringLiteral("Eingabehilfe (Vorgabenliste)  (Ein / Aus).\r\n\r\nEinschalten?\r\n"));
        m_t->rueckfrage.erwarten({Lernbefehle::auswahllisteFrage(false), QStringLiteral("Kartuma"),
                                  Symbol::Information, Knoepfe::OkAbbrechen, Antwort::Abbrechen},
                                 Antwort::Ok);
        aktion(QStringLiteral("mnuEingabehilfeListe"))->trigger();
        QVERIFY(!e().eingabe.auswahlliste->isHidden());
        QCOMPARE(e().eingabe.auswahlliste->topLevelItemCount(), 3);
        // With the list on, the question is asked with true, and Ok hides the list again.
        m_t->rueckfrage.erwarten({Lernbefehle::auswahllisteFrage(true), QStringLiteral("Kartuma"),
                                  Symbol::Information, Knoepfe::OkAbbrechen, Antwort::Abbrechen},
                                 Antwort::Ok);
        aktion(QStringLiteral("mnuEingabehilfeListe"))->trigger();
        QVERIFY(e().eingabe.auswahlliste->isHidden());
    }

    void vokabelnotenZuruecksetzen_data() {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QStringList>("noten");
        // Yes raises each note by one (6 stays 6, 3 becomes 4, 0 becomes 1). No sets every note to
        // 6. Cancel leaves the notes and the changed flag alone.
        QTest::newRow("Ja") << int(Antwort::Ja) << QStringList{"6", "4", "1"};
        QTest::newRow("Nein") << int(Antwort::Nein) << QStringList{"6", "6", "6"};
        QTest::newRow("Abbrechen") << int(Antwort::Abbrechen) << QStringList{"6", "3", "0"};
    }
    void vokabelnotenZuruecksetzen() {
        QFETCH(int, antwort);
        QFETCH(QStringList, noten);
        oeffnen(listeMit({"6", "3", "0"}));
        m_t->rueckfrage.erwarten(
            {QStringLiteral("Notenstufen x + 1\r\n\r\nAlle Noten in der Liste 1x heruntersetzen "
                            "(Kenntnisse vertiefen)\r\nTipp: Wiederholungen sind möglich bis max. "
                            "Anfangsstufe 6\r\nTipp: Siehe M(enü) in der Liste\r\n\r\nJa = Alle "
                            "Zeilen +1\r\n\r\nNein = Alle Zeilen auf Anfangsstufe 6"),
             QStringLiteral("Kartuma"), Symbol::Frage, Knoepfe::JaNeinAbbrechen,
             Antwort::Abbrechen},
            Antwort(antwort));
        aktion(QStringLiteral("mnuNotenZuruecksetzen"))->trigger();
        // The list page is shown after each of the three answers.
        QCOMPARE(programm().seiteaktuell, Seite::Liste);
        QCOMPARE((QStringList{note(0), note(1), note(2)}), noten);
        QCOMPARE(programm().liste.attribute().notenVeraendert, antwort != int(Antwort::Abbrechen));
    }

    void doppelklickLerntDieZeile() {
        oeffnen(listeMit({"6", "6", "6", "6"}));
        seite(Seite::Liste);
        Listenansicht* ansicht = m_t->zugang().listenansicht();
        QVERIFY(QTest::qWaitForWindowExposed(ansicht));
        QCoreApplication::processEvents();
        // Index 2 is the third row, "word", which the double click opens as "3 von 4".
        const QRect zelle = ansicht->visualRect(ansicht->model()->index(2, 0));
        // A double click as the system delivers it: press, release, then the double click.
        QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, Qt::NoModifier, zelle.center());
        QTest::mouseDClick(ansicht->viewport(), Qt::LeftButton, Qt::NoModifier, zelle.center());
        QCOMPARE(programm().seiteaktuell, Seite::Lernen);
        QCOMPARE(e().eingabe.frage->text(), QStringLiteral("word"));
        QCOMPARE(status(), QStringLiteral("3 von 4"));
    }

    void klickZeigtDiePosition() {
        oeffnen(listeMit({"6"}));
        tippen(QStringLiteral("Haus"));
        QTextCursor cursor = antwortfeld()->textCursor();
        // The caret goes after "Ha"; after the release the tooltip ends with " Position".
        cursor.setPosition(2);
        antwortfeld()->setTextCursor(cursor);
        QTest::mouseRelease(antwortfeld()->viewport(), Qt::LeftButton);
        QCOMPARE(antwortfeld()->toolTip().right(9), QStringLiteral(" Position"));
    }

    void strgAWechseltDenSchrifttyp() {
        oeffnen(listeMit({"6", "6"}));
        tippen(QStringLiteral("Ha"));
        // Ctrl+A selects no text here; it steps the font type, which is stored as 1 after the
        // first press.
        taste(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(status(), QStringLiteral("Auswahl Schrifttyp (Strg+A):  MS Sans Serif"));
        QCOMPARE(programm().einstellungen.zahl(Optionen::Schrifttyp), 1);
        QVERIFY(!antwortfeld()->textCursor().hasSelection());
        taste(Qt::Key_A, Qt::ControlModifier);
        // The second press moves on to the next font type; the status text and the field's font
        // family are each checked against a name.
        QCOMPARE(status(), QStringLiteral("Auswahl Schrifttyp (Strg+A):  Times New Roman"));
        QCOMPARE(antwortfeld()->font().family(), QStringLiteral("Liberation Serif"));
    }
};

KARTUMA_TEST_MAIN(TestLernseite)

#include "tst_lernseite.moc"

/*
 * Drives the title fields of the insert page in a full test window. A list file with the titles
 * "Englisch" and "Deutsch" is read in, the window switches to Seite::Einfuegen, and keys or
 * inserted text go to fragetitel and antworttitel. Each test then checks that the list's column
 * titles, the list view's header, the tooltip, the caret and the changed flag follow the field.
 */
#include "listen/listenoeffner.h"
#include "oberflaeche/listenansicht.h"
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"
#include "vokabeln/vokabelliste.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

class TestTitelfelder : public Testfall {
    Q_OBJECT

    std::unique_ptr<Testfenster> m_t;
    QTemporaryDir m_ordner;

    Vokabelliste& liste() { return m_t->programm.liste; }
    const Seitenelemente& e() { return m_t->zugang().elemente(); }
    // Header text as the list view's model reports it: column 0 for the first title, 1 for the
    // second.
    QString kopf(int spalte) {
        return m_t->zugang()
            .listenansicht()
            ->model()
            ->headerData(spalte, Qt::Horizontal)
            .toString();
    }
    void oeffnen() {
        const QString pfad = m_ordner.filePath(QStringLiteral("liste.txt"));
        // The first line is the title row split by tabs, the second one vocabulary row; each line
        // ends in CR LF.
        dateiSchreiben(pfad, "Englisch\tDeutsch\t0 Sek.\t1 = Zeilenstand\r\n"
                             "house\tHaus\t6\t0001\r\n");
        m_t->zugang().oeffner().listeEinlesen(pfad);
        m_t->zugang().seiten().umschalten(Seite::Einfuegen);
    }

private Q_SLOTS:
    void init() {
        neuesHeim();
        m_t = std::make_unique<Testfenster>();
        oeffnen();
    }
    void cleanup() {
        m_t->rueckfrage.pruefenAllesGefragt();
        m_t.reset();
    }

    // Typing renames the header and the input field's tooltip at once, and the new name is a
    // change that the next save writes.
    void tippenBenenntDieSpalteUm() {
        QVERIFY(!liste().attribute().listeVeraendert);
        QLineEdit* titel = e().eingabe.antworttitel;
        titel->setFocus();
        // Typing at position 0 puts "Neu-" before the old title, giving "Neu-Deutsch".
        titel->setCursorPosition(0);
        QTest::keyClicks(titel, "Neu-");
        QCOMPARE(liste().titelSpalte2(), QStringLiteral("Neu-Deutsch"));
        QCOMPARE(kopf(1), QStringLiteral("Neu-Deutsch"));
        QCOMPARE(e().eingabe.antwortfeld->toolTip(), QStringLiteral("Neu-Deutsch"));
        // The caret stays where the learner types.
        QCOMPARE(titel->cursorPosition(), 4);
        QVERIFY(liste().attribute().listeVeraendert);
        QCOMPARE(liste().titelSpalte1(), QStringLiteral("Englisch"));
    }

    // What would split the title row in the file never reaches a title, whether typed or pasted.
    void titelNimmtKeinenTabUndKeinenUmbruch_data() {
        QTest::addColumn<QString>("eingefuegt");
        QTest::addColumn<QString>("titel");
        // A tab turns into a blank, and the Unicode line and paragraph separators are dropped.
        // Traced: "a\tb" appended to "Englisch" gives "Englischa b".
        QTest::newRow("TAB") << QStringLiteral("a\tb") << QStringLiteral("Englischa b");
        QTest::newRow("Zeilentrenner")
            << QStringLiteral("a\u2028b") << QStringLiteral("Englischab");
        QTest::newRow("Absatztrenner") << QStringLiteral("\u2029") << QStringLiteral("Englisch");
    }
    void titelNimmtKeinenTabUndKeinenUmbruch() {
        QFETCH(QString, eingefuegt);
        QFETCH(QString, titel);
        QLineEdit* feld = e().eingabe.fragetitel;
        feld->setFocus();
        feld->end(false);
        feld->insert(eingefuegt);
        QCOMPARE(feld->text(), titel);
        QCOMPARE(liste().titelSpalte1(), titel);
        QCOMPARE(kopf(0), titel);
        // The caret ends after the inserted text, at the length of the cleaned title.
        QCOMPARE(feld->cursorPosition(), int(titel.size()));
    }

    // The same text again is no change: the list stays unchanged.
    void gleicherTitelIstKeineAenderung() {
        QLineEdit* feld = e().eingabe.fragetitel;
        feld->setFocus();
        feld->end(false);
        QTest::keyClick(feld, Qt::Key_X);
        QTest::keyClick(feld, Qt::Key_Backspace);
        // X followed by Backspace restores the title, so the stored one must equal "Englisch"
        // again.
        QCOMPARE(liste().titelSpalte1(), QStringLiteral("Englisch"));
        // The flag is cleared here so that only the following replace is judged.
        liste().unveraendertSetzen();
        feld->selectAll();
        feld->insert(QStringLiteral("Englisch"));
        QVERIFY(!liste().attribute().listeVeraendert);
    }

    // Tab and Enter lead from the first title to the second and on to the first input field,
    // the caret at the end of the text there.
    void tabUndEnterFuehrenWeiter_data() {
        QTest::addColumn<int>("taste");
        // Main-keyboard Return and keypad Enter are distinct key codes, so both are tried.
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Enter Ziffernblock") << int(Qt::Key_Enter);
    }
    void tabUndEnterFuehrenWeiter() {
        QFETCH(int, taste);
        // "house" has five characters, so the caret expected at 5 in fragefeld is at its end.
        e().eingabe.fragefeld->setPlainText(QStringLiteral("house"));
        e().eingabe.fragetitel->setFocus();
        // The caret starts at 0, so the check on antworttitel shows that moving on puts the caret
        // at the end rather than keeping the old position.
        e().eingabe.fragetitel->setCursorPosition(0);
        QTest::keyClick(e().eingabe.fragetitel, Qt::Key(taste));
        QCOMPARE(QApplication::focusWidget(), e().eingabe.antworttitel);
        QCOMPARE(e().eingabe.antworttitel->cursorPosition(),
                 int(e().eingabe.antworttitel->text().size()));
        QTest::keyClick(e().eingabe.antworttitel, Qt::Key(taste));
        QCOMPARE(QApplication::focusWidget(), e().eingabe.fragefeld);
        QCOMPARE(e().eingabe.fragefeld->textCursor().position(), 5);
    }
};

KARTUMA_TEST_MAIN(TestTitelfelder)

#include "tst_titelfelder.moc"

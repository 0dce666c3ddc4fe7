/*
 * Tests rueckgaengig, which undoes the last edit in the given widget and reports the result
 * through a Rueckfrage. When the text changed, the message shows the text before, a "Rueckgaengig"
 * line and the text after. When nothing could be undone, or no text field is given, it shows the
 * current text and a tip. ScriptedRueckfrage holds the expected messages and answers in order, and
 * cleanup checks that each one was asked. QLineEdit, QTextEdit and QPlainTextEdit are covered, as
 * are a button and a null widget.
 */
#include "scriptedrueckfrage.h"
#include "testmain.h"

#include "oberflaeche/rueckgaengig.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

const QString kTitel = QStringLiteral("Kartuma - Rueckgaengig");
const QString kTipp = QStringLiteral("Tipp: Textfeld zur eindeutigen Erkennung anklicken.");

// Expected message after an undo: the text before, a blank line, "Rueckgaengig", a blank line,
// then the text after, all with CR LF breaks.
Frage geaendert(const QString& vorher, const QString& nachher) {
    return hinweis(vorher + QStringLiteral("\r\n\r\nRueckgaengig\r\n") + nachher, kTitel);
}

Frage unveraendert(const QString& text) {
    return hinweis(text + QStringLiteral("\r\n\r\n") + kTipp, kTitel);
}

} // namespace

class TestRueckgaengig : public Testfall {
    Q_OBJECT

private:
    ScriptedRueckfrage m_rueckfrage;

private Q_SLOTS:
    // Fails the test if an expected question was never asked.
    void cleanup() { m_rueckfrage.pruefenAllesGefragt(); }

    void zeileMitVerlauf() {
        QLineEdit feld(QStringLiteral("Haus"));
        // Typing builds undo history. Text set in the constructor leaves none, as the next test
        // shows.
        QTest::keyClicks(&feld, QStringLiteral("boot"));
        m_rueckfrage.erwarten(geaendert(QStringLiteral("Hausboot"), QStringLiteral("Haus")),
                              Antwort::Ok);
        rueckgaengig(m_rueckfrage, &feld);
        QCOMPARE(feld.text(), QStringLiteral("Haus"));
    }

    void zeileOhneVerlaufZeigtDenTipp() {
        QLineEdit feld(QStringLiteral("Haus"));
        m_rueckfrage.erwarten(unveraendert(QStringLiteral("Haus")), Antwort::Ok);
        rueckgaengig(m_rueckfrage, &feld);
        QCOMPARE(feld.text(), QStringLiteral("Haus"));
    }

    void langerTextWirdGekuerzt() {
        const QString lang = QString(400, u'a') + QStringLiteral("MITTE") + QString(400, u'z');
        QLineEdit feld(lang.left(800));
        QTest::keyClicks(&feld, QStringLiteral("z"));
        QCOMPARE(feld.text(), lang.left(800) + u'z');
        // The 801-character text is shown as its first 400 characters, "..." and its last 400,
        // mid(401, 399) plus the typed "z". Only the character at position 400 drops out. The
        // restored 800-character text is not shortened.
        m_rueckfrage.erwarten(
            geaendert(QString(400, u'a') + QStringLiteral("...") + lang.mid(401, 399) + u'z',
                      lang.left(800)),
            Antwort::Ok);
        rueckgaengig(m_rueckfrage, &feld);
    }

    void textfelder_data() {
        QTest::addColumn<bool>("reich");
        QTest::newRow("QTextEdit") << true;
        QTest::newRow("QPlainTextEdit") << false;
    }
    void textfelder() {
        QFETCH(bool, reich);
        QTextEdit reichesFeld;
        QPlainTextEdit schlichtesFeld;
        // The same steps run on either widget kind.
        QWidget* feld = reich ? static_cast<QWidget*>(&reichesFeld) : &schlichtesFeld;
        reichesFeld.setPlainText(QStringLiteral("eins"));
        // setPlainText clears the undo history, so the first call finds nothing to undo and shows
        // the tip.
        schlichtesFeld.setPlainText(QStringLiteral("eins"));
        m_rueckfrage.erwarten(unveraendert(QStringLiteral("eins")), Antwort::Ok);
        rueckgaengig(m_rueckfrage, feld);
        reichesFeld.moveCursor(QTextCursor::End);
        // insertPlainText records an undoable step, so the second call goes back to "eins".
        reichesFeld.insertPlainText(QStringLiteral("\nzwei"));
        schlichtesFeld.moveCursor(QTextCursor::End);
        schlichtesFeld.insertPlainText(QStringLiteral("\nzwei"));
        m_rueckfrage.erwarten(geaendert(QStringLiteral("eins\nzwei"), QStringLiteral("eins")),
                              Antwort::Ok);
        rueckgaengig(m_rueckfrage, feld);
    }

    void keinTextfeldZeigtDenTipp_data() {
        QTest::addColumn<bool>("knopf");
        QTest::newRow("kein Fokus") << false;
        QTest::newRow("Knopf") << true;
    }
    void keinTextfeldZeigtDenTipp() {
        QFETCH(bool, knopf);
        QPushButton schalter(QStringLiteral("OK"));
        m_rueckfrage.erwarten(unveraendert(QString()), Antwort::Ok);
        // A null widget and a button both take the path without a text field, showing an empty
        // text and the tip.
        rueckgaengig(m_rueckfrage, knopf ? &schalter : nullptr);
    }
};

KARTUMA_TEST_MAIN(TestRueckgaengig)
#include "tst_rueckgaengig.moc"

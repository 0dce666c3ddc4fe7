/*
 * Checks that textfeldbefehl runs cut, copy, paste and delete on a QLineEdit and a QPlainTextEdit,
 * and that ohneAuswahl reports when a command lacks the selection it needs. Each check sets the
 * same text and selection in both field kinds and expects the same result from each. The clipboard
 * is shared application state, so it is set again before every field. Widgets that are not text
 * fields, and a null pointer, must come through unchanged.
 */
#include "oberflaeche/textfeldbefehle.h"
#include "testmain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

class TestTextfeldbefehle : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the text both fields must hold afterwards and the clipboard content that must
    // follow. Paste puts "Baum" in place of the selection. Delete leaves the clipboard at "Baum",
    // so it must not write to it.
    void befehleAufDerAuswahl_data() {
        QTest::addColumn<int>("befehl");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ablage");
        // "Haus" is selected in "das Haus am See"; the clipboard holds "Baum" before.
        QTest::newRow("Ausschneiden")
            << int(Textfeldbefehl::Ausschneiden) << QStringLiteral("das  am See") << "Haus";
        QTest::newRow("Kopieren") << int(Textfeldbefehl::Kopieren)
                                  << QStringLiteral("das Haus am See") << "Haus";
        QTest::newRow("Einfügen") << int(Textfeldbefehl::Einfuegen)
                                  << QStringLiteral("das Baum am See") << "Baum";
        QTest::newRow("Löschen") << int(Textfeldbefehl::Loeschen) << QStringLiteral("das  am See")
                                 << "Baum";
    }
    void befehleAufDerAuswahl() {
        QFETCH(int, befehl);
        QFETCH(QString, text);
        QFETCH(QString, ablage);
        QLineEdit zeile(QStringLiteral("das Haus am See"));
        QPlainTextEdit absatz(QStringLiteral("das Haus am See"));
        // Selects four characters from index 4, which is "Haus". The cursor moves below select the
        // same range 4 to 8 in the plain text edit, so both fields start alike.
        zeile.setSelection(4, 4);
        QTextCursor cursor = absatz.textCursor();
        cursor.setPosition(4);
        cursor.setPosition(8, QTextCursor::KeepAnchor);
        absatz.setTextCursor(cursor);
        for (QWidget* feld : {static_cast<QWidget*>(&zeile), static_cast<QWidget*>(&absatz)}) {
            // Resetting the clipboard before each field means the second field does not start from
            // what the first field cut or copied.
            QGuiApplication::clipboard()->setText(QStringLiteral("Baum"));
            textfeldbefehl(feld, Textfeldbefehl(befehl));
            QCOMPARE(QGuiApplication::clipboard()->text(), ablage);
        }
        QCOMPARE(zeile.text(), text);
        QCOMPARE(absatz.toPlainText(), text);
    }

    // With only a cursor at 0 and no selection, delete must remove nothing, not the character
    // after the cursor.
    void ohneAuswahlLoeschtNichts() {
        QLineEdit zeile(QStringLiteral("Haus"));
        zeile.setCursorPosition(0);
        textfeldbefehl(&zeile, Textfeldbefehl::Loeschen);
        QCOMPARE(zeile.text(), QStringLiteral("Haus"));
    }

    // A button is no text field: paste must leave its caption alone, and a null widget must simply
    // be ignored.
    void andereWidgetsBleibenUnberuehrt() {
        QPushButton knopf(QStringLiteral("Haus"));
        textfeldbefehl(&knopf, Textfeldbefehl::Einfuegen);
        textfeldbefehl(nullptr, Textfeldbefehl::Kopieren);
        QCOMPARE(knopf.text(), QStringLiteral("Haus"));
    }

    // markiert says whether "Haus" is selected first; ohne is the result ohneAuswahl must give for
    // both text fields.
    void ohneAuswahl_data() {
        QTest::addColumn<int>("befehl");
        QTest::addColumn<bool>("markiert");
        QTest::addColumn<bool>("ohne");
        QTest::newRow("Kopieren ohne Auswahl") << int(Textfeldbefehl::Kopieren) << false << true;
        QTest::newRow("Kopieren mit Auswahl") << int(Textfeldbefehl::Kopieren) << true << false;
        QTest::newRow("Ausschneiden ohne") << int(Textfeldbefehl::Ausschneiden) << false << true;
        QTest::newRow("Löschen ohne") << int(Textfeldbefehl::Loeschen) << false << true;
        QTest::newRow("Einfügen braucht keine") << int(Textfeldbefehl::Einfuegen) << false << false;
    }
    void ohneAuswahl() {
        QFETCH(int, befehl);
        QFETCH(bool, markiert);
        QFETCH(bool, ohne);
        QLineEdit zeile(QStringLiteral("das Haus"));
        QPlainTextEdit absatz(QStringLiteral("das Haus"));
        if (markiert) {
            zeile.setSelection(4, 4);
            QTextCursor cursor = absatz.textCursor();
            cursor.setPosition(4);
            cursor.setPosition(8, QTextCursor::KeepAnchor);
            absatz.setTextCursor(cursor);
        }
        // The leading :: calls the free function and not this test slot of the same name.
        QCOMPARE(::ohneAuswahl(&zeile, Textfeldbefehl(befehl)), ohne);
        QCOMPARE(::ohneAuswahl(&absatz, Textfeldbefehl(befehl)), ohne);
        QPushButton knopf;
        // For a widget that is not a text field, every command except paste counts as lacking a
        // selection.
        QCOMPARE(::ohneAuswahl(&knopf, Textfeldbefehl(befehl)),
                 Textfeldbefehl(befehl) != Textfeldbefehl::Einfuegen);
    }
};

KARTUMA_TEST_MAIN(TestTextfeldbefehle)
#include "tst_textfeldbefehle.moc"

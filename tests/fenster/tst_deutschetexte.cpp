/*
 * Checks that the texts Qt itself draws appear in German. This covers context menus, the file
 * dialog, month names and shortcut names. It also checks that screen readers get the current text
 * of changing labels. initTestCase loads Qt's German translations once into the running
 * application, and every later test depends on that. The helpers turn menus and accessibility data
 * into plain strings that can be compared.
 */
#include "testfenster.h"
#include "testmain.h"

#include "plattform/qtuebersetzung.h"

#include <QAccessible>
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace {

// Drops the & of access keys and everything after a tab (the shortcut), so the labels compare with
// plain words; separators are skipped.
QStringList beschriftungen(const QMenu& menue) {
    QStringList texte;
    for (const QAction* aktion : menue.actions())
        if (!aktion->isSeparator())
            texte << QString(aktion->text()).remove(u'&').section(u'\t', 0, 0);
    return texte;
}

QString vorgelesen(QWidget* w, QAccessible::Text art) {
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
    // Empty when the widget has no accessible interface, which makes the caller's comparison fail.
    return zugang ? zugang->text(art) : QString();
}

} // namespace

class TestDeutscheTexte : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all tests, each of which expects German Qt texts.
    void initTestCase() { QVERIFY(qtTexteDeutschLaden(*QCoreApplication::instance())); }

    void textfeldmenueIstDeutsch() {
        QLineEdit feld(QStringLiteral("Wort"));
        // Qt builds this menu from its own strings, so only the loaded translation can make it
        // German; the English checks catch a translation that did not take effect.
        const std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
        const QStringList texte = beschriftungen(*menue);
        for (const QString& deutsch : {QStringLiteral("Rückgängig"), QStringLiteral("Einfügen"),
                                       QStringLiteral("Alles auswählen")})
            QVERIFY2(texte.contains(deutsch), qPrintable(texte.join(u'|')));
        for (const QString& englisch :
             {QStringLiteral("Undo"), QStringLiteral("Paste"), QStringLiteral("Select All")})
            QVERIFY2(!texte.contains(englisch), qPrintable(texte.join(u'|')));
    }

    void dateidialogIstDeutsch() {
        QFileDialog dialog;
        // Forces Qt's own dialog, so the labels checked are Qt's translated ones.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(dialog.labelText(QFileDialog::LookIn), QStringLiteral("Suchen in:"));
        QCOMPARE(dialog.labelText(QFileDialog::Reject), QStringLiteral("Abbrechen"));
    }

    // The month in a widget's date is German on any desktop.
    void datumInWidgetsIstDeutsch() {
        // Month 12 in short form from the default locale must come out German, whatever the
        // desktop's locale is.
        QCOMPARE(QLocale().monthName(12, QLocale::ShortFormat), QStringLiteral("Dez."));
    }

    void tastenImDateimenueSindDeutsch_data() {
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<QString>("taste");
        QTest::newRow("Neu") << QStringLiteral("mnuNeu") << QStringLiteral("Strg+N");
        QTest::newRow("Öffnen") << QStringLiteral("mnuOeffnen") << QStringLiteral("Strg+O");
        QTest::newRow("Speichern") << QStringLiteral("mnuSpeichern") << QStringLiteral("Strg+S");
    }
    void tastenImDateimenueSindDeutsch() {
        QFETCH(QString, aktion);
        QFETCH(QString, taste);
        Testfenster t;
        const auto* gefunden = t.fenster->menuBar()->findChild<QAction*>(aktion);
        QVERIFY(gefunden);
        // NativeText spells the modifier through the translation, hence Strg rather than Ctrl.
        QCOMPARE(gefunden->shortcut().toString(QKeySequence::NativeText), taste);
    }

    // A screen reader reads what the label shows; the label's job is its description.
    void wechselnderTextWirdVorgelesen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("beschreibung");
        QTest::newRow("Statustext")
            << QStringLiteral("StatusBar1_1") << QStringLiteral("Statustext");
        QTest::newRow("Uhrzeit") << QStringLiteral("StatusBar1_3") << QStringLiteral("Uhrzeit");
        QTest::newRow("Seitentitel") << QStringLiteral("Label4") << QStringLiteral("Seitentitel");
        QTest::newRow("Frage") << QStringLiteral("Label2") << QStringLiteral("Frage");
    }
    void wechselnderTextWirdVorgelesen() {
        QFETCH(QString, name);
        QFETCH(QString, beschreibung);
        Testfenster t;
        auto* label = t.fenster->findChild<QLabel*>(name);
        QVERIFY(label);
        // Set after the window is built, so the accessible name must follow the current text and
        // not the text the label started with.
        label->setText(QStringLiteral("Gespeichert: 12 Zeilen"));
        QCOMPARE(vorgelesen(label, QAccessible::Name), QStringLiteral("Gespeichert: 12 Zeilen"));
        QCOMPARE(vorgelesen(label, QAccessible::Description), beschreibung);
    }
};

KARTUMA_TEST_MAIN(TestDeutscheTexte)
#include "tst_deutschetexte.moc"

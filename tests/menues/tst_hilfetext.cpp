/*
 * Checks the help text returned by hilfetext(): that it is a sizeable HTML page read as UTF-8 with
 * no script, web link or image, that it names every page, key and file-format term in the data
 * table, and that a QTextBrowser renders it with its anchors intact.
 */
#include "menues/hilfetext.h"
#include "testmain.h"

#include <QTextBrowser>
#include <QTextDocument>

class TestHilfetext : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void laedtAlsHtml() {
        const QString text = hilfetext();
        QVERIFY(text.size() > 1000);
        QVERIFY(text.startsWith(QStringLiteral("<!DOCTYPE html>")));
        QVERIFY(text.contains(QStringLiteral("<h2>")));
        // Umlauts survive the resource: the text is read as UTF-8.
        QVERIFY(text.contains(QStringLiteral("Übersetzung")));
        // Nothing that reaches out of the program.
        QVERIFY(!text.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
        // The match ignores case, so https and any http inside an attribute are caught as well.
        QVERIFY(!text.contains(QStringLiteral("http"), Qt::CaseInsensitive));
        QVERIFY(!text.contains(QStringLiteral("<img"), Qt::CaseInsensitive));
    }

    void nenntSeitenTastenUndFormat_data() {
        QTest::addColumn<QString>("ueberschrift");
        // Each page name must appear as a complete <h3> element, so a renamed heading or one at
        // another level fails its own row.
        for (const char* seite : {"Liste", "Lesen", "Lernen", "Einfügen", "Löschen", "Ändern",
                                  "+Datei", "Statistik", "Hilfe", "Fehlermeldungen"})
            QTest::newRow(seite) << QStringLiteral("<h3>") + QString::fromUtf8(seite) +
                                        QStringLiteral("</h3>");
        // The <td> prefix requires each key to open a table cell; a mention in running text is not
        // enough.
        for (const char* taste : {"Strg+S", "Strg+N", "Strg+M", "Esc", "Tab"})
            QTest::newRow(taste) << QStringLiteral("<td>") + QString::fromUtf8(taste);
        // Format terms only need to appear somewhere in the text.
        for (const char* format : {"Titelzeile", "Eingangsrang", "CR LF", "Windows-1252", "UTF-8"})
            QTest::newRow(format) << QString::fromUtf8(format);
    }
    void nenntSeitenTastenUndFormat() {
        QFETCH(QString, ueberschrift);
        QVERIFY2(hilfetext().contains(ueberschrift), qPrintable(ueberschrift));
    }

    void textBrowserZeigtIhn() {
        QTextBrowser browser;
        browser.setHtml(hilfetext());
        const QString sichtbar = browser.toPlainText();
        QVERIFY(sichtbar.contains(QStringLiteral("Kartuma – Hilfe")));
        // No '<' left in the plain text means every tag was parsed as markup and none is shown
        // literally.
        QVERIFY(!sichtbar.contains(u'<'));
        // The table of contents leads to the sections inside the text.
        QVERIFY(browser.document()->toHtml().contains(QStringLiteral("name=\"tasten\"")));
    }
};

KARTUMA_TEST_MAIN(TestHilfetext)
#include "tst_hilfetext.moc"

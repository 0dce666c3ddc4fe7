/*
 * Drives the HTML export through the main window's menu, end to end. Each test first queues
 * answers to the two questions the command asks. It then triggers the menu entry and checks what
 * was recorded: the page text on disk, the opened files, the played sounds and the error list.
 * init writes a fresh list into the shared temporary folder and reads it in. cleanup then checks
 * that every queued question was asked, drops the window and deletes the page, so each test starts
 * without an older page beside the list.
 */
#include "listen/listenoeffner.h"
#include "ohnesonderrechte.h"
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>

namespace {

// Both question texts must match character for character, CR LF included. The first question
// chooses all rows or only rows from grade 3 on; the second chooses fold form or side by side.
const QString kZeilenfrage = QStringLiteral(
    "Liste als HTML-Datei (Webseite) öffnen.\r\n\r\nJa = Alle Zeilen\r\n\r\nNein = Nur Zeilen ab "
    "Notenstufe 3\r\n");
const QString kFormfrage = QStringLiteral(
    "In Spiegelform? (Faltkante)\r\n\r\nJa = ...A | A ...\r\n\r\nNein = A.... | B...\r\n");

// Both questions share everything but their text, so each expectation can name the whole question
// from its text alone.
Frage frage(const QString& text) {
    return {text, QStringLiteral("Kartuma"), Symbol::Frage, Knoepfe::JaNeinAbbrechen,
            Antwort::Abbrechen};
}

// A page that is missing or unreadable gives an empty array, so every expected snippet then fails
// as a normal check.
QByteArray lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

} // namespace

class TestHtmlExport : public Testfall {
    Q_OBJECT

    std::unique_ptr<Testfenster> m_t;
    // Lives as long as the test object, so all tests share one folder; init rewrites the list in
    // it each time and cleanup removes only the page.
    QTemporaryDir m_ordner;
    QString m_liste;

    void menue(const QString& name) {
        auto* aktion = m_t->fenster->menuBar()->findChild<QAction*>(name);
        QVERIFY(aktion);
        aktion->trigger();
    }

private Q_SLOTS:
    void init() {
        neuesHeim();
        m_t = std::make_unique<Testfenster>();
        m_liste = m_ordner.filePath(QStringLiteral("englisch 1.txt"));
        // Grades 6, 1 and 3: the filter from grade 3 keeps house and a<b and drops tree, which
        // gives "2 von 3"; a<b and the quoted translation exercise escaping in text and tooltip.
        dateiSchreiben(m_liste, "Englisch\tDeutsch\t0 Sek.\t1 = Zeilenstand\r\n"
                                "house\tHaus\t6\t0001\r\n"
                                "tree\tBaum\t1\t0002\r\n"
                                "a<b\tx \"y\"\t3\t0003\r\n");
        m_t->zugang().oeffner().listeEinlesen(m_liste);
    }
    void cleanup() {
        // Fails if a queued question was never asked, so a test must queue only the questions the
        // command really reaches.
        m_t->rueckfrage.pruefenAllesGefragt();
        m_t.reset();
        QFile::remove(m_liste + QStringLiteral(".html"));
    }

    // Both commands write the page beside the list, open it in the browser and play "blubb";
    // the answers choose the rows, the form and the translation colour.
    void seiteWirdGeschriebenUndGeoeffnet_data() {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<Antwort>("zeilen");
        QTest::addColumn<Antwort>("form");
        QTest::addColumn<QStringList>("enthalten");
        QTest::addColumn<QStringList>("fehlt");
        QTest::newRow("Lernen, alle, Spiegelform")
            << QStringLiteral("mnuHtmlLernen") << Antwort::Ja << Antwort::Ja
            << QStringList{QStringLiteral("color=\"white\""), QStringLiteral("<b>tree</b>"),
                           QStringLiteral("Spiegelkante"), QStringLiteral("<b>a&lt;b</b>"),
                           QStringLiteral("title=\"3. x &quot;y&quot;\"")}
            << QStringList{QStringLiteral("color=\"black\""), QStringLiteral("ab Notenstufe")};
        QTest::newRow("Erstellen, ab Note 3, nebeneinander")
            << QStringLiteral("mnuHtmlSeite") << Antwort::Nein << Antwort::Nein
            << QStringList{QStringLiteral("color=\"black\""), QStringLiteral("<b>house</b>"),
                           QStringLiteral("2 von 3 ab Notenstufe: 3")}
            << QStringList{QStringLiteral("<b>tree</b>"), QStringLiteral("Spiegelkante"),
                           QStringLiteral("ausgeblendet")};
    }
    void seiteWirdGeschriebenUndGeoeffnet() {
        QFETCH(QString, befehl);
        QFETCH(Antwort, zeilen);
        QFETCH(Antwort, form);
        QFETCH(QStringList, enthalten);
        QFETCH(QStringList, fehlt);
        // The row question comes first; as abbrechenLaesstAllesStehen shows, a cancel there means
        // the form question is never asked.
        m_t->rueckfrage.erwarten(frage(kZeilenfrage), zeilen);
        m_t->rueckfrage.erwarten(frage(kFormfrage), form);
        menue(befehl);
        const QString seite = m_liste + QStringLiteral(".html");
        const QString text = QString::fromUtf8(lesen(seite));
        for (const QString& teil : enthalten)
            QVERIFY2(text.contains(teil), qPrintable(teil));
        for (const QString& teil : fehlt)
            QVERIFY2(!text.contains(teil), qPrintable(teil));
        // Exactly one opening, of the page written beside the list.
        QCOMPARE(m_t->schale.geoeffnet, QStringList{seite});
        QCOMPARE(m_t->klang.gespielt, QStringList{QStringLiteral(":/sounds/blubb.wav")});
        QVERIFY(m_t->programm.fehlerliste.text().isEmpty());
    }

    // "Abbrechen" at either question leaves everything as it was.
    void abbrechenLaesstAllesStehen_data() {
        QTest::addColumn<bool>("beiDerForm");
        QTest::newRow("Zeilenfrage") << false;
        QTest::newRow("Formfrage") << true;
    }
    void abbrechenLaesstAllesStehen() {
        QFETCH(bool, beiDerForm);
        m_t->rueckfrage.erwarten(frage(kZeilenfrage),
                                 beiDerForm ? Antwort::Ja : Antwort::Abbrechen);
        // Queued only when the row question is answered Ja; otherwise cleanup would report it as
        // never asked.
        if (beiDerForm)
            m_t->rueckfrage.erwarten(frage(kFormfrage), Antwort::Abbrechen);
        menue(QStringLiteral("mnuHtmlSeite"));
        // Cancelling at either point writes no page at all.
        QVERIFY(!QFile::exists(m_liste + QStringLiteral(".html")));
        QVERIFY(m_t->schale.geoeffnet.isEmpty());
    }

    // A page that cannot be written is not opened and is no success: an older page would show
    // in the browser as if it were the new one.
    void nichtGeschriebeneSeiteWirdNichtGeoeffnet() {
        const OhneSonderrechte ohneSonderrechte;
        // The owner may read and enter the folder but not create files in it, so the page cannot
        // be written.
        QVERIFY(QFile::setPermissions(m_ordner.path(), QFile::ReadOwner | QFile::ExeOwner));
        m_t->rueckfrage.erwarten(frage(kZeilenfrage), Antwort::Ja);
        m_t->rueckfrage.erwarten(frage(kFormfrage), Antwort::Ja);
        menue(QStringLiteral("mnuHtmlSeite"));
        // Restored before any check: a failing QVERIFY returns at once, and the folder's files
        // could then not be deleted when the temporary folder is removed.
        QVERIFY(QFile::setPermissions(m_ordner.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(m_t->schale.geoeffnet.isEmpty());
        // The cancel sound plays instead of blubb, and the error list names number 70 and the
        // list's path.
        QCOMPARE(m_t->klang.gespielt, QStringList{QStringLiteral(":/sounds/abgebrochen.wav")});
        QVERIFY2(m_t->programm.fehlerliste.text().startsWith(
                     QStringLiteral("70 = Zugriff verweigert Web-Seite ") + m_liste),
                 qPrintable(m_t->programm.fehlerliste.text()));
    }
};

KARTUMA_TEST_MAIN(TestHtmlExport)

#include "tst_htmlexport.moc"

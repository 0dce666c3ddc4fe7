/*
 * Drives a real main window and checks how its widgets are placed and how they react. At three
 * window sizes, every named widget of each page stays inside the central widget, and the page's
 * input controls do not overlap. A narrow window moves toolbar buttons from the right into the
 * overflow menu, and toolbar buttons switch pages. The toolbar can be hidden and shown again, and
 * page switches close the rolled-down address list. Before each test, init calls neuesHeim and
 * writes an empty remembered-files file, and only then builds the Testfenster. cleanup checks that
 * every expected question was asked before destroying it.
 */
#include "adressleiste/adressliste.h"
#include "adressleiste/adresszeile.h"
#include "adressleiste/ganzezeile.h"
#include "druckfrage.h"
#include "einstellungen/gemerktedateien.h"
#include "oberflaeche/statusleiste.h"
#include "seiten/seitensteuerung.h"
#include "symbolleiste/ueberlaufmenue.h"
#include "symbolleiste/werkzeugleiste.h"
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QProgressBar>
#include <QTabBar>
#include <QToolButton>

namespace {

// The toolbar's keys in their standard order, without "Menue".
const QStringList kKnoepfe{
    "Drucken",    "Speichern",  "Neu",          "Lesen",    "Lernen",    "Liste",    "Loeschen-",
    "Aendern",    "Einfuegen+", "+Datei",       "Zeichen",  "Statistik", "Loeschen", "Suchin",
    "Papierkorb", "Suchen",     "Rueckgaengig", "Kopieren", "Einfuegen", "Notizen",  "Text"};

} // namespace

class TestFensteranordnung : public Testfall {
    Q_OBJECT

private:
    // Window under test, built anew in init and destroyed in cleanup, so no state carries over
    // from one test to the next.
    std::unique_ptr<Testfenster> m_t;

    Hauptfenster& fenster() { return *m_t->fenster; }
    // Returns a fresh accessor on each call; the helpers below all go through it.
    Fensterzugang zugang() { return m_t->zugang(); }
    Werkzeugleiste& leiste() { return *zugang().symbolleiste(); }
    // Looks the action up by object name among the window's descendants. A name that matches
    // nothing yields a null pointer, so callers depend on the name being exact.
    QAction* aktion(const QString& name) { return fenster().findChild<QAction*>(name); }

private Q_SLOTS:
    void init() {
        neuesHeim();
        // With a Merkliste the "Dateien" tab opens without its notice.
        QDir().mkpath(QFileInfo(GemerkteDateien::merkdatei()).path());
        // Written before the Testfenster is created in the next line, so the file already exists
        // when the window is built.
        dateiSchreiben(GemerkteDateien::merkdatei(), QByteArray());
        m_t = std::make_unique<Testfenster>();
    }
    void cleanup() {
        // Checked before the reset, so an expected question that never came fails this test while
        // the window still exists.
        m_t->rueckfrage.pruefenAllesGefragt();
        m_t.reset();
    }

    // Every element a page shows lies inside the content area, above the status bar, and none
    // of the page's input fields and buttons overlap.
    void jedeSeitePasstInsFenster_data() {
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("640x480") << QSize(640, 480);
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void jedeSeitePasstInsFenster() {
        QFETCH(QSize, groesse);
        fenster().resize(groesse);
        // QTRY_COMPARE keeps processing events until the new size has taken effect, since a resize
        // need not apply at once.
        QTRY_COMPARE(fenster().size(), groesse);
        QWidget* flaeche = fenster().centralWidget();
        // Walks the page numbers from Lesen up to Konvertieren, showing every page numbered
        // between them in turn.
        for (int seite = seitennummer(Seite::Lesen); seite <= seitennummer(Seite::Konvertieren);
             ++seite) {
            zugang().seiten().umschalten(*seiteAusNummer(seite));
            QList<QWidget*> sichtbar;
            // Only direct children of the central widget are checked. Hidden widgets and unnamed
            // ones are skipped, because the messages and the overlap rule go by object name.
            for (QWidget* w : flaeche->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!w->isVisible() || w->objectName().isEmpty())
                    continue;
                const QString wo = QStringLiteral("Seite %1, %2 bei %3,%4 %5x%6")
                                       .arg(seite)
                                       .arg(w->objectName())
                                       .arg(w->x())
                                       .arg(w->y())
                                       .arg(w->width())
                                       .arg(w->height());
                // contains() with a rectangle demands the whole geometry inside, so a widget cut
                // off by a single pixel at any edge fails.
                QVERIFY2(flaeche->rect().contains(w->geometry()), qPrintable(wo));
                QVERIFY2(w->width() > 0 && w->height() > 0, qPrintable(wo));
                sichtbar << w;
            }
            // The fields the user types into and the buttons he presses never cover each other.
            const QStringList bedienteile{"Text1_0",    "Text1_1",    "Text1_2",    "Text1_3",
                                          "Command1_0", "Command1_1", "Command1_2", "Command2_2",
                                          "Command3",   "Command3s",  "Picture1",   "Frame4",
                                          "Hilfe"};
            // Each unordered pair is tested once: the name comparison drops both the reversed pair
            // and a widget paired with itself.
            for (QWidget* a : sichtbar)
                for (QWidget* b : sichtbar)
                    if (a != b && a->objectName() < b->objectName() &&
                        bedienteile.contains(a->objectName()) &&
                        bedienteile.contains(b->objectName()))
                        QVERIFY2(!a->geometry().intersects(b->geometry()),
                                 qPrintable(QStringLiteral("Seite %1: %2 über %3")
                                                .arg(seite)
                                                .arg(a->objectName(), b->objectName())));
        }
    }

    void schmalesFensterSchiebtKnoepfeInsMenue() {
        // Starts wide enough for every button to show, so any hiding later comes from the
        // narrowing alone.
        fenster().resize(1900, 700);
        QTRY_VERIFY(leiste().knopf(QStringLiteral("Text"))->isVisible());
        fenster().resize(640, 480);
        QTRY_VERIFY(!leiste().knopf(QStringLiteral("Text"))->isVisible());
        // At 640 x 480 the menu button and the leftmost "Drucken" must still be on the toolbar.
        QVERIFY(leiste().knopf(QStringLiteral("Menue"))->isVisible());
        QVERIFY(leiste().knopf(QStringLiteral("Drucken"))->isVisible());
        // Hidden from the right: once one is hidden, all after it are hidden too, and each
        // hidden button has its entry in the overflow menu.
        bool versteckt = false;
        // kKnoepfe runs left to right. versteckt turns true at the first hidden button and stays
        // true, so a visible button after it fails with its key as the message.
        for (const QString& schluessel : kKnoepfe) {
            const bool sichtbar = leiste().knopf(schluessel)->isVisible();
            QVERIFY2(!(versteckt && sichtbar), qPrintable(schluessel));
            versteckt = versteckt || !sichtbar;
            // Each overflow entry shows exactly when its toolbar button is hidden, never both and
            // never neither.
            QCOMPARE(leiste().ueberlaufmenue()->eintrag(schluessel)->isVisible(), !sichtbar);
        }
        // The toolbar's last pixel column must lie inside the central widget's width.
        QVERIFY(leiste().geometry().right() < fenster().centralWidget()->width());
    }

    void leistenknoepfeSchaltenSeiten_data() {
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<int>("seite");
        // The second column is the number seitennummer gives for the page the button should open;
        // "Drucken", for instance, must open page 11.
        QTest::newRow("Lesen") << "Lesen" << 0;
        QTest::newRow("Liste") << "Liste" << 1;
        QTest::newRow("Loeschen-") << "Loeschen-" << 5;
        QTest::newRow("Aendern") << "Aendern" << 4;
        QTest::newRow("Einfuegen+") << "Einfuegen+" << 3;
        QTest::newRow("+Datei") << "+Datei" << 6;
        QTest::newRow("Statistik") << "Statistik" << 9;
        QTest::newRow("Text") << "Text" << 10;
        QTest::newRow("Drucken") << "Drucken" << 11;
    }
    void leistenknoepfeSchaltenSeiten() {
        QFETCH(QString, schluessel);
        QFETCH(int, seite);
        // Printing first asks which rows.
        if (seite == seitennummer(Seite::Druck))
            m_t->rueckfrage.erwarten(kDruckvorschau, Antwort::Ja);
        // A wide window keeps the button on the toolbar rather than in the overflow menu, where
        // the click could not reach it.
        fenster().resize(1900, 700);
        QTRY_VERIFY(leiste().knopf(schluessel)->isVisible());
        QTest::mouseClick(leiste().knopf(schluessel), Qt::LeftButton);
        QCOMPARE(seitennummer(m_t->programm.seiteaktuell), seite);
    }

    void knoepfeOhneBefehlSindGesperrt() {
        // Buttons without a command must be disabled, while the second list must stay usable.
        for (const char* schluessel : {"Papierkorb", "Suchen", "Notizen"})
            QVERIFY(!leiste().knopf(QString::fromLatin1(schluessel))->isEnabled());
        for (const char* schluessel :
             {"Speichern", "Neu", "Suchin", "Kopieren", "Rueckgaengig", "Zeichen"})
            QVERIFY(leiste().knopf(QString::fromLatin1(schluessel))->isEnabled());
    }

    void symbolleisteEinAus() {
        zugang().seiten().umschalten(Seite::Liste);
        // Tab bar position with the toolbar shown, used later to check that it returns there.
        const int obenMitLeiste = zugang().elemente().reiterleiste->y();
        // The action toggles. The first trigger hides the toolbar and stores "0" under
        // Symbolleiste in the options; the second trigger shows it again.
        aktion(QStringLiteral("mnuSymbolleiste"))->trigger();
        QCOMPARE(m_t->programm.einstellungen.einstellungLesen(
                     kOptionen, QStringLiteral("Symbolleiste"), QString()),
                 QStringLiteral("0"));
        QVERIFY(!leiste().isVisible());
        // With the toolbar gone, the tab bar moves up to the top edge.
        QCOMPARE(zugang().elemente().reiterleiste->y(), 0);
        aktion(QStringLiteral("mnuSymbolleiste"))->trigger();
        QVERIFY(leiste().isVisible());
        QCOMPARE(zugang().elemente().reiterleiste->y(), obenMitLeiste);
    }

    void seitenwechselSchliesstRollladenUndGanzeZeile() {
        zugang().adressliste()->show();
        // Opens the whole-line view as well as the address list, so the page switch must close
        // both.
        zugang().adresszeile()->ganzeZeileUmschalten();
        QVERIFY(zugang().adresszeile()->ganzeZeile()->isVisible());
        zugang().seiten().umschalten(Seite::Hilfe);
        QVERIFY(!zugang().adressliste()->isVisible());
        QVERIFY(!zugang().adresszeile()->ganzeZeile()->isVisible());
    }

    void unterbrochenesRollenRaeumtDieStatusleisteAuf() {
        Statusleiste* status = zugang().statusleiste();
        status->textSetzen(QStringLiteral("Bitte warten..."));
        // Set up before the big-arrow signal, so the roll it starts is interrupted. The "Bitte
        // warten..." text set above must then give way to "Abgebrochen...", and the progress bar
        // must hide.
        m_t->eingabewaechter.druckBeiFrage(1);
        Q_EMIT zugang().adresszeile()->grosserPfeilGeklickt();
        QTRY_COMPARE(status->text(), QStringLiteral("Abgebrochen..."));
        QVERIFY(!status->fortschrittsbalken()->isVisible());
        // The roll goes on to its end all the same.
        QTRY_VERIFY(zugang().adressliste()->rollrichtung().isNull());
        QVERIFY(zugang().adressliste()->isVisible());
    }

    void panelsymbolFolgtDemPanel() {
        zugang().seiten().umschalten(Seite::Liste);
        QVERIFY(!zugang().adresszeile()->einstellungenOffen());
        // The first close click switches to Merkdateien and reports the settings as open. The
        // second click returns to the list page and clears the flag, so the button toggles between
        // the two pages.
        Q_EMIT zugang().adresszeile()->schliessenGeklickt();
        QCOMPARE(m_t->programm.seiteaktuell, Seite::Merkdateien);
        QVERIFY(zugang().adresszeile()->einstellungenOffen());
        Q_EMIT zugang().adresszeile()->schliessenGeklickt();
        QCOMPARE(m_t->programm.seiteaktuell, Seite::Liste);
        QVERIFY(!zugang().adresszeile()->einstellungenOffen());
    }
};

// Supplies main for this test class.
KARTUMA_TEST_MAIN(TestFensteranordnung)
#include "tst_fensteranordnung.moc"

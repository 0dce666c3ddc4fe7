/*
 * Qt tests check how the main window's pages look: the page title while an Arbeitsrahmen is
 * active, the status bar's progress bar, the colour of an editable field, where the info field
 * sits, the convert panel's texts and the hints on first start. Before each test, init calls
 * neuesHeim and builds a new Testfenster, and cleanup destroys it, so no test sees another's
 * window state. The small helpers all reach the window, its access object, the page elements and
 * the status bar through m_t, so they are valid only between init and cleanup.
 */
#include "testfenster.h"
#include "testmain.h"

#include "oberflaeche/arbeitsrahmen.h"
#include "oberflaeche/listenansicht.h"
#include "oberflaeche/statusleiste.h"
#include "seiten/seitenelemente.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>

class TestSeitenaussehen : public Testfall {
    Q_OBJECT

private:
    std::unique_ptr<Testfenster> m_t;

    Hauptfenster& fenster() { return *m_t->fenster; }
    Fensterzugang zugang() { return m_t->zugang(); }
    const Seitenelemente& e() { return zugang().elemente(); }
    // The cast result is dereferenced unchecked, so these tests require the window's status bar to
    // be a Statusleiste.
    Statusleiste& status() { return *qobject_cast<Statusleiste*>(fenster().statusBar()); }

private Q_SLOTS:
    void init() {
        neuesHeim();
        m_t = std::make_unique<Testfenster>();
    }
    void cleanup() { m_t.reset(); }

    void seitentitelZeigtSeinenGanzenText_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("Sichern") << QStringLiteral("Sichern...");
        QTest::newRow("Einlesen") << QStringLiteral("Die Liste wird eingelesen...");
    }
    void seitentitelZeigtSeinenGanzenText() {
        QFETCH(QString, text);
        QLabel* titel = zugang().seitentitel();
        // The width before the Arbeitsrahmen exists is kept so the test can check that the old
        // width returns once it is gone.
        const int breiteVorher = titel->width();
        {
            // The Arbeitsrahmen lives only inside this block: while it exists, the title must be
            // at least as wide as its size hint so the whole text shows; after its destructor
            // runs, the title text must read "Lernen" again at its old width.
            Arbeitsrahmen rahmen(*titel, status(), text, 10);
            QVERIFY2(
                titel->width() >= titel->sizeHint().width(),
                qPrintable(
                    QStringLiteral("%1 < %2").arg(titel->width()).arg(titel->sizeHint().width())));
        }
        QCOMPARE(titel->text(), QStringLiteral("Lernen"));
        QCOMPARE(titel->width(), breiteVorher);
    }

    void fortschrittDecktDenStatustextGanz() {
        status().textSetzen(QStringLiteral("Gespeichert"));
        status().fortschrittsanzeige(30);
        const QProgressBar* balken = status().fortschrittsbalken();
        // QTRY_COMPARE retries until the layout has settled, since geometry can change only after
        // events are processed; the bar must fill its parent's whole rect so no edge of
        // "Gespeichert" shows around it.
        QTRY_COMPARE(balken->geometry(), balken->parentWidget()->rect());
        // A value of 0 with false must hide the bar again.
        status().fortschrittsanzeige(0, false);
        QVERIFY(balken->isHidden());
    }

    // Grey is the colour of a disabled field: an editable one on a white page must not wear it.
    void eingabefeldSiehtNichtGesperrtAus() {
        zugang().seiten().umschalten(Seite::Einfuegen);
        const QPlainTextEdit* eingabe = e().eingabe.fragefeld;
        QVERIFY(!eingabe->isReadOnly());
        QVERIFY(eingabe->isEnabled());
        const QColor grund = eingabe->palette().color(QPalette::Base);
        // The base colour must differ from the button colour and from pure white, but stay light:
        // lightness is on a 0–255 scale, so it must be above 200.
        QVERIFY(grund != eingabe->palette().color(QPalette::Button));
        QVERIFY(grund != QColor(Qt::white));
        QVERIFY(grund.lightness() > 200);
    }

    void infofeldLiegtUnterDerListe_data() {
        QTest::addColumn<Seite>("seite");
        QTest::newRow("Ändern") << Seite::Aendern;
        QTest::newRow("Löschen") << Seite::Loeschen;
    }
    void infofeldLiegtUnterDerListe() {
        QFETCH(Seite, seite);
        zugang().seiten().umschalten(seite);
        const QPlainTextEdit* info = e().eingabe.info;
        QVERIFY(info->isVisible());
        const QWidget* liste = e().listenfeld.liste;
        // The list's origin is mapped into central widget coordinates so it can be compared with
        // info's geometry, which is relative to info's parent.
        const QRect listeImFenster(liste->mapTo(fenster().centralWidget(), QPoint(0, 0)),
                                   liste->size());
        QVERIFY(!listeImFenster.intersects(info->geometry()));
        // One line of text, one line high.
        const int zeile = info->fontMetrics().lineSpacing();
        // For a line spacing of 17 pixels, the viewport must be 17 to 33 pixels high, which is
        // room for exactly one line.
        QVERIFY2(info->viewport()->height() >= zeile && info->viewport()->height() < 2 * zeile,
                 qPrintable(QString::number(info->viewport()->height())));
        QVERIFY(!info->verticalScrollBar()->isVisible());
    }

    void konvertierfeldHatSeinenEigenenText() {
        zugang().seiten().umschalten(Seite::Konvertieren);
        const QLineEdit* datei = e().panel.datei;
        QCOMPARE(datei->text(), QStringLiteral("Eine Datei öffnen... >"));
        const QLabel* anleitung = e().panel.anleitung;
        QVERIFY(anleitung->isVisible());
        QVERIFY(anleitung->margin() > 0);
        QVERIFY(anleitung->alignment() & Qt::AlignTop);
    }

    // The question label reads "-Leere Liste-"; the empty answer field tells how to get a list.
    void ersterStartZeigtWieManEineListeBekommt() {
        zugang().seiten().umschalten(Seite::Lernen);
        const QLabel* frage = e().eingabe.frage;
        const QPlainTextEdit* antwort = e().eingabe.antwortfeld;
        QVERIFY(frage->isVisible());
        QCOMPARE(frage->text(), QStringLiteral("-Leere Liste-"));
        QVERIFY2(antwort->placeholderText().contains(QStringLiteral("Strg+O")),
                 qPrintable(antwort->placeholderText()));
        QVERIFY(antwort->placeholderText().contains(QStringLiteral("Strg+N")));
        // After a new list and a new document, the empty-list label and both shortcut hints must
        // be gone. Switching to Lernen again must not bring the hint back.
        m_t->programm.liste.neu();
        m_t->programm.dokument.neu(QString());
        QVERIFY(frage->text().isEmpty());
        QVERIFY(antwort->placeholderText().isEmpty());
        zugang().seiten().umschalten(Seite::Lernen);
        QVERIFY(antwort->placeholderText().isEmpty());
    }
};

KARTUMA_TEST_MAIN(TestSeitenaussehen)
#include "tst_seitenaussehen.moc"

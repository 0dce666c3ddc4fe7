/*
 * Tests the address bar (Adresszeile) on a bare 500×300 widget. It checks the buttons' tooltips
 * and signals and their left-to-right layout, and that the arrows have highlighted icons. It also
 * checks that the close button's icon follows einstellungenOffen, and that the small arrow toggles
 * the multi-line Ganzezeile editor over the field. The last test runs in a Testfenster and checks
 * the repair question asked when the field names no file.
 */
#include "adressleiste/adresszeile.h"
#include "adressleiste/ganzezeile.h"
#include "listen/listenoeffner.h"
#include "oberflaeche/symbole.h"
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

const QByteArray kListe = "Englisch\tDeutsch\r\nhouse\tHaus\t6\t1\r\n";

} // namespace

class TestAdresszeile : public Testfall {
    Q_OBJECT

private:
    QTemporaryDir m_ordner;
    std::unique_ptr<QWidget> m_flaeche;
    Adresszeile* m_zeile = nullptr;

    QToolButton* knopf(const QString& name) { return m_zeile->findChild<QToolButton*>(name); }
    QLineEdit* feld() { return m_zeile->eingabefeld(); }

private Q_SLOTS:
    void init() {
        neuesHeim();
        m_flaeche = std::make_unique<QWidget>();
        m_flaeche->resize(500, 300);
        m_zeile = new Adresszeile(m_flaeche.get());
        m_zeile->setGeometry(0, 10, 500, 30);
        m_flaeche->show();
        // The widget must be on screen before geometry is measured or buttons are clicked.
        QVERIFY(QTest::qWaitForWindowExposed(m_flaeche.get()));
    }
    void cleanup() { m_flaeche.reset(); }

    void knoepfeMitTippUndSignal_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tipp");
        QTest::newRow("grosser Pfeil") << QStringLiteral("GrosserPfeil") << QStringLiteral("Liste");
        QTest::newRow("Schliesssymbol")
            << QStringLiteral("AdresseAus") << QStringLiteral("Einstellungen Liste Ein/Aus");
    }
    // Each button emits only its own signal: the big arrow grosserPfeilGeklickt, the close button
    // schliessenGeklickt.
    void knoepfeMitTippUndSignal() {
        QFETCH(QString, name);
        QFETCH(QString, tipp);
        QToolButton* k = knopf(name);
        QVERIFY(k);
        QCOMPARE(k->toolTip(), tipp);
        QVERIFY(!k->accessibleName().isEmpty());
        QSignalSpy pfeil(m_zeile, &Adresszeile::grosserPfeilGeklickt);
        QSignalSpy schliessen(m_zeile, &Adresszeile::schliessenGeklickt);
        QTest::mouseClick(k, Qt::LeftButton);
        QCOMPARE(pfeil.count(), name == QStringLiteral("GrosserPfeil") ? 1 : 0);
        QCOMPARE(schliessen.count(), name == QStringLiteral("AdresseAus") ? 1 : 0);
    }

    // From left to right: the light, a gap, the field, then the small arrow touching the field and
    // the big arrow touching the small one. The close button comes after a gap and ends within the
    // bar's last 10 pixels.
    void anordnungVonLinksNachRechts() {
        QCOMPARE(m_zeile->findChild<QWidget*>(QStringLiteral("Picture6"))->toolTip(),
                 QStringLiteral("Datei auswählen..."));
        QCOMPARE(knopf(QStringLiteral("KleinerPfeil"))->toolTip(), QStringLiteral("Ganze Zeile"));
        const int lichtRechts =
            m_zeile->findChild<QWidget*>(QStringLiteral("Picture6"))->geometry().right();
        const QRect f = feld()->geometry();
        const QRect klein = knopf(QStringLiteral("KleinerPfeil"))->geometry();
        const QRect gross = knopf(QStringLiteral("GrosserPfeil"))->geometry();
        const QRect aus = knopf(QStringLiteral("AdresseAus"))->geometry();
        QVERIFY(lichtRechts < f.left());
        QCOMPARE(klein.left(), f.right() + 1);
        QCOMPARE(gross.left(), klein.right() + 1);
        QVERIFY(aus.left() > gross.right());
        QVERIFY(aus.right() < m_zeile->width());
        QVERIFY(aus.right() >= m_zeile->width() - 10);
    }

    void pfeileHabenEinHervorgehobenesBild_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("kleiner Pfeil") << QStringLiteral("KleinerPfeil");
        QTest::newRow("grosser Pfeil") << QStringLiteral("GrosserPfeil");
    }
    // autoRaise together with an Active picture that differs from the Normal one makes the arrow
    // look highlighted under the mouse.
    void pfeileHabenEinHervorgehobenesBild() {
        QFETCH(QString, name);
        QToolButton* k = knopf(name);
        QVERIFY(k->autoRaise());
        const QImage normal = k->icon().pixmap(16, QIcon::Normal).toImage();
        const QImage hell = k->icon().pixmap(16, QIcon::Active).toImage();
        QVERIFY(!normal.isNull());
        QVERIFY(!hell.isNull());
        QVERIFY(normal != hell);
    }

    // The close button shows ADRESSEAUSZU while the settings are closed and ADRESSEAUSOFFEN while
    // they are open, and switches back when they close.
    void schliesssymbolZeigtDenZustand() {
        QToolButton* aus = knopf(QStringLiteral("AdresseAus"));
        const auto zeigt = [aus](const QString& schluessel) {
            return aus->icon().cacheKey() == symbol(schluessel).cacheKey();
        };
        QVERIFY(!m_zeile->einstellungenOffen());
        QVERIFY(zeigt(QStringLiteral("ADRESSEAUSZU")));
        m_zeile->einstellungenOffenSetzen(true);
        QVERIFY(m_zeile->einstellungenOffen());
        QVERIFY(zeigt(QStringLiteral("ADRESSEAUSOFFEN")));
        m_zeile->einstellungenOffenSetzen(false);
        QVERIFY(zeigt(QStringLiteral("ADRESSEAUSZU")));
    }

    void ganzeZeileBearbeitetDenselbenText() {
        feld()->setText(QStringLiteral("/home/anna/Listen/Lektion.txt"));
        Ganzezeile* ganze = m_zeile->ganzeZeile();
        QCOMPARE(ganze->objectName(), QStringLiteral("Adresszeile"));
        QVERIFY(ganze->isHidden());
        // The small arrow shows the editor with the field's text. The editor goes into the bar's
        // parent, so it can be five times the field's height without being cut off by the bar.
        QTest::mouseClick(knopf(QStringLiteral("KleinerPfeil")), Qt::LeftButton);
        QVERIFY(ganze->isVisible());
        // Over the field, in the bar's parent, five times as high.
        QCOMPARE(ganze->parentWidget(), m_flaeche.get());
        QCOMPARE(ganze->geometry().topLeft(), feld()->mapTo(m_flaeche.get(), QPoint(0, 0)));
        QCOMPARE(ganze->width(), feld()->width());
        QCOMPARE(ganze->height(), 5 * feld()->height());
        QCOMPARE(ganze->toPlainText(), QStringLiteral("/home/anna/Listen/Lektion.txt"));

        ganze->moveCursor(QTextCursor::End);
        QTest::keyClicks(ganze, QStringLiteral("2"));
        // Return adds no line break: the field gets "2x" appended on its one line, and the editor
        // in turn follows setText on the field.
        QTest::keyClick(ganze, Qt::Key_Return);
        QTest::keyClicks(ganze, QStringLiteral("x"));
        QCOMPARE(feld()->text(), QStringLiteral("/home/anna/Listen/Lektion.txt2x"));
        feld()->setText(QStringLiteral("/tmp/b.txt"));
        QCOMPARE(ganze->toPlainText(), QStringLiteral("/tmp/b.txt"));

        // Follows the field when the bar is laid out anew.
        m_zeile->setGeometry(0, 40, 400, 30);
        QCOMPARE(ganze->geometry().topLeft(), feld()->mapTo(m_flaeche.get(), QPoint(0, 0)));
        QCOMPARE(ganze->width(), feld()->width());

        // A second click on the small arrow hides the editor again.
        QTest::mouseClick(knopf(QStringLiteral("KleinerPfeil")), Qt::LeftButton);
        QVERIFY(ganze->isHidden());
    }

    void reparaturImFenster_data() {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("repariert");
        QTest::newRow("OK") << int(Antwort::Ok) << true;
        QTest::newRow("Abbrechen") << int(Antwort::Abbrechen) << false;
    }
    void reparaturImFenster() {
        QFETCH(int, antwort);
        QFETCH(bool, repariert);
        Testfenster t;
        const QString a = m_ordner.filePath(QStringLiteral("a.txt"));
        dateiSchreiben(a, kListe);
        t.zugang().oeffner().listeEinlesen(a);
        Adresszeile* zeile = t.zugang().adresszeile();
        const QString falsch = a + QStringLiteral("x");
        // The field is set to a's path plus "x", which names no file. Opening the editor asks to
        // repair the name: OK sets a, the open file's path, and Cancel keeps the wrong text.
        // Either way the editor shows what the field holds.
        zeile->textSetzen(falsch);
        t.rueckfrage.erwarten({QStringLiteral("Datei-Name reparieren?"), QStringLiteral("Kartuma"),
                               Symbol::Frage, Knoepfe::OkAbbrechen, Antwort::Abbrechen},
                              Antwort(antwort));
        zeile->ganzeZeileUmschalten();
        QCOMPARE(zeile->text(), repariert ? a : falsch);
        QCOMPARE(zeile->ganzeZeile()->toPlainText(), zeile->text());
        // A path that names a file needs no repair.
        zeile->ganzeZeileUmschalten();
        zeile->textSetzen(a);
        zeile->ganzeZeileUmschalten();
        QVERIFY(zeile->ganzeZeile()->isVisible());
        t.rueckfrage.pruefenAllesGefragt();
    }
};

KARTUMA_TEST_MAIN(TestAdresszeile)
#include "tst_adresszeile.moc"

/*
 * Tests the toolbar widget end to end. Each test slot builds a fresh Leistenumgebung, whose
 * scripted platform, settings store and own command registry feed a toolbar placed above a line
 * edit in a window of its own. Tests call menuladen before they read any button. They call zeigen
 * when real geometry matters, since it sizes, exposes and fits the window. Expected questions go
 * into the scripted rueckfrage before the action that asks them, and cleanup calls
 * pruefenAllesGefragt on it before the environment is destroyed. Settings under kOptionen and
 * under "Symbolleiste"/"Toolbar1" drive the button text, the icon size and the button arrangement.
 */
#include "scriptedplattform.h"
#include "testmain.h"

#include "oberflaeche/befehlsregister.h"
#include "programm/programm.h"
#include "symbolleiste/leistenknoepfe.h"
#include "symbolleiste/ueberlaufmenue.h"
#include "symbolleiste/werkzeugleiste.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

namespace {

// Setting keys under kOptionen: one decides whether text is shown under the icons, the other holds
// the icon size as text such as "48X48".
const QString kMitText = QStringLiteral("SymbolleistemitText");
const QString kIcongroesse = QStringLiteral("SymbolleisteIcongroesse");

// Keys of the leistenknoepfe entries in their order. The tests read positions from this order, and
// the counts they check need 22 keys, the last being "Menue" and the first 21 having overflow
// entries.
QStringList alleSchluessel() {
    QStringList liste;
    for (const Leistenknopf& knopf : leistenknoepfe())
        liste << knopf.schluessel;
    return liste;
}

// Overflow entries that mirror no button; the tests expect them visible and enabled at any toolbar
// width.
const QStringList kFesteEintraege{"Anpassen", "MitText", "Abbrechen"};

// The exact question the customise step must ask. Tests queue it with the answer they want before
// they trigger Anpassen, double-click the toolbar or call anpassen().
const Frage kAnpassenFrage{
    QStringLiteral("Symbole:\r\n\r\n- Ausblenden\r\n\r\n- Verschieben\r\n\r\n- Symbole bis > "
                   "Trennzeichen\r\n\r\n- Zurücksetzen\r\n\r\n\r\nJa = Symbolanordnung "
                   "ändern...\r\n\r\nNein = Standard wiederherstellen\r\n"),
    QStringLiteral("Kartuma - Info Symbolleiste"), Symbol::Frage, Knoepfe::JaNeinAbbrechen,
    Antwort::Abbrechen};

// A toolbar over scripted ports and a registry of its own, alone in a window of its own with a
// text field below it.
struct Leistenumgebung : ScriptedPlattform {
    // A registry of its own, so commands registered by one test reach only this toolbar.
    Befehlsregister befehle{Befehlsregister::Seitenbefehl()};
    QWidget fenster;
    Werkzeugleiste* leiste;
    QLineEdit* feld;

    // Settings are cleared first so each test starts from the defaults. The toolbar and field are
    // children of fenster and are destroyed with it.
    Leistenumgebung() {
        programm.einstellungen.alleEinstellungenLoeschen();
        leiste = new Werkzeugleiste(befehle, programm.einstellungen, programm.fehlerliste,
                                    programm.plattform.rueckfrage, &fenster);
        feld = new QLineEdit(&fenster);
        auto* layout = new QVBoxLayout(&fenster);
        // Zero margins give the toolbar the window's full width, which the widths passed to zeigen
        // rely on; the stretch takes up the spare height.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(leiste);
        layout->addWidget(feld);
        layout->addStretch(1);
    }

    // Registers the command of a button's key; nothing to do takes it away.
    void befehlSetzen(const QString& schluessel, std::function<void()> befehl) {
        // The key must have a command, since knopfbefehl's result is dereferenced. Registering an
        // empty function disables the button again, as knopfOhneBefehlIstAus checks.
        befehle.anmelden({{*knopfbefehl(schluessel), std::move(befehl)}});
    }
    // Calls einpassen directly after the window is exposed, so tests do not wait for the delayed
    // fitting that follows a resize.
    void zeigen(int breite) {
        fenster.resize(breite, 200);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        leiste->einpassen();
    }
    // Returns "fehlt" when the option was never written, which keeps "unset" apart from an empty
    // value.
    QString option(const QString& schluessel) const {
        return programm.einstellungen.einstellungLesen(kOptionen, schluessel,
                                                       QStringLiteral("fehlt"));
    }
    // Returns "fehlt" when no arrangement is stored.
    QString gespeicherteAnordnung() const {
        return programm.einstellungen.einstellungLesen(
            QStringLiteral("Symbolleiste"), QStringLiteral("Toolbar1"), QStringLiteral("fehlt"));
    }
    // isVisibleTo(leiste) makes the result independent of whether the window itself is shown.
    QStringList gezeigteKnoepfe() const {
        QStringList liste;
        for (const QString& schluessel : alleSchluessel())
            if (leiste->knopf(schluessel)->isVisibleTo(leiste))
                liste << schluessel;
        return liste;
    }
    // Keys that have no overflow entry, such as "Menue", are skipped.
    QStringList gezeigteEintraege() const {
        QStringList liste;
        for (const QString& schluessel : alleSchluessel()) {
            const QAction* eintrag = leiste->ueberlaufmenue()->eintrag(schluessel);
            if (eintrag && eintrag->isVisible())
                liste << schluessel;
        }
        return liste;
    }
};

} // namespace

class TestWerkzeugleiste : public Testfall {
    Q_OBJECT

private:
    // Recreated in init, so no settings, commands or window state carry over between tests.
    std::unique_ptr<Leistenumgebung> m_u;

    Werkzeugleiste& leiste() { return *m_u->leiste; }
    Einstellungsspeicher& einstellungen() { return m_u->programm.einstellungen; }
    QToolButton* knopf(const QString& schluessel) { return leiste().knopf(schluessel); }

private Q_SLOTS:
    void init() {
        neuesHeim();
        m_u = std::make_unique<Leistenumgebung>();
    }
    void cleanup() {
        // Checked before reset, while the scripted platform still exists.
        m_u->rueckfrage.pruefenAllesGefragt();
        m_u.reset();
    }

    void aufbau() {
        leiste().menuladen();
        QCOMPARE(leiste().objectName(), QStringLiteral("Toolbar1"));
        QCOMPARE(leiste().accessibleName(), QStringLiteral("Symbolleiste"));
        const QList<QToolButton*> knoepfe = leiste().findChildren<QToolButton*>();
        // One button per key: 22 in all.
        QCOMPARE(knoepfe.size(), 22);
        for (const QString& schluessel : alleSchluessel()) {
            const QToolButton* einer =
                leiste().findChild<QToolButton*>(QStringLiteral("Toolbar1_") + schluessel);
            QVERIFY2(einer, qPrintable(schluessel));
            QCOMPARE(einer, knopf(schluessel));
            QCOMPARE(einer->toolTip(), schluessel);
            QCOMPARE(einer->accessibleName(), schluessel);
            QVERIFY2(!einer->icon().isNull(), qPrintable(schluessel));
            QCOMPARE(einer->iconSize(), QSize(32, 32));
            // Text is cut to the first nine characters, e.g. "Rueckgaengig" becomes "Rueckgaen".
            QCOMPARE(einer->text(), schluessel.left(9));
            QCOMPARE(einer->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        }
        QCOMPARE(m_u->programm.fehlerliste.text(), QString());
        QVERIFY(leiste().sizeHint().height() > 32);
        // The height hint is a button's height plus 4.
        QCOMPARE(leiste().sizeHint().height(), knopf("Drucken")->height() + 4);
    }

    // A null string means the setting is not written. "48X48" with an upper-case X is accepted.
    // Both "8x8" (too small) and "abc" fall back to 32 px. A mitText of "2" still shows text, and
    // an empty expected text means no text.
    void einstellungenBeimLaden_data() {
        QTest::addColumn<QString>("mitText");
        QTest::addColumn<QString>("groesse");
        QTest::addColumn<QString>("rueckgaengig");
        QTest::addColumn<QString>("papierkorb");
        QTest::addColumn<QSize>("bildgroesse");
        QTest::newRow("Vorgaben") << QString() << QString() << "Rueckgaen"
                                  << "Papierkor" << QSize(32, 32);
        QTest::newRow("ohne Text, gross X") << "0"
                                            << "48X48"
                                            << ""
                                            << "" << QSize(48, 48);
        QTest::newRow("zu klein") << "1"
                                  << "8x8"
                                  << "Rueckgaen"
                                  << "Papierkor" << QSize(32, 32);
        QTest::newRow("Unsinn") << "2"
                                << "abc"
                                << "Rueckgaen"
                                << "Papierkor" << QSize(32, 32);
    }
    void einstellungenBeimLaden() {
        QFETCH(QString, mitText);
        QFETCH(QString, groesse);
        QFETCH(QString, rueckgaengig);
        QFETCH(QString, papierkorb);
        QFETCH(QSize, bildgroesse);
        // isNull, not isEmpty, separates "do not write" from writing an empty value.
        if (!mitText.isNull())
            einstellungen().einstellungSchreiben(kOptionen, kMitText, mitText);
        if (!groesse.isNull())
            einstellungen().einstellungSchreiben(kOptionen, kIcongroesse, groesse);
        leiste().menuladen();
        QCOMPARE(knopf("Rueckgaengig")->text(), rueckgaengig);
        QCOMPARE(knopf("Papierkorb")->text(), papierkorb);
        QCOMPARE(knopf("Neu")->iconSize(), bildgroesse);
        // Text under the icon is used exactly when text is shown; otherwise the button shows only
        // its icon.
        QCOMPARE(knopf("Neu")->toolButtonStyle(),
                 rueckgaengig.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
        QVERIFY(leiste().sizeHint().height() >= bildgroesse.height());
    }

    // Only registered commands enable their buttons, except "Menue" and "Rueckgaengig". Changes to
    // the registry take effect without another menuladen.
    void knopfOhneBefehlIstAus() {
        int gedruckt = 0;
        m_u->befehlSetzen("Drucken", [&gedruckt] { ++gedruckt; });
        leiste().menuladen();
        QVERIFY(knopf("Drucken")->isEnabled());
        QVERIFY(!knopf("Speichern")->isEnabled());
        QVERIFY(!knopf("Text")->isEnabled());
        QVERIFY(knopf("Menue")->isEnabled());
        // The toolbar's own command.
        QVERIFY(knopf("Rueckgaengig")->isEnabled());
        m_u->befehlSetzen("Speichern", [] {});
        QVERIFY(knopf("Speichern")->isEnabled());
        m_u->befehlSetzen("Drucken", {});
        QVERIFY(!knopf("Drucken")->isEnabled());
        // knopfKlick on a disabled button runs nothing.
        leiste().knopfKlick("Drucken");
        QCOMPARE(gedruckt, 0);
    }

    // A real mouse click and knopfKlick both run the registered command, in call order. The
    // overflow menu stays closed.
    void klickFuehrtBefehlAus() {
        QStringList gelaufen;
        for (const QString& schluessel :
             {QStringLiteral("Neu"), QStringLiteral("+Datei"), QStringLiteral("Ausschneiden")})
            m_u->befehlSetzen(schluessel, [&gelaufen, schluessel] { gelaufen << schluessel; });
        leiste().menuladen();
        // Wide enough that "Neu" is shown and can be clicked.
        m_u->zeigen(1600);
        QTest::mouseClick(knopf("Neu"), Qt::LeftButton);
        leiste().knopfKlick("+Datei");
        leiste().knopfKlick("Ausschneiden");
        QCOMPARE(gelaufen, (QStringList{"Neu", "+Datei", "Ausschneiden"}));
        QVERIFY(!leiste().ueberlaufmenue()->isVisible());
    }

    // "Menue", an unknown key and an empty key all open the overflow menu.
    void menueUndUnbekanntesOeffnenDasMenue_data() {
        QTest::addColumn<QString>("schluessel");
        QTest::newRow("Menue") << "Menue";
        QTest::newRow("unbekannt") << "Gibtsnicht";
        QTest::newRow("leer") << "";
    }
    void menueUndUnbekanntesOeffnenDasMenue() {
        QFETCH(QString, schluessel);
        leiste().menuladen();
        // Narrow enough that the menu fits on the screen where it was put.
        m_u->zeigen(400);
        leiste().knopfKlick(schluessel);
        Ueberlaufmenue* menue = leiste().ueberlaufmenue();
        QVERIFY(menue->isVisible());
        // The menu's top-left corner is at the Menue button's x and the toolbar's bottom edge, in
        // global coordinates.
        const QPoint erwartet =
            leiste().mapToGlobal(QPoint(knopf("Menue")->x(), leiste().height()));
        QCOMPARE(menue->pos(), erwartet);
        // Hidden again so an open popup does not leak into the next row.
        menue->hide();
    }

    // An exception from a command does not escape knopfKlick. It is written to fehlerliste as
    // error 5, followed by the place it was raised.
    void fehlschlagImBefehlWirdGemeldet() {
        m_u->befehlSetzen("Suchen", [] { throw std::runtime_error("kaputt"); });
        leiste().menuladen();
        leiste().knopfKlick("Suchen");
        QCOMPARE(m_u->programm.fehlerliste.text(),
                 QStringLiteral(
                     "5 = Unzulässiger Prozeduraufruf oder ungültiges Argument, Menü-Leiste _"));
    }

    // Every icon except Statistik's is copied into a temporary folder, and the folder is set
    // before menuladen loads from it. The missing file leaves only that button without an image,
    // all 22 buttons are still built, and a single error 53 is logged.
    void fehlendesBildLaesstDenKnopfOhneBild() {
        QTemporaryDir ordner;
        for (const Leistenknopf& eintrag : leistenknoepfe())
            if (eintrag.schluessel != QStringLiteral("Statistik"))
                QVERIFY(
                    QFile::copy(QStringLiteral(":/icons/") + eintrag.bild + QStringLiteral(".svg"),
                                ordner.filePath(eintrag.bild + QStringLiteral(".svg"))));
        leiste().bilderordnerSetzen(ordner.path());
        leiste().menuladen();
        QVERIFY(knopf("Statistik")->icon().isNull());
        QVERIFY(!knopf("Suchin")->icon().isNull());
        QVERIFY(!knopf("Menue")->icon().isNull());
        QCOMPARE(leiste().findChildren<QToolButton*>().size(), 22);
        QCOMPARE(m_u->programm.fehlerliste.text(),
                 QStringLiteral("53 = Datei nicht gefunden Programmstart Menuladen _"));
    }

    // Buttons are hidden from the right. All buttons are assumed to be as wide as "Drucken", with
    // a 2 px left margin. For example, with anzahl 12 the toolbar is 2 + 12·w + reserve wide: the
    // first 12 keys stay, Menue sits at x = 2 + 12·w, and keys 12 to 20 (nine of them) move to the
    // overflow menu. With anzahl 0, only Menue is left, at x = 2.
    void einpassenVersteckVonRechts() {
        leiste().menuladen();
        m_u->zeigen(2000);
        const int knopfbreite = knopf("Drucken")->width();
        const int menuebreite = knopf("Menue")->width();
        QVERIFY(menuebreite >= 50);
        // At 2000 px all 22 buttons fit, and no key entry is visible in the menu.
        QCOMPARE(m_u->gezeigteKnoepfe(), alleSchluessel());
        QCOMPARE(m_u->gezeigteEintraege(), QStringList());
        // "Menue", a separator's width before it and the right margin.
        const int reserve = menuebreite + 8 + 2;
        for (const int anzahl : {20, 19, 12, 1, 0}) {
            leiste().resize(2 + anzahl * knopfbreite + reserve, leiste().height());
            leiste().einpassen();
            const QStringList alle = alleSchluessel();
            QCOMPARE(m_u->gezeigteKnoepfe(), alle.mid(0, anzahl) << "Menue");
            QCOMPARE(m_u->gezeigteEintraege(), alle.mid(anzahl, 21 - anzahl));
            QCOMPARE(knopf("Menue")->x(), 2 + anzahl * knopfbreite);
        }
        for (const QString& fest : kFesteEintraege)
            QVERIFY(leiste().ueberlaufmenue()->eintrag(fest)->isVisible());
    }

    // Resizing does not fit at once: right after the resize "Text" is still shown. QTRY_VERIFY
    // waits for the fitting the event loop runs later, after which Menue stays and Text has moved
    // to the overflow menu.
    void einpassenLaeuftVerzoegertNachGroessenaenderung() {
        leiste().menuladen();
        m_u->zeigen(2000);
        m_u->fenster.resize(300, 200);
        QVERIFY(m_u->gezeigteKnoepfe().contains("Text"));
        QTRY_VERIFY(!m_u->gezeigteKnoepfe().contains("Text"));
        QVERIFY(m_u->gezeigteKnoepfe().contains("Menue"));
        QVERIFY(m_u->gezeigteEintraege().contains("Text"));
    }

    // The stored arrangement is comma-separated: "|" is a separator and "!" hides a key. Listed
    // keys come first in their order, and Speichern, which is not listed, comes after Neu. The
    // hidden Drucken is the only key in the menu, even at full width. The 8 px gap is the
    // separator between Text and Neu.
    void gespeicherteAnordnungGilt() {
        einstellungen().einstellungSchreiben("Symbolleiste", "Toolbar1", "Text,|,!Drucken,Neu");
        leiste().menuladen();
        m_u->zeigen(2000);
        QVERIFY(!knopf("Drucken")->isVisibleTo(&leiste()));
        QCOMPARE(m_u->gezeigteEintraege(), QStringList{"Drucken"});
        QVERIFY(knopf("Text")->x() < knopf("Neu")->x());
        QVERIFY(knopf("Neu")->x() < knopf("Speichern")->x());
        QCOMPARE(knopf("Neu")->x() - knopf("Text")->geometry().right() - 1, 8);
    }

    // menueVorbereiten copies each button's enabled state to its entry. This includes a state set
    // directly on a button, such as Notizen disabled after its command was registered. The fixed
    // entries are enabled regardless.
    void ueberlaufSpiegeltDieKnoepfe() {
        m_u->befehlSetzen("Neu", [] {});
        m_u->befehlSetzen("Notizen", [] {});
        leiste().menuladen();
        m_u->zeigen(300);
        knopf("Notizen")->setEnabled(false);
        leiste().menueVorbereiten();
        const Ueberlaufmenue* menue = leiste().ueberlaufmenue();
        for (const QString& schluessel : alleSchluessel().mid(0, 21))
            QCOMPARE(menue->eintrag(schluessel)->isEnabled(), knopf(schluessel)->isEnabled());
        QVERIFY(menue->eintrag("Neu")->isEnabled());
        QVERIFY(!menue->eintrag("Notizen")->isEnabled());
        QVERIFY(menue->eintrag("Rueckgaengig")->isEnabled());
        for (const QString& fest : kFesteEintraege)
            QVERIFY(menue->eintrag(fest)->isEnabled());
    }

    // Entries are named mnuMenuleiste_1 to _24. The first 21 carry the key texts in key order,
    // followed by the three fixed entries. "+Datei", the tenth key, is therefore _10.
    void ueberlaufeintraege() {
        leiste().menuladen();
        const Ueberlaufmenue* menue = leiste().ueberlaufmenue();
        QCOMPARE(menue->objectName(), QStringLiteral("mnuMenuMenue"));
        QStringList texte;
        for (int nummer = 1; nummer <= 24; ++nummer) {
            const auto* eintrag =
                menue->findChild<QAction*>(QStringLiteral("mnuMenuleiste_%1").arg(nummer));
            QVERIFY(eintrag);
            texte << eintrag->text();
        }
        QCOMPARE(texte.mid(0, 21), alleSchluessel().mid(0, 21));
        QCOMPARE(texte.mid(21),
                 (QStringList{"Anpassen...", "Leiste mit/ohne Text", "[ Abbrechen ]"}));
        QCOMPARE(menue->eintrag("+Datei")->objectName(), QStringLiteral("mnuMenuleiste_10"));
    }

    // Speichern runs its command and Abbrechen does nothing. Anpassen asks the queued question,
    // which is answered Abbrechen. MitText switches the default (with text) to "0". Afterwards the
    // menu is closed.
    void ueberlaufWahl() {
        QStringList gelaufen;
        m_u->befehlSetzen("Speichern", [&gelaufen] { gelaufen << "Speichern"; });
        leiste().menuladen();
        m_u->zeigen(300);
        const Ueberlaufmenue* menue = leiste().ueberlaufmenue();
        menue->eintrag("Speichern")->trigger();
        QCOMPARE(gelaufen, QStringList{"Speichern"});
        menue->eintrag("Abbrechen")->trigger();
        QCOMPARE(gelaufen, QStringList{"Speichern"});
        m_u->rueckfrage.erwarten(kAnpassenFrage, Antwort::Abbrechen);
        menue->eintrag("Anpassen")->trigger();
        menue->eintrag("MitText")->trigger();
        QCOMPARE(m_u->option(kMitText), QStringLiteral("0"));
        QVERIFY(!menue->isVisible());
    }

    // An unset value counts as with text. A non-number such as "nein" counts as 0, and any other
    // number such as 5 counts as with text.
    void mitTextUmschalten_data() {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("nachher");
        QTest::newRow("Vorgabe ist mit Text") << QString() << "0";
        QTest::newRow("mit Text") << "1"
                                  << "0";
        QTest::newRow("ohne Text") << "0"
                                   << "1";
        QTest::newRow("keine Zahl gilt als 0") << "nein"
                                               << "1";
        QTest::newRow("andere Zahl gilt als mit") << "5"
                                                  << "0";
    }
    void mitTextUmschalten() {
        QFETCH(QString, vorher);
        QFETCH(QString, nachher);
        if (!vorher.isNull())
            einstellungen().einstellungSchreiben(kOptionen, kMitText, vorher);
        leiste().menuladen();
        m_u->zeigen(2000);
        const int hoeheVorher = leiste().sizeHint().height();
        // The spy is attached after zeigen, so only the toggle's own layoutNoetig is counted, and
        // exactly one is expected.
        QSignalSpy layout(&leiste(), &Werkzeugleiste::layoutNoetig);
        leiste().mitTextUmschalten();
        QCOMPARE(m_u->option(kMitText), nachher);
        QCOMPARE(layout.size(), 1);
        const bool mitText = nachher == QStringLiteral("1");
        QCOMPARE(knopf("Rueckgaengig")->text(), mitText ? "Rueckgaen" : "");
        // The height hint grows only when text is switched on.
        QCOMPARE(leiste().sizeHint().height() > hoeheVorher, mitText);
    }

    // Ja with an arrangement from the dialog stores that arrangement. Ja with a cancelled dialog
    // keeps the previous one. Nein stores the standard arrangement and asks for one layout.
    // Abbrechen writes nothing.
    void anpassen_data() {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<bool>("dialogGibtAnordnung");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<int>("layouts");
        QTest::newRow("Ja, geaendert") << Antwort::Ja << true << "Neu,!Drucken" << 0;
        QTest::newRow("Ja, abgebrochen") << Antwort::Ja << false << "Text" << 0;
        QTest::newRow("Nein") << Antwort::Nein << false << "" << 1;
        QTest::newRow("Abbrechen") << Antwort::Abbrechen << false << "fehlt" << 0;
    }
    void anpassen() {
        QFETCH(Antwort, antwort);
        QFETCH(bool, dialogGibtAnordnung);
        QFETCH(QString, gespeichert);
        QFETCH(int, layouts);
        const QString vorher = QStringLiteral("Text,|,Liste");
        // The Abbrechen row starts with nothing stored, so "fehlt" afterwards proves nothing was
        // written.
        if (antwort == Antwort::Abbrechen)
            einstellungen().einstellungLoeschen("Symbolleiste", "Toolbar1");
        else
            einstellungen().einstellungSchreiben("Symbolleiste", "Toolbar1", vorher);
        leiste().menuladen();
        m_u->zeigen(2000);
        QList<Anordnung> gezeigt;
        // Replaces the real dialog and records each arrangement handed to it; nullopt stands for a
        // cancelled dialog.
        leiste().dialogoeffnerSetzen([&](const Anordnung& anordnung) -> std::optional<Anordnung> {
            gezeigt << anordnung;
            if (!dialogGibtAnordnung)
                return std::nullopt;
            return Anordnung::dekodieren(gespeichert);
        });
        QSignalSpy layout(&leiste(), &Werkzeugleiste::layoutNoetig);
        m_u->rueckfrage.erwarten(kAnpassenFrage, antwort);
        leiste().anpassen();
        QCOMPARE(layout.size(), layouts);
        // Compared through dekodieren/kodieren, so the expected value has the same written form
        // the toolbar stores.
        const QString erwartet =
            antwort == Antwort::Abbrechen ? QStringLiteral("fehlt")
            : antwort == Antwort::Nein
                ? Anordnung::standard().kodieren()
                : Anordnung::dekodieren(dialogGibtAnordnung ? gespeichert : vorher).kodieren();
        QCOMPARE(m_u->gespeicherteAnordnung(), erwartet);
        // The dialog opens only on Ja, and is handed the arrangement decoded from the stored text.
        QCOMPARE(gezeigt.size(), antwort == Antwort::Ja ? 1 : 0);
        if (antwort == Antwort::Ja)
            QCOMPARE(gezeigt.constFirst(), Anordnung::dekodieren(vorher));
        // The fitting follows and shows the stored arrangement.
        QTRY_COMPARE(leiste().anordnung(), Anordnung::dekodieren(erwartet));
        // Drucken is hidden only when the dialog returned "Neu,!Drucken".
        QCOMPARE(knopf("Drucken")->isVisibleTo(&leiste()),
                 !(antwort == Antwort::Ja && dialogGibtAnordnung));
    }

    // A double-click on the empty right end of the toolbar starts customising and asks the queued
    // question, which cleanup then checks.
    void doppelklickPasstAn() {
        leiste().menuladen();
        m_u->zeigen(2000);
        m_u->rueckfrage.erwarten(kAnpassenFrage, Antwort::Abbrechen);
        QTest::mouseDClick(&leiste(), Qt::LeftButton, {}, QPoint(leiste().width() - 5, 5));
    }

    // Rueckgaengig acts on the focused line edit: it shows the queued notice and then undoes the
    // typed "boot". Focus stays in the field after the button is clicked.
    void rueckgaengigAmFokussiertenFeld() {
        leiste().menuladen();
        m_u->zeigen(2000);
        // The window must be active for the field to take focus and receive the key clicks.
        m_u->fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_u->fenster));
        m_u->feld->setText("Haus");
        m_u->feld->setFocus();
        QTest::keyClicks(m_u->feld, "boot");
        m_u->rueckfrage.erwarten(
            hinweis("Hausboot\r\n\r\nRueckgaengig\r\nHaus", "Kartuma - Rueckgaengig"), Antwort::Ok);
        QTest::mouseClick(knopf("Rueckgaengig"), Qt::LeftButton);
        QCOMPARE(m_u->feld->text(), QStringLiteral("Haus"));
        QVERIFY(m_u->feld->hasFocus());
    }

    // Renders the toolbar with and without text.
    void bildDerLeiste_data() {
        QTest::addColumn<QString>("mitText");
        QTest::newRow("mit Text") << "1";
        QTest::newRow("ohne Text") << "0";
    }
    void bildDerLeiste() {
        QFETCH(QString, mitText);
        einstellungen().einstellungSchreiben(kOptionen, kMitText, mitText);
        m_u->befehlSetzen("Neu", [] {});
        leiste().menuladen();
        m_u->zeigen(2000);
        const QImage bild = leiste().grab().toImage();
        // The picture is saved only when KARTUMA_TESTBILDER names a folder, one file per data row.
        const QString ablage = qEnvironmentVariable("KARTUMA_TESTBILDER");
        if (!ablage.isEmpty())
            bild.save(QDir(ablage).filePath(QStringLiteral("werkzeugleiste_") +
                                            QTest::currentDataTag() + QStringLiteral(".png")));
        // An enabled and a disabled button of the same toolbar do not look alike.
        const QImage neu = bild.copy(knopf("Neu")->geometry());
        const QImage speichern = bild.copy(knopf("Speichern")->geometry());
        QVERIFY(neu != speichern);
        // Lesen has no command either, so it is a second disabled button to compare with.
        QVERIFY(neu != bild.copy(knopf("Lesen")->geometry()));
    }
};

KARTUMA_TEST_MAIN(TestWerkzeugleiste)
#include "tst_werkzeugleiste.moc"

/*
 * Checks how the page switch works with the roles registered for its pages. Each Skriptrolle
 * writes what the switch asks of it into one shared log, and the test reads that log back. The log
 * records which role was asked, for which page, what the previous page was and whether the info
 * field was visible. The rest of each test then checks the shown page, the previous page and the
 * states of the info field and the buttons. Each test starts on the insert page, with "E"
 * registered for it and "Ä" for the change and delete pages.
 */
#include "scriptedplattform.h"
#include "seiten/seitenelemente.h"
#include "seiten/seitenrolle.h"
#include "seiten/seitensteuerung.h"
#include "testmain.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <utility>

namespace {

// A role that writes down what the switch asks of it, and how the page looks at that moment.
class Skriptrolle : public Seitenrolle {
public:
    // The log, the program and the elements are held by reference, so the test fixture must
    // outlive every role it registers.
    Skriptrolle(QString name, QStringList& protokoll, const Programm& programm,
                Seitenelemente& elemente)
        : m_name(std::move(name)), m_protokoll(protokoll), m_programm(programm), m_e(elemente) {}

    // Refuses to be left.
    bool bleibt = false;
    // Switches to this page itself while it is being left, as a question may.
    std::optional<Seite> umwegUeber;
    // Set by the fixture after registration; verlassen needs it to make its own switch.
    Seitensteuerung* seiten = nullptr;
    // When false, speicherbefehl hands back an empty function.
    bool hatSpeicherbefehl = false;
    // When false, zurueckbefehl hands back an empty function; the back button then goes to the
    // previous page, as the test without its own way shows.
    bool hatZurueckbefehl = false;

    // The logged visibility is read before the role shows the field. "verborgen" therefore proves
    // that the switch's reset ran before this role was set up.
    void einrichten(Seite seite) override {
        m_protokoll << QStringLiteral("%1 einrichten %2, vorher %3, Info %4")
                           .arg(m_name)
                           .arg(seitennummer(seite))
                           .arg(seitennummer(m_programm.seitevorher))
                           .arg(m_e.eingabe.info->isHidden() ? QStringLiteral("verborgen")
                                                             : QStringLiteral("sichtbar"));
        // Something of its own for the reset of the next switch to hide.
        m_e.eingabe.info->show();
    }
    // Logs before any detour, so a detour's nested leave shows up as a second, identical entry.
    bool verlassen(Seite seite) override {
        m_protokoll << QStringLiteral("%1 verlassen %2").arg(m_name).arg(seitennummer(seite));
        if (umwegUeber) {
            // std::exchange clears the detour before switching. The inner switch calls verlassen
            // on this same role again, and without clearing it would switch again and again.
            const Seite umweg = *std::exchange(umwegUeber, std::nullopt);
            seiten->umschalten(umweg);
        }
        return !bleibt;
    }
    // The lambda captures `this`, so it must not run after the role is destroyed.
    std::function<void()> speicherbefehl(Seite seite) override {
        if (!hatSpeicherbefehl)
            return {};
        return [this, seite] {
            m_protokoll << QStringLiteral("%1 speichert %2").arg(m_name).arg(seitennummer(seite));
        };
    }
    std::function<void()> zurueckbefehl(Seite seite) override {
        if (!hatZurueckbefehl)
            return {};
        return [this, seite] {
            m_protokoll << QStringLiteral("%1 zurück %2").arg(m_name).arg(seitennummer(seite));
        };
    }

private:
    // Short name written at the start of each log entry, "E" or "Ä".
    QString m_name;
    QStringList& m_protokoll;
    const Programm& m_programm;
    // The same elements the switch resets, so the role can show the info field and read its
    // visibility.
    Seitenelemente& m_e;
};

} // namespace

// Each test gets a new platform, widget surface, elements and switch from init. The test then
// drives the switch directly or through the text area's buttons.
class TestSeitenrollen : public Testfall {
    Q_OBJECT

private:
    // Declared before the switch that reads its program, so the program is created first.
    std::unique_ptr<ScriptedPlattform> m_p;
    std::unique_ptr<QWidget> m_flaeche;
    // Filled by init before the switch is built, since the switch is handed this object by
    // reference.
    Seitenelemente m_e{};
    std::unique_ptr<Seitensteuerung> m_seiten;
    QStringList m_protokoll;
    // Points into a role owned by m_seiten, so it is valid only until cleanup resets the switch.
    Skriptrolle* m_einfuegen = nullptr;
    Skriptrolle* m_aendern = nullptr;

    Programm& programm() { return m_p->programm; }
    // The switch takes ownership of the new role and returns a reference to it. The role gets the
    // switch pointer so that verlassen can switch by itself.
    Skriptrolle& anmelden(std::initializer_list<Seite> seiten, const QString& name) {
        Skriptrolle& rolle = m_seiten->rolleAnmelden(
            seiten, std::make_unique<Skriptrolle>(name, m_protokoll, programm(), m_e));
        rolle.seiten = m_seiten.get();
        return rolle;
    }
    // Switches to `seite` and hands back what happened on the way.
    QStringList wechsel(Seite seite) {
        // Clears the log so that it holds only this switch's entries; the list is returned by
        // value.
        m_protokoll.clear();
        m_seiten->umschalten(seite);
        return m_protokoll;
    }

private Q_SLOTS:
    // The signal adds an "anordnen" line to the log, so each test can see where the layout request
    // falls among the role calls.
    void init() {
        neuesHeim();
        m_p = std::make_unique<ScriptedPlattform>();
        m_flaeche = std::make_unique<QWidget>();
        m_e = seitenelementeAufbauen(m_flaeche.get());
        m_seiten = std::make_unique<Seitensteuerung>(programm(), m_e);
        connect(m_seiten.get(), &Seitensteuerung::anordnenNoetig, this,
                [this] { m_protokoll << QStringLiteral("anordnen"); });
        m_einfuegen = &anmelden({Seite::Einfuegen}, QStringLiteral("E"));
        m_aendern = &anmelden({Seite::Aendern, Seite::Loeschen}, QStringLiteral("Ä"));
        m_flaeche->show();
        // Ends on the insert page, so every test starts with E as the role being left; this
        // initial switch's log lines are left for wechsel to clear.
        m_seiten->umschalten(Seite::Einfuegen);
    }
    // Expected questions are checked first. The switch is then dropped before the widget surface
    // and platform it was built on.
    void cleanup() {
        m_p->rueckfrage.pruefenAllesGefragt();
        m_seiten.reset();
        m_flaeche.reset();
        m_p.reset();
    }

    // Order: leave the old page (3), set up the new page (4) with the old one as previous, then
    // request a layout. The info field is visible at the end because Ä showed it after the reset
    // hid it.
    void einWechselFolgtSeinerOrdnung() {
        QCOMPARE(wechsel(Seite::Aendern),
                 (QStringList{QStringLiteral("E verlassen 3"),
                              QStringLiteral("Ä einrichten 4, vorher 3, Info verborgen"),
                              QStringLiteral("anordnen")}));
        QCOMPARE(programm().seiteaktuell, Seite::Aendern);
        QVERIFY(m_e.eingabe.info->isVisible());
    }

    void eineRolleDarfIhreSeiteHalten_data() {
        QTest::addColumn<bool>("bleibt");
        QTest::addColumn<Seite>("danach");
        QTest::addColumn<QStringList>("protokoll");
        QTest::newRow("lässt gehen")
            << false << Seite::Loeschen
            << QStringList{QStringLiteral("E verlassen 3"),
                           QStringLiteral("Ä einrichten 5, vorher 3, Info verborgen"),
                           QStringLiteral("anordnen")};
        QTest::newRow("hält fest")
            << true << Seite::Einfuegen << QStringList{QStringLiteral("E verlassen 3")};
    }
    // Passing through the learn page, which has no role, makes the previous page Lernen before the
    // insert page is shown again.
    void eineRolleDarfIhreSeiteHalten() {
        QFETCH(bool, bleibt);
        QFETCH(Seite, danach);
        QFETCH(QStringList, protokoll);
        m_seiten->umschalten(Seite::Lernen);
        m_seiten->umschalten(Seite::Einfuegen);
        m_einfuegen->bleibt = bleibt;
        // When E refuses, the log has only the leave entry: no setup and no layout request.
        QCOMPARE(wechsel(Seite::Loeschen), protokoll);
        QCOMPARE(programm().seiteaktuell, danach);
        // A refused switch leaves the page as it was, "back" included.
        QCOMPARE(programm().seitevorher, bleibt ? Seite::Lernen : Seite::Einfuegen);
        // Stays visible in both rows: E showed it when set up, and either nothing reset it or Ä
        // showed it again.
        QVERIFY(m_e.eingabe.info->isVisible());
    }

    void eineRolleDarfBeimVerlassenSelbstUmschalten() {
        // As the text page's "Nein" goes back first: the inner switch asks the role once more,
        // and the outer one goes on from the page passed through without asking it.
        m_einfuegen->umwegUeber = Seite::Loeschen;
        // The inner switch runs fully, leaving page 3 and setting up page 5. The outer switch then
        // sets up page 4 with 5 as previous and never calls verlassen on Ä for page 5.
        QCOMPARE(wechsel(Seite::Aendern),
                 (QStringList{QStringLiteral("E verlassen 3"), QStringLiteral("E verlassen 3"),
                              QStringLiteral("Ä einrichten 5, vorher 3, Info verborgen"),
                              QStringLiteral("anordnen"),
                              QStringLiteral("Ä einrichten 4, vorher 5, Info verborgen"),
                              QStringLiteral("anordnen")}));
        QCOMPARE(programm().seiteaktuell, Seite::Aendern);
        QCOMPARE(programm().seitevorher, Seite::Loeschen);
    }

    // With no role on the help page, only the reset and the layout request happen: the info field
    // is hidden and the save button is disabled.
    void eineSeiteOhneRolleZeigtNurDenGrundzustand() {
        QCOMPARE(wechsel(Seite::Hilfe),
                 (QStringList{QStringLiteral("E verlassen 3"), QStringLiteral("anordnen")}));
        QVERIFY(m_e.eingabe.info->isHidden());
        QVERIFY(!m_e.textbereich.speichern->isEnabled());
        // Nothing is asked when it is left.
        QCOMPARE(wechsel(Seite::Aendern),
                 (QStringList{QStringLiteral("Ä einrichten 4, vorher 7, Info verborgen"),
                              QStringLiteral("anordnen")}));
    }

    void derSpeicherknopfErreichtDieRolleDerSeite_data() {
        QTest::addColumn<Seite>("seite");
        QTest::addColumn<bool>("aktiv");
        QTest::addColumn<QStringList>("protokoll");
        QTest::newRow("Einfügen hat einen Befehl")
            << Seite::Einfuegen << true << QStringList{QStringLiteral("E speichert 3")};
        QTest::newRow("Löschen, die zweite Seite einer Rolle")
            << Seite::Loeschen << true << QStringList{QStringLiteral("Ä speichert 5")};
        QTest::newRow("Hilfe hat keine Rolle") << Seite::Hilfe << false << QStringList{};
    }
    // Both roles are given a save command, so only a page with no role leaves the button disabled.
    void derSpeicherknopfErreichtDieRolleDerSeite() {
        QFETCH(Seite, seite);
        QFETCH(bool, aktiv);
        QFETCH(QStringList, protokoll);
        m_einfuegen->hatSpeicherbefehl = true;
        m_aendern->hatSpeicherbefehl = true;
        m_seiten->umschalten(seite);
        QCOMPARE(m_e.textbereich.speichern->isEnabled(), aktiv);
        m_protokoll.clear();
        // On the help page the button is disabled, and QAbstractButton::click does nothing then,
        // so the log stays empty.
        m_e.textbereich.speichern->click();
        QCOMPARE(m_protokoll, protokoll);
        // A save command does not change the page.
        QCOMPARE(programm().seiteaktuell, seite);
    }

    void derZurueckknopfNimmtDenWegDerRolle_data() {
        QTest::addColumn<bool>("eigenerWeg");
        QTest::addColumn<Seite>("danach");
        QTest::addColumn<QStringList>("protokoll");
        QTest::newRow("eigener Weg")
            << true << Seite::Aendern << QStringList{QStringLiteral("Ä zurück 4")};
        QTest::newRow("zur vorigen Seite")
            << false << Seite::Einfuegen
            << QStringList{QStringLiteral("Ä verlassen 4"),
                           QStringLiteral("E einrichten 3, vorher 4, Info verborgen"),
                           QStringLiteral("anordnen")};
    }
    // With its own command, the click only runs Ä's back command for page 4 and the page stays.
    // Without one, the switch leaves page 4 and sets up the previous page, 3.
    void derZurueckknopfNimmtDenWegDerRolle() {
        QFETCH(bool, eigenerWeg);
        QFETCH(Seite, danach);
        QFETCH(QStringList, protokoll);
        m_aendern->hatZurueckbefehl = eigenerWeg;
        m_seiten->umschalten(Seite::Aendern);
        m_protokoll.clear();
        m_e.textbereich.zurueck->click();
        QCOMPARE(m_protokoll, protokoll);
        QCOMPARE(programm().seiteaktuell, danach);
    }
};

KARTUMA_TEST_MAIN(TestSeitenrollen)
#include "tst_seitenrollen.moc"

/*
 * Tests Befehlsregister, which keeps one QAction per Befehl. The action's text, objectName and
 * shortcut come from the register. einreihen places actions in menus, and anmelden binds handlers
 * together with optional rules for the checked and enabled state. The constructor takes a callback
 * that is asked for every command run. When it returns a function, that page-specific handler runs
 * instead of the registered one. Menu opening, regelnPruefen and registration are the only moments
 * when the rules are asked again.
 */
#include "testmain.h"

#include "oberflaeche/befehlsregister.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>

namespace {

// Lists each entry's objectName, with "-" for a separator, so a whole menu layout compares as one
// string list.
QStringList eintraege(const QMenu& menue) {
    QStringList texte;
    for (const QAction* aktion : menue.actions())
        texte << (aktion->isSeparator() ? QStringLiteral("-") : aktion->objectName());
    return texte;
}

} // namespace

class TestBefehlsregister : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void aktionTraegtDieAngaben() {
        // An empty callback means no page ever overrides a command.
        Befehlsregister befehle({});
        int gespeichert = 0;
        befehle.anmelden({{Befehl::Speichern, [&gespeichert] {
                               ++gespeichert;
                           }}});
        QAction* aktion = befehle.aktion(Befehl::Speichern);
        QVERIFY(aktion);
        QCOMPARE(aktion->text(), QStringLiteral("&Speichern..."));
        QCOMPARE(aktion->objectName(), QStringLiteral("mnuSpeichern"));
        QCOMPARE(aktion->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QVERIFY(!aktion->isCheckable());
        aktion->trigger();
        QCOMPARE(gespeichert, 1);
        // A command that was neither registered nor placed in a menu has no action.
        QVERIFY(!befehle.aktion(Befehl::Oeffnen));
    }

    // A command in two menus is one action; the second place shows the same state.
    void einBefehlInZweiMenues() {
        Befehlsregister befehle({});
        QMenu datei;
        QMenu liste;
        befehle.einreihen(&datei, {Befehl::Neu, kTrenner, Befehl::NeuEinlesen});
        befehle.einreihen(&liste, {Befehl::NeuEinlesen});
        QCOMPARE(eintraege(datei), (QStringList{"mnuNeu", "-", "mnuNeuEinlesen"}));
        // Both menus hold the very same QAction pointer, not a copy.
        QCOMPARE(liste.actions().constFirst(), datei.actions().constLast());
        int gelesen = 0;
        // A handler registered after placing the action still reaches both menu entries.
        befehle.anmelden({{Befehl::NeuEinlesen, [&gelesen] {
                               ++gelesen;
                           }}});
        liste.actions().constFirst()->trigger();
        QCOMPARE(gelesen, 1);
    }

    void registriertIstVorhanden() {
        Befehlsregister befehle({});
        QSignalSpy angemeldet(&befehle, &Befehlsregister::angemeldet);
        QMenu menue;
        befehle.einreihen(&menue, {Befehl::Drucken});
        // Being placed in a menu alone does not make a command vorhanden; only a handler does.
        QVERIFY(!befehle.vorhanden(Befehl::Drucken));
        befehle.anmelden({{Befehl::Drucken, [] {
                           }}});
        QVERIFY(befehle.vorhanden(Befehl::Drucken));
        // Registering an empty function takes the command back. angemeldet fires for both calls,
        // with the Befehl as its first argument.
        befehle.anmelden({{Befehl::Drucken, {}}});
        QVERIFY(!befehle.vorhanden(Befehl::Drucken));
        QCOMPARE(angemeldet.size(), 2);
        QCOMPARE(angemeldet.at(0).at(0).value<Befehl>(), Befehl::Drucken);
    }

    // Whichever way a command is chosen, the page shown decides first.
    void seiteMitEigenerBedeutung() {
        QStringList gelaufen;
        bool textseite = true;
        // Returning an empty function means no override, so the registered handler runs. Only
        // Speichern is taken over, and only while textseite is true.
        Befehlsregister befehle([&](Befehl befehl) -> std::function<void()> {
            if (!textseite || befehl != Befehl::Speichern)
                return {};
            return [&gelaufen] {
                gelaufen << QStringLiteral("Text");
            };
        });
        befehle.anmelden({
            {Befehl::Speichern,
             [&gelaufen] {
                 gelaufen << QStringLiteral("Liste");
             }},
            {Befehl::Neu,
             [&gelaufen] {
                 gelaufen << QStringLiteral("Neu");
             }},
        });
        befehle.aktion(Befehl::Speichern)->trigger();
        befehle.ausfuehren(Befehl::Neu);
        textseite = false;
        befehle.ausfuehren(Befehl::Speichern);
        // Trace: the triggered action asks the callback and runs "Text". Neu has no override, so
        // it runs "Neu". With textseite false, Speichern falls back to "Liste".
        QCOMPARE(gelaufen, (QStringList{"Text", "Neu", "Liste"}));
    }

    // The rules are asked when registered, as a menu opens and when told; not in between.
    void regelnBeimOeffnen() {
        Befehlsregister befehle({});
        bool gesperrt = true;
        bool toene = true;
        int gespeichert = 0;
        // The third element is the check rule, which makes Schaltertoene checkable. The fourth is
        // the enable rule, left empty for Schaltertoene and given for Speichern.
        befehle.anmelden({
            {Befehl::Speichern,
             [&gespeichert] { ++gespeichert; },
             {},
             [&gesperrt] {
                 return !gesperrt;
             }},
            {Befehl::Schaltertoene, [] {},
             [&toene] {
                 return toene;
             }},
        });
        QAction* speichern = befehle.aktion(Befehl::Speichern);
        QAction* schalter = befehle.aktion(Befehl::Schaltertoene);
        // The rules were asked during anmelden: Speichern starts disabled and the switch starts
        // checked.
        QVERIFY(!speichern->isEnabled());
        QVERIFY(schalter->isCheckable());
        QVERIFY(schalter->isChecked());
        QMenu datei;
        QMenu ansicht;
        befehle.einreihen(&datei, {Befehl::Speichern, Befehl::Schaltertoene});
        befehle.einreihen(&ansicht, {Befehl::Liste});
        gesperrt = false;
        toene = false;
        QVERIFY(!speichern->isEnabled());
        // The ansicht menu holds only Liste, yet opening it refreshes Speichern and Schaltertoene.
        // Any placed menu's aboutToShow asks every rule.
        Q_EMIT ansicht.aboutToShow();
        QVERIFY(speichern->isEnabled());
        QVERIFY(!schalter->isChecked());
        gesperrt = true;
        befehle.regelnPruefen();
        QVERIFY(!speichern->isEnabled());
        // A QAction does nothing when triggered while disabled, so the handler count stays 0.
        speichern->trigger();
        QCOMPARE(gespeichert, 0);
        // The toolbar runs a command whatever its menu entry shows.
        befehle.ausfuehren(Befehl::Speichern);
        QCOMPARE(gespeichert, 1);
    }
};

KARTUMA_TEST_MAIN(TestBefehlsregister)
#include "tst_befehlsregister.moc"

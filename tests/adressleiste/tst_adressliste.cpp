/*
 * Tests the drop-down list of recently opened and remembered files (Adressliste). The Rollbereich
 * fixture builds it over scripted platform ports on a bare widget, with the settings wiped. Each
 * test writes Recent entries into the settings, fills the list or rolls it down, and checks rows,
 * icons, sounds, signals and the settings left behind. Rolling is animated: pfeilGeklickt starts
 * it, rollrichtung is '+' or '-' while it runs and null once it stops, and a file chosen on the
 * way up is reported only after the list is hidden. The last two tests use a whole Testfenster to
 * check the list inside the main window.
 */
#include "adressleiste/adressliste.h"
#include "adressleiste/adresszeile.h"
#include "listen/listenoeffner.h"
#include "oberflaeche/statusleiste.h"
#include "oberflaeche/symbole.h"
#include "programm/programm.h"
#include "scriptedplattform.h"
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// A minimal list file, a title row and one row, written wherever a test needs a path that names an
// existing file.
const QByteArray kListe = "Englisch\tDeutsch\r\nhouse\tHaus\t6\t1\r\n";
// The two settings sections: recently opened lists and remembered files. fuellen shows the first
// section's entries before the second's.
const QString kListeBereich = QStringLiteral("Recent_Liste");
const QString kDateienBereich = QStringLiteral("Recent_Dateien");
// The sounds played on rolling down and up, compared with what the scripted sound port recorded in
// klang.gespielt.
const QString kEinblenden = QStringLiteral(":/sounds/einblenden.wav");
const QString kAusblenden = QStringLiteral(":/sounds/ausblenden.wav");

// The list over scripted ports on a plain area, without the main window.
struct Rollbereich : ScriptedPlattform {
    // Built over the program of the scripted base class, which is constructed before any member.
    Merkbefehle merken{programm};
    QWidget flaeche;
    Adressliste* liste;

    Rollbereich() {
        // The settings are wiped so that each test sees only the entries it writes itself.
        programm.einstellungen.alleEinstellungenLoeschen();
        flaeche.resize(400, 300);
        // The list gets the store of remembered files, the commands, the input watcher and a sound
        // callback that goes through programm.ton, so every sound it plays reaches klang.gespielt,
        // where the tests read it.
        liste = new Adressliste({programm.gemerkte, merken, programm.plattform.eingabewaechter,
                                 [this](Schalterton klang) {
                                     programm.ton(klang);
                                 }},
                                &flaeche);
        // Height 0: the list starts rolled up. Rolling gives it its height, which herunterrollen
        // expects to be 150 once the list is down.
        liste->setGeometry(10, 20, 380, 0);
        // Three steps down, three up: quick, yet a real roll.
        liste->rollbereichSetzen(20, 150, 50);
        flaeche.show();
    }
};

} // namespace

class TestAdressliste : public Testfall {
    Q_OBJECT

private:
    QTemporaryDir m_ordner;
    // Rebuilt in init for every test and destroyed in cleanup, after the check that all expected
    // questions were asked.
    std::unique_ptr<Rollbereich> m_r;

    Adressliste& liste() { return *m_r->liste; }
    Einstellungsspeicher& einstellungen() { return m_r->programm.einstellungen; }
    // Writes kListe under `name` in the temporary folder and returns the path; fehlend returns a
    // path with no file behind it.
    QString datei(const QString& name) {
        const QString pfad = m_ordner.filePath(name);
        dateiSchreiben(pfad, kListe);
        return pfad;
    }
    QString fehlend(const QString& name) { return m_ordner.filePath(name); }
    // Writes the entries as the keys 01, 02 ... of the section, newest first.
    void eintragen(const QString& bereich, const QStringList& pfade) {
        // Key Recent00 is left unwritten here; loeschenEntferntBeideSchluessel shows that the
        // store itself also writes the newest entry there.
        for (int i = 0; i < pfade.size(); ++i)
            einstellungen().einstellungSchreiben(bereich, recentSchluessel(i + 1), pfade[i]);
    }
    QStringList zeilentexte() {
        QStringList texte;
        for (int i = 0; i < liste().topLevelItemCount(); ++i)
            texte << liste().topLevelItem(i)->text(Adressliste::SpalteDatei);
        return texte;
    }
    bool hatSymbol(int zeile, const QString& schluessel) {
        // Compares cache keys, so the row must hold the same icon that symbol() hands out for the
        // key, not merely a picture that looks alike.
        return liste().topLevelItem(zeile)->icon(Adressliste::SpalteDatei).cacheKey() ==
               symbol(schluessel).cacheKey();
    }
    // Rolls down and waits for the roll to end: '+' while it runs, null after it, the full height
    // of 150, and the roll-down sound as the last sound played.
    void herunterrollen() {
        liste().pfeilGeklickt();
        QCOMPARE(liste().rollrichtung(), QChar(u'+'));
        QTRY_VERIFY(liste().rollrichtung().isNull());
        QVERIFY(liste().isVisible());
        QCOMPARE(liste().height(), 150);
        QCOMPARE(m_r->klang.gespielt.constLast(), kEinblenden);
    }
    void zeileKlicken(int zeile) {
        const QRect rechteck = liste().visualItemRect(liste().topLevelItem(zeile));
        // Clicks the centre of the row's rectangle on the viewport, as a mouse would, so that the
        // list's own click handling runs.
        QTest::mouseClick(liste().viewport(), Qt::LeftButton, {}, rechteck.center());
    }
    Frage loeschfrage(const QString& pfad) {
        // The question expected before a row is removed: the path, a blank line, then the text,
        // with OK and Cancel. The scripted rueckfrage port compares each question it is asked with
        // this one.
        return {pfad + QStringLiteral("\r\n\r\nDie markierte Zeile aus der Merkliste "
                                      "entfernen?\r\n(Die Datei bleibt unberührt)\r\n"),
                QStringLiteral("Kartuma  -  Löschen"), Symbol::Frage, Knoepfe::OkAbbrechen,
                Antwort::Abbrechen};
    }

private Q_SLOTS:
    void init() {
        neuesHeim();
        // A new fixture for each test, so that no entries, sounds or questions carry over from one
        // test to the next.
        m_r = std::make_unique<Rollbereich>();
    }
    void cleanup() {
        // Fails when a question the test expected was never asked.
        m_r->rueckfrage.pruefenAllesGefragt();
        m_r.reset();
    }

    void namenUndSpalten() {
        QCOMPARE(liste().objectName(), QStringLiteral("Rolladen"));
        QCOMPARE(liste().accessibleName(),
                 QStringLiteral("Zuletzt geöffnete und gemerkte Dateien"));
        QCOMPARE(liste().columnCount(), 3);
        QCOMPARE(liste().headerItem()->text(Adressliste::SpalteOrdnerDatei),
                 QStringLiteral("OrdnerDatei"));
        QCOMPARE(liste().headerItem()->text(Adressliste::SpalteRecentBereich),
                 QStringLiteral("RecentBereich"));
        // Only SpalteDatei is shown; the two hidden columns keep each row's full path and its
        // settings section.
        QVERIFY(liste().isColumnHidden(Adressliste::SpalteOrdnerDatei));
        QVERIFY(liste().isColumnHidden(Adressliste::SpalteRecentBereich));
        QVERIFY(liste().isHidden());
    }

    // Each section numbers its rows from 1 again. The labels of lektion and fehlt lose the suffix
    // their file names share, while the hidden path column keeps the names whole. Icons: DATEI for
    // an existing recent file, FRAGE for any missing file, GEMERKT for an existing remembered one.
    void fuellenZeigtZuletztGeoeffneteDannGemerkte() {
        const QString lektion = datei(QStringLiteral("Lektion_Kartuma.txt"));
        const QString weg = fehlend(QStringLiteral("weg.txt"));
        const QString merk = datei(QStringLiteral("merk.txt"));
        const QString fehlt = fehlend(QStringLiteral("fehlt_Kartuma.txt"));
        eintragen(kListeBereich, {lektion, weg});
        eintragen(kDateienBereich, {merk, fehlt});
        liste().fuellen();
        QCOMPARE(zeilentexte(),
                 (QStringList{QStringLiteral("1. Lektion.txt"), QStringLiteral("2. weg.txt"),
                              QStringLiteral("1. merk.txt"), QStringLiteral("2. fehlt.txt")}));
        const QStringList pfade{lektion, weg, merk, fehlt};
        const QStringList bereiche{kListeBereich, kListeBereich, kDateienBereich, kDateienBereich};
        const QStringList symbole{QStringLiteral("DATEI"), QStringLiteral("FRAGE"),
                                  QStringLiteral("GEMERKT"), QStringLiteral("FRAGE")};
        for (int i = 0; i < pfade.size(); ++i) {
            const QTreeWidgetItem* zeile = liste().topLevelItem(i);
            QCOMPARE(zeile->text(Adressliste::SpalteOrdnerDatei), pfade[i]);
            QCOMPARE(zeile->text(Adressliste::SpalteRecentBereich), bereiche[i]);
            QVERIFY2(hatSymbol(i, symbole[i]), qPrintable(symbole[i]));
        }
        // Filling again starts afresh.
        liste().fuellen();
        // 4 and not 8: filling clears the rows that were there.
        QCOMPARE(liste().topLevelItemCount(), 4);
    }

    void zuBreiterTextNimmtDenMenuetext() {
        const QString lang = datei(QStringLiteral("Eine_sehr_lange_Lektion_Kartuma.txt"));
        eintragen(kListeBereich, {lang});
        // With the list only 60 wide, the label keeps the whole file name, suffix included, unlike
        // the shortened label of the wider list.
        liste().resize(60, 150);
        liste().fuellen();
        QCOMPARE(zeilentexte(),
                 QStringList{QStringLiteral("1. Eine_sehr_lange_Lektion_Kartuma.txt")});
    }

    void gewaehlteDateiOeffnetAmEndeDesRollens() {
        const QString a = datei(QStringLiteral("a.txt"));
        const QString b = datei(QStringLiteral("b.txt"));
        eintragen(kListeBereich, {a, b});
        herunterrollen();
        QSignalSpy oeffnen(&liste(), &Adressliste::dateiOeffnen);
        // A click while the list is down starts the roll up at once and keeps the chosen path in
        // gewaehlteDatei. dateiOeffnen fires only once the list is hidden, and the choice is then
        // cleared.
        zeileKlicken(1);
        QCOMPARE(liste().rollrichtung(), QChar(u'-'));
        QCOMPARE(liste().gewaehlteDatei(), b);
        QCOMPARE(oeffnen.count(), 0);
        QTRY_COMPARE(oeffnen.count(), 1);
        QCOMPARE(oeffnen.constFirst().constFirst().toString(), b);
        QVERIFY(liste().isHidden());
        QCOMPARE(m_r->klang.gespielt.constLast(), kAusblenden);
        QVERIFY(liste().gewaehlteDatei().isEmpty());
    }

    void pfeilBeiOffenerListeRolltHochOhneOeffnen() {
        eintragen(kListeBereich, {datei(QStringLiteral("a.txt"))});
        herunterrollen();
        QSignalSpy oeffnen(&liste(), &Adressliste::dateiOeffnen);
        // The arrow on a list that is down rolls it up without opening anything: exactly the
        // roll-down sound, then the roll-up sound.
        liste().pfeilGeklickt();
        QCOMPARE(liste().rollrichtung(), QChar(u'-'));
        QTRY_VERIFY(liste().isHidden());
        QCOMPARE(oeffnen.count(), 0);
        QCOMPARE(m_r->klang.gespielt, (QStringList{kEinblenden, kAusblenden}));
    }

    void tasten_data() {
        QTest::addColumn<int>("taste");
        QTest::addColumn<bool>("oeffnet");
        // Return and the keypad's Enter open the current row; Esc only rolls the list up. All
        // three start the roll up.
        QTest::newRow("Eingabetaste") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter im Ziffernblock") << int(Qt::Key_Enter) << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    }
    void tasten() {
        QFETCH(int, taste);
        QFETCH(bool, oeffnet);
        const QString a = datei(QStringLiteral("a.txt"));
        const QString b = datei(QStringLiteral("b.txt"));
        eintragen(kListeBereich, {a, b});
        herunterrollen();
        QSignalSpy oeffnen(&liste(), &Adressliste::dateiOeffnen);
        // One Down reaches row 1, so after rolling down the first row is current.
        QTest::keyClick(&liste(), Qt::Key_Down);
        QCOMPARE(liste().currentItem(), liste().topLevelItem(1));
        QTest::keyClick(&liste(), Qt::Key(taste));
        QCOMPARE(liste().rollrichtung(), QChar(u'-'));
        QTRY_VERIFY(liste().isHidden());
        QCOMPARE(oeffnen.count(), oeffnet ? 1 : 0);
        if (oeffnet)
            QCOMPARE(oeffnen.constFirst().constFirst().toString(), b);
    }

    void konvertierModusOeffnetNicht() {
        const QString a = datei(QStringLiteral("a.txt"));
        eintragen(kListeBereich, {a});
        // In convert mode a click reports konvertierDateiGewaehlt with the path at once and rolls
        // up, but dateiOeffnen never fires.
        liste().konvertierModusSetzen(true);
        herunterrollen();
        QSignalSpy oeffnen(&liste(), &Adressliste::dateiOeffnen);
        QSignalSpy konvertieren(&liste(), &Adressliste::konvertierDateiGewaehlt);
        zeileKlicken(0);
        QCOMPARE(konvertieren.count(), 1);
        QCOMPARE(konvertieren.constFirst().constFirst().toString(), a);
        QCOMPARE(liste().rollrichtung(), QChar(u'-'));
        QTRY_VERIFY(liste().isHidden());
        QCOMPARE(oeffnen.count(), 0);
    }

    void eingabeWaehrendDesRollensMeldetUndRolltWeiter() {
        eintragen(kListeBereich, {datei(QStringLiteral("a.txt"))});
        // The scripted watcher reports input on its second query during the roll. The list emits
        // abgebrochen for it and still finishes rolling down, as herunterrollen checks.
        m_r->eingabewaechter.druckBeiFrage(2);
        QSignalSpy abgebrochen(&liste(), &Adressliste::abgebrochen);
        herunterrollen();
        QCOMPARE(abgebrochen.count(), 1);
        // Each roll asks afresh: the second step of the way up reports again.
        liste().pfeilGeklickt();
        QTRY_VERIFY(liste().isHidden());
        QCOMPARE(abgebrochen.count(), 2);
    }

    void loeschenEntferntBeideSchluessel_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Abbrechen") << false;
    }
    // On OK every key of the section that holds a's path is removed, here Recent00 and Recent01.
    // The row's label is cleared, it shows LOESCHEN and the delete sound plays. On Cancel the
    // label and both keys stay and no sound plays.
    void loeschenEntferntBeideSchluessel() {
        QFETCH(bool, ok);
        const QString a = datei(QStringLiteral("a.txt"));
        const QString b = datei(QStringLiteral("b.txt"));
        const QString c = datei(QStringLiteral("c.txt"));
        // As after opening c, b and a in turn: a is the newest and also stands in Recent00.
        m_r->programm.gemerkte.hinzufuegen(Merkliste::Liste, c);
        m_r->programm.gemerkte.hinzufuegen(Merkliste::Liste, b);
        m_r->programm.gemerkte.hinzufuegen(Merkliste::Liste, a);
        QCOMPARE(einstellungen().einstellungLesen(kListeBereich, recentSchluessel(0), {}), a);
        liste().fuellen();
        // Cleared so that the checks see only sounds played by the delete command.
        m_r->klang.gespielt.clear();
        m_r->rueckfrage.erwarten(loeschfrage(a), ok ? Antwort::Ok : Antwort::Abbrechen);
        // menuebefehl takes the command's name and the row it acts on; row 0 is a, the newest
        // entry.
        liste().menuebefehl(QStringLiteral("mnuListeRecentLoeschen"), 0);
        const QTreeWidgetItem* zeile = liste().topLevelItem(0);
        QStringList schluessel;
        // Collects every key in the section whose value is a's path.
        for (const auto& [name, wert] : einstellungen().bereichAuflisten(kListeBereich))
            if (wert == a)
                schluessel << name;
        if (!ok) {
            QCOMPARE(zeile->text(Adressliste::SpalteDatei), QStringLiteral("1. a.txt"));
            QCOMPARE(schluessel,
                     (QStringList{QStringLiteral("Recent00"), QStringLiteral("Recent01")}));
            QVERIFY(m_r->klang.gespielt.isEmpty());
            return;
        }
        QVERIFY(zeile->text(Adressliste::SpalteDatei).isEmpty());
        QVERIFY(hatSymbol(0, QStringLiteral("LOESCHEN")));
        QVERIFY(schluessel.isEmpty());
        QCOMPARE(m_r->klang.gespielt.constFirst(), QStringLiteral(":/sounds/loeschen.wav"));
        // The others keep their order, in the store and in the menus' entries.
        QStringList uebrige;
        for (const Recenteintrag& eintrag : m_r->programm.gemerkte.eintraege(Merkliste::Liste))
            uebrige << eintrag.pfad;
        QCOMPARE(uebrige, (QStringList{b, c}));
        // The deleted row is emptied, not removed, so b and c keep their numbers 2 and 3.
        QCOMPARE(zeilentexte().mid(1),
                 (QStringList{QStringLiteral("2. b.txt"), QStringLiteral("3. c.txt")}));
    }

    void loeschenOhneZeileKannNichtZuordnen() {
        eintragen(kDateienBereich, {datei(QStringLiteral("a.txt"))});
        liste().fuellen();
        m_r->rueckfrage.erwarten(
            hinweis(QStringLiteral(
                "Zuordnung nicht möglich. Bitte die Merk-Liste neu öffnen (Pfeil V)")),
            Antwort::Ok);
        // Row 5 does not exist, so the command cannot be tied to an entry: only the hint is shown,
        // and the settings keep their one entry.
        liste().menuebefehl(QStringLiteral("mnuListeRecentLoeschen"), 5);
        QCOMPARE(einstellungen().bereichAuflisten(kDateienBereich).size(), 1);
    }

    void dateiMerkenM_data() {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("meldung");
        // Row 0 is an existing recent file and gets remembered. Row 2 is already remembered. Row 1
        // names a missing file and row 9 no row at all, and both get the same hint.
        QTest::newRow("zuletzt geoeffnet") << 0 << QStringLiteral("Datei gemerkt.");
        QTest::newRow("schon gemerkt") << 2 << QStringLiteral("Die Datei war schon gemerkt.");
        QTest::newRow("Datei fehlt")
            << 1 << QStringLiteral("Erst speichern oder eine Datei öffnen.");
        QTest::newRow("keine Zeile")
            << 9 << QStringLiteral("Erst speichern oder eine Datei öffnen.");
    }
    void dateiMerkenM() {
        QFETCH(int, zeile);
        QFETCH(QString, meldung);
        const QString offen = datei(QStringLiteral("offen.txt"));
        const QString gemerkt = datei(QStringLiteral("gemerkt.txt"));
        eintragen(kListeBereich, {offen, fehlend(QStringLiteral("weg.txt"))});
        eintragen(kDateienBereich, {gemerkt});
        liste().fuellen();
        m_r->rueckfrage.erwarten(hinweis(meldung, QStringLiteral("Kartuma - Datei merken")),
                                 Antwort::Ok);
        liste().menuebefehl(QStringLiteral("mnuListeRecentMerken"), zeile);
        QStringList gemerkte;
        for (const Recenteintrag& eintrag : m_r->programm.gemerkte.eintraege(Merkliste::Dateien))
            gemerkte << eintrag.pfad;
        // Only row 0 adds an entry, and it comes before the one that was there: newest first.
        QCOMPARE(gemerkte, zeile == 0 ? (QStringList{offen, gemerkt}) : QStringList{gemerkt});
        // Each case plays the standard sound with its hint, and it is the first sound of the test.
        QCOMPARE(m_r->klang.gespielt.constFirst(), QStringLiteral(":/sounds/standard.wav"));
    }

    void menueUndAbbrechen() {
        QMenu* menue = liste().menue();
        QCOMPARE(menue->objectName(), QStringLiteral("mnuListeRecentMenu"));
        QStringList texte;
        for (const QAction* aktion : menue->actions())
            if (!aktion->isSeparator())
                texte << aktion->text();
        // The separators are skipped; the menu holds exactly these four commands.
        QCOMPARE(texte, (QStringList{QStringLiteral("Datei merken M"), QStringLiteral("Löschen..."),
                                     QStringLiteral("Datei-Info"), QStringLiteral("[Abbrechen]")}));
        eintragen(kListeBereich, {datei(QStringLiteral("a.txt"))});
        liste().fuellen();
        // No question and no change.
        liste().menuebefehl(QStringLiteral("mnuListeRecentAbbrechen"), 0);
        QCOMPARE(einstellungen().bereichAuflisten(kListeBereich).size(), 1);
    }

    void dateiInfoNenntDieDateiDerZeile() {
        const QString a = datei(QStringLiteral("a.txt"));
        eintragen(kListeBereich, {a});
        liste().fuellen();
        QSignalSpy info(&liste(), &Adressliste::dateiInfoGewuenscht);
        liste().menuebefehl(QStringLiteral("mnuListeRecentDateiInfo"), 0);
        QCOMPARE(info.count(), 1);
        QCOMPARE(info.constFirst().constFirst().toString(), a);
    }

    // A right click on row 1 makes it current and opens the menu without starting a roll:
    // rollrichtung stays null.
    void rechtsklickWaehltZeileUndZeigtMenue() {
        eintragen(kListeBereich, {datei(QStringLiteral("a.txt")), datei(QStringLiteral("b.txt"))});
        herunterrollen();
        const QRect rechteck = liste().visualItemRect(liste().topLevelItem(1));
        QContextMenuEvent ereignis(QContextMenuEvent::Mouse, rechteck.center(),
                                   liste().viewport()->mapToGlobal(rechteck.center()));
        QCoreApplication::sendEvent(liste().viewport(), &ereignis);
        QCOMPARE(liste().currentItem(), liste().topLevelItem(1));
        QTRY_VERIFY(liste().menue()->isVisible());
        liste().menue()->hide();
        QCOMPARE(liste().rollrichtung(), QChar());
    }

    void imFensterOeffnetDerGrossePfeilUndDieWahl() {
        Testfenster t;
        const QString a = datei(QStringLiteral("a.txt"));
        const QString b = datei(QStringLiteral("b.txt"));
        // Opening a and then b puts b first, so a stands in row 1 with the label "2. a.txt".
        t.zugang().oeffner().listeEinlesen(a);
        t.zugang().oeffner().listeEinlesen(b);
        Adressliste* rolladen = t.zugang().adressliste();
        QToolButton* pfeil = t.fenster->findChild<QToolButton*>(QStringLiteral("GrosserPfeil"));
        QTest::mouseClick(pfeil, Qt::LeftButton);
        QVERIFY(rolladen->isVisible());
        // Inside the window the list lies directly below the address bar and, once down, is taller
        // than half the central widget.
        QCOMPARE(rolladen->y(), t.zugang().adresszeile()->geometry().bottom() + 1);
        QTRY_VERIFY(rolladen->rollrichtung().isNull());
        QVERIFY(rolladen->height() > t.fenster->centralWidget()->height() / 2);
        QCOMPARE(rolladen->topLevelItem(1)->text(Adressliste::SpalteDatei),
                 QStringLiteral("2. a.txt"));
        // The window's Esc shortcut leaves the key to the list; Enter opens the file.
        QTest::keyClick(rolladen, Qt::Key_Down);
        QTest::keyClick(rolladen, Qt::Key_Return);
        // Enter on row 1 opens a through the program's document.
        QTRY_COMPARE(t.programm.dokument.buch(), a);
        QVERIFY(rolladen->isHidden());

        // Input on the first query makes the roll report "Abgebrochen..." in the status bar; Esc
        // then rolls the list up, and a stays the open file.
        t.eingabewaechter.druckBeiFrage(1);
        QTest::mouseClick(pfeil, Qt::LeftButton);
        QTRY_COMPARE(t.zugang().statusleiste()->text(), QStringLiteral("Abgebrochen..."));
        QTest::keyClick(rolladen, Qt::Key_Escape);
        QTRY_VERIFY(rolladen->isHidden());
        QCOMPARE(t.programm.dokument.buch(), a);
        t.rueckfrage.pruefenAllesGefragt();
    }

    // A file opened another way while the list is down rolls it up.
    void oeffnenRolltDieListeEin() {
        Testfenster t;
        const QString a = datei(QStringLiteral("a.txt"));
        t.zugang().oeffner().listeEinlesen(a);
        Adressliste* rolladen = t.zugang().adressliste();
        QTest::mouseClick(t.fenster->findChild<QToolButton*>(QStringLiteral("GrosserPfeil")),
                          Qt::LeftButton);
        QTRY_VERIFY(rolladen->rollrichtung().isNull());
        QVERIFY(rolladen->isVisible());
        // Reading b while the list is down rolls the list up, and b becomes the open file.
        t.zugang().oeffner().listeEinlesen(datei(QStringLiteral("b.txt")));
        QTRY_VERIFY(rolladen->isHidden());
        QCOMPARE(t.programm.dokument.buch(), m_ordner.filePath(QStringLiteral("b.txt")));
        t.rueckfrage.pruefenAllesGefragt();
    }
};

KARTUMA_TEST_MAIN(TestAdressliste)
#include "tst_adressliste.moc"

/*
 * Tests the list menu of the main window, whose commands act on the marked rows: copy, cut,
 * delete, paste, mark all, block sort, language swap, setting grades and undo. Rows are marked by
 * real mouse clicks on the Listenansicht, and each command is started by finding its QAction by
 * object name and triggering it. Every confirmation question and its answer are registered with
 * the window's rueckfrage beforehand. The checks then look at the rows in
 * "foreign|translation|grade|rank" form, the marks on the rows, the clipboard, the sounds played,
 * the status bar and, for some commands, the saved file. Each test opens the same four-row file
 * from a temporary folder and starts from an empty clipboard.
 */
#include "einstellungen/optionen.h"
#include "listen/listenoeffner.h"
#include "listen/speicherbefehle.h"
#include "oberflaeche/listenansicht.h"
#include "oberflaeche/statusleiste.h"
#include "oberflaeche/symbole.h"
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Tab-separated file content: a header line, then four rows of foreign word, translation, grade
// and twelve-digit rank.
const QByteArray kListe = "Englisch\tDeutsch\t0 Sek.\t0 = Zeilenstand\r\n"
                          "tree\tBaum\t3\t000000000001\r\n"
                          "house\tHaus\t2\t000000000002\r\n"
                          "dog\tHund\t6\t000000000003\r\n"
                          "cat\tKatze\t1\t000000000004\r\n";
// The same four rows in the form zeilenDerListe returns, with ranks unpadded, used as the "nothing
// changed" result.
const QStringList kVier{"tree|Baum|3|1", "house|Haus|2|2", "dog|Hund|6|3", "cat|Katze|1|4"};

// Copying and cutting ask this same question.
const QString kKopierfrage = QStringLiteral(
    "Markierte Zeilen kopieren?\r\n\r\nTipp: Die Kopie aus der Zwischenablage in ein "
    "Textprogramm oder Tabellenprogramm einfügen.\r\n");

// The undo question of the list menu.
const QString kRueckgaengigFrage = QStringLiteral(
    "Ja = Markierte Zeile(n) rückgängig machen\r\n\r\nNein = Alle Zeilen rückgängig machen\r\n");

// Question with OK and Cancel buttons.
Frage okAbbrechen(const QString& text) {
    return abbrechbareFrage(text);
}

// Question with Yes, No and Cancel buttons.
Frage jaNeinAbbrechen(const QString& text) {
    return abbrechbareFrage(text, Knoepfe::JaNeinAbbrechen);
}

} // namespace

class TestMarkierbefehle : public Testfall {
    Q_OBJECT

    std::unique_ptr<Testfenster> m_t;
    QTemporaryDir m_ordner;
    // Path of the opened file, kept so that dateiinhalt can read back what a save wrote.
    QString m_pfad;

    Vokabelliste& liste() { return m_t->programm.liste; }
    const Seitenelemente& e() { return m_t->zugang().elemente(); }
    Listenansicht* ansicht() { return m_t->zugang().listenansicht(); }
    QString status() { return m_t->zugang().statusleiste()->text(); }
    void erwarten(const Frage& frage, Antwort antwort) { m_t->rueckfrage.erwarten(frage, antwort); }
    // Writes the content to the temporary folder, reads it in and shows the list page so the
    // view's rows can be clicked.
    void oeffnen(const QByteArray& inhalt = kListe) {
        m_pfad = m_ordner.filePath(QStringLiteral("liste.txt"));
        dateiSchreiben(m_pfad, inhalt);
        m_t->zugang().oeffner().listeEinlesen(m_pfad);
        m_t->zugang().seiten().umschalten(Seite::Liste);
    }
    // Centre of the given row in viewport coordinates, the spot the mouse clicks.
    QPoint mitte(int zeile) {
        return ansicht()->visualRect(ansicht()->model()->index(zeile, 0)).center();
    }
    // A click on the first row, Ctrl + clicks on the others: marked as a learner marks them.
    void markieren(const QList<int>& zeilen) {
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            QTest::mouseClick(ansicht()->viewport(), Qt::LeftButton,
                              i == 0 ? Qt::NoModifier : Qt::ControlModifier, mitte(zeilen[i]));
    }
    // Indices of the rows whose markiert flag is set, in list order.
    QList<int> markierteZeilen() {
        QList<int> zeilen;
        for (qsizetype i = 0; i < liste().anzahl(); ++i)
            if (liste().zeile(i).markiert)
                zeilen << int(i);
        return zeilen;
    }
    // The rows the view shows marked, which must be the marked rows of the list.
    QList<int> sichtbarMarkiert() {
        QList<int> zeilen;
        for (const QModelIndex& index : ansicht()->selectionModel()->selectedRows())
            zeilen << index.row();
        std::sort(zeilen.begin(), zeilen.end());
        return zeilen;
    }
    void ausloesen(const QString& name) {
        QAction* aktion = m_t->fenster->findChild<QAction*>(name);
        QVERIFY2(aktion, qPrintable(name));
        aktion->trigger();
    }
    // Sound resources played so far, oldest first.
    QStringList klaenge() { return m_t->klang.gespielt; }
    // Content of the opened file, or empty if it cannot be opened.
    QByteArray dateiinhalt() {
        QFile datei(m_pfad);
        if (!datei.open(QIODevice::ReadOnly))
            return {};
        return datei.readAll();
    }

private Q_SLOTS:
    void init() {
        neuesHeim();
        m_t = std::make_unique<Testfenster>();
        // Empties the clipboard so paste tests start from a known state and nothing leaks between
        // tests.
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() {
        m_t->rueckfrage.pruefenAllesGefragt();
        m_t.reset();
    }

    // Compares the menu texts exactly, trailing and inner spaces included, and shows separators as
    // "-".
    void menueInDerReihenfolge() {
        QMenu* menue = m_t->fenster->findChild<QMenu*>(QStringLiteral("mnuListeMenu"));
        QVERIFY(menue);
        QStringList eintraege;
        for (QAction* aktion : menue->actions())
            eintraege << (aktion->isSeparator() ? QStringLiteral("-") : aktion->text());
        QCOMPARE(eintraege, (QStringList{"Rückgängig machen... ",
                                         "-",
                                         "Markierte Zeilen ausschneiden...",
                                         "Markierte Zeilen kopieren...",
                                         "Markierte Zeilen löschen...",
                                         "Einfügen...",
                                         "-",
                                         "Alle Zeilen markieren...         Ein/Aus",
                                         "-",
                                         "Anfangssortierung (1, 2, 3...)",
                                         "Anfangssortierung neu schreiben... (Spalte 1,2,3...)",
                                         "Markierte Zeilen als Block sortieren...",
                                         "Markierte Zeilen mit Sprachumkehrung A-B > B-A...",
                                         "Zeilen-Statistik",
                                         "Sortieren nach Veränderungen",
                                         "Neu einlesen...",
                                         "-",
                                         "Markierte Zeilen eine Notenstufe zurücksetzen (+1)...",
                                         "Markierte Zeilen auf Stufe 0 setzen...",
                                         "Markierte Zeilen auf Stufe 6  setzen...",
                                         "-",
                                         "[ Abbrechen ]"}));
    }

    // Every mark these commands give a row shows a picture in front of it.
    void markenHabenBilder_data() {
        // One data row per mark these commands set on rows.
        QTest::addColumn<QString>("marke");
        for (const QString& marke :
             {Zeilenmarke::MenuLoeschen, Zeilenmarke::MenuAusschneiden, Zeilenmarke::Loeschen,
              Zeilenmarke::Einfuegen, Zeilenmarke::MenuAendern, Zeilenmarke::Plus,
              Zeilenmarke::Null, Zeilenmarke::Sechs})
            QTest::newRow(qPrintable(marke)) << marke;
    }

    void markenHabenBilder() {
        QFETCH(QString, marke);
        QVERIFY(!symbol(marke).isNull());
    }

    // The paste entry names what the clipboard holds and is enabled only for plain text without
    // RTF.
    void einfuegenNurAusReinemText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rtf");
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<bool>("aktiv");
        QTest::newRow("Text") << "a\tb\r\n" << false << "E&infügen... (Text)" << true;
        QTest::newRow("Text mit RTF") << "a\tb\r\n"
                                      << true << "E&infügen... (Text, RTF-Format)" << false;
        QTest::newRow("leer") << "" << false << "E&infügen... (Leer)" << false;
    }

    void einfuegenNurAusReinemText() {
        QFETCH(QString, text);
        QFETCH(bool, rtf);
        QFETCH(QString, eintrag);
        QFETCH(bool, aktiv);
        // setMimeData takes ownership of the QMimeData, so it is not deleted here.
        auto* daten = new QMimeData;
        if (!text.isEmpty())
            daten->setText(text);
        if (rtf)
            daten->setData(QStringLiteral("text/rtf"), "{\\rtf1 a}");
        QGuiApplication::clipboard()->setMimeData(daten);
        QMenu* menue = m_t->fenster->findChild<QMenu*>(QStringLiteral("mnuListeMenu"));
        // Emitting aboutToShow runs the update that sets the paste entry's text and state.
        Q_EMIT menue->aboutToShow();
        QAction* einfuegen =
            m_t->fenster->findChild<QAction*>(QStringLiteral("mnuEinfügeninListe"));
        QCOMPARE(einfuegen->text(), eintrag);
        QCOMPARE(einfuegen->isEnabled(), aktiv);
    }

    void kopieren() {
        oeffnen();
        // Rows are clicked in the order 2, 0, yet the copy comes out in list order. It holds three
        // columns without the rank, each line ending CRLF.
        markieren({2, 0});
        erwarten(okAbbrechen(kKopierfrage), Antwort::Ok);
        ausloesen(QStringLiteral("mnuMarkierteZeilenkopieren"));
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("tree\tBaum\t3\r\ndog\tHund\t6\r\n"));
        QCOMPARE(klaenge().last(), QStringLiteral(":/sounds/standard.wav"));
        // Focus goes back to the list view after the command.
        QVERIFY(ansicht()->hasFocus());
        QCOMPARE(zeilenDerListe(liste()), kVier);
        // Copying leaves the rows alone and does not flag the list as changed.
        QVERIFY(!liste().attribute().listeVeraendert);
    }

    void ausschneidenMitAbbrechenSchneidetNichts() {
        oeffnen();
        // Puts known text on the clipboard so the test can show that cancelling does not overwrite
        // it.
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        markieren({1});
        erwarten(okAbbrechen(kKopierfrage), Antwort::Abbrechen);
        ausloesen(QStringLiteral("mnuMarkierteZeilenAusschneiden"));
        QCOMPARE(zeilenDerListe(liste()), kVier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
        QVERIFY(!liste().attribute().listeVeraendert);
    }

    // Cutting copies the marked rows and then empties them in place. They keep their ranks
    // ("|||2", "|||4") and get the MenuAusschneiden mark.
    void ausschneiden() {
        oeffnen();
        markieren({1, 3});
        erwarten(okAbbrechen(kKopierfrage), Antwort::Ok);
        ausloesen(QStringLiteral("mnuMarkierteZeilenAusschneiden"));
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("house\tHaus\t2\r\ncat\tKatze\t1\r\n"));
        QCOMPARE(zeilenDerListe(liste()),
                 (QStringList{"tree|Baum|3|1", "|||2", "dog|Hund|6|3", "|||4"}));
        QCOMPARE(liste().zeile(1).zeilenmarke(), Zeilenmarke::MenuAusschneiden);
        QCOMPARE(klaenge().last(), QStringLiteral(":/sounds/loeschen.wav"));
        QVERIFY(liste().attribute().listeVeraendert);
    }

    // Runs the delete test once with OK and once with Cancel.
    void loeschen_data() {
        QTest::addColumn<Antwort>("antwort");
        QTest::newRow("OK") << Antwort::Ok;
        QTest::newRow("Abbrechen") << Antwort::Abbrechen;
    }

    void loeschen() {
        QFETCH(Antwort, antwort);
        oeffnen();
        markieren({0, 2});
        // The question lists the foreign word of each marked row before the count.
        erwarten(okAbbrechen(QStringLiteral(
                     "tree\r\ndog\r\n\r\n\r\nDie 2 markierte(n) Zeile(n) löschen?\r\n\r\n"
                     "Tipp: Feststelltaste + Mausklick für die Block-Auswahl (Anfang und "
                     "Ende).\r\nTipp: Strg-Taste + Mausklick für die Einzelauswahl "
                     "(Ein/Aus).\r\n")),
                 antwort);
        ausloesen(QStringLiteral("mnuMarkierteZeilenlöschen"));
        if (antwort == Antwort::Abbrechen) {
            QCOMPARE(zeilenDerListe(liste()), kVier);
            return;
        }
        // Deleted rows stay as empty rows with their ranks and carry the MenuLoeschen mark, so
        // undo can bring them back.
        QCOMPARE(zeilenDerListe(liste()),
                 (QStringList{"|||1", "house|Haus|2|2", "|||3", "cat|Katze|1|4"}));
        QCOMPARE(liste().zeile(0).zeilenmarke(), Zeilenmarke::MenuLoeschen);
        // Undo brings the rows back.
        erwarten(jaNeinAbbrechen(kRueckgaengigFrage), Antwort::Ja);
        ausloesen(QStringLiteral("mnuListerückgängigmachen"));
        QCOMPARE(zeilenDerListe(liste()), kVier);
    }

    // With nothing marked, the question shows "Leer" and a count of 0, and OK changes nothing.
    void loeschenOhneMarkierungFragtMitLeer() {
        oeffnen();
        ansicht()->clearSelection();
        erwarten(okAbbrechen(QStringLiteral(
                     "Leer\r\n\r\nDie 0 markierte(n) Zeile(n) löschen?\r\n\r\n"
                     "Tipp: Feststelltaste + Mausklick für die Block-Auswahl (Anfang und "
                     "Ende).\r\nTipp: Strg-Taste + Mausklick für die Einzelauswahl "
                     "(Ein/Aus).\r\n")),
                 Antwort::Ok);
        ausloesen(QStringLiteral("mnuMarkierteZeilenlöschen"));
        QCOMPARE(zeilenDerListe(liste()), kVier);
    }

    // Two clipboard rows, the second without a grade, which gets 6 when pasted. The status names
    // the last pasted row's position: fish is 4th under house and 6th at the end.
    void einfuegen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<QStringList>("nachher");
        QTest::addColumn<QString>("statuszeile");
        const QString zwei = QStringLiteral("bird\tVogel\t3\r\nfish\tFisch\r\n");
        // Pasting under house gives the new rows ranks 3 and 4 and moves dog and cat up from 3,4
        // to 5,6.
        QTest::newRow("Ja: unter house")
            << zwei << Antwort::Ja
            << QStringList{"tree|Baum|3|1",  "house|Haus|2|2", "bird|Vogel|3|3",
                           "fish|Fisch|6|4", "dog|Hund|6|5",   "cat|Katze|1|6"}
            << "Zeile 4 von 6 (Neue Zeilen = 2)";
        QTest::newRow("Nein: am Ende")
            << zwei << Antwort::Nein
            << QStringList{"tree|Baum|3|1", "house|Haus|2|2", "dog|Hund|6|3",
                           "cat|Katze|1|4", "bird|Vogel|3|5", "fish|Fisch|6|6"}
            << "Zeile 6 von 6 (Neue Zeilen = 2)";
        // Unix line endings and a last line without an ending give the same rows as CRLF text.
        QTest::newRow("Zeilenenden von Linux, letzte ohne Ende")
            << "bird\tVogel\t3\nfish\tFisch" << Antwort::Nein
            << QStringList{"tree|Baum|3|1", "house|Haus|2|2", "dog|Hund|6|3",
                           "cat|Katze|1|4", "bird|Vogel|3|5", "fish|Fisch|6|6"}
            << "Zeile 6 von 6 (Neue Zeilen = 2)";
    }

    void einfuegen() {
        QFETCH(QString, text);
        QFETCH(Antwort, antwort);
        QFETCH(QStringList, nachher);
        QFETCH(QString, statuszeile);
        oeffnen();
        markieren({1});
        QGuiApplication::clipboard()->setText(text);
        // The question names the row clicked last ("house") and the number of clipboard rows.
        erwarten(jaNeinAbbrechen(QStringLiteral(
                     "Ja = Einfügen unter \r\nhouse\r\n\r\nNein = am Listenende einfügen\r\n\r\n"
                     "2 Zeilen\r\n\r\n\r\n(Tipp: Rang-Korrektur unter '' Anfangssortierung neu "
                     "schreiben... (Spalte 1,2,3...)'' )\r\n")),
                 antwort);
        ausloesen(QStringLiteral("mnuEinfügeninListe"));
        QCOMPARE(zeilenDerListe(liste()), nachher);
        QCOMPARE(status(), statuszeile);
        // Finds where "bird" landed: index 2 under house, or 4 at the end. Both pasted rows must
        // be marked, in the list and in the view.
        const int erste = int(nachher.indexOf(QRegularExpression(QStringLiteral("bird\\|.*"))));
        QCOMPARE(markierteZeilen(), (QList<int>{erste, erste + 1}));
        QCOMPARE(sichtbarMarkiert(), markierteZeilen());
        QCOMPARE(liste().zeile(erste).zeilenmarke(), Zeilenmarke::Einfuegen);
        // The picked row "house" is still the current row.
        QCOMPARE(liste().zeilenstandIndex(), qsizetype(1));
        QCOMPARE(ansicht()->currentIndex().row(), 1);
        QVERIFY(liste().attribute().listeVeraendert);
        QCOMPARE(klaenge().last(), QStringLiteral(":/sounds/einblenden.wav"));
        // The pasted rows reach the file.
        QVERIFY(m_t->zugang().speicher().listeSpeichern(QString(), true));
        const QByteArray inhalt = dateiinhalt();
        QVERIFY2(inhalt.contains("bird\tVogel\t3\t"), inhalt.constData());
        QVERIFY(inhalt.contains("fish\tFisch\t6\t"));
    }

    // Cancel leaves the rows as they were and the list unflagged.
    void einfuegenAbbrechen() {
        oeffnen();
        markieren({0});
        QGuiApplication::clipboard()->setText(QStringLiteral("bird\tVogel\t3\r\n"));
        erwarten(jaNeinAbbrechen(QStringLiteral(
                     "Ja = Einfügen unter \r\ntree\r\n\r\nNein = am Listenende einfügen\r\n\r\n"
                     "1 Zeilen\r\n\r\n\r\n(Tipp: Rang-Korrektur unter '' Anfangssortierung neu "
                     "schreiben... (Spalte 1,2,3...)'' )\r\n")),
                 Antwort::Abbrechen);
        ausloesen(QStringLiteral("mnuEinfügeninListe"));
        QCOMPARE(zeilenDerListe(liste()), kVier);
        QVERIFY(!liste().attribute().listeVeraendert);
    }

    // init left the clipboard empty, so pasting only shows the hint "Leer." and changes nothing.
    void einfuegenLeer() {
        oeffnen();
        erwarten(hinweis(QStringLiteral("Leer.")), Antwort::Ok);
        ausloesen(QStringLiteral("mnuEinfügeninListe"));
        QCOMPARE(zeilenDerListe(liste()), kVier);
    }

    // What the list copied it takes back, with the grades it had.
    void kopierenUndAmEndeEinfuegen() {
        // After clicking rows 0 and 2, the row clicked last (dog) is the one the paste question
        // names.
        oeffnen();
        markieren({0, 2});
        erwarten(okAbbrechen(kKopierfrage), Antwort::Ok);
        ausloesen(QStringLiteral("mnuMarkierteZeilenkopieren"));
        erwarten(jaNeinAbbrechen(QStringLiteral(
                     "Ja = Einfügen unter \r\ndog\r\n\r\nNein = am Listenende einfügen\r\n\r\n"
                     "2 Zeilen\r\n\r\n\r\n(Tipp: Rang-Korrektur unter '' Anfangssortierung neu "
                     "schreiben... (Spalte 1,2,3...)'' )\r\n")),
                 Antwort::Nein);
        ausloesen(QStringLiteral("mnuEinfügeninListe"));
        // The appended copies keep their grades 3 and 6 and get the next ranks, 5 and 6.
        QCOMPARE(zeilenDerListe(liste()).mid(4), (QStringList{"tree|Baum|3|5", "dog|Hund|6|6"}));
    }

    void alleMarkieren_data() {
        QTest::addColumn<Antwort>("antwort");
        // The rows expected to be marked afterwards.
        QTest::addColumn<QList<int>>("markiert");
        QTest::addColumn<QString>("klang"); // empty: none
        // Yes marks every row, No unmarks every row, and Cancel keeps the single marked row 1 and
        // plays no sound.
        QTest::newRow("Ja") << Antwort::Ja << QList<int>{0, 1, 2, 3} << ":/sounds/einblenden.wav";
        QTest::newRow("Nein") << Antwort::Nein << QList<int>{} << ":/sounds/ausblenden.wav";
        QTest::newRow("Abbrechen") << Antwort::Abbrechen << QList<int>{1} << "";
    }

    void alleMarkieren() {
        QFETCH(Antwort, antwort);
        QFETCH(QList<int>, markiert);
        QFETCH(QString, klang);
        oeffnen();
        markieren({1});
        const qsizetype klaengeVorher = klaenge().size();
        erwarten(jaNeinAbbrechen(QStringLiteral(
                     "Alle Zeilen markieren?\r\n\r\nJa = Ein\r\n\r\nNein = Aus\r\n\r\n"
                     "Tipp: Strg-Taste + Mausklick für die Einzelauswahl (Ein/Aus).\r\n")),
                 antwort);
        ausloesen(QStringLiteral("mnuMarkiereAlleZeilenEinAus"));
        QCOMPARE(markierteZeilen(), markiert);
        QCOMPARE(sichtbarMarkiert(), markiert);
        // Marking everything should give one selection range, not one per row.
        if (antwort == Antwort::Ja)
            QCOMPARE(ansicht()->selectionModel()->selection().size(), 1);
        // Exactly one sound is expected, or none when cancelled.
        QCOMPARE(klaenge().size(), klaengeVorher + (klang.isEmpty() ? 0 : 1));
        if (!klang.isEmpty())
            QCOMPARE(klaenge().last(), klang);
    }

    void blockSortieren() {
        oeffnen();
        markieren({1, 3});
        erwarten(okAbbrechen(QStringLiteral(
                     "Die markierten Zeilen im Block sortieren? (Rang 1, 2, 3 usw.) \r\n\r\n")),
                 Antwort::Ok);
        ausloesen(QStringLiteral("mnuMarkierteZeilenImBlocksortieren"));
        // The marked rows house and cat move to the top and keep their ranks. The unmarked rows
        // follow, and the marks move with their rows to 0 and 1.
        QCOMPARE(zeilenDerListe(liste()),
                 (QStringList{"cat|Katze|1|4", "house|Haus|2|2", "dog|Hund|6|3", "tree|Baum|3|1"}));
        QCOMPARE(markierteZeilen(), (QList<int>{0, 1}));
        QCOMPARE(sichtbarMarkiert(), (QList<int>{0, 1}));
        // The arrow shows Unten afterwards, and the list is not flagged as changed because no cell
        // changed.
        QCOMPARE(liste().sortierung().pfeil, Pfeilrichtung::Unten);
        // The row picked last ("cat") is still the current row, now on top.
        QCOMPARE(liste().zeilenstandIndex(), qsizetype(0));
        QVERIFY(!liste().attribute().listeVeraendert);
    }

    void markierteUmkehren() {
        oeffnen();
        markieren({0, 3});
        erwarten(okAbbrechen(QStringLiteral(
                     "2 Zeilen\r\n\r\nDie markierten Zeilen mit Sprachumkehrung?\r\n\r\n")),
                 Antwort::Ok);
        ausloesen(QStringLiteral("mnuMarkierteZeilenSprachumkehrung"));
        // Only the marked rows 0 and 3 swap their two language cells. Row 3 gets the MenuAendern
        // mark, and the question title stays "Englisch".
        QCOMPARE(zeilenDerListe(liste()),
                 (QStringList{"Baum|tree|3|1", "house|Haus|2|2", "dog|Hund|6|3", "Katze|cat|1|4"}));
        QCOMPARE(liste().zeile(3).zeilenmarke(), Zeilenmarke::MenuAendern);
        QCOMPARE(e().eingabe.fragetitel->text(), QStringLiteral("Englisch"));
        QVERIFY(liste().attribute().listeVeraendert);
    }

    void alleUmkehrenErreichtDieDatei() {
        oeffnen();
        // The whole-list swap asks a question showing both language pairs, with its own title and
        // an information icon.
        Frage frage = okAbbrechen(QStringLiteral(
            "Englisch  -  Deutsch\r\n\r\nNachher >\r\n\r\nDeutsch  -  Englisch\r\n\r\n\r\n"
            "Sprach-Spalten umtauschen? (Alle Zeilen)\r\n"));
        frage.titel = QStringLiteral("Kartuma -  Sprachumkehrung A-B > B-A...");
        frage.symbol = Symbol::Information;
        erwarten(frage, Antwort::Ok);
        ausloesen(QStringLiteral("mnuUmkehrenSprache"));
        // Every row swaps its cells, and the header and the learning page's question title take
        // the other language.
        QCOMPARE(zeilenDerListe(liste()),
                 (QStringList{"Baum|tree|3|1", "Haus|house|2|2", "Hund|dog|6|3", "Katze|cat|1|4"}));
        QCOMPARE(e().eingabe.fragetitel->text(), QStringLiteral("Deutsch"));
        QCOMPARE(ansicht()->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Deutsch"));
        QVERIFY(liste().attribute().listeVeraendert);
        QVERIFY(m_t->zugang().speicher().listeSpeichern(QString(), true));
        const QByteArray inhalt = dateiinhalt();
        // The saved file holds the swapped language names and the swapped rows.
        QVERIFY2(inhalt.contains("\r\nDeutsch\tEnglisch\t"), inhalt.constData());
        QVERIFY(inhalt.contains("\r\nBaum\ttree\t3\t"));
    }

    void alleUmkehrenZeigtDieLernzeileNeu() {
        oeffnen();
        // The learning page shows the current row's foreign word, "tree", before the swap.
        m_t->zugang().seiten().umschalten(Seite::Lernen);
        QCOMPARE(e().eingabe.frage->text(), QStringLiteral("tree"));
        Frage frage = okAbbrechen(QStringLiteral(
            "Englisch  -  Deutsch\r\n\r\nNachher >\r\n\r\nDeutsch  -  Englisch\r\n\r\n\r\n"
            "Sprach-Spalten umtauschen? (Alle Zeilen)\r\n"));
        frage.titel = QStringLiteral("Kartuma -  Sprachumkehrung A-B > B-A...");
        frage.symbol = Symbol::Information;
        erwarten(frage, Antwort::Ok);
        ausloesen(QStringLiteral("mnuUmkehrenSprache"));
        // After the swap the learning page shows the swapped row at once.
        QCOMPARE(e().eingabe.frage->text(), QStringLiteral("Baum"));
    }

    // Marked rows 0 and 2 have grades 3 and 6. "+1" gives 4 and leaves 6 at 6, and the other two
    // commands set both to 0 or to 6. Unmarked rows keep 2 and 1.
    void notenSetzen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("zeilen");
        QTest::addColumn<QStringList>("noten");
        QTest::newRow("+1") << "mnuMarkierteZeilenruntersetzen"
                            << "Die markierten Zeilen um eine Notenstufe (+1) runtersetzen?\r\n\r\n"
                               "Tipp: Alle Zeilen siehe unter Bearbeiten"
                            << QStringList{"4", "2", "6", "1"};
        QTest::newRow("0") << "mnuMarkierteZeilenaufNullsetzen"
                           << "Die markierten Zeilen auf Notenstufe Null setzen? (0 = "
                              "Aussortieren)\r\n\r\nTipp: Alle Zeilen siehe auch unter Bearbeiten"
                           << QStringList{"0", "2", "0", "1"};
        QTest::newRow("6") << "mnuMarkierteZeilenaufSechssetzen"
                           << "Die markierten Zeilen auf Notenstufe ''6'' setzen? (6 = "
                              "Anfangsstufe)\r\n\r\nTipp: Alle Zeilen siehe unter Bearbeiten"
                           << QStringList{"6", "2", "6", "1"};
    }

    void notenSetzen() {
        QFETCH(QString, name);
        QFETCH(QString, zeilen);
        QFETCH(QStringList, noten);
        oeffnen();
        markieren({0, 2});
        // The question starts with the marked count, e.g. "2 Zeilen".
        erwarten(okAbbrechen(QStringLiteral("2 Zeilen\r\n\r\n") + zeilen + QStringLiteral("\r\n")),
                 Antwort::Ok);
        ausloesen(name);
        QCOMPARE(notenDerListe(liste()), noten);
        // Changing grades sets notenVeraendert, and focus returns to the view.
        QVERIFY(liste().attribute().notenVeraendert);
        QVERIFY(ansicht()->hasFocus());
    }

    // Page switches move the current row; the marks stay.
    void markierungUeberstehtSeitenwechsel() {
        // Marks rows 1 and 3, then visits two other pages before coming back to the list.
        oeffnen();
        markieren({1, 3});
        m_t->zugang().seiten().umschalten(Seite::Lernen);
        m_t->zugang().seiten().umschalten(Seite::Aendern);
        m_t->zugang().seiten().umschalten(Seite::Liste);
        QCOMPARE(markierteZeilen(), (QList<int>{1, 3}));
        QCOMPARE(sichtbarMarkiert(), (QList<int>{1, 3}));
        // The view's current row must match the list's Zeilenstand after the page switches.
        QCOMPARE(ansicht()->currentIndex().row(), int(liste().zeilenstandIndex()));
    }

    void markierenMitUmschaltUndTasten() {
        oeffnen();
        markieren({0});
        // Shift-click extends the selection from row 0 to row 2, Shift plus arrow keys grow it to
        // 3 and shrink it back, and Ctrl-click toggles row 1 off.
        QTest::mouseClick(ansicht()->viewport(), Qt::LeftButton, Qt::ShiftModifier, mitte(2));
        QCOMPARE(markierteZeilen(), (QList<int>{0, 1, 2}));
        QTest::keyClick(ansicht(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(markierteZeilen(), (QList<int>{0, 1, 2, 3}));
        QTest::keyClick(ansicht(), Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(markierteZeilen(), (QList<int>{0, 1, 2}));
        QTest::mouseClick(ansicht()->viewport(), Qt::LeftButton, Qt::ControlModifier, mitte(1));
        QCOMPARE(markierteZeilen(), (QList<int>{0, 2}));
    }

    // The Delete key on the delete page keeps the rows for undo, as "Löschen" does.
    void entfTasteLaesstSichZuruecknehmen() {
        // On the delete page the Delete key asks a shorter question than the menu command does.
        oeffnen();
        m_t->zugang().seiten().umschalten(Seite::Loeschen);
        markieren({1, 2});
        erwarten(okAbbrechen(QStringLiteral("Markierte Zeilen löschen?\r\n")), Antwort::Ok);
        ansicht()->setFocus();
        QTest::keyClick(ansicht(), Qt::Key_Delete);
        // The deleted rows are emptied in place and keep their ranks, so undo can restore them.
        QCOMPARE(zeilenDerListe(liste()),
                 (QStringList{"tree|Baum|3|1", "|||2", "|||3", "cat|Katze|1|4"}));
        // No undoes all rows, which restores the full list.
        erwarten(jaNeinAbbrechen(kRueckgaengigFrage), Antwort::Nein);
        ausloesen(QStringLiteral("mnuListerückgängigmachen"));
        QCOMPARE(zeilenDerListe(liste()), kVier);
    }

    // With the lock on, the marked-row commands still work.
    void sperreHaeltDieMarkiertenBefehleNichtAuf() {
        oeffnen();
        // The option value "1" turns on the list lock before the command runs.
        m_t->programm.einstellungen.schreiben(Optionen::Listesperren, QStringLiteral("1"));
        markieren({0});
        erwarten(okAbbrechen(QStringLiteral("1 Zeilen\r\n\r\nDie markierten Zeilen auf "
                                            "Notenstufe ''6'' setzen? (6 = Anfangsstufe)\r\n\r\n"
                                            "Tipp: Alle Zeilen siehe unter Bearbeiten\r\n")),
                 Antwort::Ok);
        ausloesen(QStringLiteral("mnuMarkierteZeilenaufSechssetzen"));
        // Row 0 had grade 3, so the command ran despite the lock.
        QCOMPARE(liste().zeile(0).note(), QStringLiteral("6"));
    }
};

KARTUMA_TEST_MAIN(TestMarkierbefehle)
#include "tst_markierbefehle.moc"

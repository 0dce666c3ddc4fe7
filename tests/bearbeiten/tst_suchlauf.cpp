/*
 * Tests Suchlauf, which searches a Vokabelliste for a text and reorders the list so the hits come
 * first. Each test fills a list from kZeilen and calls suchen. It checks the returned hit and row
 * counts, the order of foreign words, each row's highlight and colour through aussehen, the
 * Suchrang cells and the sort settings. Other tests cover typing letter by letter, the empty
 * search, the current row and marks, zeigt, edits made after a search, a refilled list, undo and
 * an empty list.
 */
#include "kerntestmain.h"

#include "bearbeiten/listenrueckgaengig.h"
#include "bearbeiten/listensortierung.h"
#include "bearbeiten/suchlauf.h"
#include "bearbeiten/zeilenbearbeitung.h"
#include "testdaten.h"
#include "vokabeln/vokabelliste.h"

#include <QObject>
#include <QStringList>
#include <QTest>

namespace {

// Initial ranks on purpose out of the row order, so that the initial order shows.
const QStringList kZeilen{"Rathaus|town hall|6|3", "Baum|tree|5|1", "Haus|house|3|4",
                          "Haustür|front door|6|2", "drei|three|3|5"};

// The foreign words in the order the list shows them.
QStringList fremdsprachen(const Vokabelliste& liste) {
    QStringList texte;
    for (qsizetype i = 0; i < liste.anzahl(); ++i)
        texte << liste.zeile(i).fremdsprache();
    return texte;
}

// Each row's Suchrang cell text, in the order shown.
QStringList suchraenge(const Vokabelliste& liste) {
    QStringList raenge;
    for (qsizetype i = 0; i < liste.anzahl(); ++i)
        raenge << liste.zeile(i).zelle(Spalte::Suchrang);
    return raenge;
}

// Per row: "+" a hit (bold, search colour), "-" another row (plain, pale); "?" anything else.
QString aussehen(const Vokabelliste& liste) {
    QString text;
    for (qsizetype i = 0; i < liste.anzahl(); ++i) {
        const Listenzeile& z = liste.zeile(i);
        if (z.hervorgehoben && z.zeilenfarbe == Zeilenfarbe::Suchtreffer)
            text += u'+';
        else if (!z.hervorgehoben && z.zeilenfarbe == Zeilenfarbe::Blass)
            text += u'-';
        else
            text += u'?';
    }
    return text;
}

} // namespace

class TestSuchlauf : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void trefferOben_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<qsizetype>("treffer");
        QTest::addColumn<QStringList>("reihenfolge");
        QTest::addColumn<QString>("aussehen");
        QTest::addColumn<QStringList>("raenge");
        // Every row that is not a hit gets this one rank. The hits get distinct ranks that fall
        // from the top row down.
        const QString keiner = QStringLiteral("000000000001");
        // "haus" is found regardless of case anywhere in a word. The three hits keep their initial
        // order (ranks 2, 3, 4), and so do the two rows after them.
        QTest::newRow("Buchstaben")
            << "haus" << qsizetype(3) << QStringList{"Haustür", "Rathaus", "Haus", "Baum", "drei"}
            << "+++--"
            << QStringList{"1000000000003", "1000000000002", "1000000000001", keiner, keiner};
        // A trailing space finds only cells that end in "haus", so "Haustür" drops out.
        QTest::newRow("Zellende") << "haus " << qsizetype(2)
                                  << QStringList{"Rathaus", "Haus", "Baum", "Haustür", "drei"}
                                  << "++---"
                                  << QStringList{"1000000000002", "1000000000001", keiner, keiner,
                                                 keiner};
        // Quotes require the whole cell to match, ignoring case, so only "Haus" remains.
        QTest::newRow("ganze Zelle")
            << "\"HAUS\"" << qsizetype(1)
            << QStringList{"Haus", "Baum", "Haustür", "Rathaus", "drei"} << "+----"
            << QStringList{"1000000000001", keiner, keiner, keiner, keiner};
        // "3" is found in the grade column: the two rows with grade 3, in their initial order.
        QTest::newRow("Note") << "3" << qsizetype(2)
                              << QStringList{"Haus", "drei", "Baum", "Haustür", "Rathaus"}
                              << "++---"
                              << QStringList{"1000000000002", "1000000000001", keiner, keiner,
                                             keiner};
        QTest::newRow("nichts gefunden")
            << "xyz" << qsizetype(0) << QStringList{"Baum", "Haustür", "Rathaus", "Haus", "drei"}
            << "-----" << QStringList{keiner, keiner, keiner, keiner, keiner};
        // An empty search counts every row as a hit and sorts ascending by the initial rank.
        QTest::newRow("leer: alle, in der Anfangsordnung")
            << "" << qsizetype(5) << QStringList{"Baum", "Haustür", "Rathaus", "Haus", "drei"}
            << "+++++"
            << QStringList{"1000000000005", "1000000000004", "1000000000003", "1000000000002",
                           "1000000000001"};
    }
    void trefferOben() {
        QFETCH(QString, eingabe);
        QFETCH(qsizetype, treffer);
        QFETCH(QStringList, reihenfolge);
        QFETCH(QString, aussehen);
        QFETCH(QStringList, raenge);
        Vokabelliste liste;
        listeFuellen(liste, kZeilen);
        Suchlauf lauf(liste);
        const Suchergebnis ergebnis = lauf.suchen(eingabe);
        QCOMPARE(ergebnis.treffer, treffer);
        QCOMPARE(ergebnis.zeilen, qsizetype(5));
        QCOMPARE(fremdsprachen(liste), reihenfolge);
        QCOMPARE(::aussehen(liste), aussehen);
        QCOMPARE(suchraenge(liste), raenge);
        // The sort key, direction and arrow all depend on whether the search text is empty.
        QCOMPARE(liste.sortierung().pfeil,
                 eingabe.isEmpty() ? Pfeilrichtung::Unten : Pfeilrichtung::Oben);
        QVERIFY(liste.sortierung().automatisch);
        QCOMPARE(liste.sortierung().schluessel,
                 eingabe.isEmpty() ? Spalte::Eingangsrang : Spalte::Suchrang);
        QCOMPARE(liste.sortierung().reihenfolge, eingabe.isEmpty()
                                                     ? Sortierreihenfolge::Aufsteigend
                                                     : Sortierreihenfolge::Absteigend);
        // A search is no change of the list.
        QVERIFY(!liste.attribute().listeVeraendert);
        QVERIFY(!liste.attribute().notenVeraendert);
    }

    // The order the descending sort on the search ranks gives is the order shown.
    void absteigendeRaengeGebenDieGezeigteOrdnung() {
        Vokabelliste liste;
        listeFuellen(liste, kZeilen);
        Suchlauf lauf(liste);
        lauf.suchen(QStringLiteral("a"));
        const QStringList gezeigt = fremdsprachen(liste);
        liste.sortieren(
            {Spalte::Suchrang, Sortierreihenfolge::Absteigend, true, Pfeilrichtung::Oben});
        QCOMPARE(fremdsprachen(liste), gezeigt);
    }

    // Each letter more keeps the hits in one order; rows no longer found go back among the
    // others in their initial order.
    void keinUmspringenBeimTippen() {
        Vokabelliste liste;
        listeFuellen(liste, kZeilen);
        Suchlauf lauf(liste);
        // At "h", "drei" is a hit through its translation "three". At "haust" only "Haustür" is
        // left and the rest fall back to their initial order. Going back to "haus" restores the
        // earlier order.
        const QList<std::pair<QString, QStringList>> schritte{
            {"h", {"Haustür", "Rathaus", "Haus", "drei", "Baum"}},
            {"ha", {"Haustür", "Rathaus", "Haus", "Baum", "drei"}},
            {"hau", {"Haustür", "Rathaus", "Haus", "Baum", "drei"}},
            {"haus", {"Haustür", "Rathaus", "Haus", "Baum", "drei"}},
            {"haust", {"Haustür", "Baum", "Rathaus", "Haus", "drei"}},
            {"haus", {"Haustür", "Rathaus", "Haus", "Baum", "drei"}},
        };
        for (const auto& [eingabe, reihenfolge] : schritte) {
            lauf.suchen(eingabe);
            QCOMPARE(fremdsprachen(liste), reihenfolge);
        }
    }

    // An empty search after a narrower one restores the initial order, with all five rows shown as
    // hits.
    void leereSucheStelltAnfangsordnungHer() {
        Vokabelliste liste;
        listeFuellen(liste, kZeilen);
        Suchlauf lauf(liste);
        lauf.suchen(QStringLiteral("haus "));
        QCOMPARE(lauf.suchen(QString()).treffer, qsizetype(5));
        QCOMPARE(fremdsprachen(liste), (QStringList{"Baum", "Haustür", "Rathaus", "Haus", "drei"}));
        QCOMPARE(aussehen(liste), QStringLiteral("+++++"));
    }

    // Through three searches with different hits, the current row and the one mark stay with the
    // rows "Baum" and "drei".
    void zeilenstandUndMarkierungBleibenBeiIhrerZeile() {
        Vokabelliste liste;
        listeFuellen(liste, kZeilen);
        liste.zeilenstandSetzen(QStringLiteral("2"));               // Baum
        liste.markierungSetzen({false, false, false, false, true}); // drei
        Suchlauf lauf(liste);
        for (const QString& eingabe : {QStringLiteral("haus"), QStringLiteral("3"), QString()}) {
            lauf.suchen(eingabe);
            const Listenzeile* stand = liste.zeileBei(liste.zeilenstandIndex());
            QVERIFY(stand);
            QCOMPARE(stand->fremdsprache(), QStringLiteral("Baum"));
            for (qsizetype i = 0; i < liste.anzahl(); ++i)
                QCOMPARE(liste.zeile(i).markiert,
                         liste.zeile(i).fremdsprache() == QStringLiteral("drei"));
        }
    }

    // zeigt is false before any search and true only for the exact text last searched. A sort on
    // another column makes it false again.
    void zeigtWasZuletztGesuchtWurde() {
        Vokabelliste liste;
        listeFuellen(liste, kZeilen);
        Suchlauf lauf(liste);
        QVERIFY(!lauf.zeigt(QString()));
        lauf.suchen(QStringLiteral("haus"));
        QVERIFY(lauf.zeigt(QStringLiteral("haus")));
        QVERIFY(!lauf.zeigt(QStringLiteral("hau")));
        // Another sort puts other rows on top: the same text must search again.
        spalteSortieren(liste, Spalte::Fremdsprache);
        QVERIFY(!lauf.zeigt(QStringLiteral("haus")));
        lauf.suchen(QStringLiteral("haus"));
        QCOMPARE(fremdsprachen(liste).first(), QStringLiteral("Haustür"));
    }

    // Rows edited, added or removed after a search are searched with their new texts.
    void aenderungenWerdenNeuGesucht() {
        Vokabelliste liste;
        listeFuellen(liste, kZeilen);
        Suchlauf lauf(liste);
        QCOMPARE(lauf.suchen(QStringLiteral("zelt")).treffer, qsizetype(0));
        // After row 4 is edited, zeigt is false for the same text, so the next suchen searches the
        // new words.
        zeileAendern(liste, 4, QStringLiteral("Zelt"), QStringLiteral("tent"));
        QVERIFY(!lauf.zeigt(QStringLiteral("zelt")));
        QCOMPARE(lauf.suchen(QStringLiteral("zelt")).treffer, qsizetype(1));
        QCOMPARE(fremdsprachen(liste).first(), QStringLiteral("Zelt"));
        zeileEinfuegen(liste, QStringLiteral("Zeltplatz"), QStringLiteral("camp site"), 0);
        QCOMPARE(lauf.suchen(QStringLiteral("zelt")).treffer, qsizetype(2));
        // Which two rows are removed depends on the order the last search left, so the expected
        // hits are counted from the remaining rows.
        liste.zeilenEntfernen(0, 2);
        const Suchergebnis danach = lauf.suchen(QStringLiteral("zelt"));
        QCOMPARE(danach.zeilen, liste.anzahl());
        QCOMPARE(danach.treffer,
                 qsizetype(fremdsprachen(liste).filter(QStringLiteral("Zelt")).size()));
        // Grade 9 is found with a quoted whole-cell search.
        liste.zelleSetzen(0, Spalte::Note, QStringLiteral("9"));
        QVERIFY(lauf.suchen(QStringLiteral("\"9\"")).treffer == 1);
    }

    // Another list in its place: only its rows are searched.
    void neueListe() {
        Vokabelliste liste;
        listeFuellen(liste, kZeilen);
        Suchlauf lauf(liste);
        lauf.suchen(QStringLiteral("haus"));
        // Refilling the same list object makes zeigt false, and the next search sees only the two
        // new rows.
        listeFuellen(liste, {"Hausboot|house boat|6|1", "Boot|boat|6|2"});
        QVERIFY(!lauf.zeigt(QStringLiteral("haus")));
        const Suchergebnis ergebnis = lauf.suchen(QStringLiteral("haus"));
        QCOMPARE(ergebnis.treffer, qsizetype(1));
        QCOMPARE(ergebnis.zeilen, qsizetype(2));
    }

    // The search repaints the rows; undo still knows which way each row goes.
    void rueckgaengigNachDerSuche() {
        Vokabelliste liste;
        listeFuellen(liste, kZeilen);
        // The edit turns "Baum" into "Buche", and undo can take that back.
        zeileAendern(liste, 1, QStringLiteral("Buche"), QStringLiteral("beech"));
        Suchlauf lauf(liste);
        lauf.suchen(QStringLiteral("buche"));
        // The search moves the edited row to the top and paints it as a hit.
        QCOMPARE(liste.zeile(0).zeilenfarbe, Zeilenfarbe::Suchtreffer);
        // Each undo returns 1 and switches the edited row between its two words, wherever the
        // search put it.
        QCOMPARE(listeRueckgaengigMachen(liste, false), qsizetype(1));
        QCOMPARE(liste.zeile(0).fremdsprache(), QStringLiteral("Baum"));
        QCOMPARE(listeRueckgaengigMachen(liste, false), qsizetype(1));
        QCOMPARE(liste.zeile(0).fremdsprache(), QStringLiteral("Buche"));
        // A later search reorders the list again, and undo still finds the edited row.
        lauf.suchen(QStringLiteral("baum"));
        QCOMPARE(listeRueckgaengigMachen(liste, false), qsizetype(1));
        QCOMPARE(fremdsprachen(liste).first(), QStringLiteral("Baum"));
    }

    // Searching an empty list gives zero hits and zero rows.
    void leereListe() {
        Vokabelliste liste;
        Suchlauf lauf(liste);
        const Suchergebnis ergebnis = lauf.suchen(QStringLiteral("haus"));
        QCOMPARE(ergebnis.treffer, qsizetype(0));
        QCOMPARE(ergebnis.zeilen, qsizetype(0));
    }
};

KARTUMA_KERNTEST_MAIN(TestSuchlauf)
#include "tst_suchlauf.moc"

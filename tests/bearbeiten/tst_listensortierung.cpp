/*
 * Tests the sorting of a Vokabelliste through spalteSortieren, anfangssortierung,
 * nachVeraenderungenSortieren and anfangssortierungNeuSchreiben. Each test fills a list with
 * listeFuellen from strings "foreign|translation|grade|rank" and then reads back the first cells,
 * the whole rows or the sort state. The checks cover the order of the rows, the arrow and the
 * direction stored in liste.sortierung(), and whether the list is flagged as changed. One
 * data-driven test checks that the current row (Zeilenstand) stays on its row under every kind of
 * reordering.
 */
#include "kerntestmain.h"

#include "bearbeiten/listensortierung.h"
#include "bearbeiten/zeilenbearbeitung.h"
#include "testdaten.h"
#include "vokabeln/vokabelliste.h"

#include <QObject>
#include <QStringList>
#include <QTest>

namespace {

// Collects the foreign-language cell of each row in list order, which is what most checks compare.
QStringList fremdsprachen(const Vokabelliste& liste) {
    QStringList texte;
    for (qsizetype i = 0; i < liste.anzahl(); ++i)
        texte << liste.zeile(i).fremdsprache();
    return texte;
}

} // namespace

class TestListensortierung : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void kopfklick_data();
    void kopfklick();
    void jederKlickKehrtUm();
    void zeilenstandFolgtSeinerZeile_data();
    void zeilenstandFolgtSeinerZeile();
    void nachVeraenderungen();
    void anfangssortierungNeuSchreiben();
};

// The first click on a header sorts descending and the second sorts ascending. Each row lists the
// input rows and the expected first cells after each click.
void TestListensortierung::kopfklick_data() {
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<Spalte>("spalte");
    QTest::addColumn<QStringList>("absteigend");  // after the first click
    QTest::addColumn<QStringList>("aufsteigend"); // after the second

    // German collation puts Ä with A, so "Äpfel" sorts before "Ast" (p before s), not after Zebra.
    QTest::newRow("Fremdsprache deutsch geordnet")
        << QStringList{"Zebra|z|1|1", "Äpfel|a|1|2", "Bär|b|1|3", "Ast|c|1|4"}
        << Spalte::Fremdsprache << QStringList{"Zebra", "Bär", "Ast", "Äpfel"}
        << QStringList{"Äpfel", "Ast", "Bär", "Zebra"};
    // The keys b,a,b,a sort stably: descending gives the b rows 1,3 and then the a rows 2,4, and
    // ascending gives 2,4 and then 1,3.
    QTest::newRow("Uebersetzung, gleiche behalten ihre Reihenfolge")
        << QStringList{"1|b|1|1", "2|a|1|2", "3|b|1|3", "4|a|1|4"} << Spalte::Uebersetzung
        << QStringList{"1", "3", "2", "4"} << QStringList{"2", "4", "1", "3"};
    // Grades compare as numbers and an empty grade ties with 0. Descending gives 10,3,"",0 and
    // ascending gives "",0,3,10, with c kept before d in both because they tie.
    QTest::newRow("Note als Zahl")
        << QStringList{"a|x|3|1", "b|x|10|2", "c|x||3", "d|x|0|4"} << Spalte::Note
        << QStringList{"b", "a", "c", "d"} << QStringList{"c", "d", "a", "b"};
    // Ranks compare as signed numbers, not text: 1000000000000 > 3 > -5 > -12 gives b,c,a,d.
    QTest::newRow("Eingangsrang als Zahl, auch negativ und mit 13 Stellen")
        << QStringList{"a|x|1|-5", "b|x|1|1000000000000", "c|x|1|3", "d|x|1|-12"}
        << Spalte::Eingangsrang << QStringList{"b", "c", "a", "d"}
        << QStringList{"d", "a", "c", "b"};
}

void TestListensortierung::kopfklick() {
    QFETCH(QStringList, zeilen);
    QFETCH(Spalte, spalte);
    QFETCH(QStringList, absteigend);
    QFETCH(QStringList, aufsteigend);

    Vokabelliste liste;
    listeFuellen(liste, zeilen);
    spalteSortieren(liste, spalte);
    QCOMPARE(fremdsprachen(liste), absteigend);
    // After the descending click the arrow is Oben, and after the ascending click it is Unten.
    QCOMPARE(liste.sortierung().pfeil, Pfeilrichtung::Oben);
    spalteSortieren(liste, spalte);
    QCOMPARE(fremdsprachen(liste), aufsteigend);
    QCOMPARE(liste.sortierung().pfeil, Pfeilrichtung::Unten);
    QCOMPARE(liste.sortierung().schluessel, spalte);
    // A header click reorders only the view of the rows, so the list must not count as changed.
    QVERIFY(!liste.attribute().listeVeraendert);
}

// The direction flips on every click, even when the column changes. After the descending
// Fremdsprache sort (c,b,a), the Note click sorts ascending by grades 1,2,3 and gives b,a,c.
void TestListensortierung::jederKlickKehrtUm() {
    Vokabelliste liste;
    listeFuellen(liste, {"b|x|1|2", "a|y|2|1", "c|z|3|3"});
    spalteSortieren(liste, Spalte::Fremdsprache);
    QCOMPARE(liste.sortierung().reihenfolge, Sortierreihenfolge::Absteigend);
    spalteSortieren(liste, Spalte::Note);
    QCOMPARE(liste.sortierung().reihenfolge, Sortierreihenfolge::Aufsteigend);
    QCOMPARE(fremdsprachen(liste), (QStringList{"b", "a", "c"}));
    // anfangssortierung orders by rank (a=1, b=2, c=3) and resets the toggle, so the next click is
    // descending again.
    liste.anfangssortierung();
    QCOMPARE(fremdsprachen(liste), (QStringList{"a", "b", "c"}));
    // After the initial order the next click sorts descending.
    spalteSortieren(liste, Spalte::Fremdsprache);
    QCOMPARE(fremdsprachen(liste), (QStringList{"c", "b", "a"}));
}

// Names the five ways the list is reordered after the current row has been set.
void TestListensortierung::zeilenstandFolgtSeinerZeile_data() {
    QTest::addColumn<QString>("wie");
    QTest::newRow("Spalte") << "Spalte";
    QTest::newRow("Anfangssortierung") << "Anfangssortierung";
    QTest::newRow("Veraenderungen") << "Veraenderungen";
    QTest::newRow("neu schreiben") << "neu schreiben";
    QTest::newRow("Einfuegen davor") << "Einfuegen davor";
}

// Row 0 (Baum) is deleted and the current row is set to "2", which the final check expects to be
// Haus at index 1. Each variant reorders the list, and the current row must still be Haus.
void TestListensortierung::zeilenstandFolgtSeinerZeile() {
    QFETCH(QString, wie);
    Vokabelliste liste;
    listeFuellen(liste, {"Baum|tree|1|4", "Haus|house|5|1", "Tür|door|3|3", "Hund|dog|0|2"});
    zeileLoeschen(liste, 0);
    liste.zeilenstandSetzen(QStringLiteral("2"));
    if (wie == QStringLiteral("Spalte"))
        spalteSortieren(liste, Spalte::Note);
    else if (wie == QStringLiteral("Anfangssortierung"))
        liste.anfangssortierung();
    else if (wie == QStringLiteral("Veraenderungen"))
        nachVeraenderungenSortieren(liste);
    else if (wie == QStringLiteral("neu schreiben"))
        ::anfangssortierungNeuSchreiben(liste);
    else
        liste.zeilenEinfuegen(0, {Listenzeile()});
    const Listenzeile* zeile = liste.zeileBei(liste.zeilenstandIndex());
    QVERIFY(zeile);
    // Each variant must move Haus off index 1; otherwise the test would pass even if the current
    // row were never followed.
    QVERIFY(liste.zeilenstandIndex() != 1);
    QCOMPARE(zeile->fremdsprache(), QStringLiteral("Haus"));
}

// The list is sorted by changes: untouched rows by rank first, then deleted rows (left empty but
// keeping their ranks 2 and 4), then the edited row a2, then the inserted row f. Edited and
// inserted rows end with grade 6.
void TestListensortierung::nachVeraenderungen() {
    Vokabelliste liste;
    listeFuellen(liste, {"a|A|1|1", "b|B|1|2", "c|C|1|3", "d|D|1|4", "e|E|1|5"});
    zeileLoeschen(liste, 3);
    zeileLoeschen(liste, 1);
    zeileAendern(liste, 0, QStringLiteral("a2"), QStringLiteral("A"));
    zeileEinfuegen(liste, QStringLiteral("f"), QStringLiteral("F"), std::nullopt);
    nachVeraenderungenSortieren(liste);
    QCOMPARE(zeilenDerListe(liste),
             (QStringList{"c|C|1|3", "e|E|1|5", "|||2", "|||4", "a2|A|6|1", "f|F|6|6"}));
    // Suchrang carries the group as its leading digit (0 untouched, 2 deleted, 3 edited, 4
    // inserted), followed by the rank for untouched rows or a running count from 1 for the others.
    QStringList raenge;
    for (qsizetype i = 0; i < liste.anzahl(); ++i)
        raenge << liste.zeile(i).zelle(Spalte::Suchrang);
    QCOMPARE(raenge, (QStringList{"000000000003", "000000000005", "200000000001", "200000000002",
                                  "300000000001", "400000000001"}));
    // After this sort the arrow shows Oben.
    QCOMPARE(liste.sortierung().pfeil, Pfeilrichtung::Oben);
}

// The ranks 4,1,2,4,7 have a duplicate and a gap. Rows sort by rank with the tie c before d kept,
// then get renumbered 1..5.
void TestListensortierung::anfangssortierungNeuSchreiben() {
    Vokabelliste liste;
    listeFuellen(liste, {"c|C|1|4", "a|A|1|1", "b|B|1|2", "d|D|1|4", "e|E|1|7"});
    ::anfangssortierungNeuSchreiben(liste);
    QCOMPARE(zeilenDerListe(liste),
             (QStringList{"a|A|1|1", "b|B|1|2", "c|C|1|3", "d|D|1|4", "e|E|1|5"}));
    // New ranks are written zero-padded to twelve digits.
    QCOMPARE(liste.zeile(2).zelle(Spalte::Eingangsrang), QStringLiteral("000000000003"));
    // Unlike a header click, rewriting the ranks changes the data, so the list is flagged as
    // changed.
    QVERIFY(liste.attribute().listeVeraendert);
}

KARTUMA_KERNTEST_MAIN(TestListensortierung)
#include "tst_listensortierung.moc"

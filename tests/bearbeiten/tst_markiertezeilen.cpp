/*
 * Tests the free functions that act on the marked rows of a Vokabelliste: counting them, the
 * delete listing text, removing, sorting as a block, swapping the two language columns, setting
 * grades and pasting copied rows. Each test fills a fresh list from pipe-separated row strings and
 * marks rows through markieren or markierungSetzen. It calls one function, then compares
 * zeilenDerListe, the mark pictures, the "vorher" cells and the list attributes. Several tests
 * then call listeRueckgaengigMachen to check that the operation left the vorher cells in a state
 * undo can use.
 */
#include "kerntestmain.h"

#include "bearbeiten/listenrueckgaengig.h"
#include "bearbeiten/markiertezeilen.h"
#include "bearbeiten/zeilentext.h"
#include "testdaten.h"
#include "vokabeln/vokabelliste.h"

#include <QObject>
#include <QStringList>
#include <QTest>

// Declaring the enums as metatypes lets them serve as QTest data columns and as QFETCH targets.
Q_DECLARE_METATYPE(Entfernart)
Q_DECLARE_METATYPE(Notenziel)

namespace {

// Four complete rows used as the default list, so that tests can compare every field after an
// operation.
const QStringList kVier{"tree|Baum|3|1", "house|Haus|2|2", "dog|Hund|5|3", "cat|Katze|1|4"};

// Replaces all marks at once with a vector as long as the list, true at the given indices; {1, 3}
// on kVier gives false, true, false, true. The vector is indexed without a check, so each index
// must lie in 0..anzahl()-1.
void markieren(Vokabelliste& liste, const QList<int>& indexe) {
    std::vector<bool> markiert(size_t(liste.anzahl()), false);
    for (const int index : indexe)
        markiert[size_t(index)] = true;
    liste.markierungSetzen(markiert);
}

// The three cells a row keeps for undo, in the order foreign word, translation, grade.
QStringList vorher(const Listenzeile& zeile) {
    return {zeile.zelle(Spalte::VorherFremdsprache), zeile.zelle(Spalte::VorherUebersetzung),
            zeile.zelle(Spalte::VorherNote)};
}

// Each row's mark picture in row order, with an empty string for a row without one.
QStringList marken(const Vokabelliste& liste) {
    QStringList texte;
    for (qsizetype i = 0; i < liste.anzahl(); ++i)
        texte << liste.zeile(i).zeilenmarke();
    return texte;
}

// Each row's search rank as decimal text, so it can be compared against a QStringList.
QStringList suchraenge(const Vokabelliste& liste) {
    QStringList texte;
    for (qsizetype i = 0; i < liste.anzahl(); ++i)
        texte << QString::number(qint64(liste.zeile(i).suchrangZahl()));
    return texte;
}

// A list read from a file: the search ranks are the load positions.
void geleseneListe(Vokabelliste& liste, const QStringList& zeilen) {
    listeFuellen(liste, zeilen);
    qint64 position = 0;
    // The pre-increment gives the first row rank 1, then 2, 3 and so on in row order.
    liste.alleZeilenAendern([&position](Listenzeile& zeile) { zeile.suchrangSetzen(++position); });
    // Clearing the changed flag makes the list look freshly loaded, so a test can see whether an
    // operation sets listeVeraendert or leaves it.
    liste.unveraendertSetzen();
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the slot of the same
// name.
class TestMarkierteZeilen : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    // A fresh list has no marks; marking rows 1 and 3 must then count exactly two.
    void zaehlen() {
        Vokabelliste liste;
        listeFuellen(liste, kVier);
        QCOMPARE(markierteZaehlen(liste), qsizetype(0));
        markieren(liste, {1, 3});
        QCOMPARE(markierteZaehlen(liste), qsizetype(2));
    }

    // The listing holds each marked row's foreign word followed by CRLF. If nothing is marked, or
    // every marked row is empty, it is "Leer". An empty row between filled ones still adds an
    // empty line.
    void loeschaufzaehlung_data() {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QList<int>>("markiert");
        QTest::addColumn<QString>("text");
        QTest::newRow("zwei Zeilen") << kVier << QList<int>{0, 2} << "tree\r\ndog\r\n";
        QTest::newRow("keine markiert") << kVier << QList<int>{} << "Leer";
        QTest::newRow("nur leere Zeilen")
            << QStringList{"||", "a|A|1|1", "||"} << QList<int>{0, 2} << "Leer";
        QTest::newRow("eine leere zwischen zweien")
            << QStringList{"a|A|1|1", "||", "b|B|1|1"} << QList<int>{0, 1, 2} << "a\r\n\r\nb\r\n";
    }

    void loeschaufzaehlung() {
        QFETCH(QStringList, zeilen);
        QFETCH(QList<int>, markiert);
        QFETCH(QString, text);
        Vokabelliste liste;
        listeFuellen(liste, zeilen);
        markieren(liste, markiert);
        QCOMPARE(::loeschaufzaehlung(liste), text);
    }

    // Five rows of 300 letters make 1 510 characters: the first and last 400 stay, the "..."
    // between them stands on a line of its own.
    void langeLoeschaufzaehlungWirdGekuerzt() {
        QStringList zeilen;
        QString alle;
        for (const char buchstabe : {'a', 'b', 'c', 'd', 'e'}) {
            const QString wort(300, QLatin1Char(buchstabe));
            zeilen << wort + QStringLiteral("|W|1|1");
            // Each row contributes 300 letters plus CRLF, so the five rows add up to the 1 510
            // characters.
            alle += wort + QStringLiteral("\r\n");
        }
        Vokabelliste liste;
        listeFuellen(liste, zeilen);
        liste.markierungSetzen(std::vector<bool>(5, true));
        // Taking the first and last 400 characters cuts inside the second and the fourth row, not
        // at line ends.
        QCOMPARE(::loeschaufzaehlung(liste),
                 alle.left(400) + QStringLiteral("\r\n...\r\n") + alle.right(400));
    }

    // Thirty short rows: the first and last twelve lines around a line "...".
    void vieleZeilenWerdenGekuerzt() {
        QStringList zeilen;
        QString erwartet;
        for (int i = 1; i <= 30; ++i) {
            zeilen << QStringLiteral("w%1|W|1|1").arg(i);
            if (i <= 12 || i >= 19)
                erwartet += QStringLiteral("w%1\r\n").arg(i);
            if (i == 12)
                erwartet += QStringLiteral("...\r\n");
        }
        Vokabelliste liste;
        listeFuellen(liste, zeilen);
        liste.markierungSetzen(std::vector<bool>(30, true));
        QCOMPARE(::loeschaufzaehlung(liste), erwartet);
        // Twenty-five lines still fit.
        liste.markierungSetzen(std::vector<bool>(25, true));
        // A 25-entry vector gives a listing without "...", so 25 lines stay under the limit that
        // 30 lines exceed.
        QCOMPARE(::loeschaufzaehlung(liste).count(QStringLiteral("...")), 0);
    }

    // Both kinds of removal share one test and differ only in the mark picture left on the emptied
    // rows.
    void entfernen_data() {
        QTest::addColumn<Entfernart>("art");
        QTest::addColumn<QString>("marke");
        QTest::newRow("löschen") << Entfernart::Loeschen << Zeilenmarke::MenuLoeschen;
        QTest::newRow("ausschneiden") << Entfernart::Ausschneiden << Zeilenmarke::MenuAusschneiden;
    }

    void entfernen() {
        QFETCH(Entfernart, art);
        QFETCH(QString, marke);
        Vokabelliste liste;
        listeFuellen(liste, kVier);
        // Row 1 gets a check mark first, so the test can see that marks on unmarked rows are
        // cleared.
        liste.zeilenMarkieren({1}, Zeilenmarke::Haken);
        markieren(liste, {0, 2});
        // Removing rows 0 and 2 returns 2 and empties their words and grade in place. The rows
        // stay, with their last field, so the list keeps its length.
        QCOMPARE(markierteEntfernen(liste, art), qsizetype(2));
        QCOMPARE(zeilenDerListe(liste),
                 (QStringList{"|||1", "house|Haus|2|2", "|||3", "cat|Katze|1|4"}));
        // The other rows lose their mark pictures.
        QCOMPARE(marken(liste), (QStringList{marke, QString(), marke, QString()}));
        // Emptied rows turn blue, and untouched rows go back to the design colour.
        QCOMPARE(liste.zeile(0).zeilenfarbe, Zeilenfarbe::Blau);
        QCOMPARE(liste.zeile(1).zeilenfarbe, Zeilenfarbe::Design);
        // The vorher cells of an emptied row hold what the removal took away.
        QCOMPARE(vorher(liste.zeile(2)), (QStringList{"dog", "Hund", "5"}));
        QVERIFY(liste.attribute().listeVeraendert);
        QVERIFY(liste.attribute().notenVeraendert);
        // The emptied row stays marked, so the same rows can be acted on again.
        QVERIFY(liste.zeile(0).markiert);
        // A second time the emptied rows keep what the first time took, and undo brings it.
        markierteEntfernen(liste, art);
        QCOMPARE(vorher(liste.zeile(0)), (QStringList{"tree", "Baum", "3"}));
        listeRueckgaengigMachen(liste, false);
        // One undo restores all four rows exactly as loaded.
        QCOMPARE(zeilenDerListe(liste), kVier);
    }

    // With nothing marked the removal returns 0 and changes neither the rows nor the changed flag.
    void entfernenOhneMarkierungAendertNichts() {
        Vokabelliste liste;
        listeFuellen(liste, kVier);
        QCOMPARE(markierteEntfernen(liste, Entfernart::Loeschen), qsizetype(0));
        QCOMPARE(zeilenDerListe(liste), kVier);
        QVERIFY(!liste.attribute().listeVeraendert);
    }

    // The marked rows go on top, the one marked last first; the others follow in reverse.
    void blockSortieren() {
        Vokabelliste liste;
        // The helper gives these rows the search ranks 1 to 5 in row order.
        geleseneListe(liste, {"a|A|1|1", "b|B|1|2", "c|C|1|3", "d|D|1|4", "e|E|1|5"});
        // The current row is given as the text "3", which is row "c".
        liste.zeilenstandSetzen(QStringLiteral("3"));
        markieren(liste, {1, 3});
        markierteAlsBlockSortieren(liste);
        QCOMPARE(zeilenDerListe(liste),
                 (QStringList{"d|D|1|4", "b|B|1|2", "e|E|1|5", "c|C|1|3", "a|A|1|1"}));
        // The marked rows b and d get ranks 7 and 8, d the higher one. The others keep 5, 3 and 1,
        // so the descending rank sort shows them in reverse load order.
        QCOMPARE(suchraenge(liste), (QStringList{"8", "7", "5", "3", "1"}));
        QCOMPARE(liste.sortierung().schluessel, Spalte::Suchrang);
        QCOMPARE(liste.sortierung().reihenfolge, Sortierreihenfolge::Absteigend);
        QCOMPARE(liste.sortierung().pfeil, Pfeilrichtung::Unten);
        // "c" was the current row and still is.
        QCOMPARE(liste.attribute().zeilenstand, QStringLiteral("4"));
        QVERIFY(liste.zeile(0).markiert && liste.zeile(1).markiert && !liste.zeile(2).markiert);
        // A block sort reorders and reranks the rows but does not count as a change of the list.
        QVERIFY(!liste.attribute().listeVeraendert);
    }

    void markierteUmkehren() {
        Vokabelliste liste;
        listeFuellen(liste, {"tree|Baum|3|1", "house|Haus|2|2", "||"});
        // Row 2 is empty but carries vorher cells, as a row emptied by a delete would.
        liste.zeileAendern(2, [](Listenzeile& zeile) {
            zeile.zelleSetzen(Spalte::VorherFremdsprache, QStringLiteral("dog"));
            zeile.zelleSetzen(Spalte::VorherUebersetzung, QStringLiteral("Hund"));
            zeile.zelleSetzen(Spalte::VorherNote, QStringLiteral("5"));
        });
        markieren(liste, {0, 2});
        // Of the two marked rows only row 0 is swapped, because the empty row has nothing to swap;
        // the count is 1.
        QCOMPARE(::markierteUmkehren(liste), qsizetype(1));
        QCOMPARE(zeilenDerListe(liste), (QStringList{"Baum|tree|3|1", "house|Haus|2|2", "|||0"}));
        QCOMPARE(liste.zeile(0).zeilenmarke(), Zeilenmarke::MenuAendern);
        // The swapped row keeps its old words in vorher, so undo can take the swap back.
        QCOMPARE(vorher(liste.zeile(0)), (QStringList{"tree", "Baum", "3"}));
        // The deleted row keeps its record, so the delete can still be taken back.
        QCOMPARE(vorher(liste.zeile(2)), (QStringList{"dog", "Hund", "5"}));
        // Swapping only marked rows leaves the column titles as they were.
        QCOMPARE(liste.titelSpalte1(), QStringLiteral("Englisch"));
        QVERIFY(liste.attribute().listeVeraendert);
        // A swap is a list change but not a grade change.
        QVERIFY(!liste.attribute().notenVeraendert);
        listeRueckgaengigMachen(liste, true);
        QCOMPARE(zeilenDerListe(liste)[0], QStringLiteral("tree|Baum|3|1"));
    }

    void alleUmkehren() {
        Vokabelliste liste;
        listeFuellen(liste, {"tree|Baum|3|1", "house|Haus|2|2"});
        liste.titelSetzen(QStringLiteral("Englisch"), QStringLiteral("Deutsch"));
        // "house" was "hose" before a change, which undo can take back.
        liste.zeileAendern(1, [](Listenzeile& zeile) {
            zeile.zelleSetzen(Spalte::VorherFremdsprache, QStringLiteral("hose"));
            zeile.zelleSetzen(Spalte::VorherUebersetzung, QStringLiteral("Hose"));
            zeile.zelleSetzen(Spalte::VorherNote, QStringLiteral("2"));
        });
        // Row 1 gets the change mark and the flag is cleared, so the test sees exactly what the
        // full swap changes.
        liste.zeilenMarkieren({1}, Zeilenmarke::MenuAendern);
        liste.unveraendertSetzen();
        ::alleUmkehren(liste);
        // Swapping all rows swaps the column titles as well.
        QCOMPARE(liste.titelSpalte1(), QStringLiteral("Deutsch"));
        QCOMPARE(liste.titelSpalte2(), QStringLiteral("Englisch"));
        QCOMPARE(zeilenDerListe(liste), (QStringList{"Baum|tree|3|1", "Haus|house|2|2"}));
        // The vorher cells are swapped along with the words, while the grade stays put.
        QCOMPARE(vorher(liste.zeile(1)), (QStringList{"Hose", "hose", "2"}));
        QCOMPARE(liste.zeile(1).zeilenmarke(), Zeilenmarke::MenuAendern);
        QVERIFY(liste.attribute().listeVeraendert);
        // Undo still leads back to the old words, on their new sides.
        listeRueckgaengigMachen(liste, false);
        // The first undo brings back the old words on their swapped sides.
        QCOMPARE(zeilenDerListe(liste)[1], QStringLiteral("Hose|hose|2|2"));
        // A second undo returns row 1 to "Haus|house", as the swap below shows by giving "house"
        // again.
        listeRueckgaengigMachen(liste, false);
        // Twice swapped is the list as it was.
        ::alleUmkehren(liste);
        QCOMPARE(zeilenDerListe(liste), (QStringList{"tree|Baum|3|1", "house|Haus|2|2"}));
        QCOMPARE(liste.titelSpalte1(), QStringLiteral("Englisch"));
        QCOMPARE(vorher(liste.zeile(1)), (QStringList{"hose", "Hose", "2"}));
    }

    void notenSetzen_data() {
        QTest::addColumn<Notenziel>("ziel");
        QTest::addColumn<QStringList>("noten");
        QTest::addColumn<QString>("marke");
        // With +1 the grades 6, 3 and 0 become 6, 4 and 1, so 6 stays at the top. Row "d" is not
        // marked and keeps 2.
        QTest::newRow("+1") << Notenziel::PlusEins << QStringList{"6", "4", "1", "2"}
                            << Zeilenmarke::Plus;
        QTest::newRow("0") << Notenziel::Null << QStringList{"0", "0", "0", "2"}
                           << Zeilenmarke::Null;
        QTest::newRow("6") << Notenziel::Sechs << QStringList{"6", "6", "6", "2"}
                           << Zeilenmarke::Sechs;
    }

    void notenSetzen() {
        QFETCH(Notenziel, ziel);
        QFETCH(QStringList, noten);
        QFETCH(QString, marke);
        Vokabelliste liste;
        // The fifth row is empty and marked; the count of 3 shows that it is skipped.
        listeFuellen(liste, {"a|A|6|1", "b|B|3|2", "c|C|0|3", "d|D|2|4", "||"});
        liste.zeilenMarkieren({3}, Zeilenmarke::Haken);
        markieren(liste, {0, 1, 2, 4});
        QCOMPARE(markierteNotenSetzen(liste, ziel), qsizetype(3));
        // The skipped empty row keeps an empty grade.
        QCOMPARE(notenDerListe(liste), noten + QStringList{QString()});
        // Row 3 was not marked and loses its check mark while the marked rows get the grade mark.
        QCOMPARE(marken(liste), (QStringList{marke, marke, marke, QString(), QString()}));
        // The old grade 3 is kept in vorher for undo.
        QCOMPARE(vorher(liste.zeile(1)), (QStringList{"b", "B", "3"}));
        QVERIFY(liste.attribute().notenVeraendert);
        // Setting grades changes only the grade flag, not the list flag.
        QVERIFY(!liste.attribute().listeVeraendert);
    }

    // Without marks no grade changes and 0 is returned, yet the existing check marks are still
    // removed.
    void notenOhneMarkierungLoeschenNurDieMarken() {
        Vokabelliste liste;
        listeFuellen(liste, kVier);
        liste.zeilenMarkieren({0, 1}, Zeilenmarke::Haken);
        QCOMPARE(markierteNotenSetzen(liste, Notenziel::Null), qsizetype(0));
        QCOMPARE(zeilenDerListe(liste), kVier);
        QCOMPARE(marken(liste), QStringList(4, QString()));
        QVERIFY(!liste.attribute().notenVeraendert);
    }

    void einfuegen_data() {
        QTest::addColumn<int>("unter"); // -1: at the end
        QTest::addColumn<QStringList>("nachher");
        QTest::addColumn<QStringList>("suchraenge");
        QTest::addColumn<int>("erste");
        // The pasted rows go below row index `unter`, and `erste` is the index of the first one.
        // The second pasted line has no grade and comes out with 6. The pasted rows take the ranks
        // right after the row they go under, and the rows below them move up by two.
        QTest::newRow("unter Zeile 4 (Anfangszeile 4)")
            << 3 << QStringList{"a|A|1|1", "b|B|1|2", "c|C|1|3", "d|D|1|4",
                                "x|X|3|5", "y|Y|6|6", "e|E|1|7", "f|F|1|8"}
            << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"} << 4;
        QTest::newRow("am Ende") << -1 << QStringList{"a|A|1|1", "b|B|1|2", "c|C|1|3", "d|D|1|4",
                                                      "e|E|1|5", "f|F|1|6", "x|X|3|7", "y|Y|6|8"}
                                 << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"} << 6;
        // Index 5 is the last row, so this gives the same result as pasting at the end.
        QTest::newRow("unter der letzten Zeile")
            << 5 << QStringList{"a|A|1|1", "b|B|1|2", "c|C|1|3", "d|D|1|4",
                                "e|E|1|5", "f|F|1|6", "x|X|3|7", "y|Y|6|8"}
            << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"} << 6;
    }

    void einfuegen() {
        QFETCH(int, unter);
        QFETCH(QStringList, nachher);
        QFETCH(QStringList, suchraenge);
        QFETCH(int, erste);
        Vokabelliste liste;
        geleseneListe(liste, {"a|A|1|1", "b|B|1|2", "c|C|1|3", "d|D|1|4", "e|E|1|5", "f|F|1|6"});
        // The current row "5" is "e", which must still be current after the paste.
        liste.zeilenstandSetzen(QStringLiteral("5"));
        // Row 0 is marked before the paste; afterwards only the two new rows are marked.
        markieren(liste, {0});
        const qsizetype neu =
            kopierteEinfuegen(liste, zeilenAusText(u"x\tX\t3\r\ny\tY\r\n"),
                              unter < 0 ? std::nullopt : std::optional<qsizetype>(unter));
        QCOMPARE(neu, qsizetype(erste));
        QCOMPARE(zeilenDerListe(liste), nachher);
        QCOMPARE(::suchraenge(liste), suchraenge);
        for (qsizetype i = 0; i < liste.anzahl(); ++i)
            QCOMPARE(liste.zeile(i).markiert, i == erste || i == erste + 1);
        // Only the first new row's mark picture is checked here.
        QCOMPARE(liste.zeile(erste).zeilenmarke(), Zeilenmarke::Einfuegen);
        // "e" was the current row and still is.
        QCOMPARE(liste.zeile(liste.zeilenstandIndex()).fremdsprache(), QStringLiteral("e"));
        QVERIFY(liste.attribute().listeVeraendert);
        // Undo takes the paste back: the new rows are empty again.
        listeRueckgaengigMachen(liste, false);
        QCOMPARE(liste.zeile(erste).fremdsprache(), QString());
        QCOMPARE(liste.zeile(erste + 1).uebersetzung(), QString());
    }

    // Below a row of a list sorted another way, the rows ranked after it move up all the same.
    void einfuegenInSortierterListe() {
        Vokabelliste liste;
        // The rows appear as c, a, b while their ranks are 3, 1 and 2.
        geleseneListe(liste, {"c|C|1|3", "a|A|1|1", "b|B|1|2"});
        kopierteEinfuegen(liste, zeilenAusText(u"x\tX\t2"), 1);
        // Pasted below "a" (rank 1), "x" gets rank 2, and "b" and "c" move to 3 and 4, though "c"
        // is shown above.
        QCOMPARE(zeilenDerListe(liste), (QStringList{"c|C|1|4", "a|A|1|1", "x|X|2|2", "b|B|1|3"}));
        liste.anfangssortierung();
        // Sorting back by the initial ranks puts "x" right after "a".
        QCOMPARE(zeilenDerListe(liste), (QStringList{"a|A|1|1", "x|X|2|2", "b|B|1|3", "c|C|1|4"}));
    }

    void einfuegenOhneZeilenAendertNichts() {
        Vokabelliste liste;
        geleseneListe(liste, kVier);
        // An empty paste returns -1 and leaves the list and its changed flag untouched.
        QCOMPARE(kopierteEinfuegen(liste, {}, 0), qsizetype(-1));
        QCOMPARE(zeilenDerListe(liste), kVier);
        QVERIFY(!liste.attribute().listeVeraendert);
    }
};

KARTUMA_KERNTEST_MAIN(TestMarkierteZeilen)
#include "tst_markiertezeilen.moc"

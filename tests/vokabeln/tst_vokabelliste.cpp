/*
 * Exercises Vokabelliste through data-driven Qt Test slots. The rows come from helpers that set
 * each row's Uebersetzung to its upper-cased Fremdsprache, so a reorder that split a row would
 * show. The tests cover stable sorting on the initial rank and on a chosen column together with
 * the permutation that sorting returns, row lookup with bounds checks, turning the one-based
 * Zeilenstand text into an index, and which cell edits mark the list or the grades as changed.
 * Signal spies check the begin/end signal pairs for insertion, removal, reordering and
 * replacement, and check that veraenderungGeaendert fires only when the overall changed state
 * flips. Each slot builds its own list, so no state passes from one test to the next.
 */
#include "kerntestmain.h"

#include "listen/listenleser.h"
#include "vokabeln/vokabelliste.h"

#include <QObject>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <limits>

// Each private slot is one test case run by Qt Test. A slot ending in _data supplies the rows for
// the slot of the same name without that suffix, and that slot reads them back with QFETCH.
class TestVokabelliste : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void anfangssortierung_data();
    void anfangssortierung();
    void anfangssortierungNachDemLesen();
    void anfangssortierungSetztSortierzustand();
    void sortieren_data();
    void sortieren();
    void sortierenOrdnetUmUndErsetztNicht();
    void zeileBei_data();
    void zeileBei();
    void zeilenstandIndex_data();
    void zeilenstandIndex();
    void zelleSetzen_data();
    void zelleSetzen();
    void veraenderungWirdNurBeimWechselGemeldet();
    void zeilenEinfuegenUndEntfernen();
    void einlesenUndOeffnen();
    void einfuegenMachtVeraendert();
    void zeilenaenderungenVergessenBehaeltNoten();
    void speichernMachtUnveraendert();
    void neuLeertAlles();
    void ersetzenGemeldet();
};

namespace {

// Builds a row whose Uebersetzung is always the upper-cased Fremdsprache, so "cat" gives "CAT".
// The tests check this pairing after sorting to prove that whole rows moved rather than single
// cells.
Listenzeile zeileMit(const QString& fremd, const QString& eingangsrang) {
    Listenzeile zeile;
    zeile.zelleSetzen(Spalte::Fremdsprache, fremd);
    zeile.zelleSetzen(Spalte::Uebersetzung, fremd.toUpper());
    zeile.zelleSetzen(Spalte::Eingangsrang, eingangsrang);
    return zeile;
}

// Collects each row's Fremdsprache in list order, which is the sequence most tests compare
// against.
QStringList fremdsprachen(const Vokabelliste& liste) {
    QStringList texte;
    for (qsizetype i = 0; i < liste.anzahl(); ++i)
        texte.append(liste.zeile(i).fremdsprache());
    return texte;
}

// A list of rows "Fremdsprache:Eingangsrang".
void fuellen(Vokabelliste& liste, const QStringList& eintraege) {
    std::vector<Listenzeile> zeilen;
    for (const QString& eintrag : eintraege)
        zeilen.push_back(zeileMit(eintrag.section(u':', 0, 0), eintrag.section(u':', 1)));
    // Every test that calls this helper creates its QSignalSpy objects only afterwards, so signals
    // sent by the append never count toward the expected sizes.
    liste.zeilenAnfuegen(std::move(zeilen));
}

} // namespace

void TestVokabelliste::anfangssortierung_data() {
    // Each entry is "Fremdsprache:Eingangsrang", in list order.
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<QStringList>("nachher");

    // Ranks are zero-padded to twelve digits, so the order is the same whether they are compared
    // as text or as numbers. In the "Luecken" row, for example, 000000000007 < 000000000040 <
    // 000000000100 gives e, d, f.
    QTest::newRow("leer") << QStringList{} << QStringList{};
    QTest::newRow("schon geordnet")
        << QStringList{"a:000000000001", "b:000000000002", "c:000000000003"}
        << QStringList{"a", "b", "c"};
    QTest::newRow("umgekehrt") << QStringList{"c:000000000003", "b:000000000002", "a:000000000001"}
                               << QStringList{"a", "b", "c"};
    // Ties keep their input order. The rank-1 rows x and z come first in their original order,
    // then the rank-2 rows w and y, which shows that the sort is stable.
    QTest::newRow("gleiche Raenge behalten ihre Reihenfolge")
        << QStringList{"w:000000000002", "x:000000000001", "y:000000000002", "z:000000000001"}
        << QStringList{"x", "z", "w", "y"};
    QTest::newRow("Luecken") << QStringList{"d:000000000040", "e:000000000007", "f:000000000100"}
                             << QStringList{"e", "d", "f"};
    // With every rank equal nothing moves, so the result equals the input m, k, l.
    QTest::newRow("alle gleich") << QStringList{"m:000000000005", "k:000000000005",
                                                "l:000000000005"}
                                 << QStringList{"m", "k", "l"};
}

void TestVokabelliste::anfangssortierung() {
    QFETCH(QStringList, vorher);
    QFETCH(QStringList, nachher);

    Vokabelliste liste;
    std::vector<Listenzeile> zeilen;
    for (const QString& eintrag : vorher)
        zeilen.push_back(zeileMit(eintrag.section(u':', 0, 0), eintrag.section(u':', 1)));
    liste.zeilenAnfuegen(std::move(zeilen));
    // anfangssortierung orders the rows ascending by Eingangsrang. Its returned permutation is
    // checked in sortierenOrdnetUmUndErsetztNicht, not here.
    liste.anfangssortierung();
    QCOMPARE(fremdsprachen(liste), nachher);
    // Rows move as a whole.
    for (qsizetype i = 0; i < liste.anzahl(); ++i)
        QCOMPARE(liste.zeile(i).uebersetzung(), liste.zeile(i).fremdsprache().toUpper());
}

void TestVokabelliste::anfangssortierungNachDemLesen() {
    // A list saved while sorted by another column keeps its initial numbers in field 4.
    const QString text = QStringLiteral("Englisch\tDeutsch\t0 Sek.\t0000 = Zeilenstand\r\n"
                                        "cat\tKatze\t5\t0003\r\n"
                                        "ant\tAmeise\t6\t0001\r\n"
                                        "bee\tBiene\t4\t0010\r\n"
                                        "dog\tHund\t3\t0002\r\n");
    // The text is parsed in normal mode with default extra arguments. Only the parsed rows are
    // used, and they are handed over by move.
    Leseergebnis ergebnis = listeLesen(text, Lesemodus::Normal, {}, Leseaufsicht{});
    Vokabelliste liste;
    liste.zeilenAnfuegen(std::move(ergebnis.zeilen));
    liste.anfangssortierung();
    // The fourth fields 0003, 0001, 0010 and 0002 belong to cat, ant, bee and dog, so ascending
    // order gives ant, dog, cat, bee. The first line yields no row, since only four rows result.
    QCOMPARE(fremdsprachen(liste), (QStringList{"ant", "dog", "cat", "bee"}));
}

void TestVokabelliste::anfangssortierungSetztSortierzustand() {
    Vokabelliste liste;
    liste.zeilenAnfuegen({zeileMit(QStringLiteral("b"), QStringLiteral("000000000002")),
                          zeileMit(QStringLiteral("a"), QStringLiteral("000000000001"))});
    liste.anfangssortierung();
    // Sorting on the initial rank is recorded as the current sort state: key Eingangsrang,
    // ascending, the automatisch flag set and the arrow pointing up.
    const Sortierzustand& zustand = liste.sortierung();
    QCOMPARE(zustand.schluessel, Spalte::Eingangsrang);
    QCOMPARE(zustand.reihenfolge, Sortierreihenfolge::Aufsteigend);
    QVERIFY(zustand.automatisch);
    QCOMPARE(zustand.pfeil, Pfeilrichtung::Oben);
}

void TestVokabelliste::sortieren_data() {
    // Rows "Fremdsprache:Eingangsrang", sorted on Fremdsprache.
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<Sortierreihenfolge>("reihenfolge");
    QTest::addColumn<QStringList>("nachher");
    // permutation[i] is the index, before sorting, of the row that ends up at position i.
    QTest::addColumn<std::vector<qsizetype>>("permutation");

    QTest::newRow("leer") << QStringList{} << Sortierreihenfolge::Aufsteigend << QStringList{}
                          << std::vector<qsizetype>{};
    // c, a, b sorted ascending becomes a, b, c. a came from index 1, b from 2 and c from 0, which
    // gives {1, 2, 0}.
    QTest::newRow("aufsteigend") << QStringList{"c:1", "a:2", "b:3"}
                                 << Sortierreihenfolge::Aufsteigend << QStringList{"a", "b", "c"}
                                 << std::vector<qsizetype>{1, 2, 0};
    QTest::newRow("absteigend") << QStringList{"c:1", "a:2", "b:3"}
                                << Sortierreihenfolge::Absteigend << QStringList{"c", "b", "a"}
                                << std::vector<qsizetype>{0, 2, 1};
    QTest::newRow("schon geordnet")
        << QStringList{"a:1", "b:2", "c:3"} << Sortierreihenfolge::Aufsteigend
        << QStringList{"a", "b", "c"} << std::vector<qsizetype>{0, 1, 2};
    // Descending order puts the two b rows first in their input order (indices 0 then 2), then the
    // a rows (1 then 3), so equal keys keep their order here as well.
    QTest::newRow("gleiche bleiben in ihrer Reihenfolge")
        << QStringList{"b:1", "a:2", "b:3", "a:4"} << Sortierreihenfolge::Absteigend
        << QStringList{"b", "b", "a", "a"} << std::vector<qsizetype>{0, 2, 1, 3};
    // A single cycle moves every row: e goes from index 0 to 4 and each other row moves up one
    // place, so the permutation is {1, 2, 3, 4, 0}.
    QTest::newRow("ein Zyklus ueber alle")
        << QStringList{"e:1", "a:2", "b:3", "c:4", "d:5"} << Sortierreihenfolge::Aufsteigend
        << QStringList{"a", "b", "c", "d", "e"} << std::vector<qsizetype>{1, 2, 3, 4, 0};
    // Fremdsprache is compared as text, so "1" < "10" < "9" because '1' sorts before '9'. That
    // gives {2, 0, 1}.
    QTest::newRow("als Text, nicht als Zahl")
        << QStringList{"10:1", "9:2", "1:3"} << Sortierreihenfolge::Aufsteigend
        << QStringList{"1", "10", "9"} << std::vector<qsizetype>{2, 0, 1};
}

void TestVokabelliste::sortieren() {
    QFETCH(QStringList, vorher);
    QFETCH(Sortierreihenfolge, reihenfolge);
    QFETCH(QStringList, nachher);
    QFETCH(std::vector<qsizetype>, permutation);

    Vokabelliste liste;
    fuellen(liste, vorher);
    // The fields are key, order, automatisch flag and arrow. The arrow is Unten even for ascending
    // rows, so the final check shows that sortieren stores the arrow as given rather than deriving
    // it from the order.
    const Sortierzustand zustand{Spalte::Fremdsprache, reihenfolge, true, Pfeilrichtung::Unten};
    const std::vector<qsizetype> alt = liste.sortieren(zustand);
    QCOMPARE(fremdsprachen(liste), nachher);
    QCOMPARE(alt, permutation);
    // The permutation names where each row stood: its initial rank tells.
    for (qsizetype i = 0; i < liste.anzahl(); ++i) {
        // The initial ranks within a row set are unique, so a rank shows where its row came from.
        // In "aufsteigend", row 0 holds a, whose rank "2" matches vorher[1].
        QCOMPARE(liste.zeile(i).zelle(Spalte::Eingangsrang),
                 vorher[alt[size_t(i)]].section(u':', 1));
        QCOMPARE(liste.zeile(i).uebersetzung(), liste.zeile(i).fremdsprache().toUpper());
    }
    QCOMPARE(liste.sortierung().reihenfolge, reihenfolge);
    QCOMPARE(liste.sortierung().pfeil, Pfeilrichtung::Unten);
}

void TestVokabelliste::sortierenOrdnetUmUndErsetztNicht() {
    Vokabelliste liste;
    fuellen(liste, {"b:000000000002", "a:000000000001"});
    QSignalSpy umordnen(&liste, &Vokabelliste::umordnenBeginnt);
    QSignalSpy umgeordnet(&liste, &Vokabelliste::umgeordnet);
    QSignalSpy ersetzt(&liste, &Vokabelliste::ersetzt);
    QSignalSpy veraendert(&liste, &Vokabelliste::veraenderungGeaendert);
    // anfangssortierung returns the same kind of permutation as sortieren: b, a becomes a, b,
    // which gives {1, 0}.
    QCOMPARE(liste.anfangssortierung(), (std::vector<qsizetype>{1, 0}));
    // A reorder is reported only through the umordnenBeginnt/umgeordnet pair, never as a
    // replacement.
    QCOMPARE(umordnen.size(), 1);
    QCOMPARE(umgeordnet.size(), 1);
    QCOMPARE(ersetzt.size(), 0);
    // Reading sorts into the initial order; that is no change of the list.
    QCOMPARE(veraendert.size(), 0);
    QVERIFY(!liste.attribute().listeVeraendert);
}

void TestVokabelliste::zeileBei_data() {
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<qsizetype>("index");
    QTest::addColumn<QString>("fremdsprache"); // empty: no row

    QTest::newRow("erste") << 3 << qsizetype(0) << QStringLiteral("w0");
    QTest::newRow("letzte") << 3 << qsizetype(2) << QStringLiteral("w2");
    QTest::newRow("eins hinter der letzten") << 3 << qsizetype(3) << QString();
    QTest::newRow("minus eins") << 3 << qsizetype(-1) << QString();
    QTest::newRow("mitte") << 3 << qsizetype(1) << QStringLiteral("w1");
    QTest::newRow("weit dahinter") << 3 << qsizetype(1000) << QString();
    // The extreme values of qsizetype must get null back, just as -1 and 3 do.
    QTest::newRow("riesig") << 3 << std::numeric_limits<qsizetype>::max() << QString();
    QTest::newRow("kleinste") << 3 << std::numeric_limits<qsizetype>::min() << QString();
    // In an empty list even index 0 has no row.
    QTest::newRow("leere Liste") << 0 << qsizetype(0) << QString();
}

void TestVokabelliste::zeileBei() {
    QFETCH(int, zeilen);
    QFETCH(qsizetype, index);
    QFETCH(QString, fremdsprache);
    Vokabelliste liste;
    QStringList eintraege;
    for (int i = 0; i < zeilen; ++i)
        eintraege << QStringLiteral("w%1:%1").arg(i);
    fuellen(liste, eintraege);
    const Listenzeile* zeile = liste.zeileBei(index);
    QCOMPARE(zeile != nullptr, !fremdsprache.isEmpty());
    if (zeile) {
        QCOMPARE(zeile->fremdsprache(), fremdsprache);
        // zeileBei returns the address of the very row that zeile returns by reference.
        QCOMPARE(zeile, &liste.zeile(index));
    }
}

void TestVokabelliste::zeilenstandIndex_data() {
    QTest::addColumn<QString>("zeilenstand");
    QTest::addColumn<qsizetype>("index");
    QTest::addColumn<bool>("zeile"); // in a list of three rows

    // Zeilenstand is a one-based row number held as text, and zeilenstandIndex subtracts one, so
    // "0002" gives 1. Empty text, zero, negatives, fractions, non-numbers and values too large to
    // parse all yield -1.
    QTest::newRow("leer") << QString() << qsizetype(-1) << false;
    QTest::newRow("erste") << QStringLiteral("1") << qsizetype(0) << true;
    QTest::newRow("letzte") << QStringLiteral("3") << qsizetype(2) << true;
    QTest::newRow("fuehrende Nullen") << QStringLiteral("0002") << qsizetype(1) << true;
    // The index is not clamped to the list: "4" in a three-row list gives 3, for which zeileBei
    // returns null.
    QTest::newRow("hinter der letzten") << QStringLiteral("4") << qsizetype(3) << false;
    QTest::newRow("null") << QStringLiteral("0") << qsizetype(-1) << false;
    QTest::newRow("negativ") << QStringLiteral("-2") << qsizetype(-1) << false;
    QTest::newRow("keine Zahl") << QStringLiteral("abc") << qsizetype(-1) << false;
    QTest::newRow("Bruch") << QStringLiteral("2.5") << qsizetype(-1) << false;
    QTest::newRow("zu gross fuer eine Zahl")
        << QStringLiteral("99999999999999999999") << qsizetype(-1) << false;
    QTest::newRow("kleinste Zahl")
        << QStringLiteral("-9223372036854775808") << qsizetype(-1) << false;
    // The largest qsizetype still parses and gives 9223372036854775806. Only the zeileBei check
    // that follows finds no row for it.
    QTest::newRow("groesste Zahl")
        << QStringLiteral("9223372036854775807") << qsizetype(9223372036854775806) << false;
}

void TestVokabelliste::zeilenstandIndex() {
    QFETCH(QString, zeilenstand);
    QFETCH(qsizetype, index);
    QFETCH(bool, zeile);
    Vokabelliste liste;
    fuellen(liste, {"a:1", "b:2", "c:3"});
    liste.zeilenstandSetzen(zeilenstand);
    QCOMPARE(liste.zeilenstandIndex(), index);
    // The index can be passed straight to zeileBei, which gives null for every out-of-range value,
    // including -1.
    QCOMPARE(liste.zeileBei(liste.zeilenstandIndex()) != nullptr, zeile);
}

void TestVokabelliste::zelleSetzen_data() {
    QTest::addColumn<Spalte>("spalte");
    QTest::addColumn<bool>("listeVeraendert");
    QTest::addColumn<bool>("notenVeraendert");

    // Only Note marks the grades as changed. Fremdsprache, Uebersetzung and Eingangsrang mark the
    // list, while Suchrang and the three Vorher columns mark neither.
    QTest::newRow("Fremdsprache") << Spalte::Fremdsprache << true << false;
    QTest::newRow("Uebersetzung") << Spalte::Uebersetzung << true << false;
    QTest::newRow("Note") << Spalte::Note << false << true;
    QTest::newRow("Eingangsrang") << Spalte::Eingangsrang << true << false;
    QTest::newRow("Suchrang") << Spalte::Suchrang << false << false;
    QTest::newRow("VorherFremdsprache") << Spalte::VorherFremdsprache << false << false;
    QTest::newRow("VorherUebersetzung") << Spalte::VorherUebersetzung << false << false;
    QTest::newRow("VorherNote") << Spalte::VorherNote << false << false;
}

void TestVokabelliste::zelleSetzen() {
    QFETCH(Spalte, spalte);
    QFETCH(bool, listeVeraendert);
    QFETCH(bool, notenVeraendert);
    Vokabelliste liste;
    fuellen(liste, {"a:1", "b:2", "c:3"});
    QSignalSpy geaendert(&liste, &Vokabelliste::zeilenGeaendert);
    liste.zelleSetzen(1, spalte, QStringLiteral("neu"));
    QCOMPARE(liste.zeile(1).zelle(spalte), QStringLiteral("neu"));
    QCOMPARE(liste.attribute().listeVeraendert, listeVeraendert);
    QCOMPARE(liste.attribute().notenVeraendert, notenVeraendert);
    // Whatever column is edited, zeilenGeaendert is sent exactly once, and both of its arguments
    // equal the edited row, 1.
    QCOMPARE(geaendert.size(), 1);
    QCOMPARE(geaendert.at(0).at(0).value<qsizetype>(), qsizetype(1));
    QCOMPARE(geaendert.at(0).at(1).value<qsizetype>(), qsizetype(1));
    // The search key follows the two texts whichever cell changed.
    QCOMPARE(liste.zeile(1).suchschluessel(),
             liste.zeile(1).fremdsprache() + u'@' + liste.zeile(1).uebersetzung() + u'@');
}

void TestVokabelliste::veraenderungWirdNurBeimWechselGemeldet() {
    Vokabelliste liste;
    fuellen(liste, {"a:1", "b:2"});
    QSignalSpy veraendert(&liste, &Vokabelliste::veraenderungGeaendert);
    liste.zelleSetzen(0, Spalte::Note, QStringLiteral("5"));
    liste.zelleSetzen(1, Spalte::Note, QStringLiteral("4"));
    liste.zelleSetzen(0, Spalte::Fremdsprache, QStringLiteral("x"));
    // Only the first grade edit flips the overall state from unchanged to changed. The later grade
    // and text edits leave it changed and emit nothing.
    QCOMPARE(veraendert.size(), 1);
    QCOMPARE(veraendert.at(0).at(0).toBool(), true);
    // Row changes given up: the grades keep the list changed.
    liste.zeilenaenderungenVergessen();
    QCOMPARE(veraendert.size(), 1);
    // unveraendertSetzen clears both flags and so flips the state to unchanged once. The second
    // call finds nothing to clear and stays silent.
    liste.unveraendertSetzen();
    QCOMPARE(veraendert.size(), 2);
    QCOMPARE(veraendert.at(1).at(0).toBool(), false);
    liste.unveraendertSetzen();
    QCOMPARE(veraendert.size(), 2);
    // Suchrang marks nothing, so no signal follows.
    liste.zelleSetzen(0, Spalte::Suchrang, QStringLiteral("000000000009"));
    QCOMPARE(veraendert.size(), 2);
    liste.zelleSetzen(0, Spalte::Uebersetzung, QStringLiteral("X"));
    // The Uebersetzung edit flips the state to changed (third emission). Because no grade change
    // is pending, forgetting the row changes flips it back to unchanged (fourth emission).
    liste.zeilenaenderungenVergessen();
    QCOMPARE(veraendert.size(), 4);
    QCOMPARE(veraendert.at(2).at(0).toBool(), true);
    QCOMPARE(veraendert.at(3).at(0).toBool(), false);
}

void TestVokabelliste::zeilenEinfuegenUndEntfernen() {
    Vokabelliste liste;
    fuellen(liste, {"a:1", "d:4"});
    QSignalSpy einfuegen(&liste, &Vokabelliste::zeilenEinfuegenBeginnt);
    QSignalSpy eingefuegt(&liste, &Vokabelliste::zeilenEingefuegt);
    QSignalSpy entfernen(&liste, &Vokabelliste::zeilenEntfernenBeginnt);
    QSignalSpy entfernt(&liste, &Vokabelliste::zeilenEntfernt);

    liste.zeilenEinfuegen(1, {zeileMit(QStringLiteral("b"), QStringLiteral("2")),
                              zeileMit(QStringLiteral("c"), QStringLiteral("3"))});
    QCOMPARE(fremdsprachen(liste), (QStringList{"a", "b", "c", "d"}));
    // Two rows inserted at index 1 are announced as first 1 and last 2 before the insertion
    // happens.
    QCOMPARE(einfuegen.size(), 1);
    QCOMPARE(einfuegen.at(0).at(0).value<qsizetype>(), qsizetype(1));
    QCOMPARE(einfuegen.at(0).at(1).value<qsizetype>(), qsizetype(2));
    QCOMPARE(eingefuegt.size(), 1);
    // The inserted row carries the search key made of Fremdsprache, '@', Uebersetzung, '@'.
    QCOMPARE(liste.zeile(2).suchschluessel(), QStringLiteral("c@C@"));
    QVERIFY(liste.attribute().listeVeraendert);
    QVERIFY(!liste.attribute().notenVeraendert);

    // Inserting at anzahl() appends after the last row.
    liste.zeilenEinfuegen(liste.anzahl(), {zeileMit(QStringLiteral("e"), QStringLiteral("5"))});
    QCOMPARE(fremdsprachen(liste), (QStringList{"a", "b", "c", "d", "e"}));
    liste.zeilenEinfuegen(0, {});
    // The empty insertion at index 0 sends no signal, so the begin count stays at the two earlier
    // insertions.
    QCOMPARE(einfuegen.size(), 2);

    // The flags are cleared first, so the listeVeraendert check below can only come from the
    // removal.
    liste.unveraendertSetzen();
    // The second argument is a count: starting at index 1, the three rows b, c and d go. The
    // signal reports first 1 and last 3.
    liste.zeilenEntfernen(1, 3);
    QCOMPARE(fremdsprachen(liste), (QStringList{"a", "e"}));
    QCOMPARE(entfernen.size(), 1);
    QCOMPARE(entfernen.at(0).at(0).value<qsizetype>(), qsizetype(1));
    QCOMPARE(entfernen.at(0).at(1).value<qsizetype>(), qsizetype(3));
    QCOMPARE(entfernt.size(), 1);
    QVERIFY(liste.attribute().listeVeraendert);
    // A count of zero removes nothing and sends no begin signal.
    liste.zeilenEntfernen(0, 0);
    QCOMPARE(entfernen.size(), 1);
    QCOMPARE(liste.anzahl(), 2);
}

void TestVokabelliste::einlesenUndOeffnen() {
    Vokabelliste liste;
    fuellen(liste, {"a:1"});
    liste.dauerSekSetzen(40);
    liste.zeilenstandSetzen(QStringLiteral("1"));
    liste.zelleSetzen(0, Spalte::Note, QStringLiteral("3"));

    // einlesenBeginnt empties the rows and resets the duration, the Zeilenstand and the sort
    // arrow, but it keeps the change flags of the previous list.
    liste.einlesenBeginnt();
    QCOMPARE(liste.anzahl(), 0);
    QCOMPARE(liste.attribute().dauerSek, 0.0);
    QVERIFY(liste.attribute().zeilenstand.isEmpty());
    QCOMPARE(liste.sortierung().pfeil, Pfeilrichtung::Oben);
    // The old list's changes count until the new one is read in full.
    QVERIFY(liste.attribute().notenVeraendert);

    // A Zeilenstand set while reading is stored exactly as given.
    liste.zeilenstandSetzen(QStringLiteral("7"));
    QCOMPARE(liste.attribute().zeilenstand, QStringLiteral("7"));
    // After unveraendertSetzen both flags are clear and dauerNeuSek reads 0.
    liste.unveraendertSetzen();
    QVERIFY(!liste.attribute().listeVeraendert);
    QVERIFY(!liste.attribute().notenVeraendert);
    QCOMPARE(liste.attribute().dauerNeuSek, 0.0);
}

void TestVokabelliste::einfuegenMachtVeraendert() {
    Vokabelliste liste;
    fuellen(liste, {"a:1"});
    QSignalSpy veraendert(&liste, &Vokabelliste::veraenderungGeaendert);
    // dateiEingefuegt sets both flags in one step, so the overall state flips once and a single
    // signal results.
    liste.dateiEingefuegt();
    QVERIFY(liste.attribute().listeVeraendert);
    QVERIFY(liste.attribute().notenVeraendert);
    QCOMPARE(liste.attribute().dauerNeuSek, 0.0);
    QCOMPARE(veraendert.size(), 1);
}

void TestVokabelliste::zeilenaenderungenVergessenBehaeltNoten() {
    Vokabelliste liste;
    fuellen(liste, {"a:1"});
    liste.dateiEingefuegt();
    // zeilenaenderungenVergessen clears only listeVeraendert. notenVeraendert stays set, the same
    // rule that veraenderungWirdNurBeimWechselGemeldet relies on.
    liste.zeilenaenderungenVergessen();
    QVERIFY(!liste.attribute().listeVeraendert);
    QVERIFY(liste.attribute().notenVeraendert);
}

void TestVokabelliste::speichernMachtUnveraendert() {
    Vokabelliste liste;
    fuellen(liste, {"a:1"});
    liste.zelleSetzen(0, Spalte::Fremdsprache, QStringLiteral("b"));
    liste.zelleSetzen(0, Spalte::Note, QStringLiteral("2"));
    // unveraendertSetzen clears both flags at once, whichever edits set them.
    liste.unveraendertSetzen();
    QVERIFY(!liste.attribute().listeVeraendert);
    QVERIFY(!liste.attribute().notenVeraendert);
    // Saving does not touch the rows.
    QCOMPARE(liste.zeile(0).fremdsprache(), QStringLiteral("b"));
}

void TestVokabelliste::neuLeertAlles() {
    Vokabelliste liste;
    liste.einlesenBeginnt();
    fuellen(liste, {"a:1", "b:2"});
    liste.dauerSekSetzen(75);
    liste.zeilenstandSetzen(QStringLiteral("2"));
    liste.zelleSetzen(1, Spalte::Fremdsprache, QStringLiteral("c"));
    liste.zelleSetzen(1, Spalte::Note, QStringLiteral("1"));

    // The list was read in and given a duration, a Zeilenstand, a text edit and a grade edit. neu
    // has to reset every one of these.
    liste.neu();
    const Listenattribute& attribute = liste.attribute();
    QCOMPARE(liste.anzahl(), 0);
    QVERIFY(!attribute.listeVeraendert);
    QVERIFY(!attribute.notenVeraendert);
    QVERIFY(attribute.zeilenstand.isEmpty());
    QCOMPARE(attribute.dauerSek, 0.0);
    QCOMPARE(attribute.dauerNeuSek, 0.0);
}

void TestVokabelliste::ersetzenGemeldet() {
    Vokabelliste liste;
    QSignalSpy ersetzen(&liste, &Vokabelliste::ersetzenBeginnt);
    QSignalSpy ersetzt(&liste, &Vokabelliste::ersetzt);
    QSignalSpy umgeordnet(&liste, &Vokabelliste::umgeordnet);

    // einlesenBeginnt, alleEntfernen and neu each send ersetzt once even on an empty list, and
    // none of them is reported as a reorder.
    liste.einlesenBeginnt();
    QCOMPARE(ersetzen.size(), 1);
    QCOMPARE(ersetzt.size(), 1);
    liste.alleEntfernen();
    QCOMPARE(ersetzt.size(), 2);
    liste.neu();
    QCOMPARE(ersetzt.size(), 3);
    QCOMPARE(umgeordnet.size(), 0);
}

// The moc output is included after this line because TestVokabelliste is declared with Q_OBJECT in
// this source file rather than in a header.
KARTUMA_KERNTEST_MAIN(TestVokabelliste)
#include "tst_vokabelliste.moc"

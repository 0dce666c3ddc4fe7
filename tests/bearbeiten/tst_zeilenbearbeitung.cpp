/*
 * Checks the row edits on a Vokabelliste filled from pipe-separated test rows whose fields are
 * foreign word, translation, grade and rank. The edits under test are zeileEinfuegen,
 * zeileAendern, zeileLoeschen and markierteLeeren, plus the search doppelteZeile. Each edit gives
 * the row a Zeilenmarke and a Zeilenfarbe, stores its old foreign word, translation and grade in
 * the Vorher cells, and sets the list's changed flag. Deleted rows are emptied rather than
 * removed, so their indexes and ranks stay put.
 */
#include "kerntestmain.h"

#include "bearbeiten/zeilenbearbeitung.h"
#include "testdaten.h"
#include "vokabeln/vokabelliste.h"

#include <QObject>
#include <QStringList>
#include <QTest>

namespace {

// Ten rows w1 to w10 with grade 3 and ranks 1 to 10, so that an insert in the middle shows how
// later ranks shift.
QStringList zehnZeilen() {
    QStringList zeilen;
    for (int i = 1; i <= 10; ++i)
        zeilen << QStringLiteral("w%1|W%1|3|%1").arg(i);
    return zeilen;
}

// Returns the three cells an edit fills with the old foreign word, translation and grade.
QStringList vorher(const Listenzeile& zeile) {
    return {zeile.zelle(Spalte::VorherFremdsprache), zeile.zelle(Spalte::VorherUebersetzung),
            zeile.zelle(Spalte::VorherNote)};
}

} // namespace

class TestZeilenbearbeitung : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void einfuegen_data();
    void einfuegen();
    void eingefuegteZeileIstDieEinzigMarkierte();
    void aendern_data();
    void aendern();
    void loeschen_data();
    void loeschen();
    void doppelte_data();
    void doppelte();
    void markierteLeeren();
};

void TestZeilenbearbeitung::einfuegen_data() {
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<int>("unter"); // -1: at the end
    QTest::addColumn<QStringList>("nachher");
    QTest::addColumn<int>("index");

    QTest::newRow("leere Liste") << QStringList{} << -1 << QStringList{"neu|NEU|6|1"} << 0;
    // Ranks here are 1, 7 and 3, so the appended row gets 7 + 1 = 8 rather than the count 3 + 1.
    QTest::newRow("am Ende: hoechster Rang + 1, nicht Anzahl + 1")
        << QStringList{"a|A|3|1", "b|B|2|7", "c|C|1|3"} << -1
        << QStringList{"a|A|3|1", "b|B|2|7", "c|C|1|3", "neu|NEU|6|8"} << 3;
    // Row index 4 has rank 5, so the new row below gets 6. Every rank from 6 upward moves up by
    // one, and w10 ends at 11.
    QTest::newRow("unter Zeile 5: die Raenge darunter ruecken auf")
        << zehnZeilen() << 4 << QStringList{"w1|W1|3|1", "w2|W2|3|2",   "w3|W3|3|3",   "w4|W4|3|4",
                                            "w5|W5|3|5", "neu|NEU|6|6", "w6|W6|3|7",   "w7|W7|3|8",
                                            "w8|W8|3|9", "w9|W9|3|10",  "w10|W10|3|11"}
        << 5;
    // Inserted under "c" (rank 3), the new row gets 4; a and b keep 1 and 2 because their ranks
    // lie below.
    QTest::newRow("unter einer Zeile einer sortierten Liste")
        << QStringList{"c|C|1|3", "a|A|1|1", "b|B|1|2"} << 0
        << QStringList{"c|C|1|3", "neu|NEU|6|4", "a|A|1|1", "b|B|1|2"} << 1;
    // Under "a" (rank 2) the new row gets 3. "b" keeps its equal rank 2 while "c" moves from 3 to
    // 4, so only ranks at or above the new one shift.
    QTest::newRow("unter doppelten Raengen")
        << QStringList{"a|A|1|2", "b|B|1|2", "c|C|1|3"} << 0
        << QStringList{"a|A|1|2", "neu|NEU|6|3", "b|B|1|2", "c|C|1|4"} << 1;
}

void TestZeilenbearbeitung::einfuegen() {
    QFETCH(QStringList, zeilen);
    QFETCH(int, unter);
    QFETCH(QStringList, nachher);
    QFETCH(int, index);

    Vokabelliste liste;
    listeFuellen(liste, zeilen);
    // unter is a row index; std::nullopt appends at the end.
    const qsizetype neu =
        zeileEinfuegen(liste, QStringLiteral("neu"), QStringLiteral("NEU"),
                       unter < 0 ? std::nullopt : std::optional<qsizetype>(unter));
    QCOMPARE(neu, qsizetype(index));
    QCOMPARE(zeilenDerListe(liste), nachher);
    const Listenzeile& zeile = liste.zeile(neu);
    // Both rank cells of the new row hold the same 12-character value, and the row at index i
    // becomes the list's Zeilenstand i + 1.
    QCOMPARE(zeile.zelle(Spalte::Suchrang), zeile.zelle(Spalte::Eingangsrang));
    QCOMPARE(zeile.zelle(Spalte::Eingangsrang).size(), 12);
    QCOMPARE(zeile.zeilenmarke(), Zeilenmarke::MenuEinfuegen);
    QCOMPARE(zeile.zeilenfarbe, Zeilenfarbe::Blau);
    QVERIFY(zeile.zelle(Spalte::VorherNote).isEmpty());
    QCOMPARE(liste.attribute().zeilenstand, QString::number(index + 1));
    QVERIFY(liste.attribute().listeVeraendert);
}

void TestZeilenbearbeitung::eingefuegteZeileIstDieEinzigMarkierte() {
    Vokabelliste liste;
    listeFuellen(liste, {"a|A|1|1", "b|B|1|2"});
    // All rows are marked first, so the check shows that inserting clears every older mark.
    liste.alleZeilenAendern([](Listenzeile& z) { z.markiert = true; });
    zeileEinfuegen(liste, QStringLiteral("c"), QStringLiteral("C"), std::nullopt);
    QCOMPARE(liste.zeile(0).markiert, false);
    QCOMPARE(liste.zeile(1).markiert, false);
    QCOMPARE(liste.zeile(2).markiert, true);
}

void TestZeilenbearbeitung::aendern_data() {
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("fremdsprache");
    QTest::addColumn<QString>("uebersetzung");
    QTest::addColumn<QString>("nachher");
    QTest::addColumn<QString>("marke");
    QTest::addColumn<Zeilenfarbe>("farbe");
    QTest::addColumn<QStringList>("aufgezeichnet");

    // Every change sets the grade to 6, even when the texts are identical. Equal texts give the
    // Smiley mark and the Design colour; any difference, letter case included, gives MenuAendern
    // and blue. A grade that is not a number is recorded as 0.
    QTest::newRow("neue Texte") << "house|Haus|2|4"
                                << "house"
                                << "Haus, Gebäude"
                                << "house|Haus, Gebäude|6|4" << Zeilenmarke::MenuAendern
                                << Zeilenfarbe::Blau << QStringList{"house", "Haus", "2"};
    QTest::newRow("gleiche Texte: Smiley, Note trotzdem 6")
        << "house|Haus|2|4"
        << "house"
        << "Haus"
        << "house|Haus|6|4" << Zeilenmarke::Smiley << Zeilenfarbe::Design
        << QStringList{"house", "Haus", "2"};
    QTest::newRow("Gross und klein zaehlt")
        << "house|Haus|0|1"
        << "House"
        << "Haus"
        << "House|Haus|6|1" << Zeilenmarke::MenuAendern << Zeilenfarbe::Blau
        << QStringList{"house", "Haus", "0"};
    QTest::newRow("Note ohne Zahl wird 0")
        << "a|b|x|1"
        << "a"
        << "c"
        << "a|c|6|1" << Zeilenmarke::MenuAendern << Zeilenfarbe::Blau << QStringList{"a", "b", "0"};
}

void TestZeilenbearbeitung::aendern() {
    QFETCH(QString, zeile);
    QFETCH(QString, fremdsprache);
    QFETCH(QString, uebersetzung);
    QFETCH(QString, nachher);
    QFETCH(QString, marke);
    QFETCH(Zeilenfarbe, farbe);
    QFETCH(QStringList, aufgezeichnet);

    Vokabelliste liste;
    // A fixed first row at index 0 shows that the edit touches only index 1.
    listeFuellen(liste, {QStringLiteral("x|X|1|9"), zeile});
    // zeileGleich is expected to be true exactly where the row gets the Smiley mark.
    QCOMPARE(zeileGleich(liste, 1, fremdsprache, uebersetzung), marke == Zeilenmarke::Smiley);
    ::zeileAendern(liste, 1, fremdsprache, uebersetzung);
    QCOMPARE(zeilenDerListe(liste), (QStringList{"x|X|1|9", nachher}));
    QCOMPARE(liste.zeile(1).zeilenmarke(), marke);
    QCOMPARE(liste.zeile(1).zeilenfarbe, farbe);
    QCOMPARE(vorher(liste.zeile(1)), aufgezeichnet);
    QCOMPARE(liste.zeile(0).zeilenmarke(), Zeilenmarke::Keine);
    QVERIFY(liste.attribute().listeVeraendert);
}

void TestZeilenbearbeitung::loeschen_data() {
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<int>("wieOft");
    QTest::addColumn<QStringList>("aufgezeichnet");

    // Deleting empties the three cells but keeps the row and its rank, so the list still has two
    // rows.
    QTest::newRow("einmal") << "house|Haus|3|1" << 1 << QStringList{"house", "Haus", "3"};
    // A second delete of the same row leaves the values recorded by the first one.
    QTest::newRow("zweimal: die erste Aufzeichnung bleibt")
        << "house|Haus|3|1" << 2 << QStringList{"house", "Haus", "3"};
    // An empty grade is recorded as "0", like the non-numeric grade in aendern.
    QTest::newRow("leere Zeile ohne Aufzeichnung") << "|||1" << 2 << QStringList{"", "", "0"};
    QTest::newRow("halbe Zeile") << "house||2|1" << 1 << QStringList{"house", "", "2"};
}

void TestZeilenbearbeitung::loeschen() {
    QFETCH(QString, zeile);
    QFETCH(int, wieOft);
    QFETCH(QStringList, aufgezeichnet);

    Vokabelliste liste;
    listeFuellen(liste, {zeile, QStringLiteral("b|B|1|2")});
    for (int i = 0; i < wieOft; ++i)
        zeileLoeschen(liste, 0);
    QCOMPARE(zeilenDerListe(liste), (QStringList{"|||1", "b|B|1|2"}));
    QCOMPARE(liste.anzahl(), 2);
    QCOMPARE(liste.zeile(0).zeilenmarke(), Zeilenmarke::MenuLoeschen);
    QCOMPARE(liste.zeile(0).zeilenfarbe, Zeilenfarbe::Blau);
    QCOMPARE(vorher(liste.zeile(0)), aufgezeichnet);
    QVERIFY(liste.attribute().listeVeraendert);
}

void TestZeilenbearbeitung::doppelte_data() {
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QString>("fremdsprache");
    QTest::addColumn<QString>("uebersetzung");
    QTest::addColumn<int>("gefunden");

    // "a@b|c" checks that cells are compared one by one: "a" with "b@c" would join to the same
    // text but is not found.
    const QStringList liste{"house|Haus|1|1", "tree|Baum|1|2", "a@b|c|1|3"};
    QTest::newRow("vorhanden") << liste << "tree"
                               << "Baum" << 1;
    QTest::newRow("andere Uebersetzung") << liste << "tree"
                                         << "Bäume" << -1;
    QTest::newRow("Gross und klein zaehlt") << liste << "Tree"
                                            << "Baum" << -1;
    QTest::newRow("@ im Text") << liste << "a@b"
                               << "c" << 2;
    QTest::newRow("@ anders verteilt") << liste << "a"
                                       << "b@c" << -1;
    // A fully emptied row never counts as a duplicate, not even of two empty texts.
    QTest::newRow("geloeschte Zeile hat keinen Schluessel") << QStringList{"||6|1"} << ""
                                                            << "" << -1;
}

// Expects the index of the row matching exactly, letter case included, or -1.
void TestZeilenbearbeitung::doppelte() {
    QFETCH(QStringList, zeilen);
    QFETCH(QString, fremdsprache);
    QFETCH(QString, uebersetzung);
    QFETCH(int, gefunden);

    Vokabelliste liste;
    listeFuellen(liste, zeilen);
    QCOMPARE(doppelteZeile(liste, fremdsprache, uebersetzung), qsizetype(gefunden));
}

void TestZeilenbearbeitung::markierteLeeren() {
    Vokabelliste liste;
    listeFuellen(liste, {"a|A|1|1", "b|B|2|2", "c|C|3|3"});
    // Row 0 starts out blue and stays blue after emptying, while row 2 ends in the Design colour.
    liste.zeileAendern(0, [](Listenzeile& z) {
        z.markiert = true;
        z.zeilenfarbe = Zeilenfarbe::Blau;
    });
    liste.zeileAendern(2, [](Listenzeile& z) { z.markiert = true; });
    // Returns how many rows were emptied; the unmarked row between them stays untouched.
    QCOMPARE(::markierteLeeren(liste), qsizetype(2));
    QCOMPARE(zeilenDerListe(liste), (QStringList{"|||1", "b|B|2|2", "|||3"}));
    QCOMPARE(liste.zeile(0).zeilenmarke(), Zeilenmarke::Loeschen);
    QCOMPARE(liste.zeile(0).zeilenfarbe, Zeilenfarbe::Blau);
    QCOMPARE(liste.zeile(2).zeilenfarbe, Zeilenfarbe::Design);
    QCOMPARE(vorher(liste.zeile(0)), (QStringList{"a", "A", "1"}));
    QCOMPARE(vorher(liste.zeile(2)), (QStringList{"c", "C", "3"}));
    QVERIFY(liste.attribute().listeVeraendert);
    // A second press on the emptied row keeps what the first one took.
    QCOMPARE(::markierteLeeren(liste), qsizetype(2));
    QCOMPARE(vorher(liste.zeile(0)), (QStringList{"a", "A", "1"}));
}

KARTUMA_KERNTEST_MAIN(TestZeilenbearbeitung)
#include "tst_zeilenbearbeitung.moc"

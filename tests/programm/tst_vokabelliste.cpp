/*
 * Checks Vokabelliste::anfangssortierung, which orders rows by their Eingangsrang cell in
 * ascending order. The sort keeps the order of equal ranks and moves each row as a whole. Rows are
 * built directly or read from list text with listeLesen, where the initial rank comes from the
 * fourth field. The sort also sets the list's sort state to that column.
 */
#include "kerntestmain.h"

#include "lists/listenleser.h"
#include "programm/vokabelliste.h"

#include <QObject>
#include <QStringList>
#include <QTest>

class TestVokabelliste : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anfangssortierung_data();
    void anfangssortierung();
    void anfangssortierungNachDemLesen();
    void anfangssortierungSetztSortierzustand();
};

namespace {

// The translation is the uppercase foreign word, so each row carries its own check that its cells
// moved together.
Listenzeile zeileMit(const QString& fremd, const QString& eingangsrang) {
    Listenzeile zeile;
    zeile.zelle(Spalte::Fremdsprache) = fremd;
    zeile.zelle(Spalte::Uebersetzung) = fremd.toUpper();
    zeile.zelle(Spalte::Eingangsrang) = eingangsrang;
    return zeile;
}

QStringList fremdsprachen(const Vokabelliste& liste) {
    QStringList texte;
    for (qsizetype i = 0; i < liste.anzahl(); ++i)
        texte.append(liste.zeile(i).fremdsprache());
    return texte;
}

} // namespace

void TestVokabelliste::anfangssortierung_data() {
    // Each entry is "Fremdsprache:Eingangsrang", in list order.
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<QStringList>("nachher");

    QTest::newRow("leer") << QStringList{} << QStringList{};
    QTest::newRow("schon geordnet")
        << QStringList{"a:000000000001", "b:000000000002", "c:000000000003"}
        << QStringList{"a", "b", "c"};
    QTest::newRow("umgekehrt") << QStringList{"c:000000000003", "b:000000000002", "a:000000000001"}
                               << QStringList{"a", "b", "c"};
    // Ranks 2, 1, 2, 1 give x and z first, then w and y, each pair in the order it had.
    QTest::newRow("gleiche Raenge behalten ihre Reihenfolge")
        << QStringList{"w:000000000002", "x:000000000001", "y:000000000002", "z:000000000001"}
        << QStringList{"x", "z", "w", "y"};
    // Gaps between ranks do not matter: 7, 40, 100 give e, d, f.
    QTest::newRow("Luecken") << QStringList{"d:000000000040", "e:000000000007", "f:000000000100"}
                             << QStringList{"e", "d", "f"};
    // When all ranks are equal the list stays as it was.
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
    // Field 4 holds the ranks 3, 1, 10, 2, giving ant, dog, cat, bee. Field 3 (5, 6, 4, 3) would
    // instead give dog, bee, cat, ant, so the order shows which field is used.
    Leseergebnis ergebnis = listeLesen(text, Lesemodus::Normal, {}, Leseaufsicht{});
    Vokabelliste liste;
    liste.zeilenAnfuegen(std::move(ergebnis.zeilen));
    liste.anfangssortierung();
    QCOMPARE(fremdsprachen(liste), (QStringList{"ant", "dog", "cat", "bee"}));
}

// After the sort the state names the rank column, ascending, marked as automatic, with the arrow
// text "PFEILOBEN".
void TestVokabelliste::anfangssortierungSetztSortierzustand() {
    Vokabelliste liste;
    liste.zeilenAnfuegen({zeileMit(QStringLiteral("b"), QStringLiteral("000000000002")),
                          zeileMit(QStringLiteral("a"), QStringLiteral("000000000001"))});
    liste.anfangssortierung();
    const Sortierzustand& zustand = liste.sortierung();
    QCOMPARE(zustand.schluessel, Spalte::Eingangsrang);
    QCOMPARE(zustand.reihenfolge, Sortierreihenfolge::Aufsteigend);
    QVERIFY(zustand.automatisch);
    QCOMPARE(zustand.pfeil, QStringLiteral("PFEILOBEN"));
}

KARTUMA_KERNTEST_MAIN(TestVokabelliste)
#include "tst_vokabelliste.moc"

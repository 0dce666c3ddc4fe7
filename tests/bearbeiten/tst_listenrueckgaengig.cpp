/*
 * Tests undoing changes on a vocabulary list. Each table row fills a three-row list, applies named
 * steps through schritt and then compares the rows and each row's marker and colour. A second undo
 * of all rows brings a change back with UNDORECHTS and blue, undoing marked rows touches only the
 * marked row, and a grade reset counts as a change. The other tests check the count undo returns
 * and the flags it sets, that having nothing to undo leaves the list unflagged, and that a
 * restored row is found again as a duplicate.
 */
#include "kerntestmain.h"

#include "bearbeiten/listenrueckgaengig.h"
#include "bearbeiten/zeilenbearbeitung.h"
#include "lernen/notenstufen.h"
#include "testdaten.h"
#include "vokabeln/vokabelliste.h"

#include <QObject>
#include <QStringList>
#include <QTest>

namespace {

// Rows written as "foreign|translation|grade|position", loaded by listeFuellen at the start of
// every test.
const QStringList kDreiZeilen{"house|Haus|2|1", "tree|Baum|4|2", "dog|Hund|0|3"};

// One step of a table: what is done to the list, by name.
void schritt(Vokabelliste& liste, const QString& was) {
    // Maps a step name to one call; "alle" undoes every row and "markierte" only marked rows. An
    // unknown name fails the test through QFAIL, which returns only from this helper.
    if (was == QStringLiteral("aendern 0"))
        zeileAendern(liste, 0, QStringLiteral("house"), QStringLiteral("Haus, Gebäude"));
    else if (was == QStringLiteral("gleich aendern 0"))
        zeileAendern(liste, 0, QStringLiteral("house"), QStringLiteral("Haus"));
    else if (was == QStringLiteral("Note 0 auf 6"))
        liste.zelleSetzen(0, Spalte::Note, QStringLiteral("6"));
    else if (was == QStringLiteral("loeschen 1"))
        zeileLoeschen(liste, 1);
    else if (was == QStringLiteral("markieren 1"))
        liste.zeileAendern(1, [](Listenzeile& z) { z.markiert = true; });
    else if (was == QStringLiteral("alle Noten zuruecksetzen"))
        alleNotenZuruecksetzen(liste, false);
    else if (was == QStringLiteral("Farbe 0 neu malen"))
        liste.zeileAendern(0, [](Listenzeile& z) { z.zeilenfarbe = Zeilenfarbe::Design; });
    else if (was == QStringLiteral("alle"))
        listeRueckgaengigMachen(liste, false);
    else if (was == QStringLiteral("markierte"))
        listeRueckgaengigMachen(liste, true);
    else
        QFAIL(qPrintable(was));
}

// One string per row: the marker, a space, then "blau", "schwarz" or nothing. A row with no marker
// and any other colour therefore reads " ".
QStringList marken(const Vokabelliste& liste) {
    QStringList marken;
    for (qsizetype i = 0; i < liste.anzahl(); ++i) {
        const Listenzeile& z = liste.zeile(i);
        const QString farbe = z.zeilenfarbe == Zeilenfarbe::Blau      ? QStringLiteral("blau")
                              : z.zeilenfarbe == Zeilenfarbe::Schwarz ? QStringLiteral("schwarz")
                                                                      : QString();
        marken << z.zeilenmarke() + u' ' + farbe;
    }
    return marken;
}

} // namespace

class TestListenrueckgaengig : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void rueckgaengig_data();
    void rueckgaengig();
    void zaehltUndMeldet();
    void nichtsZuTunLaesstDieListeUnveraendert();
    void zurueckgeholteZeileWirdWiederGefunden();
};

void TestListenrueckgaengig::rueckgaengig_data() {
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QStringList>("marken");

    // Undoing the change restores "Haus" with grade 2 and marks the row UNDO in black.
    QTest::newRow("geaendert, zurueck")
        << QStringList{"aendern 0", "alle"}
        << QStringList{"house|Haus|2|1", "tree|Baum|4|2", "dog|Hund|0|3"}
        << QStringList{"UNDO schwarz", " ", " "};
    // A second undo of all rows brings the change back, now with grade 6, marker UNDORECHTS and
    // blue.
    QTest::newRow("geaendert, zurueck und wieder vor")
        << QStringList{"aendern 0", "alle", "alle"}
        << QStringList{"house|Haus, Gebäude|6|1", "tree|Baum|4|2", "dog|Hund|0|3"}
        << QStringList{"UNDORECHTS blau", " ", " "};
    QTest::newRow("geloescht, zurueck")
        << QStringList{"loeschen 1", "alle"}
        << QStringList{"house|Haus|2|1", "tree|Baum|4|2", "dog|Hund|0|3"}
        << QStringList{" ", "UNDO schwarz", " "};
    // Delete, undo, undo empties the row again, its grade included.
    QTest::newRow("geloescht, zurueck und wieder geloescht ohne Note")
        << QStringList{"loeschen 1", "alle", "alle"}
        << QStringList{"house|Haus|2|1", "|||2", "dog|Hund|0|3"}
        << QStringList{" ", "UNDORECHTS blau", " "};
    // Deleting the same row a second time does not stop one undo from restoring the first texts.
    QTest::newRow("zweimal geloescht, trotzdem zurueck")
        << QStringList{"loeschen 1", "loeschen 1", "alle"}
        << QStringList{"house|Haus|2|1", "tree|Baum|4|2", "dog|Hund|0|3"}
        << QStringList{" ", "UNDO schwarz", " "};
    // Only the marked row 1 is restored; row 0 keeps its change and stays blue but loses its
    // marker.
    QTest::newRow("nur markierte")
        << QStringList{"aendern 0", "loeschen 1", "markieren 1", "markierte"}
        << QStringList{"house|Haus, Gebäude|6|1", "tree|Baum|4|2", "dog|Hund|0|3"}
        << QStringList{" blau", "UNDO schwarz", " "};
    QTest::newRow("ohne markierte Zeile: nur die Marken weg")
        << QStringList{"aendern 0", "markierte"}
        << QStringList{"house|Haus, Gebäude|6|1", "tree|Baum|4|2", "dog|Hund|0|3"}
        << QStringList{" blau", " ", " "};
    // Every row gets UNDO after the grade reset is undone, though no row was blue.
    QTest::newRow("Noten zurueckgesetzt: zurueck, obwohl die Zeile nicht blau ist")
        << QStringList{"alle Noten zuruecksetzen", "alle"}
        << QStringList{"house|Haus|2|1", "tree|Baum|4|2", "dog|Hund|0|3"}
        << QStringList{"UNDO schwarz", "UNDO schwarz", "UNDO schwarz"};
    // Repainting row 0 after one undo does not stop the next undo from bringing the change back
    // with UNDORECHTS.
    QTest::newRow("neu gemalte Farbe aendert die Richtung nicht")
        << QStringList{"aendern 0", "alle", "Farbe 0 neu malen", "alle"}
        << QStringList{"house|Haus, Gebäude|6|1", "tree|Baum|4|2", "dog|Hund|0|3"}
        << QStringList{"UNDORECHTS blau", " ", " "};
    // Setting grade 6 and then the same texts leaves nothing to restore, so the row keeps grade 6
    // and loses its marker.
    QTest::newRow("gleiche Tripel bleiben, verlieren aber die Marke")
        << QStringList{"Note 0 auf 6", "gleich aendern 0", "alle"}
        << QStringList{"house|Haus|6|1", "tree|Baum|4|2", "dog|Hund|0|3"}
        << QStringList{" ", " ", " "};
}

void TestListenrueckgaengig::rueckgaengig() {
    QFETCH(QStringList, schritte);
    QFETCH(QStringList, zeilen);
    QFETCH(QStringList, marken);

    Vokabelliste liste;
    listeFuellen(liste, kDreiZeilen);
    for (const QString& was : schritte)
        schritt(liste, was);
    QCOMPARE(zeilenDerListe(liste), zeilen);
    QCOMPARE(::marken(liste), marken);
}

// Two changed rows give a count of 2, and the undo sets both changed flags again after
// unveraendertSetzen cleared them.
void TestListenrueckgaengig::zaehltUndMeldet() {
    Vokabelliste liste;
    listeFuellen(liste, kDreiZeilen);
    zeileAendern(liste, 0, QStringLiteral("a"), QStringLiteral("b"));
    zeileLoeschen(liste, 2);
    liste.unveraendertSetzen();
    QCOMPARE(listeRueckgaengigMachen(liste, false), qsizetype(2));
    QVERIFY(liste.attribute().listeVeraendert);
    QVERIFY(liste.attribute().notenVeraendert);
}

// A row with only the Haken marker counts as nothing to undo: the count is 0, the marker is
// cleared and the list stays unflagged.
void TestListenrueckgaengig::nichtsZuTunLaesstDieListeUnveraendert() {
    Vokabelliste liste;
    listeFuellen(liste, kDreiZeilen);
    liste.zeileAendern(1, [](Listenzeile& z) { z.zeilenmarkeSetzen(Zeilenmarke::Haken); });
    QCOMPARE(listeRueckgaengigMachen(liste, false), qsizetype(0));
    QCOMPARE(liste.zeile(1).zeilenmarke(), Zeilenmarke::Keine);
    QVERIFY(!liste.attribute().listeVeraendert);
}

// The emptied row is not found as a duplicate (-1); after the undo, doppelteZeile finds it at
// index 1.
void TestListenrueckgaengig::zurueckgeholteZeileWirdWiederGefunden() {
    Vokabelliste liste;
    listeFuellen(liste, kDreiZeilen);
    const QString tree = QStringLiteral("tree");
    const QString baum = QStringLiteral("Baum");
    zeileLoeschen(liste, 1);
    QCOMPARE(doppelteZeile(liste, tree, baum), qsizetype(-1));
    listeRueckgaengigMachen(liste, false);
    QCOMPARE(doppelteZeile(liste, tree, baum), qsizetype(1));
}

KARTUMA_KERNTEST_MAIN(TestListenrueckgaengig)
#include "tst_listenrueckgaengig.moc"

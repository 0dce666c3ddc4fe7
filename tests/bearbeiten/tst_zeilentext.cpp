/*
 * Tests conversion between list rows and tab-separated text. markierteAlsText writes the marked
 * rows of a Vokabelliste as lines ended by CR LF, zeilenAusText parses such text back into
 * Listenzeile rows, and eingefuegteNote turns a pasted grade field into a grade. The helpers in
 * the anonymous namespace mark rows by index and turn parsed rows into short
 * "foreign|translation|grade" strings, so a whole result compares as one QStringList. A final test
 * copies and pastes umlauts and checks that the rows come back unchanged.
 */
#include "kerntestmain.h"

#include "bearbeiten/zeilentext.h"
#include "testdaten.h"
#include "vokabeln/vokabelliste.h"

#include <QObject>
#include <QStringList>
#include <QTest>

namespace {

// Joins only the three visible columns of each row with '|', so other columns of a parsed row do
// not take part in the comparison.
QStringList alsKurztext(const std::vector<Listenzeile>& zeilen) {
    QStringList texte;
    for (const Listenzeile& zeile : zeilen)
        texte << zeile.fremdsprache() + u'|' + zeile.uebersetzung() + u'|' + zeile.note();
    return texte;
}

void markieren(Vokabelliste& liste, const QList<int>& indexe) {
    // Makes one flag per row, all false, then sets those at the given indices; an index outside 0
    // to anzahl()-1 would write past the vector, so callers pass only rows that exist.
    std::vector<bool> markiert(size_t(liste.anzahl()), false);
    for (const int index : indexe)
        markiert[size_t(index)] = true;
    liste.markierungSetzen(markiert);
}

} // namespace

class TestZeilentext : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void markierteAlsText_data() {
        QTest::addColumn<QList<int>>("markiert");
        QTest::addColumn<QString>("text");
        // Rows 0 and 2 are "tree" and "dog"; "house" at index 1 is unmarked and missing from the
        // text. Each copied line ends in CR LF.
        QTest::newRow("zwei Zeilen, Noten 3 und 6")
            << QList<int>{0, 2} << "tree\tBaum\t3\r\ndog\tHund\t6\r\n";
        // With nothing marked, the result is empty text.
        QTest::newRow("keine markiert") << QList<int>{} << "";
        // Row 3 comes from "||", an empty row, yet it still yields a line of two tabs: empty rows
        // are not skipped when copying.
        QTest::newRow("eine geloeschte Zeile") << QList<int>{3} << "\t\t\r\n";
    }

    void markierteAlsText() {
        QFETCH(QList<int>, markiert);
        QFETCH(QString, text);
        Vokabelliste liste;
        // The fourth field of each entry does not appear in any expected text, so only three
        // columns are copied.
        listeFuellen(liste, {"tree|Baum|3|1", "house|Haus|2|2", "dog|Hund|6|3", "||"});
        markieren(liste, markiert);
        QCOMPARE(::markierteAlsText(liste), text);
    }

    void eingefuegteNote_data() {
        QTest::addColumn<QString>("teil");
        QTest::addColumn<QString>("note");
        QTest::newRow("Ziffer") << "3"
                                << "3";
        QTest::newRow("Null") << "0"
                              << "0";
        QTest::newRow("Sechs") << "6"
                               << "6";
        // Empty or non-numeric text and numbers outside 0 to 6 all fall back to "6", which the row
        // names call the starting level.
        QTest::newRow("leer: Anfangsstufe") << ""
                                            << "6";
        QTest::newRow("Text: Anfangsstufe") << "gut"
                                            << "6";
        QTest::newRow("ueber 6") << "9"
                                 << "6";
        QTest::newRow("unter 0") << "-1"
                                 << "6";
        // A number at the start wins over the text after it, and a leading blank is ignored.
        QTest::newRow("fuehrende Zahl") << "4 Punkte"
                                        << "4";
        QTest::newRow("Blank davor") << " 2"
                                     << "2";
        // The comma in "2,5" is read as a decimal separator, and the grade comes back written with
        // a point.
        QTest::newRow("Dezimalzahl") << "2,5"
                                     << "2.5";
    }

    void eingefuegteNote() {
        QFETCH(QString, teil);
        QFETCH(QString, note);
        QCOMPARE(::eingefuegteNote(teil), note);
    }

    void zeilenAusText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("zeilen");
        const QStringList zwei{"tree|Baum|3", "dog|Hund|6"};
        // CR LF, LF and bare CR all end a line, and the last line needs no line end, so all four
        // rows give the same two rows.
        QTest::newRow("CR LF") << "tree\tBaum\t3\r\ndog\tHund\t6\r\n" << zwei;
        QTest::newRow("LF") << "tree\tBaum\t3\ndog\tHund\t6\n" << zwei;
        QTest::newRow("CR") << "tree\tBaum\t3\rdog\tHund\t6\r" << zwei;
        QTest::newRow("letzte Zeile ohne Ende") << "tree\tBaum\t3\r\ndog\tHund\t6" << zwei;
        QTest::newRow("eine Zeile ohne Ende") << "tree\tBaum\t3" << QStringList{"tree|Baum|3"};
        // Lines that are empty or hold only a tab produce no row.
        QTest::newRow("leere Zeilen zaehlen nicht")
            << "\r\ntree\tBaum\t3\r\n\r\n\t\r\ndog\tHund\t6\r\n\r\n"
            << zwei;
        // A line without a grade field gets grade 6, the same as a grade above 6.
        QTest::newRow("ohne Note: Anfangsstufe") << "tree\tBaum\r\n" << QStringList{"tree|Baum|6"};
        QTest::newRow("Note ueber 6") << "tree\tBaum\t9\r\n" << QStringList{"tree|Baum|6"};
        // Of the two blanks before "tree" one stays, while the single blank before "Baum" is
        // dropped.
        QTest::newRow("ein Blank davor weniger") << "  tree\t Baum\t3\r\n"
                                                 << QStringList{" tree|Baum|3"};
        // Only the first three tab-separated fields are read; later fields are ignored.
        QTest::newRow("weitere Teile ohne Bedeutung") << "tree\tBaum\t2\t000000000017\tx\r\n"
                                                      << QStringList{"tree|Baum|2"};
        // A line with only the foreign word gets an empty translation and the starting grade.
        QTest::newRow("nur eine Seite") << "tree\r\n" << QStringList{"tree||6"};
        QTest::newRow("nichts") << "\r\n\r\n" << QStringList{};
    }

    void zeilenAusText() {
        QFETCH(QString, text);
        QFETCH(QStringList, zeilen);
        QCOMPARE(alsKurztext(::zeilenAusText(text)), zeilen);
    }

    void eingefuegteZeilenLassenSichZuruecknehmen() {
        const std::vector<Listenzeile> zeilen = ::zeilenAusText(u"a\tA\t1\nb\tB\t2\n");
        QCOMPARE(zeilen.size(), size_t(2));
        for (const Listenzeile& zeile : zeilen) {
            // Every parsed row is marked for insertion and coloured blue, and its "before" cells
            // hold empty text and grade "0", which is what the test name ties to taking the insert
            // back.
            QCOMPARE(zeile.zeilenmarke(), Zeilenmarke::Einfuegen);
            QCOMPARE(zeile.zeilenfarbe, Zeilenfarbe::Blau);
            QCOMPARE(zeile.zelle(Spalte::VorherFremdsprache), QString());
            QCOMPARE(zeile.zelle(Spalte::VorherUebersetzung), QString());
            QCOMPARE(zeile.zelle(Spalte::VorherNote), QStringLiteral("0"));
        }
    }

    // What the list copies it reads back unchanged, umlauts and all.
    void kopieUndEinfuegenPassenZusammen() {
        Vokabelliste liste;
        listeFuellen(liste, {"Straße|street|4|1", "Bär|bear|0|2", "Öl|oil|6|3"});
        markieren(liste, {0, 1, 2});
        // Copy, then parse: the rows match the filled ones with the fourth field dropped.
        QCOMPARE(alsKurztext(::zeilenAusText(::markierteAlsText(liste))),
                 (QStringList{"Straße|street|4", "Bär|bear|0", "Öl|oil|6"}));
    }
};

KARTUMA_KERNTEST_MAIN(TestZeilentext)
#include "tst_zeilentext.moc"

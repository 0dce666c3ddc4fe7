/*
 * Tests the toolbar rules that need no window. These cover which button is pressed on a page,
 * parsing of icon sizes, the fixed set and order of buttons, their short labels, encoding and
 * decoding of arrangements, and fitting an arrangement into a bar width. The helpers turn an
 * Anordnung or an Einpassung into string lists, with "!" for hidden and "|" for a separator, so
 * each case compares against a short list. Widths are built as sums of the fixed measures, so each
 * expected position can be traced by hand.
 */
#include "kerntestmain.h"

#include "symbolleiste/leistenanordnung.h"
#include "symbolleiste/leisteneinpassung.h"
#include "symbolleiste/leistenknoepfe.h"
#include "symbolleiste/symbolgroesse.h"

#include <QSet>
#include <QStringList>

namespace {

// The same notation as the encoded text, so arrangements compare as lists.
QStringList schluessel(const Anordnung& anordnung) {
    QStringList liste;
    for (const Leistenplatz& platz : anordnung.plaetze())
        liste << (platz.istTrenner()
                      ? QStringLiteral("|")
                      : (platz.ausgeblendet ? QStringLiteral("!") : QString()) + platz.schluessel);
    return liste;
}

// The keys in the order leistenknoepfe gives them, which the tests use as the standard order.
QStringList standardSchluessel() {
    QStringList liste;
    for (const Leistenknopf& knopf : leistenknoepfe())
        liste << knopf.schluessel;
    return liste;
}

// The standard order without `weg`, which stand in front in the order given.
QStringList vorneDann(const QStringList& vorne, const QStringList& weg) {
    // Example: vorneDann({"Neu", "|"}, {"Neu"}) gives Neu, |, then every standard key except Neu,
    // with Menue still last.
    QStringList liste = vorne;
    for (const QString& einer : standardSchluessel())
        if (!weg.contains(einer))
            liste << einer;
    return liste;
}

// The keys of the buttons that fit, in order, including Menue when it is shown.
QStringList gezeigt(const Einpassung& einpassung) {
    QStringList liste;
    for (const Knopflage& lage : einpassung.knoepfe)
        if (lage.gezeigt)
            liste << lage.schluessel;
    return liste;
}

// Fixed measures for every fitting test; masse() replaces only the bar width.
constexpr Leistenmasse kMasse{0, 40, 50, 8, 2};

Leistenmasse masse(int breite) {
    Leistenmasse m = kMasse;
    m.leistenbreite = breite;
    return m;
}

} // namespace

class TestLeistenregeln : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    // seite is a page number turned into a page by seiteAusNummer. The rows pin which page presses
    // which button, that Zeichen follows the character panel rather than the page, and that
    // Drucken is never pressed.
    void gedrueckteKnoepfe_data() {
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<int>("seite");
        QTest::addColumn<bool>("zeichenpanel");
        QTest::addColumn<bool>("gedrueckt");
        QTest::newRow("Lernen auf der Lernseite") << QStringLiteral("Lernen") << 2 << false << true;
        QTest::newRow("Lernen auf der Liste") << QStringLiteral("Lernen") << 1 << false << false;
        QTest::newRow("Korrigieren") << QStringLiteral("Korrigieren") << 4 << false << true;
        QTest::newRow("Zeile+") << QStringLiteral("Zeile+") << 3 << false << true;
        QTest::newRow("Zeile-") << QStringLiteral("Zeile-") << 5 << false << true;
        QTest::newRow("PlusDatei") << QStringLiteral("PlusDatei") << 6 << false << true;
        QTest::newRow("Liste") << QStringLiteral("Liste") << 1 << false << true;
        QTest::newRow("Lesen") << QStringLiteral("Lesen") << 0 << false << true;
        QTest::newRow("Zeichen offen") << QStringLiteral("Zeichen") << 9 << true << true;
        QTest::newRow("Zeichen zu") << QStringLiteral("Zeichen") << 2 << false << false;
        QTest::newRow("Drucken nie") << QStringLiteral("Drucken") << 11 << true << false;
    }
    void gedrueckteKnoepfe() {
        QFETCH(QString, schluessel);
        QFETCH(int, seite);
        QFETCH(bool, zeichenpanel);
        QFETCH(bool, gedrueckt);
        // The result of seiteAusNummer is dereferenced, so each number in the table must name a
        // page.
        QCOMPARE(knopfGedrueckt(schluessel, *seiteAusNummer(seite), zeichenpanel), gedrueckt);
    }

    // Valid text is two whole numbers joined by x or X, with blanks allowed around them, and each
    // must lie in 10..100. Anything else falls back to 32x32.
    void symbolgroesse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("Vorgabe") << "32x32" << QSize(32, 32);
        QTest::newRow("grosses X") << "48X48" << QSize(48, 48);
        QTest::newRow("ungleiche Seiten") << "24x40" << QSize(24, 40);
        QTest::newRow("Grenzen") << "10x100" << QSize(10, 100);
        QTest::newRow("Blanks") << " 48 x 64 " << QSize(48, 64);
        QTest::newRow("zu klein") << "8x8" << QSize(32, 32);
        QTest::newRow("eine Seite zu klein") << "48x9" << QSize(32, 32);
        QTest::newRow("zu gross") << "101x50" << QSize(32, 32);
        QTest::newRow("negativ") << "-48x48" << QSize(32, 32);
        QTest::newRow("keine Zahlen") << "abc" << QSize(32, 32);
        QTest::newRow("Zahl mit Rest") << "48px x 48" << QSize(32, 32);
        QTest::newRow("nur eine Zahl") << "48" << QSize(32, 32);
        QTest::newRow("Hoehe fehlt") << "48x" << QSize(32, 32);
        QTest::newRow("drei Seiten") << "48x48x48" << QSize(32, 32);
        QTest::newRow("leer") << "" << QSize(32, 32);
    }
    void symbolgroesse() {
        QFETCH(QString, text);
        QFETCH(QSize, groesse);
        QCOMPARE(::symbolgroesse(text), groesse);
    }

    // Pins the 22 keys and their order, and checks that each button has its own image starting
    // with leiste_. The key check is case-sensitive: "menue" is not a key, while "Menue" is.
    void knoepfeInIhrerReihenfolge() {
        const QStringList erwartet{
            "Drucken",   "Speichern", "Neu",        "Lesen",  "Lernen",       "Liste",
            "Loeschen-", "Aendern",   "Einfuegen+", "+Datei", "Zeichen",      "Statistik",
            "Loeschen",  "Suchin",    "Papierkorb", "Suchen", "Rueckgaengig", "Kopieren",
            "Einfuegen", "Notizen",   "Text",       "Menue"};
        QCOMPARE(standardSchluessel(), erwartet);
        QSet<QString> bilder;
        for (const Leistenknopf& knopf : leistenknoepfe()) {
            QVERIFY(knopf.bild.startsWith(QStringLiteral("leiste_")));
            bilder.insert(knopf.bild);
        }
        QCOMPARE(bilder.size(), 22);
        QVERIFY(istLeistenknopf(QStringLiteral("+Datei")));
        QVERIFY(!istLeistenknopf(QStringLiteral("Ausschneiden")));
        QVERIFY(!istLeistenknopf(QStringLiteral("menue")));
    }

    // With text, a label is cut to nine characters: Rueckgaengig becomes Rueckgaen, while
    // Statistik, exactly nine, stays whole. Without text, the label is empty.
    void beschriftung_data() {
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<bool>("mitText");
        QTest::addColumn<QString>("beschriftung");
        QTest::newRow("Rueckgaengig") << "Rueckgaengig" << true << "Rueckgaen";
        QTest::newRow("Papierkorb") << "Papierkorb" << true << "Papierkor";
        QTest::newRow("Einfuegen+") << "Einfuegen+" << true << "Einfuegen";
        QTest::newRow("genau neun") << "Statistik" << true << "Statistik";
        QTest::newRow("kurz") << "Neu" << true << "Neu";
        QTest::newRow("ohne Text") << "Rueckgaengig" << false << "";
        QTest::newRow("ohne Text kurz") << "Neu" << false << "";
    }
    void beschriftung() {
        QFETCH(QString, schluessel);
        QFETCH(bool, mitText);
        QFETCH(QString, beschriftung);
        QCOMPARE(knopfbeschriftung(schluessel, mitText), beschriftung);
    }

    void standardanordnung() {
        const Anordnung standard = Anordnung::standard();
        QCOMPARE(schluessel(standard), standardSchluessel());
        QCOMPARE(Anordnung::dekodieren(standard.kodieren()), standard);
    }

    void eigeneAnordnungKommtUnveraendertZurueck() {
        QList<Leistenplatz> plaetze{
            {"Text", false},     Leistenplatz::trenner(), {"Drucken", true},    {"+Datei", false},
            {"Loeschen-", true}, Leistenplatz::trenner(), {"Einfuegen+", false}};
        for (const QString& einer : standardSchluessel())
            if (!QStringList{"Text", "Drucken", "+Datei", "Loeschen-", "Einfuegen+"}.contains(
                    einer))
                plaetze.append({einer, false});
        // bereinigt leaves unchanged an arrangement that already holds every key once and ends in
        // a visible Menue.
        const Anordnung eigene = Anordnung::bereinigt(plaetze);
        QCOMPARE(eigene.plaetze(), plaetze);
        const QString text = eigene.kodieren();
        QVERIFY2(text.startsWith(QStringLiteral("Text,|,!Drucken,+Datei,!Loeschen-,|,Einfuegen+,")),
                 qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral(",Menue")));
        QCOMPARE(Anordnung::dekodieren(text), eigene);
    }

    // Decoding never fails. Text with no known key gives the standard arrangement, unknown keys
    // drop out, and keys match case-sensitively. The first of several duplicates wins, and missing
    // keys are appended in standard order with Menue shown and last. Leading or doubled separators
    // are dropped.
    void dekodieren_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("erwartet");
        const QStringList standard = standardSchluessel();
        QTest::newRow("nichts gespeichert") << "" << standard;
        QTest::newRow("Unsinn") << "abc" << standard;
        QTest::newRow("nur Zeichen") << "|,!,,|,!!" << standard;
        QTest::newRow("Binaerreste") << QString::fromLatin1("\x01\x02,\xff|") << standard;
        QTest::newRow("Gross- und Kleinschreibung zaehlt") << "drucken,NEU" << standard;
        QTest::newRow("unbekannte Schluessel fallen weg")
            << "Neu,Unbekannt,Drucken" << vorneDann({"Neu", "Drucken"}, {"Neu", "Drucken"});
        QTest::newRow("fehlende kommen vor Menue dazu")
            << "Text,Menue" << vorneDann({"Text"}, {"Text"});
        QTest::newRow("doppelte zaehlen einmal") << "Neu,!Neu,Neu" << vorneDann({"Neu"}, {"Neu"});
        QTest::newRow("Blanks um die Teile")
            << " Neu , | , !Liste " << vorneDann({"Neu", "|", "!Liste"}, {"Neu", "Liste"});
        QTest::newRow("Menue ausgeblendet und vorn wird gezeigt und letztes")
            << "!Menue,Drucken" << vorneDann({"Drucken"}, {"Drucken"});
        QTest::newRow("Trenner am Anfang und doppelt")
            << "|,Neu,|,|,Liste" << vorneDann({"Neu", "|", "Liste"}, {"Neu", "Liste"});
        // The separator that stood before Menue keeps its place after Neu, and the missing keys
        // come in behind it.
        QTest::newRow("Trenner vor Menue bleibt")
            << "Neu,|,Menue" << vorneDann({"Neu", "|"}, {"Neu"});
    }
    void dekodieren() {
        QFETCH(QString, text);
        QFETCH(QStringList, erwartet);
        QCOMPARE(schluessel(Anordnung::dekodieren(text)), erwartet);
    }

    // Example: with 21 buttons before Menue, a width of 2 + 21 * 40 + 60 = 902 just fits the last
    // button; at 901 it drops out and 20 remain.
    void einpassenVersteckVonRechts_data() {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("anzahl");
        // Button i (from 0) fits while 2 + 40 (i + 1) + 60 <= width; "Menue" follows.
        QTest::newRow("alles passt") << 2 + 21 * 40 + 80 << 21;
        QTest::newRow("genau der letzte") << 2 + 21 * 40 + 60 << 21;
        QTest::newRow("ein Punkt zu schmal") << 2 + 21 * 40 + 59 << 20;
        QTest::newRow("zwei weniger") << 2 + 19 * 40 + 60 << 19;
        QTest::newRow("nur einer") << 2 + 40 + 60 << 1;
        // At width 60 not even the first button fits, since that needs 102, but Menue is still
        // shown.
        QTest::newRow("keiner") << 60 << 0;
        QTest::newRow("Breite null") << 0 << 0;
    }
    void einpassenVersteckVonRechts() {
        QFETCH(int, breite);
        QFETCH(int, anzahl);
        const Einpassung einpassung = leisteEinpassen(Anordnung::standard(), masse(breite));
        // Every place gets a Knopflage, shown or not: 21 buttons plus Menue.
        QCOMPARE(einpassung.knoepfe.size(), 22);
        const QStringList erwartet = standardSchluessel().mid(0, anzahl) << kMenueKnopf;
        QCOMPARE(gezeigt(einpassung), erwartet);
        const Knopflage& menue = einpassung.knoepfe.constLast();
        QCOMPARE(menue.schluessel, kMenueKnopf);
        // Menue sits right after the last shown button; with 19 shown, x = 2 + 760 = 762.
        QCOMPARE(menue.x, 2 + 40 * anzahl);
        QVERIFY(einpassung.trenner.isEmpty());
    }

    // Narrowing the bar from 1000 down to 6 in steps of 7 must never show more buttons, and at the
    // narrowest width only Menue is left.
    void schmalerZeigtNieMehr() {
        int vorher = 22;
        for (int breite = 1000; breite >= 0; breite -= 7) {
            const int jetzt = int(
                gezeigt(leisteEinpassen(Anordnung::dekodieren("Neu,|,Liste,|,Text"), masse(breite)))
                    .size());
            QVERIFY2(jetzt <= vorher, qPrintable(QString::number(breite)));
            vorher = jetzt;
        }
        QCOMPARE(vorher, 1);
    }

    void ausgeblendeteUndTrenner() {
        const Anordnung anordnung = Anordnung::dekodieren("Neu,|,!Liste,Text,|,!Drucken");
        // The width is 2 + 3 * 40 + 16 + 60 - 1 = 197. Hidden Liste and Drucken take no room, and
        // each separator adds 8.
        const Einpassung einpassung = leisteEinpassen(anordnung, masse(2 + 3 * 40 + 16 + 60 - 1));
        // Neu | Text | Speichern would need one pixel more; the second separator then stands
        // between Text and "Menue", which it still separates.
        QCOMPARE(gezeigt(einpassung), (QStringList{"Neu", "Text", kMenueKnopf}));
        QCOMPARE(einpassung.knoepfe.at(0).x, 2);
        // Index 2 is Text, placed after Neu and the 8 pixels of the first separator: 2 + 40 + 8 =
        // 50.
        QCOMPARE(einpassung.knoepfe.at(2).x, 2 + 40 + 8);
        // Separators are recorded 4 pixels past the end of the button before them, here 46 and 94,
        // and Menue follows at 98.
        QCOMPARE(einpassung.trenner, (QList<int>{2 + 40 + 4, 2 + 40 + 8 + 40 + 4}));
        QCOMPARE(einpassung.knoepfe.constLast().x, 2 + 40 + 8 + 40 + 8);
        // Hidden buttons keep their index in knoepfe but are not shown, so indices follow the
        // arrangement.
        QVERIFY(!einpassung.knoepfe.at(1).gezeigt);
        QCOMPARE(einpassung.knoepfe.at(1).schluessel, QStringLiteral("Liste"));
    }

    void trennerZwischenVersteckten() {
        // A separator whose right neighbours are all hidden stands before "Menue".
        const Einpassung einpassung =
            leisteEinpassen(Anordnung::dekodieren("Neu,|,!Liste"), masse(2 + 40 + 60 + 5));
        QCOMPARE(gezeigt(einpassung), (QStringList{"Neu", kMenueKnopf}));
        // The separator stands at 46, and Menue moves right by its 8 pixels to x = 50.
        QCOMPARE(einpassung.trenner, QList<int>{2 + 40 + 4});
        QCOMPARE(einpassung.knoepfe.constLast().x, 2 + 40 + 8);
    }
};

// Runs under QtCore alone, with a fresh home for each test function.
KARTUMA_KERNTEST_MAIN(TestLeistenregeln)
#include "tst_leistenregeln.moc"

/*
 * Tests the design choice and the colour numbers. gewaehltesDesign reads Optionen::Design from the
 * settings and parses a leading number. It falls back to design 1 for empty, non-numeric,
 * negative, overflowing, zero or 24 values, but accepts 2, 23 and "14 Bild". The design table is
 * checked for exact labels with their padding spaces, keys, colours and the count of picture
 * designs. farbzahl turns 0xRRGGBB into a number with red in the low byte, and farbeAusZahl
 * reverses it, giving light grey for numbers out of range.
 */
#include "kerntestmain.h"

#include "einstellungen/einstellungsspeicher.h"
#include "einstellungen/optionen.h"
#include "oberflaeche/designs.h"

#include <QTest>

class TestDesigns : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void gewaehltesDesign_data() {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<int>("nummer");
        QTest::newRow("null") << QStringLiteral("0") << 1;
        QTest::newRow("24") << QStringLiteral("24") << 1;
        QTest::newRow("abc") << QStringLiteral("abc") << 1;
        QTest::newRow("leer nach einem Fehler") << QString() << 1;
        QTest::newRow("negativ") << QStringLiteral("-3") << 1;
        QTest::newRow("riesig") << QStringLiteral("99999999999999999999") << 1;
        QTest::newRow("2") << QStringLiteral("2") << 2;
        QTest::newRow("23") << QStringLiteral("23") << 23;
        QTest::newRow("fuehrende Zahl") << QStringLiteral("14 Bild") << 14;
    }
    void gewaehltesDesign() {
        QFETCH(QString, wert);
        QFETCH(int, nummer);
        Einstellungsspeicher einstellungen(Einstellungsspeicher::standardDatei());
        einstellungen.schreiben(Optionen::Design, wert);
        QCOMPARE(::gewaehltesDesign(einstellungen), nummer);
    }

    void ohneEinstellungDesignEins() {
        Einstellungsspeicher einstellungen(Einstellungsspeicher::standardDatei());
        QCOMPARE(::gewaehltesDesign(einstellungen), 1);
    }

    void tabelleBehaeltIhreLeerzeichen() {
        // The spaces inside the labels are part of the table and are compared exactly.
        QCOMPARE(design(2).beschriftung, QStringLiteral("Grau Alu              3D"));
        QCOMPARE(design(15).beschriftung, QStringLiteral("Rosa                   Flach"));
        QCOMPARE(design(14).schluessel, QStringLiteral("FHINTERGRUNDBILD"));
        QCOMPARE(design(22).farbe, 0x5985DEu);
        // Number 0 is accepted by design and gives the "Grau Standard" entry.
        QCOMPARE(design(0).beschriftung, QStringLiteral("Grau Standard"));
        int bilder = 0;
        // Counts the picture designs over numbers 1 to kDesigns.
        for (int nummer = 1; nummer <= kDesigns; ++nummer)
            bilder += design(nummer).art == Designart::Bild;
        QCOMPARE(bilder, 12);
    }

    void farbzahl_data() {
        QTest::addColumn<unsigned>("rgb");
        QTest::addColumn<long long>("zahl");
        // Trace: the byte order is reversed. 0xFFE0C0 becomes 0xC0E0FF = 192*65536 + 224*256 + 255
        // = 12640511.
        QTest::newRow("hellgrau") << 0xC0C0C0u << 12632256LL;
        QTest::newRow("karamell") << 0xFFE0C0u << 12640511LL;
        QTest::newRow("rot") << 0xFF0000u << 255LL;
        QTest::newRow("blau") << 0x0000FFu << 16711680LL;
        QTest::newRow("weiss") << 0xFFFFFFu << 16777215LL;
    }
    void farbzahl() {
        QFETCH(unsigned, rgb);
        QFETCH(long long, zahl);
        QCOMPARE(::farbzahl(rgb), zahl);
        // farbeAusZahl takes a double and must give back the original RGB value exactly.
        QCOMPARE(farbeAusZahl(double(zahl)), rgb);
    }

    void unbrauchbareFarbzahlIstHellgrau() {
        // -1 and 16777216, one past 0xFFFFFF, both give light grey 0xC0C0C0.
        QCOMPARE(farbeAusZahl(-1), 0xC0C0C0u);
        QCOMPARE(farbeAusZahl(16777216), 0xC0C0C0u);
    }
};

KARTUMA_KERNTEST_MAIN(TestDesigns)

#include "tst_designs.moc"

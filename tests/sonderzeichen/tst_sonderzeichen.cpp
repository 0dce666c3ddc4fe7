/*
 * Checks the helpers behind the special-character panel without any window: the fixed character
 * list, the stored form of a kept selection (a count, a blank, then each character followed by a
 * blank), the cells and function-key characters read back from that form, the menu label and list
 * text for the three slots, the cell grid for an area, and the length cap on stored values. The
 * tests chain the helpers as a round trip: auswahlSpeicherform builds the stored text, auswahlwert
 * and auswahlzellen turn it back into cells, and auswahlBegrenzt cuts an overlong setting before
 * that.
 */
#include "kerntestmain.h"

#include "sonderzeichen/sonderzeichen.h"

#include <QObject>
#include <QTest>

class TestSonderzeichen : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void alleZeichen();
    void zellen_data();
    void zellen();
    void speicherform_data();
    void speicherform();
    void funktionstasten_data();
    void funktionstasten();
    void beschriftung();
    void liste();
    void raster_data();
    void raster();
    void begrenzt_data();
    void begrenzt();
};

// The checked positions fit one entry per code point from À at index 0 through ß at 31 to ÿ at 63;
// the three signs after that close the list of 67.
void TestSonderzeichen::alleZeichen() {
    const QStringList& zeichen = alleSonderzeichen();
    QCOMPARE(zeichen.size(), 67);
    QCOMPARE(zeichen.constFirst(), QStringLiteral("À"));
    QCOMPARE(zeichen.at(31), QStringLiteral("ß"));
    QCOMPARE(zeichen.at(63), QStringLiteral("ÿ"));
    QCOMPARE(zeichen.mid(64),
             (QStringList{QStringLiteral("£"), QStringLiteral("¡"), QStringLiteral("¿")}));
}

// Cells are the stored characters plus one empty cell at the end; a missing setting gives the
// single cell "Leer", while "0 " gives only the empty cell.
void TestSonderzeichen::zellen_data() {
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<QStringList>("zellen");
    QTest::newRow("drei Zeichen") << QStringLiteral("3 é ñ ç ")
                                  << QStringList{QStringLiteral("é"), QStringLiteral("ñ"),
                                                 QStringLiteral("ç"), QString()};
    QTest::newRow("fehlt") << QString() << QStringList{QStringLiteral("Leer")};
    QTest::newRow("leer gemerkt") << QStringLiteral("0 ") << QStringList{QString()};
}

void TestSonderzeichen::zellen() {
    QFETCH(QString, gespeichert);
    QFETCH(QStringList, zellen);
    QCOMPARE(auswahlzellen(auswahlwert(gespeichert)), zellen);
}

// reihenfolge is the order of the clicks, markiert the set still marked, and the result follows
// click order rather than the set: "éñç" with {ç, é, ñ} gives "3 é ñ ç ". A character that is not
// marked is dropped and a repeat is kept, so "éxé" with {é} gives "2 é é "; nothing marked gives
// "0 ".
void TestSonderzeichen::speicherform_data() {
    QTest::addColumn<QString>("reihenfolge");
    QTest::addColumn<QStringList>("markiert");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<int>("anzahl");
    QTest::newRow("drei") << QStringLiteral("éñç") << QStringList{"ç", "é", "ñ"}
                          << QStringLiteral("3 é ñ ç ") << 3;
    QTest::newRow("doppelt und fremd")
        << QStringLiteral("éxé") << QStringList{"é"} << QStringLiteral("2 é é ") << 2;
    QTest::newRow("keins") << QString() << QStringList{} << QStringLiteral("0 ") << 0;
}

void TestSonderzeichen::speicherform() {
    QFETCH(QString, reihenfolge);
    QFETCH(QStringList, markiert);
    QFETCH(QString, wert);
    QFETCH(int, anzahl);
    // Starting at -1 shows that the count is written even when it is 0.
    int n = -1;
    QCOMPARE(auswahlSpeicherform(reihenfolge, markiert, &n), wert);
    QCOMPARE(n, anzahl);
}

// Keys count from 1 into the stored characters: F1 is é and F3 is ç, while F4 and F8, past the
// three stored ones, give an empty string. The text " Leer" and a missing value give nothing for
// any key.
void TestSonderzeichen::funktionstasten_data() {
    QTest::addColumn<QString>("wert");
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("zeichen");
    const QString drei = QStringLiteral("3 é ñ ç ");
    QTest::newRow("F1") << drei << 1 << QStringLiteral("é");
    QTest::newRow("F3") << drei << 3 << QStringLiteral("ç");
    QTest::newRow("F4") << drei << 4 << QString();
    QTest::newRow("F8") << drei << 8 << QString();
    QTest::newRow("Leer") << QStringLiteral(" Leer") << 1 << QString();
    QTest::newRow("alle") << QString() << 1 << QString();
}

void TestSonderzeichen::funktionstasten() {
    QFETCH(QString, wert);
    QFETCH(int, taste);
    QFETCH(QString, zeichen);
    QCOMPARE(funktionstastenzeichen(wert, taste), zeichen);
}

// A value follows "n. Auswahl: " with "..." added even when it is short; a missing one reads
// "Leer". Of 30 characters only the first 20 stay before the dots.
void TestSonderzeichen::beschriftung() {
    QCOMPARE(auswahlbeschriftung(2, QStringLiteral("3 é ñ ç ")),
             QStringLiteral("2. Auswahl: 3 é ñ ç ..."));
    QCOMPARE(auswahlbeschriftung(1, QString()), QStringLiteral("1. Auswahl: Leer"));
    QCOMPARE(auswahlbeschriftung(3, QString(30, u'x')),
             QStringLiteral("3. Auswahl: ") + QString(20, u'x') + QStringLiteral("..."));
}

// Each of the three slots gets a line "n. value", then comes an empty line and a closing word:
// "Leer" while every slot is empty, "Löschen?" once one holds a value.
void TestSonderzeichen::liste() {
    QCOMPARE(auswahlliste({QString(), QString(), QString()}),
             QStringLiteral("1. \r\n2. \r\n3. \r\n\r\nLeer\r\n"));
    QCOMPARE(auswahlliste({QStringLiteral("1 é "), QString(), QString()}),
             QStringLiteral("1. 1 é \r\n2. \r\n3. \r\n\r\nLöschen?\r\n"));
    // Too long to read: long values keep their beginning and end.
    const QString lang(400, u'é');
    // Each 400-character value shrinks to 43 characters, 20 from each end around "...", so three
    // lines with their labels stay under 300.
    const QString text = auswahlliste({lang, lang, lang});
    QVERIFY(text.size() < 300);
    QVERIFY(text.contains(QString(20, u'é') + QStringLiteral("...") + QString(20, u'é')));
}

// With 67 cells across 600 × 280, 10 columns of 600 / 10 = 60 need 7 rows of 280 / 7 = 40. With 60
// cells, 6 rows give 280 / 6 = 46.67, shown as 47. A width of 50 holds only one column of 30, so 4
// cells stack as 4 rows of 70. A single cell still gets 10 columns, so the column count does not
// shrink to the number of cells.
void TestSonderzeichen::raster_data() {
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("flaechenbreite");
    QTest::addColumn<int>("spalten");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    // Cells of at least 30 × 40 in an area of the given width and 280 high.
    QTest::newRow("alle 67") << 67 << 600 << 10 << 7 << 60 << 40;
    QTest::newRow("genau aufgehend") << 60 << 600 << 10 << 6 << 60 << 47;
    QTest::newRow("schmal") << 4 << 50 << 1 << 4 << 50 << 70;
    QTest::newRow("eine Zelle") << 1 << 600 << 10 << 1 << 60 << 280;
}

void TestSonderzeichen::raster() {
    QFETCH(int, anzahl);
    QFETCH(int, flaechenbreite);
    QFETCH(int, spalten);
    QFETCH(int, zeilen);
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    const Zeichenraster r = zeichenraster(anzahl, 30, 40, flaechenbreite, 280);
    QCOMPARE(r.spalten, spalten);
    QCOMPARE(r.zeilen, zeilen);
    QCOMPARE(r.breite, breite);
    QCOMPARE(r.hoehe, hoehe);
}

namespace {

// Builds a stored value of anzahl copies of one character, for example "2 é é " for two.
QString gespeichert(int anzahl, const QString& zeichen) {
    QString wert = QString::number(anzahl) + u' ';
    for (int i = 0; i < anzahl; ++i)
        wert += zeichen + u' ';
    return wert;
}

} // namespace

// A selection holds at most kHoechsteAuswahl characters, however long the setting is.
void TestSonderzeichen::begrenzt_data() {
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QString>("begrenzt");
    QTest::newRow("kurz") << QStringLiteral("3 é ñ ç ") << QStringLiteral("3 é ñ ç ");
    QTest::newRow("leer") << QString() << QString();
    QTest::newRow("genau voll") << gespeichert(kHoechsteAuswahl, QStringLiteral("é"))
                                << gespeichert(kHoechsteAuswahl, QStringLiteral("é"));
    // Replacing the first three characters assumes kHoechsteAuswahl is written with three digits;
    // the cut value keeps the stored count 100000 and only the first kHoechsteAuswahl entries.
    QString voll = gespeichert(kHoechsteAuswahl, QStringLiteral("é"));
    voll.replace(0, 3, QStringLiteral("100000"));
    QTest::newRow("hunderttausend") << gespeichert(100000, QStringLiteral("é")) << voll;
    // With no blanks to go by, the cut falls at 8 + 2 × kHoechsteAuswahl characters.
    QTest::newRow("ohne Blanks") << QString(100000, u'x')
                                 << QString(8 + 2 * kHoechsteAuswahl, u'x');
    // Each 😀 takes two UTF-16 units, so a cut at 8 + 2 × kHoechsteAuswahl would split the first
    // one; the whole pair is dropped, leaving one character fewer than that length.
    QString paar = QString(8 + 2 * kHoechsteAuswahl - 1, u'x') + QStringLiteral("😀😀");
    QTest::newRow("kein halbes Zeichen") << paar << QString(8 + 2 * kHoechsteAuswahl - 1, u'x');
}

void TestSonderzeichen::begrenzt() {
    QFETCH(QString, wert);
    QFETCH(QString, begrenzt);
    QCOMPARE(auswahlBegrenzt(wert), begrenzt);
    // Whatever is cut, the cells read back hold at most kHoechsteAuswahl characters plus the empty
    // last cell.
    QVERIFY(auswahlzellen(auswahlwert(auswahlBegrenzt(wert))).size() <= kHoechsteAuswahl + 1);
}

KARTUMA_KERNTEST_MAIN(TestSonderzeichen)
#include "tst_sonderzeichen.moc"

/*
 * Reads each sample list file from the test data as raw bytes, lets textDekodieren guess its
 * encoding, and parses the decoded text with listeLesen in normal mode. Each data row names a file
 * together with the encoding, title fields, line position, rows and duplicate count the reader
 * must report for it. The decoded text is then encoded again with the guessed encoding and decoded
 * once more, so the same case also checks that a round trip loses no characters.
 */
#include "kerntestmain.h"
#include "testdaten.h"

#include "gemeinsam/textkodierung.h"
#include "listen/listenleser.h"

#include <QFile>
#include <QObject>
#include <QStringList>
#include <QTest>

// Real files as other tools write them: the bytes on disk, not strings typed into a test, are
// what the encoding guess and the line splitting have to cope with.
class TestListendateien : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void lesen_data();
    void lesen();
};

namespace {

// Returns an empty array when the file cannot be opened; lesen then fails on the empty result and
// prints the resolved path, so a missing file and an empty file are reported the same way.
QByteArray dateiInhalt(const QString& name) {
    QFile datei(testdatei(name));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return datei.readAll();
}

// "Fremdsprache|Uebersetzung|Note|Eingangsrang" with the rank as a plain number.
QStringList beschreiben(const Leseergebnis& ergebnis) {
    QStringList zeilen;
    // The rank cell is parsed and printed again, so leading zeros drop out: a cell holding
    // 000000000001 compares as 1, and a cell that is not a number would compare as 0.
    for (const Listenzeile& z : ergebnis.zeilen)
        zeilen.append(QStringList{z.fremdsprache(), z.uebersetzung(), z.note(),
                                  QString::number(z.zelle(Spalte::Eingangsrang).toLongLong())}
                          .join(u'|'));
    return zeilen;
}

} // namespace

// kodierung holds a Textkodierung value cast to int so it can be fetched as a plain column;
// zeilenstand is the title row's line position as the reader reports it, an empty string where the
// file's title carries none; doppelte is the reader's duplicate count.
void TestListendateien::lesen_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("kodierung");
    QTest::addColumn<QString>("titel1");
    QTest::addColumn<QString>("titel2");
    QTest::addColumn<QString>("zeilenstand");
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<int>("doppelte");

    QTest::newRow("Windows-1252 mit CR LF")
        << QStringLiteral("windows1252_crlf.txt") << int(Textkodierung::Windows1252)
        << QStringLiteral("Deutsch") << QStringLiteral("Englisch") << QStringLiteral("2")
        << QStringList{QStringLiteral("Straße|street|5|1"), QStringLiteral("€|euro|6|2"),
                       QStringLiteral("“zitiert”|“quoted”|4|3")}
        << 0;
    QTest::newRow("UTF-8 ohne BOM")
        << QStringLiteral("utf8_ohne_bom.txt") << int(Textkodierung::Utf8)
        << QStringLiteral("Englisch") << QStringLiteral("Deutsch") << QStringLiteral("1")
        << QStringList{QStringLiteral("house|Haus, Gebäude|5|1"), QStringLiteral("to go|gehen|6|2")}
        << 0;
    QTest::newRow("UTF-8 mit BOM")
        << QStringLiteral("utf8_mit_bom.txt") << int(Textkodierung::Utf8MitBom)
        << QStringLiteral("Französisch") << QStringLiteral("Deutsch") << QString()
        << QStringList{QStringLiteral("café|Kaffee|3|1")} << 0;
    QTest::newRow("UTF-16LE mit BOM")
        << QStringLiteral("utf16le_bom.txt") << int(Textkodierung::Utf16LE)
        << QStringLiteral("Spanisch") << QStringLiteral("Deutsch") << QString()
        << QStringList{QStringLiteral("niño|Kind|2|1"), QStringLiteral("añorar|vermissen|6|2")}
        << 0;
    QTest::newRow("nur LF") << QStringLiteral("zeilenende_lf.txt")
                            << int(Textkodierung::Windows1252) << QStringLiteral("Englisch")
                            << QStringLiteral("Deutsch") << QString()
                            << QStringList{QStringLiteral("red|rot|1|1"),
                                           QStringLiteral("blue|blau|2|2")}
                            << 0;
    QTest::newRow("nur CR") << QStringLiteral("zeilenende_cr.txt")
                            << int(Textkodierung::Windows1252) << QStringLiteral("Englisch")
                            << QStringLiteral("Deutsch") << QString()
                            << QStringList{QStringLiteral("red|rot|1|1"),
                                           QStringLiteral("green|grün|3|2")}
                            << 0;
    QTest::newRow("Griechisch und Kyrillisch")
        << QStringLiteral("griechisch_kyrillisch.txt") << int(Textkodierung::Utf8)
        << QStringLiteral("Griechisch") << QStringLiteral("Russisch") << QString()
        << QStringList{QStringLiteral("λόγος|слово|4|1"), QStringLiteral("θάλασσα|море|6|2")} << 1;
}

void TestListendateien::lesen() {
    QFETCH(QString, datei);
    QFETCH(int, kodierung);
    QFETCH(QString, titel1);
    QFETCH(QString, titel2);
    QFETCH(QString, zeilenstand);
    QFETCH(QStringList, zeilen);
    QFETCH(int, doppelte);

    const QByteArray bytes = dateiInhalt(datei);
    // Checked before decoding so that a missing file fails here with its path rather than as a
    // wrong encoding further down.
    QVERIFY2(!bytes.isEmpty(), qPrintable(testdatei(datei)));
    const DekodierterText text = textDekodieren(bytes);
    // Compared as ints because the expected value was stored in an int column.
    QCOMPARE(int(text.kodierung), kodierung);

    // No known lines are passed, so only repeats within the file itself can count as duplicates.
    const Leseergebnis ergebnis = listeLesen(text.text, Lesemodus::Normal, {}, Leseaufsicht{});
    QVERIFY(ergebnis.titelzeile.has_value());
    QCOMPARE(ergebnis.titelzeile->spalte1, titel1);
    QCOMPARE(ergebnis.titelzeile->spalte2, titel2);
    QCOMPARE(ergebnis.titelzeile->zeilenstand, zeilenstand);
    // The rows compare as one list, so a missing, extra or reordered row fails here just as a
    // wrong cell does.
    QCOMPARE(beschreiben(ergebnis), zeilen);
    QCOMPARE(ergebnis.doppelte, doppelte);

    // Saving what was read keeps every character; a file in a single-byte or UTF-8-with-BOM
    // form comes back byte for byte.
    const QByteArray zurueck = textKodieren(text.text, text.kodierung);
    // This part runs for every encoding, including Utf8 and Utf16LE, whose saved bytes are not
    // compared below.
    QCOMPARE(textDekodieren(zurueck).text, text.text);
    if (text.kodierung == Textkodierung::Windows1252 || text.kodierung == Textkodierung::Utf8MitBom)
        QCOMPARE(zurueck, bytes);
}

KARTUMA_KERNTEST_MAIN(TestListendateien)
#include "tst_listendateien.moc"

/*
 * Checks textDekodieren, which chooses an encoding for raw bytes and returns the text together
 * with that encoding, and textKodieren, which writes text back according to how it was read.
 * Decoding takes UTF-16 or UTF-8 with BOM from a byte order mark. It takes plain UTF-8 when the
 * bytes are valid UTF-8 with some non-ASCII byte. Otherwise it uses Windows-1252, which also
 * covers empty and pure-ASCII input. Encoding keeps the read encoding, except that Windows-1252
 * text holding a character outside that code page is written as UTF-8 with BOM. The round-trip
 * rows tie both directions together, and Textkodierer must give, piece by piece, the same bytes as
 * one call on the joined text.
 */
#include "kerntestmain.h"

#include "gemeinsam/textkodierung.h"

#include <QObject>
#include <QStringList>
#include <QTest>

class TestTextkodierung : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void dekodieren_data();
    void dekodieren();
    void jedesByteUeberstehtWindows1252();
    void einzelneBytes();
    void kodieren_data();
    void kodieren();
    void hinUndZurueck_data();
    void hinUndZurueck();
    void passtInWindows1252_data();
    void passtInWindows1252();
    void stueckweiseWieGanz_data();
    void stueckweiseWieGanz();
};

namespace {

// Builds a byte array from int values, so tables with zeros and bytes above 0x7F need no escapes;
// each value is cut to char.
QByteArray bytesAus(std::initializer_list<int> werte) {
    QByteArray bytes;
    for (const int wert : werte)
        bytes.append(char(wert));
    return bytes;
}

// The UTF-8 byte order mark, put in front of the expected bytes of every UTF-8-with-BOM row.
const QByteArray kUtf8Bom("\xEF\xBB\xBF");

} // namespace

void TestTextkodierung::dekodieren_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kodierung");

    const int w1252 = int(Textkodierung::Windows1252);
    const int utf8 = int(Textkodierung::Utf8);
    // Empty input has no bytes to judge, and like pure ASCII it is reported as Windows-1252.
    QTest::newRow("leer") << QByteArray() << QString() << w1252;
    QTest::newRow("nur ASCII") << QByteArray("a\tb\r\n") << QStringLiteral("a\tb\r\n") << w1252;
    // The explicit lengths keep the NUL inside both the bytes and the string; a NUL does not end
    // decoding.
    QTest::newRow("ASCII mit NUL")
        << QByteArray("a\0b", 3) << QString::fromUtf16(u"a\0b", 3) << w1252;
    QTest::newRow("Windows-1252 sz") << QByteArray("Stra\xDF"
                                                   "e")
                                     << QStringLiteral("Straße") << w1252;
    QTest::newRow("Windows-1252 Euro und Anfuehrungszeichen")
        << QByteArray("\x80 \x93x\x94 \x84y\x93 \x96") << QStringLiteral("€ “x” „y“ –") << w1252;
    QTest::newRow("UTF-8 sz") << QByteArray("Stra\xC3\x9F"
                                            "e")
                              << QStringLiteral("Straße") << utf8;
    QTest::newRow("UTF-8 vier Bytes")
        << QByteArray("\xF0\x9F\x98\x80") << QStringLiteral("😀") << utf8;
    QTest::newRow("UTF-8 Griechisch") << QByteArray("\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82")
                                      << QStringLiteral("λόγος") << utf8;
    // A lead byte without its continuation makes the whole input invalid UTF-8, so every byte, the
    // plain "abc" included, is read as Windows-1252.
    QTest::newRow("UTF-8 abgeschnitten am Ende")
        << QByteArray("abc\xC3") << QStringLiteral("abcÃ") << w1252;
    // Overlong and surrogate-range sequences count as invalid UTF-8 and fall back to Windows-1252.
    QTest::newRow("UTF-8 ueberlang") << QByteArray("\xC0\xAF") << QStringLiteral("À¯") << w1252;
    QTest::newRow("UTF-8 Ersatzzeichen-Bereich")
        << QByteArray("\xED\xA0\x80") << QStringLiteral("í\u00A0€") << w1252;
    // One invalid byte anywhere sends the whole text to Windows-1252, so the valid two-byte
    // sequence earlier becomes two characters as well.
    QTest::newRow("gueltig bis auf ein Byte")
        << QByteArray("Geb\xC3\xA4ude gr\xFCn") << QStringLiteral("GebÃ¤ude grün") << w1252;
    QTest::newRow("BOM UTF-8") << kUtf8Bom + QByteArray("caf\xC3\xA9") << QStringLiteral("café")
                               << int(Textkodierung::Utf8MitBom);
    // A BOM with nothing after it still decides the encoding; the BOM never appears in the text,
    // which is empty here.
    QTest::newRow("nur BOM UTF-8") << kUtf8Bom << QString() << int(Textkodierung::Utf8MitBom);
    QTest::newRow("BOM UTF-8 vor reinem ASCII")
        << kUtf8Bom + QByteArray("a\tb") << QStringLiteral("a\tb")
        << int(Textkodierung::Utf8MitBom);
    QTest::newRow("BOM UTF-16LE") << bytesAus({0xFF, 0xFE, 'a', 0, 0xE4, 0, '\t', 0, 0xAC, 0x20})
                                  << QStringLiteral("aä\t€") << int(Textkodierung::Utf16LE);
    QTest::newRow("BOM UTF-16LE Ersatzpaar") << bytesAus({0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE})
                                             << QStringLiteral("😀") << int(Textkodierung::Utf16LE);
    QTest::newRow("BOM UTF-16BE") << bytesAus({0xFE, 0xFF, 0, 'a', 0, 0xE4, 0x20, 0xAC})
                                  << QStringLiteral("aä€") << int(Textkodierung::Utf16BE);
}

void TestTextkodierung::dekodieren() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(int, kodierung);

    const DekodierterText ergebnis = textDekodieren(bytes);
    QCOMPARE(ergebnis.text, text);
    QCOMPARE(int(ergebnis.kodierung), kodierung);
}

// All 256 byte values together are not valid UTF-8, so they decode as Windows-1252, one character
// per byte, and encode back to exactly the same bytes; no byte is lost or replaced.
void TestTextkodierung::jedesByteUeberstehtWindows1252() {
    QByteArray alle;
    for (int b = 0; b < 256; ++b)
        alle.append(char(b));
    const DekodierterText text = textDekodieren(alle);
    QCOMPARE(text.kodierung, Textkodierung::Windows1252);
    QCOMPARE(text.text.size(), 256);
    QCOMPARE(textKodieren(text.text, text.kodierung), alle);
}

void TestTextkodierung::einzelneBytes() {
    // Alone, no byte from 0x80 on is valid UTF-8, so each one is read as Windows-1252.
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, char(b));
        const DekodierterText text = textDekodieren(byte);
        QCOMPARE(text.kodierung, Textkodierung::Windows1252);
        QCOMPARE(text.text.size(), 1);
        QCOMPARE(textKodieren(text.text, text.kodierung), byte);
        // Windows-1252 gives most bytes from 0x80 to 0x9F other characters, so only outside that
        // range is the character equal to the byte; the cases below cover the range.
        if (b < 0x80 || b >= 0xA0)
            QCOMPARE(text.text.at(0).unicode(), char16_t(b));
    }
    QCOMPARE(textDekodieren("\x80").text, QStringLiteral("€"));
    QCOMPARE(textDekodieren("\x8A").text, QStringLiteral("Š"));
    QCOMPARE(textDekodieren("\x9F").text, QStringLiteral("Ÿ"));
    // The five bytes that Windows leaves undefined keep their value.
    QCOMPARE(textDekodieren("\x81").text, QString(QChar(0x81)));
    QCOMPARE(textDekodieren("\x9D").text, QString(QChar(0x9D)));
}

void TestTextkodierung::kodieren_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("gelesenAls");
    QTest::addColumn<QByteArray>("bytes");

    const int w1252 = int(Textkodierung::Windows1252);
    QTest::newRow("ASCII") << QStringLiteral("a\tb\r\n") << w1252 << QByteArray("a\tb\r\n");
    QTest::newRow("Windows-1252") << QStringLiteral("Straße € “x”") << w1252
                                  << QByteArray("Stra\xDF"
                                                "e \x80 \x93x\x94");
    QTest::newRow("geschuetztes Leerzeichen und y mit Trema")
        << QStringLiteral("\u00A0ÿ") << w1252 << QByteArray("\xA0\xFF");
    // Text read as Windows-1252 that holds a character it cannot store is written as UTF-8 with
    // BOM, so the character is kept and the next read recognises the encoding.
    QTest::newRow("Zeichen ausserhalb Windows-1252: UTF-8 mit BOM")
        << QStringLiteral("Ωmega") << w1252 << kUtf8Bom + QByteArray("\xCE\xA9mega");
    QTest::newRow("Emoji: UTF-8 mit BOM")
        << QStringLiteral("a😀") << w1252 << kUtf8Bom + QByteArray("a\xF0\x9F\x98\x80");
    // Text read as plain UTF-8 is written without BOM again, even when it is pure ASCII.
    QTest::newRow("als UTF-8 gelesen: ohne BOM")
        << QStringLiteral("Straße") << int(Textkodierung::Utf8)
        << QByteArray("Stra\xC3\x9F"
                      "e");
    QTest::newRow("als UTF-8 gelesen, nur ASCII: ohne BOM")
        << QStringLiteral("abc") << int(Textkodierung::Utf8) << QByteArray("abc");
    QTest::newRow("UTF-8 mit BOM bleibt")
        << QStringLiteral("café") << int(Textkodierung::Utf8MitBom)
        << kUtf8Bom + QByteArray("caf\xC3\xA9");
    QTest::newRow("UTF-16 bleibt UTF-16") << QStringLiteral("niño") << int(Textkodierung::Utf16LE)
                                          << QByteArray("\xFF\xFEn\0i\0\xF1\0o\0", 10);
    QTest::newRow("UTF-16BE bleibt UTF-16BE")
        << QStringLiteral("x") << int(Textkodierung::Utf16BE) << QByteArray("\xFE\xFF\0x", 4);
}

void TestTextkodierung::kodieren() {
    QFETCH(QString, text);
    QFETCH(int, gelesenAls);
    QFETCH(QByteArray, bytes);
    QCOMPARE(textKodieren(text, Textkodierung(gelesenAls)), bytes);
}

void TestTextkodierung::hinUndZurueck_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("gelesenAls");
    QTest::addColumn<int>("wiederGelesenAls");

    const int w1252 = int(Textkodierung::Windows1252);
    const int bom = int(Textkodierung::Utf8MitBom);
    QTest::newRow("ASCII bleibt einfach") << QStringLiteral("a\tb\r\n") << w1252 << w1252;
    QTest::newRow("Umlaute bleiben einfach") << QStringLiteral("Größe\tÄrger €") << w1252 << w1252;
    // Greek does not fit Windows-1252, so writing gives UTF-8 with BOM, and reading that back
    // reports Utf8MitBom.
    QTest::newRow("Griechisch wird UTF-8") << QStringLiteral("λόγος\tWort") << w1252 << bom;
    // Non-ASCII text written as plain UTF-8 is recognised as plain UTF-8 again, without needing a
    // BOM.
    QTest::newRow("Kyrillisch aus UTF-8")
        << QStringLiteral("слово") << int(Textkodierung::Utf8) << int(Textkodierung::Utf8);
    QTest::newRow("Umlaute aus UTF-8")
        << QStringLiteral("Größe") << int(Textkodierung::Utf8) << int(Textkodierung::Utf8);
    QTest::newRow("Griechisch aus UTF-8 mit BOM") << QStringLiteral("λόγος") << bom << bom;
    QTest::newRow("Emoji aus UTF-16")
        << QStringLiteral("😀 ok") << int(Textkodierung::Utf16LE) << int(Textkodierung::Utf16LE);
    QTest::newRow("Emoji aus UTF-16BE")
        << QStringLiteral("😀 ok") << int(Textkodierung::Utf16BE) << int(Textkodierung::Utf16BE);
    // NUL, other control characters and the undefined 0x81 survive a Windows-1252 round trip
    // unchanged.
    QTest::newRow("Steuerzeichen") << QString::fromUtf16(u"\0\x01\x7F\x81", 4) << w1252 << w1252;
}

void TestTextkodierung::hinUndZurueck() {
    QFETCH(QString, text);
    QFETCH(int, gelesenAls);
    QFETCH(int, wiederGelesenAls);

    const DekodierterText wieder = textDekodieren(textKodieren(text, Textkodierung(gelesenAls)));
    QCOMPARE(wieder.text, text);
    QCOMPARE(int(wieder.kodierung), wiederGelesenAls);
}

void TestTextkodierung::passtInWindows1252_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passt");
    QTest::newRow("leer") << QString() << true;
    QTest::newRow("ASCII") << QStringLiteral("abc\t") << true;
    QTest::newRow("Umlaute und Euro") << QStringLiteral("äöüß€“”") << true;
    // 0x81 is one of the undefined places and stands for its own byte, so it fits; the character
    // 0x80 does not, because byte 0x80 already means another character.
    QTest::newRow("undefinierte Stelle") << QString(QChar(0x81)) << true;
    QTest::newRow("C1-Steuerzeichen mit Windows-Zeichen an der Stelle")
        << QString(QChar(0x80)) << false;
    QTest::newRow("A mit Makron") << QStringLiteral("Ā") << false;
    QTest::newRow("Omega") << QStringLiteral("Ω") << false;
    // A lone high surrogate is no complete character and does not fit.
    QTest::newRow("einzelnes Ersatzzeichen") << QString(QChar(0xD83D)) << false;
}

void TestTextkodierung::passtInWindows1252() {
    QFETCH(QString, text);
    QFETCH(bool, passt);
    QCOMPARE(::passtInWindows1252(text), passt);
}

void TestTextkodierung::stueckweiseWieGanz_data() {
    QTest::addColumn<QStringList>("stuecke");
    QTest::addColumn<bool>("einByte");
    QTest::addColumn<bool>("passt");
    const QStringList umlaute = {QStringLiteral("Mädchen\t"), QStringLiteral("Straße €"), QString(),
                                 QStringLiteral("\r\n")};
    const QStringList ohneByte = {QStringLiteral("Kraków\t"), QStringLiteral("ę")};
    // A pair split between two pieces must come out as the whole pair.
    const QString note = QString::fromUcs4(U"\U0001D11E");
    // Splits U+1D11E into its two UTF-16 units across two pieces, so the encoder must hold the
    // first half until the next piece arrives.
    const QStringList geteiltesPaar = {QStringLiteral("a") + note.front(),
                                       note.back() + QStringLiteral("b")};
    QTest::newRow("Umlaute, Windows-1252") << umlaute << true << true;
    QTest::newRow("Umlaute, UTF-8") << umlaute << false << true;
    // The Polish letters have no Windows-1252 byte, so appending fails there, while UTF-8 takes
    // every piece.
    QTest::newRow("ohne Byte, Windows-1252") << ohneByte << true << false;
    QTest::newRow("ohne Byte, UTF-8") << ohneByte << false << true;
    QTest::newRow("geteiltes Paar") << geteiltesPaar << false << true;
}

void TestTextkodierung::stueckweiseWieGanz() {
    QFETCH(QStringList, stuecke);
    QFETCH(bool, einByte);
    QFETCH(bool, passt);
    const Textkodierung form = einByte ? Textkodierung::Windows1252 : Textkodierung::Utf8MitBom;
    Textkodierer kodierer(form, 4);
    bool allePassen = true;
    // && stops calling anhaengen after the first piece that does not fit, and the bytes are then
    // not compared.
    for (const QString& stueck : stuecke)
        allePassen = allePassen && kodierer.anhaengen(stueck);
    QCOMPARE(allePassen, passt);
    // bytes() is called on an rvalue, so the encoder is used up here and not touched again.
    if (passt)
        QCOMPARE(std::move(kodierer).bytes(), textKodieren(stuecke.join(QString()), form));
}

KARTUMA_KERNTEST_MAIN(TestTextkodierung)
#include "tst_textkodierung.moc"

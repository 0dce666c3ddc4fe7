/*
 * Checks how typed answers are judged by antwortPruefen, maskenhinweis and kurzeFehlermarke. Each
 * call gets ", " as the split between the meanings of a solution. The data-driven pruefen rows
 * feed in an answer, a solution and a caret. They then compare the resulting state, the optional
 * separator mark and, for wrong answers, the error position. Separate tests show that a match of
 * the whole solution leaves the separator mark unset, that a solution of 61 meanings is still
 * searched correctly, and how masks and short error marks look for Latin, Greek and Cyrillic text.
 */
#include "kerntestmain.h"

#include "lernen/antwortpruefung.h"

#include <QObject>
#include <QTest>

// Lets Antwortzustand be stored in a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(Antwortzustand)

namespace {

// Every call in this file splits solutions at this comma and blank, so "Haus, Gebäude" has the
// meanings "Haus" and "Gebäude".
const QString kTrenner = QStringLiteral(", ");

} // namespace

class TestAntwortpruefung : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void pruefen_data();
    void pruefen();
    void trennmodusBleibtBeiGanzerLoesung();
    void langeLoesung();
    void maske_data();
    void maske();
    void kurzeMarke_data();
    void kurzeMarke();
};

void TestAntwortpruefung::pruefen_data() {
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QString>("loesung");
    QTest::addColumn<int>("cursor"); // -1: at the end
    QTest::addColumn<Antwortzustand>("zustand");
    // The expected separator mark; it is only compared when the answer differs from the solution.
    QTest::addColumn<bool>("trennmodus");
    // The expected error position; it is compared only for rows that expect Falsch.
    QTest::addColumn<int>("fehler");
    using Z = Antwortzustand;
    const QString haus = QStringLiteral("Haus, Gebäude");
    const QString wort = QStringLiteral("Wort, die Wörter");
    QTest::newRow("leer") << QString() << haus << -1 << Z::Leer << false << 0;
    QTest::newRow("erste bedeutung")
        << QStringLiteral("Haus") << haus << -1 << Z::Richtig << false << 0;
    QTest::newRow("zweite bedeutung")
        << QStringLiteral("Gebäude") << haus << -1 << Z::Richtig << false << 0;
    // The comparison is case-sensitive: the lowercase h makes the answer wrong, and the mark sits
    // on the first character.
    QTest::newRow("klein geschrieben ist falsch")
        << QStringLiteral("haus") << haus << -1 << Z::Falsch << false << 1;
    QTest::newRow("anfang") << QStringLiteral("Gebä") << haus << -1 << Z::Anfang << false << 0;
    QTest::newRow("ganze loesung mit komma") << haus << haus << -1 << Z::Richtig << false << 0;
    // An answer made of neighbouring meanings joined by the separator counts as right and sets the
    // separator mark; the next row shows the same for the last two meanings.
    QTest::newRow("nachbarn als stueck")
        << QStringLiteral("Haus, Gebäude") << QStringLiteral("Haus, Gebäude, Bau") << -1
        << Z::Richtig << true << 0;
    QTest::newRow("hintere nachbarn")
        << QStringLiteral("Gebäude, Bau") << QStringLiteral("Haus, Gebäude, Bau") << -1
        << Z::Richtig << true << 0;
    // "Wort, die" covers the whole first meaning and the start of the second, so it is only a
    // start, again with the separator mark set.
    QTest::newRow("stueck mit komma ist anfang")
        << QStringLiteral("Wort, die") << wort << -1 << Z::Anfang << true << 0;
    QTest::newRow("anfang der zweiten")
        << QStringLiteral("die Wö") << wort << -1 << Z::Anfang << false << 0;
    QTest::newRow("wort ganz") << QStringLiteral("Wort") << wort << -1 << Z::Richtig << false << 0;
    // "Wor" still matches the start of "Wort", so the error mark lands on the fourth character,
    // the z.
    QTest::newRow("falscher buchstabe")
        << QStringLiteral("Worz") << wort << -1 << Z::Falsch << false << 4;
    // A trailing blank is not dropped: it is the sixth character of "to go " and takes the mark.
    QTest::newRow("blank am ende")
        << QStringLiteral("to go ") << QStringLiteral("to go") << -1 << Z::Falsch << false << 6;
    // A second blank after the comma still lets "Gebäude" match as a meaning.
    QTest::newRow("zwei blanks nach dem komma")
        << QStringLiteral("Gebäude") << QStringLiteral("Haus,  Gebäude") << -1 << Z::Richtig
        << false << 0;
    // "Bau" is no meaning of this solution; with the separator mark set, the error mark goes to 9,
    // the length of "Haus, Bau".
    QTest::newRow("trennmodus falsch: marke am ende")
        << QStringLiteral("Haus, Bau") << haus << -1 << Z::Falsch << true << 9;
    // A caret inside the answer, here after 3 of 4 characters, changes where the mark goes: this
    // row expects 9, the next one 1.
    QTest::newRow("cursor innen, stueck gefunden")
        << QStringLiteral("Gebx") << haus << 3 << Z::Falsch << false << 9;
    QTest::newRow("cursor innen, stueck fehlt")
        << QStringLiteral("Xaus") << haus << 2 << Z::Falsch << false << 1;
    // With the caret at 0 the expected mark is 0.
    QTest::newRow("cursor am anfang")
        << QStringLiteral("xHaus") << haus << 0 << Z::Falsch << false << 0;
    QTest::newRow("minus eins") << QStringLiteral("-1") << QStringLiteral("-1") << -1 << Z::Richtig
                                << false << 0;
    QTest::newRow("griechisch") << QStringLiteral("σπίτι") << QStringLiteral("σπίτι, κτίριο") << -1
                                << Z::Richtig << false << 0;
    QTest::newRow("kyrillisch falsch")
        << QStringLiteral("дон") << QStringLiteral("дом") << -1 << Z::Falsch << false << 3;
    // "a" does not stand in for "ä", so the answer is wrong.
    QTest::newRow("umlaut zaehlt")
        << QStringLiteral("Gebaude") << haus << -1 << Z::Falsch << false << 1;
}

void TestAntwortpruefung::pruefen() {
    QFETCH(QString, antwort);
    QFETCH(QString, loesung);
    QFETCH(int, cursor);
    QFETCH(Antwortzustand, zustand);
    QFETCH(bool, trennmodus);
    QFETCH(int, fehler);
    const int caret = cursor < 0 ? int(antwort.size()) : cursor;
    const Antworturteil urteil = antwortPruefen(antwort, loesung, kTrenner, caret);
    QCOMPARE(urteil.zustand, zustand);
    // A match of the whole solution leaves trennmodus unset, so it is compared only for other
    // answers; value_or(!trennmodus) makes an unset mark fail the comparison.
    if (antwort != loesung)
        QCOMPARE(urteil.trennmodus.value_or(!trennmodus), trennmodus);
    if (zustand == Antwortzustand::Falsch)
        QCOMPARE(urteil.fehlerposition, fehler);
}

// The whole solution is correct before anything else is looked at; the separator mark of the
// last keystroke stays as it was.
void TestAntwortpruefung::trennmodusBleibtBeiGanzerLoesung() {
    const QString loesung = QStringLiteral("Haus, Gebäude");
    // 13 is the length of "Haus, Gebäude", so the caret sits at the end of the typed solution.
    QVERIFY(!antwortPruefen(loesung, loesung, kTrenner, 13).trennmodus.has_value());
}

void TestAntwortpruefung::langeLoesung() {
    QString loesung;
    // Builds 60 meanings, "Bedeutung0" to "Bedeutung59", each followed by the separator, then ends
    // with "Ende": 61 meanings in all.
    for (int i = 0; i < 60; ++i)
        loesung += QStringLiteral("Bedeutung%1, ").arg(i);
    loesung += QStringLiteral("Ende");
    // Each caret equals its answer's length: 11 for "Bedeutung42", 4 for "Ende" and 23 for the two
    // neighbours below.
    QCOMPARE(antwortPruefen(QStringLiteral("Bedeutung42"), loesung, kTrenner, 11).zustand,
             Antwortzustand::Richtig);
    QCOMPARE(antwortPruefen(QStringLiteral("Ende"), loesung, kTrenner, 4).zustand,
             Antwortzustand::Richtig);
    QCOMPARE(
        antwortPruefen(QStringLiteral("Bedeutung9, Bedeutung10"), loesung, kTrenner, 23).zustand,
        Antwortzustand::Richtig);
    // "Bedeutung9" is a meaning, but the trailing x begins no meaning, so the answer is wrong
    // rather than a start.
    QCOMPARE(antwortPruefen(QStringLiteral("Bedeutung9x"), loesung, kTrenner, 11).zustand,
             Antwortzustand::Falsch);
}

void TestAntwortpruefung::maske_data() {
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QString>("loesung");
    QTest::addColumn<QString>("maske");
    QTest::addColumn<int>("position");
    const QString wort = QStringLiteral("Wort, die Wörter");
    // In these rows the mask keeps the separator, ö, ß and digits, writes X or x for other capital
    // or small letters, and shows the typed start of a meaning in clear. The position is the
    // 1-based start of the meaning being typed (7 for "die W"), 1 for an empty answer and 0 when
    // no meaning matches.
    QTest::newRow("leer") << QString() << wort << QStringLiteral("Xxxx, xxx Xöxxxx") << 1;
    QTest::newRow("erstes wort") << QStringLiteral("Wort") << wort
                                 << QStringLiteral("Wort, xxx Xöxxxx") << 1;
    QTest::newRow("anfang des zweiten")
        << QStringLiteral("die W") << wort << QStringLiteral("Xxxx, die Wöxxxx") << 7;
    QTest::newRow("nicht gefunden")
        << QStringLiteral("Baum") << wort << QStringLiteral("Xxxx, xxx Xöxxxx") << 0;
    // Of two blanks in a row, the second is shown as "_".
    QTest::newRow("zwei blanks") << QString() << QStringLiteral("to  go")
                                 << QStringLiteral("xx _xx") << 1;
    QTest::newRow("ziffern und ß")
        << QString() << QStringLiteral("Straße 12") << QStringLiteral("Xxxxßx 12") << 1;
    QTest::newRow("griechisch") << QString() << QStringLiteral("Σπίτι") << QStringLiteral("Xxxxx")
                                << 1;
    QTest::newRow("kyrillisch") << QStringLiteral("до") << QStringLiteral("дом")
                                << QStringLiteral("доx") << 1;
}

void TestAntwortpruefung::maske() {
    QFETCH(QString, antwort);
    QFETCH(QString, loesung);
    QFETCH(QString, maske);
    QFETCH(int, position);
    const Maskenhinweis hinweis = maskenhinweis(antwort, loesung, kTrenner);
    QCOMPARE(hinweis.maske, maske);
    QCOMPARE(hinweis.position, position);
}

void TestAntwortpruefung::kurzeMarke_data() {
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("marke");
    // At position 12 the mark shows the two characters up to it, "k" and "l", then "_" and the
    // position; at 1 and at 0 only "_" remains.
    QTest::newRow("zwoelf") << QStringLiteral("abcdefghijklm") << 12 << QStringLiteral("kl_ 12");
    QTest::newRow("erstes zeichen") << QStringLiteral("xyz") << 1 << QStringLiteral("_");
    QTest::newRow("vor dem ersten") << QStringLiteral("xyz") << 0 << QStringLiteral("_");
}

void TestAntwortpruefung::kurzeMarke() {
    QFETCH(QString, antwort);
    QFETCH(int, position);
    QFETCH(QString, marke);
    QCOMPARE(kurzeFehlermarke(antwort, position), marke);
}

KARTUMA_KERNTEST_MAIN(TestAntwortpruefung)

#include "tst_antwortpruefung.moc"

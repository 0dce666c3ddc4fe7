/*
 * Checks the order that Textsortierung gives: in each row a must come before b and b not before a.
 * vor takes each string together with its grobschluessel, computed once per string. The rows rank
 * umlauts and accents with their base letter, compare ß as ss and ignore case at first. Case and
 * accents decide only on a tie. Digits compare as text, and Greek and Cyrillic words follow their
 * alphabets.
 */
#include "kerntestmain.h"

#include "gemeinsam/textsortierung.h"

#include <QObject>
#include <QTest>

class TestTextsortierung : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void vor_data();
    void vor();
};

void TestTextsortierung::vor_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");

    // Äpfel sorts among the A words by its base letter: compared as apfel, p comes before s.
    QTest::newRow("Umlaut bei seinem Grundbuchstaben") << "Äpfel"
                                                       << "Ast";
    QTest::newRow("gross und klein gleich") << "apfel"
                                            << "Birne";
    QTest::newRow("Umlaut nach seinem Grundbuchstaben") << "Apfel"
                                                        << "Äpfel";
    // Only when everything else is equal does case decide, lower case first; in the same way an
    // umlaut or accent places a word after its plain form.
    QTest::newRow("klein vor gross bei Gleichstand") << "apfel"
                                                     << "Apfel";
    QTest::newRow("ß wie ss") << "Masse"
                              << "Maßstab";
    QTest::newRow("Akzent") << "Cafe"
                            << "Café";
    QTest::newRow("Akzent beim Grundbuchstaben") << "café"
                                                 << "cafz";
    // "10" comes before "9" because digits compare character by character, not as numbers.
    QTest::newRow("Ziffern als Text") << "10"
                                      << "9";
    QTest::newRow("leer zuerst") << ""
                                 << "a";
    QTest::newRow("Leerzeichen vor Buchstaben") << "to go"
                                                << "together";
    QTest::newRow("griechisch") << "άλφα"
                                << "βήτα";
    QTest::newRow("kyrillisch") << "Дом"
                                << "жена";
    // The first difference, e against n, comes only after ten equal characters.
    QTest::newRow("gleicher Anfang, lang") << "haeusergruessen"
                                           << "haeusergrun";
    QTest::newRow("kurz vor lang") << "haus"
                                   << "hausboot";
}

void TestTextsortierung::vor() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    const Textsortierung sortierung;
    const QString grobA = Textsortierung::grobschluessel(a);
    const QString grobB = Textsortierung::grobschluessel(b);
    QVERIFY(sortierung.vor(a, grobA, b, grobB));
    QVERIFY(!sortierung.vor(b, grobB, a, grobA));
    // The prefixes never order the other way round.
    QVERIFY(Textsortierung::praefix(grobA) <= Textsortierung::praefix(grobB));
}

KARTUMA_KERNTEST_MAIN(TestTextsortierung)
#include "tst_textsortierung.moc"

/*
 * Tests the row type of a list and the helper that writes ranks with twelve digits. Cells are set
 * and read by Spalte. Rank and grade cells must give back the exact text that was set, while the
 * rows still sort by number. The tests also check completeness, the search key, leading-number
 * parsing, row marks and copies that do not affect each other.
 */
#include "kerntestmain.h"

#include "vokabeln/listenzeile.h"

#include <QObject>
#include <QStringList>
#include <QTest>

#include <iterator>
#include <vector>

class TestListenzeile : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void zwoelfstellig_data();
    void zwoelfstellig();
    void textsortierungIstZahlensortierung();
    void unvollstaendig_data();
    void unvollstaendig();
    void zelleWieGesetzt_data();
    void zelleWieGesetzt();
    void eingangsrangZahl_data();
    void eingangsrangZahl();
    void sortierungWieText();
    void zeilenmarke_data();
    void zeilenmarke();
    void kopieTeiltKeineAenderung();
};

// Numbers are padded with zeros to twelve digits; longer numbers keep all their digits and are not
// cut.
void TestListenzeile::zwoelfstellig_data() {
    QTest::addColumn<qint64>("zahl");
    QTest::addColumn<QString>("text");
    QTest::newRow("17") << qint64(17) << QStringLiteral("000000000017");
    QTest::newRow("0") << qint64(0) << QStringLiteral("000000000000");
    QTest::newRow("1") << qint64(1) << QStringLiteral("000000000001");
    QTest::newRow("groesste mit zwoelf Stellen")
        << qint64(999999999999) << QStringLiteral("999999999999");
    QTest::newRow("dreizehn Stellen") << qint64(1000000000000) << QStringLiteral("1000000000000");
    QTest::newRow("fuenfzehn Stellen")
        << qint64(123456789012345) << QStringLiteral("123456789012345");
}

void TestListenzeile::zwoelfstellig() {
    QFETCH(qint64, zahl);
    QFETCH(QString, text);
    QCOMPARE(::zwoelfstellig(zahl), text);
}

// Equal width is what makes text order match number order. The pairs run up to the largest
// twelve-digit value only.
void TestListenzeile::textsortierungIstZahlensortierung() {
    // The view sorts the rank cells as text; within twelve digits that is the numeric order.
    const qint64 zahlen[] = {1, 2, 9, 10, 99, 100, 4711, 999999, 1000000, 999999999999};
    for (size_t i = 1; i < std::size(zahlen); ++i)
        QVERIFY2(::zwoelfstellig(zahlen[i - 1]) < ::zwoelfstellig(zahlen[i]),
                 qPrintable(QString::number(zahlen[i])));
}

// A row is incomplete when either side is empty.
void TestListenzeile::unvollstaendig_data() {
    QTest::addColumn<QString>("fremdsprache");
    QTest::addColumn<QString>("uebersetzung");
    QTest::addColumn<bool>("unvollstaendig");
    QTest::newRow("beide Seiten") << QStringLiteral("a") << QStringLiteral("b") << false;
    QTest::newRow("ohne Uebersetzung") << QStringLiteral("a") << QString() << true;
    QTest::newRow("ohne Fremdsprache") << QString() << QStringLiteral("b") << true;
    QTest::newRow("leer") << QString() << QString() << true;
    // A blank is text: the row is complete and gets saved.
    QTest::newRow("Blank") << QStringLiteral(" ") << QStringLiteral("b") << false;
}

void TestListenzeile::unvollstaendig() {
    QFETCH(QString, fremdsprache);
    QFETCH(QString, uebersetzung);
    QFETCH(bool, unvollstaendig);
    Listenzeile zeile;
    zeile.zelleSetzen(Spalte::Fremdsprache, fremdsprache);
    zeile.zelleSetzen(Spalte::Uebersetzung, uebersetzung);
    QCOMPARE(zeile.unvollstaendig(), unvollstaendig);
    // The key is both sides, each followed by '@', e.g. "a" and an empty translation give "a@@".
    QCOMPARE(zeile.suchschluessel(), fremdsprache + u'@' + uebersetzung + u'@');
}

// Each rank text is tried in both rank columns. Forms that are not the short form, such as "0017",
// " 000000000017" or "-000000000005", must come back unchanged. Row names join the column's number
// and the text.
void TestListenzeile::zelleWieGesetzt_data() {
    QTest::addColumn<Spalte>("spalte");
    QTest::addColumn<QString>("text");
    const QStringList raenge = {QStringLiteral("000000000017"),
                                QStringLiteral("000000000000"),
                                QStringLiteral("1000000000000"),
                                QStringLiteral("-000000000005"),
                                QStringLiteral("0017"),
                                QStringLiteral("17"),
                                QStringLiteral(" 000000000017"),
                                QStringLiteral("abc"),
                                QString()};
    for (const Spalte spalte : {Spalte::Eingangsrang, Spalte::Suchrang})
        for (const QString& rang : raenge)
            QTest::newRow(qPrintable(QString::number(int(spalte)) + u' ' + rang)) << spalte << rang;
    for (const QString& note : {QStringLiteral("6"), QStringLiteral("0"), QStringLiteral("10"),
                                QStringLiteral("2.5"), QStringLiteral(" 3"), QString()})
        QTest::newRow(qPrintable(QStringLiteral("Note ") + note)) << Spalte::Note << note;
    QTest::newRow("Vorher") << Spalte::VorherFremdsprache << QStringLiteral("alt");
    QTest::newRow("Vorher leer") << Spalte::VorherNote << QString();
}

// Ranks and grades are kept as numbers where their text is the short form; every other text is
// kept as it is, so that a file's cells come back letter for letter.
void TestListenzeile::zelleWieGesetzt() {
    QFETCH(Spalte, spalte);
    QFETCH(QString, text);
    Listenzeile zeile;
    // Writing "000000000099" first shows that the second zelleSetzen replaces it, even with a null
    // text.
    zeile.zelleSetzen(spalte, QStringLiteral("000000000099"));
    zeile.zelleSetzen(spalte, text);
    QCOMPARE(zeile.zelle(spalte), text);
    // Setting one column leaves every other column empty.
    for (int andere = 0; andere < kSpaltenzahl; ++andere)
        if (Spalte(andere) != spalte)
            QVERIFY(zeile.zelle(Spalte(andere)).isEmpty());
}

// Leading digits are read as the number: "12abc" gives 12 and "0003" gives 3. Empty text and text
// without leading digits give 0.
void TestListenzeile::eingangsrangZahl_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("zahl");
    QTest::newRow("zwoelf Stellen") << QStringLiteral("000000000017") << 17.0;
    QTest::newRow("vier Stellen") << QStringLiteral("0003") << 3.0;
    QTest::newRow("leer") << QString() << 0.0;
    QTest::newRow("kein Rang") << QStringLiteral("abc") << 0.0;
    QTest::newRow("Zahl mit Rest") << QStringLiteral("12abc") << 12.0;
}

void TestListenzeile::eingangsrangZahl() {
    QFETCH(QString, text);
    QFETCH(double, zahl);
    Listenzeile zeile;
    zeile.zelleSetzen(Spalte::Eingangsrang, text);
    QCOMPARE(zeile.eingangsrangZahl(), zahl);
}

// The sort compares numbers where it can; the order must still be the one of the texts.
void TestListenzeile::sortierungWieText() {
    const QStringList raenge = {QStringLiteral("000000000017"),
                                QStringLiteral("0003"),
                                QStringLiteral("1000000000000"),
                                QStringLiteral("000000000002"),
                                QString(),
                                QStringLiteral("-000000000005"),
                                QStringLiteral("999999999999"),
                                QStringLiteral("abc"),
                                QStringLiteral("000000000100")};
    // One row per rank text, so every pair of texts gets compared.
    std::vector<Listenzeile> zeilen(size_t(raenge.size()));
    for (qsizetype i = 0; i < raenge.size(); ++i)
        zeilen[size_t(i)].zelleSetzen(Spalte::Eingangsrang, raenge[i]);
    // vor must agree with plain text comparison on every pair, including a row with itself. For
    // example, 1000000000000 is numerically larger than 999999999999, yet vor must place it first,
    // because "1" sorts before "9".
    for (const Listenzeile& a : zeilen)
        for (const Listenzeile& b : zeilen)
            QCOMPARE(Listenzeile::vor(a, b, Spalte::Eingangsrang),
                     a.zelle(Spalte::Eingangsrang) < b.zelle(Spalte::Eingangsrang));
}

// Row marks are stored as given, both the Zeilenmarke constants and any other text; a new row
// starts with an empty mark.
void TestListenzeile::zeilenmarke_data() {
    QTest::addColumn<QString>("marke");
    QTest::newRow("keine") << Zeilenmarke::Keine;
    QTest::newRow("Haken") << Zeilenmarke::Haken;
    QTest::newRow("gleicher Text") << QStringLiteral("GRUEN");
    QTest::newRow("eigene") << QStringLiteral("EIGENE");
}

void TestListenzeile::zeilenmarke() {
    QFETCH(QString, marke);
    Listenzeile zeile;
    QVERIFY(zeile.zeilenmarke().isEmpty());
    zeile.zeilenmarkeSetzen(marke);
    QCOMPARE(zeile.zeilenmarke(), marke);
}

// A copy is independent: changing its cells or mark leaves the original as it was, and the
// original never gets the Eingangsrang set on the copy.
void TestListenzeile::kopieTeiltKeineAenderung() {
    Listenzeile zeile;
    zeile.zelleSetzen(Spalte::VorherFremdsprache, QStringLiteral("alt"));
    zeile.zeilenmarkeSetzen(QStringLiteral("EIGENE"));
    Listenzeile kopie = zeile;
    kopie.zelleSetzen(Spalte::VorherFremdsprache, QStringLiteral("neu"));
    kopie.zelleSetzen(Spalte::Eingangsrang, QStringLiteral("abc"));
    kopie.zeilenmarkeSetzen(Zeilenmarke::Haken);
    QCOMPARE(zeile.zelle(Spalte::VorherFremdsprache), QStringLiteral("alt"));
    QVERIFY(zeile.zelle(Spalte::Eingangsrang).isEmpty());
    QCOMPARE(zeile.zeilenmarke(), QStringLiteral("EIGENE"));
    QCOMPARE(kopie.zelle(Spalte::VorherFremdsprache), QStringLiteral("neu"));
    QCOMPARE(kopie.zeilenmarke(), Zeilenmarke::Haken);
}

KARTUMA_KERNTEST_MAIN(TestListenzeile)
#include "tst_listenzeile.moc"

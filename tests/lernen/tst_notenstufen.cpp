/*
 * Checks the grade helpers on small lists. It covers rounding a sum given in thousandths over a
 * count to tenths, the list average written with a point and with a comma, and resetting all
 * grades either one stage back or to the starting stage. fuellen builds each list from grade
 * strings, where "-" stands for a row with empty foreign and translation cells. Each _data slot
 * feeds its rows through QFETCH to the slot of the same name, so every row runs as its own case.
 */
#include "kerntestmain.h"

#include "lernen/notenstufen.h"
#include "testdaten.h"
#include "vokabeln/vokabelliste.h"

#include <QObject>
#include <QStringList>
#include <QTest>

namespace {

// Row i gets the cells f<i> and u<i> and the grade text exactly as given, so text and decimal
// grades reach the list unchanged. A "-" row gets empty text cells and grade 3. The list is told
// that reading begins before all rows are appended in one batch.
void fuellen(Vokabelliste& liste, const QStringList& noten) {
    std::vector<Listenzeile> zeilen;
    int i = 0;
    for (const QString& note : noten) {
        Listenzeile zeile;
        zeile.zelleSetzen(Spalte::Fremdsprache,
                          note == QStringLiteral("-") ? QString() : QStringLiteral("f%1").arg(i));
        zeile.zelleSetzen(Spalte::Uebersetzung,
                          note == QStringLiteral("-") ? QString() : QStringLiteral("u%1").arg(i));
        zeile.zelleSetzen(Spalte::Note, note == QStringLiteral("-") ? QStringLiteral("3") : note);
        zeilen.push_back(zeile);
        ++i;
    }
    liste.einlesenBeginnt();
    liste.zeilenAnfuegen(std::move(zeilen));
}

} // namespace

class TestNotenstufen : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void runden_data();
    void runden();
    void listenschnitt_data();
    void listenschnitt();
    void zuruecksetzen_data();
    void zuruecksetzen();
};

// Expected tenths for summe/anzahl, with summe in thousandths: 23000/20 is 1.150, or 11.5 tenths,
// and the half rounds up to 12; 11000/3 is 3.667, giving 37. The negative row shows halves going
// toward plus infinity, so -1.25 becomes -12, not -13. A count of zero must give 0 rather than
// fail.
void TestNotenstufen::runden_data() {
    QTest::addColumn<qint64>("summe"); // thousandths
    QTest::addColumn<qint64>("anzahl");
    QTest::addColumn<int>("zehntel");
    QTest::newRow("23 / 20 halb auf") << qint64(23000) << qint64(20) << 12;
    QTest::newRow("11 / 4") << qint64(11000) << qint64(4) << 28;
    QTest::newRow("11 / 3") << qint64(11000) << qint64(3) << 37;
    QTest::newRow("0.05 auf") << qint64(50) << qint64(1) << 1;
    QTest::newRow("0.049 ab") << qint64(49) << qint64(1) << 0;
    QTest::newRow("negativ") << qint64(-1250) << qint64(1) << -12;
    QTest::newRow("keine") << qint64(0) << qint64(0) << 0;
}

void TestNotenstufen::runden() {
    QFETCH(qint64, summe);
    QFETCH(qint64, anzahl);
    QFETCH(int, zehntel);
    QCOMPARE(gerundeteZehntel(summe, anzahl), zehntel);
}

// Text and empty grades count as zero but stay in the divisor: 2.5 + 0 + 0 + 4 = 6.5 over 4 rows
// is 1.625, shown as 1.6, whereas dropping them would give 6.5/2, shown as 3.3. "6 5 0 0" is 11/4
// = 2.75, rounded to 2.8.
void TestNotenstufen::listenschnitt_data() {
    QTest::addColumn<QStringList>("noten");
    QTest::addColumn<QString>("punkt");
    QTest::addColumn<QString>("komma");
    QTest::newRow("6 5 0 0") << QStringList{"6", "5", "0", "0"} << QStringLiteral("2.8")
                             << QStringLiteral("2,8");
    QTest::newRow("leer") << QStringList{} << QStringLiteral("0.0") << QStringLiteral("0,0");
    QTest::newRow("text und dezimal")
        << QStringList{"2.5", "abc", "", "4"} << QStringLiteral("1.6") << QStringLiteral("1,6");
    QTest::newRow("0.9") << QStringList{"1", "1", "1", "1", "1", "1", "1", "1", "1", "0"}
                         << QStringLiteral("0.9") << QStringLiteral("0,9");
}

void TestNotenstufen::listenschnitt() {
    QFETCH(QStringList, noten);
    QFETCH(QString, punkt);
    QFETCH(QString, komma);
    Vokabelliste liste;
    fuellen(liste, noten);
    QCOMPARE(zehntelMitPunkt(listenschnittZehntel(liste)), punkt);
    QCOMPARE(zehntelMitKomma(listenschnittZehntel(liste)), komma);
}

// With umEins each grade moves one stage toward 6, which is also the cap: 6 stays 6, 3 becomes 4
// and 0 becomes 1. Without umEins every grade becomes 6. A deleted row keeps its grade 3 while its
// neighbour moves from 2 to 3.
void TestNotenstufen::zuruecksetzen_data() {
    QTest::addColumn<bool>("umEins");
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<QStringList>("nachher");
    QTest::newRow("ja: eine stufe zurück")
        << true << QStringList{"6", "3", "0"} << QStringList{"6", "4", "1"};
    QTest::newRow("nein: anfangsstufe")
        << false << QStringList{"6", "3", "0"} << QStringList{"6", "6", "6"};
    QTest::newRow("gelöschte zeile bleibt")
        << true << QStringList{"2", "-"} << QStringList{"3", "3"};
}

void TestNotenstufen::zuruecksetzen() {
    QFETCH(bool, umEins);
    QFETCH(QStringList, vorher);
    QFETCH(QStringList, nachher);
    Vokabelliste liste;
    fuellen(liste, vorher);
    alleNotenZuruecksetzen(liste, umEins);
    QCOMPARE(notenDerListe(liste), nachher);
    QVERIFY(liste.attribute().notenVeraendert);
    // A reset also records the previous state row by row. Live rows get the Plus mark and their
    // old grade in VorherNote. Deleted rows, recognised by an empty foreign cell, get no mark and
    // an empty VorherNote. VorherFremdsprache mirrors the foreign cell in both cases.
    for (qsizetype i = 0; i < liste.anzahl(); ++i) {
        const Listenzeile& zeile = liste.zeile(i);
        const bool geloescht = zeile.fremdsprache().isEmpty();
        QCOMPARE(zeile.zeilenmarke(), geloescht ? Zeilenmarke::Keine : Zeilenmarke::Plus);
        QCOMPARE(zeile.zelle(Spalte::VorherNote), geloescht ? QString() : vorher[i]);
        QCOMPARE(zeile.zelle(Spalte::VorherFremdsprache), zeile.fremdsprache());
    }
}

KARTUMA_KERNTEST_MAIN(TestNotenstufen)

#include "tst_notenstufen.moc"

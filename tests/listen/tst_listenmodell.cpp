/*
 * Checks that Listenmodell, a table model over a Vokabelliste, follows the list. Each test builds
 * a list and wraps it in the model, then changes only the list. It observes the model through its
 * header, its cell data and the signals caught by QSignalSpy. Sorting, restoring the input order,
 * starting a read and starting a new list must reach the model as resets. Appending, inserting,
 * removing and setting a cell must arrive as the matching finer signals, while
 * QAbstractItemModelTester watches that every signal sequence stays consistent.
 */
#include "testmain.h"

#include "listen/listenmodell.h"
#include "oberflaeche/symbole.h"
#include "vokabeln/vokabelliste.h"

#include <QAbstractItemModelTester>
#include <QIcon>
#include <QObject>
#include <QSignalSpy>
#include <QTest>

class TestListenmodell : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void pfeilbild_data();
    void pfeilbild();
    void kopfZeigtDenPfeilDerListe();
    void folgtErsetzenUndUmordnen();
    void folgtEinfuegenEntfernenUndZellen();
};

namespace {

// Builds rows whose translation is the word in upper case and whose input rank counts up in input
// order through zwoelfstellig; the pre-increment makes the first rank 1, not 0.
std::vector<Listenzeile> zeilen(const QStringList& woerter) {
    std::vector<Listenzeile> ergebnis;
    qint64 rang = 0;
    for (const QString& wort : woerter) {
        Listenzeile zeile;
        zeile.zelleSetzen(Spalte::Fremdsprache, wort);
        zeile.zelleSetzen(Spalte::Uebersetzung, wort.toUpper());
        zeile.zelleSetzen(Spalte::Eingangsrang, zwoelfstellig(++rang));
        ergebnis.push_back(zeile);
    }
    return ergebnis;
}

// Collects the display text of column 0 in every row, so the visible order of the foreign words
// can be compared as one QStringList.
QStringList spalte1(const QAbstractItemModel& modell) {
    QStringList texte;
    for (int i = 0; i < modell.rowCount(); ++i)
        texte << modell.index(i, 0).data().toString();
    return texte;
}

} // namespace

void TestListenmodell::pfeilbild_data() {
    QTest::addColumn<Pfeilrichtung>("richtung");
    QTest::addColumn<QString>("bild");
    QTest::newRow("oben") << Pfeilrichtung::Oben << QStringLiteral("PFEILOBEN");
    QTest::newRow("unten") << Pfeilrichtung::Unten << QStringLiteral("PFEILUNTEN");
}

void TestListenmodell::pfeilbild() {
    QFETCH(Pfeilrichtung, richtung);
    QFETCH(QString, bild);
    QCOMPARE(Listenmodell::pfeilbild(richtung), bild);
}

void TestListenmodell::kopfZeigtDenPfeilDerListe() {
    Vokabelliste liste;
    Listenmodell modell(liste);
    liste.zeilenAnfuegen(zeilen({QStringLiteral("b"), QStringLiteral("a")}));
    // Once rows exist, column 0 carries an arrow icon, while column 1 has no decoration value at
    // all.
    QVERIFY(!modell.headerData(0, Qt::Horizontal, Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(!modell.headerData(1, Qt::Horizontal, Qt::DecorationRole).isValid());
    const QIcon oben = modell.headerData(0, Qt::Horizontal, Qt::DecorationRole).value<QIcon>();
    liste.sortieren(
        {Spalte::Fremdsprache, Sortierreihenfolge::Absteigend, true, Pfeilrichtung::Unten});
    const QIcon unten = modell.headerData(0, Qt::Horizontal, Qt::DecorationRole).value<QIcon>();
    // Equal cache keys mean the header hands out the icon that symbol() yields for that name: the
    // upward arrow before sorting, the downward one after a sort that asks for
    // Pfeilrichtung::Unten.
    QCOMPARE(oben.cacheKey(), symbol(QStringLiteral("PFEILOBEN")).cacheKey());
    QCOMPARE(unten.cacheKey(), symbol(QStringLiteral("PFEILUNTEN")).cacheKey());
    QVERIFY(!unten.isNull());
}

void TestListenmodell::folgtErsetzenUndUmordnen() {
    Vokabelliste liste;
    Listenmodell modell(liste);
    // Any inconsistency in the model's signals or structure during the changes below fails the
    // test.
    QAbstractItemModelTester pruefer(&modell,
                                     QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy zurueckgesetzt(&modell, &QAbstractItemModel::modelReset);
    liste.zeilenAnfuegen(zeilen({QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(modell.rowCount(), 3);

    liste.sortieren(
        {Spalte::Fremdsprache, Sortierreihenfolge::Aufsteigend, true, Pfeilrichtung::Unten});
    // The sort reaches the model as exactly one reset; appending the three rows before it caused
    // none.
    QCOMPARE(zurueckgesetzt.size(), 1);
    QCOMPARE(spalte1(modell), (QStringList{"a", "b", "c"}));
    // Restores the input order c, a, b given by the ranks from zeilen, again as one reset.
    liste.anfangssortierung();
    QCOMPARE(zurueckgesetzt.size(), 2);
    QCOMPARE(spalte1(modell), (QStringList{"c", "a", "b"}));

    // Starting a read empties the model through a reset, and so does neu after a row was appended.
    liste.einlesenBeginnt();
    QCOMPARE(zurueckgesetzt.size(), 3);
    QCOMPARE(modell.rowCount(), 0);
    liste.zeilenAnfuegen(zeilen({QStringLiteral("x")}));
    liste.neu();
    QCOMPARE(zurueckgesetzt.size(), 4);
    QCOMPARE(modell.rowCount(), 0);
}

void TestListenmodell::folgtEinfuegenEntfernenUndZellen() {
    Vokabelliste liste;
    Listenmodell modell(liste);
    QAbstractItemModelTester pruefer(&modell,
                                     QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy eingefuegt(&modell, &QAbstractItemModel::rowsInserted);
    QSignalSpy entfernt(&modell, &QAbstractItemModel::rowsRemoved);
    QSignalSpy geaendert(&modell, &QAbstractItemModel::dataChanged);
    liste.zeilenAnfuegen(zeilen({QStringLiteral("a"), QStringLiteral("d")}));
    liste.zeilenEinfuegen(1, zeilen({QStringLiteral("b"), QStringLiteral("c")}));
    QCOMPARE(eingefuegt.size(), 2);
    // The arguments are parent, first and last row, so inserting two rows at position 1 reports
    // rows 1 to 2.
    QCOMPARE(eingefuegt.at(1).at(1).toInt(), 1);
    QCOMPARE(eingefuegt.at(1).at(2).toInt(), 2);
    QCOMPARE(spalte1(modell), (QStringList{"a", "b", "c", "d"}));

    // The second argument of zeilenEntfernen is a count: removing 2 rows from 0 reports rows 0 to
    // 1 and leaves c, d.
    liste.zeilenEntfernen(0, 2);
    QCOMPARE(entfernt.size(), 1);
    QCOMPARE(entfernt.at(0).at(1).toInt(), 0);
    QCOMPARE(entfernt.at(0).at(2).toInt(), 1);
    QCOMPARE(spalte1(modell), (QStringList{"c", "d"}));

    // Setting one cell emits a single dataChanged whose top-left and bottom-right indices both lie
    // in row 1.
    liste.zelleSetzen(1, Spalte::Note, QStringLiteral("3"));
    QCOMPARE(geaendert.size(), 1);
    QCOMPARE(geaendert.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(geaendert.at(0).at(1).toModelIndex().row(), 1);
    QCOMPARE(modell.index(1, int(Spalte::Note)).data().toString(), QStringLiteral("3"));
}

KARTUMA_TEST_MAIN(TestListenmodell)
#include "tst_listenmodell.moc"

/*
 * Checks two row helpers. zwoelfstellig pads a number with zeros to twelve digits and does not cut
 * longer numbers. Listenzeile reports a row as incomplete when either language cell is empty, and
 * builds its search key from both cells.
 */
#include "kerntestmain.h"

#include "programm/listenzeile.h"

#include <QObject>
#include <QTest>

#include <iterator>

class TestListenzeile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void zwoelfstellig_data();
    void zwoelfstellig();
    void textsortierungIstZahlensortierung();
    void unvollstaendig_data();
    void unvollstaendig();
};

void TestListenzeile::zwoelfstellig_data() {
    QTest::addColumn<qint64>("zahl");
    QTest::addColumn<QString>("text");
    QTest::newRow("17") << qint64(17) << QStringLiteral("000000000017");
    QTest::newRow("0") << qint64(0) << QStringLiteral("000000000000");
    QTest::newRow("1") << qint64(1) << QStringLiteral("000000000001");
    QTest::newRow("groesste mit zwoelf Stellen")
        << qint64(999999999999) << QStringLiteral("999999999999");
    // Beyond twelve digits nothing is cut, so text order stops matching numeric order:
    // "1000000000000" sorts before "999999999999" as text.
    QTest::newRow("dreizehn Stellen") << qint64(1000000000000) << QStringLiteral("1000000000000");
    QTest::newRow("fuenfzehn Stellen")
        << qint64(123456789012345) << QStringLiteral("123456789012345");
}

void TestListenzeile::zwoelfstellig() {
    QFETCH(qint64, zahl);
    QFETCH(QString, text);
    QCOMPARE(::zwoelfstellig(zahl), text);
}

void TestListenzeile::textsortierungIstZahlensortierung() {
    // The view sorts the rank cells as text; within twelve digits that is the numeric order.
    const qint64 zahlen[] = {1, 2, 9, 10, 99, 100, 4711, 999999, 1000000, 999999999999};
    // Each adjacent pair must be in strictly ascending text order; the failure message names the
    // larger number.
    for (size_t i = 1; i < std::size(zahlen); ++i)
        QVERIFY2(::zwoelfstellig(zahlen[i - 1]) < ::zwoelfstellig(zahlen[i]),
                 qPrintable(QString::number(zahlen[i])));
}

void TestListenzeile::unvollstaendig_data() {
    QTest::addColumn<QString>("fremdsprache");
    QTest::addColumn<QString>("uebersetzung");
    QTest::addColumn<bool>("unvollstaendig");
    QTest::newRow("beide Seiten") << QStringLiteral("a") << QStringLiteral("b") << false;
    QTest::newRow("ohne Uebersetzung") << QStringLiteral("a") << QString() << true;
    QTest::newRow("ohne Fremdsprache") << QString() << QStringLiteral("b") << true;
    // Both cells empty still give the key "@@".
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
    // The key is built the same way for incomplete rows, for example "a" with an empty translation
    // gives "a@@".
    QCOMPARE(zeile.suchschluessel(), fremdsprache + u'@' + uebersetzung + u'@');
}

KARTUMA_KERNTEST_MAIN(TestListenzeile)
#include "tst_listenzeile.moc"

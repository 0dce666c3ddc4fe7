/*
 * Checks that auswahlZiehen, given a row count and a seed, draws only row numbers from 1 to that
 * count and that the same seed always gives the same draw.
 */
#include "kerntestmain.h"

#include "lernen/auswahlziehung.h"

#include <QObject>
#include <QTest>

class TestAuswahlziehung : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void imBereich_data();
    void imBereich();
    void saatEntscheidet();
};

void TestAuswahlziehung::imBereich_data() {
    QTest::addColumn<qsizetype>("anzahl");
    QTest::newRow("eine zeile") << qsizetype(1);
    QTest::newRow("drei") << qsizetype(3);
    QTest::newRow("million") << qsizetype(1000000);
}

void TestAuswahlziehung::imBereich() {
    QFETCH(qsizetype, anzahl);
    // Tries 500 seeds spaced 7919 apart, up to 3,951,581, against one row, three rows and a
    // million rows.
    for (quint32 saat = 0; saat < 500; ++saat)
        for (const qsizetype nummer : auswahlZiehen(anzahl, saat * 7919))
            QVERIFY(nummer >= 1 && nummer <= anzahl);
}

void TestAuswahlziehung::saatEntscheidet() {
    QCOMPARE(auswahlZiehen(50, 1234), auswahlZiehen(50, 1234));
    bool verschieden = false;
    // Some seed from 1 to 19 must give a draw different from seed 0; the loop stops at the first
    // one found.
    for (quint32 saat = 1; saat < 20 && !verschieden; ++saat)
        verschieden = auswahlZiehen(50, saat) != auswahlZiehen(50, 0);
    QVERIFY(verschieden);
}

KARTUMA_KERNTEST_MAIN(TestAuswahlziehung)

#include "tst_auswahlziehung.moc"

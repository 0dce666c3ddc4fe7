/*
 * Tests Leerpuffer, which clears two fields and can take the clear back. Each table row is a
 * string of steps, and after every step the returned fields must match the row's list. The rows
 * show that clearing already empty fields keeps the earlier content, that taking back twice keeps
 * the restored texts, and that taking back with nothing stored gives empty fields.
 */
#include "kerntestmain.h"

#include "bearbeiten/leerpuffer.h"

#include <QObject>
#include <QStringList>
#include <QTest>

class TestLeerpuffer : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void schritte_data();
    void schritte();
};

void TestLeerpuffer::schritte_data() {
    // Each step "L" (clear) or "Z" (take back) on the fields, with the fields after it; the
    // fields before the first step are "Englisch", "Deutsch".
    QTest::addColumn<QString>("schritte");
    QTest::addColumn<QList<QStringList>>("felder");

    QTest::newRow("leeren und zurueck")
        << "LZ" << QList<QStringList>{{"", ""}, {"Englisch", "Deutsch"}};
    QTest::newRow("zweimal leeren verliert nichts")
        << "LLZ" << QList<QStringList>{{"", ""}, {"", ""}, {"Englisch", "Deutsch"}};
    QTest::newRow("zurueck ist ein Tausch")
        << "LZZ" << QList<QStringList>{{"", ""}, {"Englisch", "Deutsch"}, {"Englisch", "Deutsch"}};
    QTest::newRow("zurueck ohne Puffer leert") << "Z" << QList<QStringList>{{"", ""}};
}

void TestLeerpuffer::schritte() {
    QFETCH(QString, schritte);
    QFETCH(QList<QStringList>, felder);

    Leerpuffer puffer;
    QStringList jetzt{"Englisch", "Deutsch"};
    // Each step's result becomes the input of the next step.
    for (qsizetype i = 0; i < schritte.size(); ++i) {
        jetzt = schritte[i] == u'L' ? puffer.leeren(jetzt) : puffer.zurueck(jetzt);
        QCOMPARE(jetzt, felder[i]);
    }
}

KARTUMA_KERNTEST_MAIN(TestLeerpuffer)
#include "tst_leerpuffer.moc"

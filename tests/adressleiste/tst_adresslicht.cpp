/*
 * Checks that adresslicht maps the text typed in the address bar, measured against the open list's
 * path, to the name of a status light. Empty text gets ICONLEDFRAGE, the open file ICONLEDDATEI,
 * another existing file ICONLEDNEU. A missing file, a folder, another letter case, a wildcard or a
 * lone blank all get ICONLEDFRAGEROT. initTestCase writes two small files into a temporary folder,
 * and each row replaces %T with that folder before the call.
 */
#include "kerntestmain.h"
#include "testdaten.h"

#include "adressleiste/adresslicht.h"

#include <QDir>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

class TestAdresslicht : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void licht_data();
    void licht();

private:
    QTemporaryDir m_ordner;
};

// Both files only have to exist and tell the open file from another file; each holds just a title
// row.
void TestAdresslicht::initTestCase() {
    QVERIFY(m_ordner.isValid());
    dateiSchreiben(m_ordner.filePath(QStringLiteral("offen.txt")), "E\tD\r\n");
    dateiSchreiben(m_ordner.filePath(QStringLiteral("andere.txt")), "E\tD\r\n");
}

void TestAdresslicht::licht_data() {
    // "%T" stands for the test's temporary folder; the open list is %T/offen.txt.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("licht");
    QTest::newRow("leer") << QString() << QStringLiteral("ICONLEDFRAGE");
    QTest::newRow("die offene Datei")
        << QStringLiteral("%T/offen.txt") << QStringLiteral("ICONLEDDATEI");
    QTest::newRow("eine andere Datei")
        << QStringLiteral("%T/andere.txt") << QStringLiteral("ICONLEDNEU");
    QTest::newRow("fehlende Datei")
        << QStringLiteral("%T/fehlt.txt") << QStringLiteral("ICONLEDFRAGEROT");
    // The folder exists but is no file, so it gets the same red light as a missing path.
    QTest::newRow("Ordner") << QStringLiteral("%T") << QStringLiteral("ICONLEDFRAGEROT");
    // Linux file names differ by letter case: this is not the open file and does not exist.
    QTest::newRow("andere Schreibweise")
        << QStringLiteral("%T/OFFEN.txt") << QStringLiteral("ICONLEDFRAGEROT");
    QTest::newRow("Platzhalter") << QStringLiteral("%T/*.txt") << QStringLiteral("ICONLEDFRAGEROT");
    // A single blank does not count as empty text: it gets the red light, not ICONLEDFRAGE.
    QTest::newRow("nur Blank") << QStringLiteral(" ") << QStringLiteral("ICONLEDFRAGEROT");
}

void TestAdresslicht::licht() {
    QFETCH(QString, text);
    QFETCH(QString, licht);
    // %T is replaced at run time, so the rows stay independent of wherever the temporary folder is
    // created.
    text.replace(QStringLiteral("%T"), m_ordner.path());
    QCOMPARE(adresslicht(text, m_ordner.filePath(QStringLiteral("offen.txt"))), licht);
}

KARTUMA_KERNTEST_MAIN(TestAdresslicht)
#include "tst_adresslicht.moc"

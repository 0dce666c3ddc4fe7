/*
 * Checks two groups of path helpers. The first group splits a path string into folder, file, name
 * and extension parts. The second group tells whether a path names an existing regular file, and
 * whether its folder part is an existing folder. initTestCase builds a temporary folder holding
 * files, folders, a symbolic link and a named pipe. It then makes that folder the working folder,
 * so a bare file name would resolve if the helpers looked it up relative to it. cleanupTestCase
 * restores the former working folder. The existence rows write "%T" for the temporary folder, and
 * vorhanden puts in the real path before calling both checks.
 */
#include "kerntestmain.h"
#include "testdaten.h"

#include "gemeinsam/pfadteile.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestPfadteile : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void teile_data();
    void teile();
    void vorhanden_data();
    void vorhanden();

private:
    // Holds the fixture files for the whole run; the data rows reach it only through "%T".
    QTemporaryDir m_ordner;
    // Working folder from before initTestCase, put back in cleanupTestCase so the change does not
    // outlast this test class.
    QString m_vorherAktuell;
};

void TestPfadteile::initTestCase() {
    QVERIFY(m_ordner.isValid());
    const QString basis = m_ordner.path();
    dateiSchreiben(basis + QStringLiteral("/liste.txt"), "E\tD\r\n");
    // Files whose names really contain "*" and "?" exist, so the wildcard rows below fail because
    // of those characters, not because of a missing file.
    dateiSchreiben(basis + QStringLiteral("/stern*.txt"), "E\tD\r\n");
    dateiSchreiben(basis + QStringLiteral("/frage?.txt"), "E\tD\r\n");
    QVERIFY(QDir(basis).mkdir(QStringLiteral("unterordner")));
    QVERIFY(QDir(basis).mkdir(QStringLiteral("ordner.txt")));
    // A symbolic link to liste.txt, which the file check follows and accepts.
    QVERIFY(QFile::link(basis + QStringLiteral("/liste.txt"), basis + QStringLiteral("/verweis")));
    // A named pipe with owner-only access: it exists and its folder exists, yet it is no regular
    // file.
    QCOMPARE(::mkfifo(QFile::encodeName(basis + QStringLiteral("/rohr")).constData(), 0600), 0);
    // A name without "/" must not be found in the working folder.
    m_vorherAktuell = QDir::currentPath();
    QVERIFY(QDir::setCurrent(basis));
}

void TestPfadteile::cleanupTestCase() {
    QDir::setCurrent(m_vorherAktuell);
}

void TestPfadteile::teile_data() {
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("ordner");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("endung");

    QTest::newRow("voller Pfad") << QStringLiteral("/home/anna/liste.txt")
                                 << QStringLiteral("/home/anna/") << QStringLiteral("liste.txt")
                                 << QStringLiteral("liste") << QStringLiteral("txt");
    QTest::newRow("ohne Ordner") << QStringLiteral("liste.txt") << QString()
                                 << QStringLiteral("liste.txt") << QStringLiteral("liste")
                                 << QStringLiteral("txt");
    QTest::newRow("ohne Endung") << QStringLiteral("/home/anna/liste")
                                 << QStringLiteral("/home/anna/") << QStringLiteral("liste")
                                 << QStringLiteral("liste") << QString();
    QTest::newRow("Punkt nur im Ordner") << QStringLiteral("/a.b/c") << QStringLiteral("/a.b/")
                                         << QStringLiteral("c") << QStringLiteral("c") << QString();
    QTest::newRow("Punkt im Ordner und in der Datei")
        << QStringLiteral("/a.b/c.d") << QStringLiteral("/a.b/") << QStringLiteral("c.d")
        << QStringLiteral("c") << QStringLiteral("d");
    QTest::newRow("zwei Endungen")
        << QStringLiteral("/x/archiv.tar.gz") << QStringLiteral("/x/")
        << QStringLiteral("archiv.tar.gz") << QStringLiteral("archiv.tar") << QStringLiteral("gz");
    // The last dot splits off the extension even when it is the leading dot, so ".kartuma" has an
    // empty name and "kartuma" as extension, while ".liste.txt" below keeps ".liste" as name.
    QTest::newRow("versteckte Datei")
        << QStringLiteral("/home/anna/.kartuma") << QStringLiteral("/home/anna/")
        << QStringLiteral(".kartuma") << QString() << QStringLiteral("kartuma");
    QTest::newRow("versteckte Datei mit Endung")
        << QStringLiteral("/home/anna/.liste.txt") << QStringLiteral("/home/anna/")
        << QStringLiteral(".liste.txt") << QStringLiteral(".liste") << QStringLiteral("txt");
    QTest::newRow("Punkt am Ende")
        << QStringLiteral("/x/liste.") << QStringLiteral("/x/") << QStringLiteral("liste.")
        << QStringLiteral("liste") << QString();
    QTest::newRow("Ordner mit Schraegstrich am Ende")
        << QStringLiteral("/home/anna/") << QStringLiteral("/home/anna/") << QString() << QString()
        << QString();
    QTest::newRow("Wurzel") << QStringLiteral("/") << QStringLiteral("/") << QString() << QString()
                            << QString();
    QTest::newRow("leer") << QString() << QString() << QString() << QString() << QString();
    // Only "/" separates folders, so the whole Windows path is the file part, and its last dot
    // still splits off "txt".
    QTest::newRow("Gegenschraegstrich trennt nicht")
        << QStringLiteral("C:\\Listen\\liste.txt") << QString()
        << QStringLiteral("C:\\Listen\\liste.txt") << QStringLiteral("C:\\Listen\\liste")
        << QStringLiteral("txt");
    QTest::newRow("Blanks und Umlaute")
        << QStringLiteral("/Übungen/Lektion 1.txt") << QStringLiteral("/Übungen/")
        << QStringLiteral("Lektion 1.txt") << QStringLiteral("Lektion 1") << QStringLiteral("txt");
}

void TestPfadteile::teile() {
    QFETCH(QString, pfad);
    QFETCH(QString, ordner);
    QFETCH(QString, datei);
    QFETCH(QString, name);
    QFETCH(QString, endung);
    QCOMPARE(ordnerteil(pfad), ordner);
    QCOMPARE(dateiteil(pfad), datei);
    QCOMPARE(namensteil(pfad), name);
    QCOMPARE(endungsteil(pfad), endung);
    // In every row, folder part and file part joined give the path back unchanged, including the
    // empty, root and trailing-slash rows.
    QCOMPARE(ordnerteil(pfad) + dateiteil(pfad), pfad);
}

void TestPfadteile::vorhanden_data() {
    // "%T" stands for the test's temporary folder.
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<bool>("datei");
    QTest::addColumn<bool>("ordner");

    QTest::newRow("Datei") << QStringLiteral("%T/liste.txt") << true << true;
    QTest::newRow("Verweis auf eine Datei") << QStringLiteral("%T/verweis") << true << true;
    // The case differs from liste.txt, so no such file is found, while its folder exists.
    QTest::newRow("andere Schreibweise") << QStringLiteral("%T/LISTE.TXT") << false << true;
    QTest::newRow("fehlende Datei") << QStringLiteral("%T/fehlt.txt") << false << true;
    QTest::newRow("Ordner als Datei") << QStringLiteral("%T/unterordner") << false << true;
    QTest::newRow("Ordner mit Endung als Datei")
        << QStringLiteral("%T/ordner.txt") << false << true;
    // With a trailing "/" the file part is empty, so no file is found, while the folder part is
    // the subfolder itself.
    QTest::newRow("Ordner mit Schraegstrich") << QStringLiteral("%T/unterordner/") << false << true;
    QTest::newRow("Datei als Ordner") << QStringLiteral("%T/liste.txt/x.txt") << false << false;
    QTest::newRow("fehlender Ordner") << QStringLiteral("%T/fehlt/liste.txt") << false << false;
    // These files exist on disk, yet both checks are expected to fail, so a path containing "*" or
    // "?" is refused as a whole rather than looked up.
    QTest::newRow("Stern") << QStringLiteral("%T/stern*.txt") << false << false;
    QTest::newRow("Fragezeichen") << QStringLiteral("%T/frage?.txt") << false << false;
    // A NUL appended to an existing file's path must not let the part before it count.
    QTest::newRow("NUL") << QStringLiteral("%T/liste.txt") + QChar(0) << false << false;
    // liste.txt lies in the working folder, yet without a folder part neither check succeeds.
    QTest::newRow("ohne Schraegstrich") << QStringLiteral("liste.txt") << false << false;
    QTest::newRow("leer") << QString() << false << false;
    QTest::newRow("Wurzel") << QStringLiteral("/") << false << true;
    // A device file, and the named pipe below, sit in existing folders but are no regular files.
    QTest::newRow("Geraetedatei") << QStringLiteral("/dev/null") << false << true;
    QTest::newRow("benannte Pipe") << QStringLiteral("%T/rohr") << false << true;
}

void TestPfadteile::vorhanden() {
    QFETCH(QString, pfad);
    QFETCH(bool, datei);
    QFETCH(bool, ordner);
    pfad.replace(QStringLiteral("%T"), m_ordner.path());
    QCOMPARE(dateiVorhanden(pfad), datei);
    QCOMPARE(ordnerVorhanden(pfad), ordner);
}

KARTUMA_KERNTEST_MAIN(TestPfadteile)
#include "tst_pfadteile.moc"

/*
 * Checks how Befehlszeile splits a raw argv. It decides how many arguments are handed to Qt and
 * which start file follows from what Qt leaves plus anything after "--". Relative names are made
 * absolute against the current folder. A name that is not UTF-8 gives no start file, only a name
 * suitable for a message. Each test builds a C-style argv from byte strings, so the class sees
 * exactly the bytes a shell would pass.
 */
#include "fenster/befehlszeile.h"
#include "fenster/unlesbarername.h"
#include "testmain.h"

#include <QDir>

class TestBefehlszeile : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    // `qtLaesst` is what Qt leaves of the arguments it sees.
    void startdatei_data() {
        QTest::addColumn<QByteArrayList>("argumente");
        QTest::addColumn<int>("qtAnzahl");
        QTest::addColumn<QByteArrayList>("qtLaesst");
        QTest::addColumn<QString>("datei");
        // Relative names come back prefixed with the current folder, so the expected values are
        // built from it.
        const QString hier = QDir::currentPath() + u'/';
        QTest::newRow("nichts") << QByteArrayList{"kartuma"} << 1 << QByteArrayList{"kartuma"}
                                << QString();
        QTest::newRow("Datei") << QByteArrayList{"kartuma", "/l/a.txt"} << 2
                               << QByteArrayList{"kartuma", "/l/a.txt"} << "/l/a.txt";
        QTest::newRow("relativ") << QByteArrayList{"kartuma", "a.txt"} << 2
                                 << QByteArrayList{"kartuma", "a.txt"} << hier + "a.txt";
        // Qt takes -reverse out: all three arguments reach Qt, and only the program and the file
        // are left.
        QTest::newRow("Qt-Option davor") << QByteArrayList{"kartuma", "-reverse", "/l/a.txt"} << 3
                                         << QByteArrayList{"kartuma", "/l/a.txt"} << "/l/a.txt";
        // After "--" nothing goes to Qt, and the word after it is a file name even though it looks
        // like an option; it is relative, so it gets the current folder.
        QTest::newRow("nach --") << QByteArrayList{"kartuma", "--", "-reverse"} << 1
                                 << QByteArrayList{"kartuma"} << hier + "-reverse";
        // Options before "--" still go to Qt, so three arguments reach it and Qt leaves only the
        // program; the file comes from the part after "--".
        QTest::newRow("Optionen vor --")
            << QByteArrayList{"kartuma", "-style", "fusion", "--", "/l/-a"} << 3
            << QByteArrayList{"kartuma"} << "/l/-a";
        // A lone "--" ends the options but names no file, so the result is empty.
        QTest::newRow("nur --") << QByteArrayList{"kartuma", "--"} << 1 << QByteArrayList{"kartuma"}
                                << QString();
        // Only the first "--" ends the options; the second one is a file name.
        QTest::newRow("-- nach --") << QByteArrayList{"kartuma", "--", "--"} << 1
                                    << QByteArrayList{"kartuma"} << hier + "--";
    }
    void startdatei() {
        QFETCH(QByteArrayList, argumente);
        QFETCH(int, qtAnzahl);
        QFETCH(QByteArrayList, qtLaesst);
        QFETCH(QString, datei);
        // The pointers refer into argumente, which stays alive and unchanged for as long as zeile
        // uses them.
        std::vector<const char*> argv;
        for (const QByteArray& argument : argumente)
            argv.push_back(argument.constData());
        const Befehlszeile zeile(int(argv.size()), argv.data());
        QCOMPARE(zeile.qtAnzahl(), qtAnzahl);
        QCOMPARE(zeile.startdatei(qtLaesst), datei);
    }

    // A name that is no UTF-8 cannot be opened by it: no path that would be "not found", but the
    // name as it is best shown, for a message.
    void unlesbarerName_data() {
        QTest::addColumn<QByteArrayList>("argumente");
        QTest::addColumn<QString>("name");
        QTest::newRow("gueltig") << QByteArrayList{"kartuma", "/l/M\xC3\xBCller.txt"} << QString();
        // A byte that is no UTF-8 is shown as its Latin-1 character; in the next row the valid
        // UTF-8 part keeps its ü while only the bad byte becomes Ä.
        QTest::newRow("Latin-1") << QByteArrayList{"kartuma", "/l/M\xFCller.txt"}
                                 << QStringLiteral("/l/Müller.txt");
        QTest::newRow("Latin-1 in einem UTF-8-Ordner")
            << QByteArrayList{"kartuma", "--", "/home/j\xC3\xBCrgen/\xC4pfel.txt"}
            << QStringLiteral("/home/jürgen/Äpfel.txt");
        QTest::newRow("relativ") << QByteArrayList{"kartuma", "\xFC.txt"}
                                 << QDir::currentPath() + QStringLiteral("/ü.txt");
        // No file argument means no unreadable name, so the display is empty.
        QTest::newRow("keine Datei") << QByteArrayList{"kartuma"} << QString();
    }
    void unlesbarerName() {
        QFETCH(QByteArrayList, argumente);
        QFETCH(QString, name);
        std::vector<const char*> argv;
        for (const QByteArray& argument : argumente)
            argv.push_back(argument.constData());
        const Befehlszeile zeile(int(argv.size()), argv.data());
        // Stands for what Qt would leave; no row here has a Qt option, so that is simply the first
        // qtAnzahl arguments.
        const QByteArrayList qtLaesst = argumente.mid(0, zeile.qtAnzahl());
        QCOMPARE(unlesbarerNameAnzeige(zeile.unlesbarerName(qtLaesst)), name);
        // An unreadable name must never turn into a start file that would then be reported as not
        // found.
        if (!name.isEmpty())
            QCOMPARE(zeile.startdatei(qtLaesst), QString());
    }
};

KARTUMA_TEST_MAIN(TestBefehlszeile)
#include "tst_befehlszeile.moc"

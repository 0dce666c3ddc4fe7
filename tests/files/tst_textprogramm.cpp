/*
 * Data-driven tests for two functions: desktopBefehl, which turns the text of a desktop entry into
 * a command line or an empty optional, and textprogrammWaehlen, which picks a text editor from a
 * desktop entry and a name lookup. In waehlen, the lookup is a lambda built from each row's
 * installed list, so each row decides which programs can be found.
 */
#include "kerntestmain.h"

#include "files/textprogramm.h"

#include <QObject>
#include <QTest>

// Registering the metatype lets std::optional<QStringList> serve as a QTest column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(std::optional<QStringList>)

class TestTextprogramm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void desktopBefehl_data() {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<std::optional<QStringList>>("befehl");
        // A trailing field code such as %U is dropped from the arguments.
        QTest::newRow("Feldcode am Ende")
            << QStringLiteral("[Desktop Entry]\nName=Text\nExec=gedit %U\n")
            << std::optional<QStringList>(QStringList{"gedit"});
        // CRLF line ends and spaces around '=' are accepted. The quoted path with a space stays
        // one argument, %% becomes %, and %f is dropped.
        QTest::newRow("Optionen bleiben, Anführung, %%")
            << QStringLiteral(
                   "[Desktop Entry]\r\nExec = \"/opt/mein editor/ed\" --neu 100%% %f\r\n")
            << std::optional<QStringList>(QStringList{"/opt/mein editor/ed", "--neu", "100%"});
        // An Exec key in an action group must be ignored; only the one under [Desktop Entry]
        // counts.
        QTest::newRow("nur die Hauptgruppe zählt")
            << QStringLiteral(
                   "[Desktop Action neu]\nExec=falsch\n[Desktop Entry]\nExec=kate -b %U\n")
            << std::optional<QStringList>(QStringList{"kate", "-b"});
        // ExecPath must not be read as Exec, so no command is found.
        QTest::newRow("ExecPath ist kein Befehl")
            << QStringLiteral("[Desktop Entry]\nExecPath=/x\n") << std::optional<QStringList>();
        QTest::newRow("leer") << QString() << std::optional<QStringList>();
    }
    void desktopBefehl() {
        QFETCH(QString, eintrag);
        QFETCH(std::optional<QStringList>, befehl);
        QCOMPARE(::desktopBefehl(eintrag), befehl);
    }

    void waehlen_data() {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QStringList>("installiert");
        QTest::addColumn<QString>("programm");
        QTest::addColumn<QStringList>("argumente");
        const QString mousepad = QStringLiteral("[Desktop Entry]\nExec=mousepad --line 1 %F\n");
        QTest::newRow("der Standard des Desktops")
            << mousepad << QStringList{"gedit", "mousepad"} << "/usr/bin/mousepad"
            << QStringList{"--line", "1"};
        // kate is installed too, yet gedit wins, so the choice follows the function's own order of
        // known editors, not this list's. The default entry's arguments are not carried over.
        QTest::newRow("Standard nicht installiert: der erste bekannte")
            << mousepad << QStringList{"kate", "gedit"} << "/usr/bin/gedit" << QStringList();
        QTest::newRow("kein Standard")
            << QString() << QStringList{"geany"} << "/usr/bin/geany" << QStringList();
        // With no known editor installed, the result is an empty optional.
        QTest::newRow("gar keiner")
            << mousepad << QStringList{"libreoffice"} << QString() << QStringList();
    }
    // The desktop's default for plain text first, else the first known editor that is there.
    void waehlen() {
        QFETCH(QString, eintrag);
        QFETCH(QStringList, installiert);
        QFETCH(QString, programm);
        QFETCH(QStringList, argumente);
        // Returns /usr/bin/ plus the name for names in the row's installed list, and an empty
        // string otherwise.
        const auto finden = [&](const QString& name) {
            return installiert.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
        };
        const std::optional<Textprogramm> gewaehlt = textprogrammWaehlen(eintrag, finden);
        // An empty expected program marks rows where no editor may be chosen.
        if (programm.isEmpty()) {
            QVERIFY(!gewaehlt);
            return;
        }
        QVERIFY(gewaehlt);
        QCOMPARE(gewaehlt->programm, programm);
        QCOMPARE(gewaehlt->argumente, argumente);
    }
};

KARTUMA_KERNTEST_MAIN(TestTextprogramm)
#include "tst_textprogramm.moc"

/*
 * Checks how an editor command is read from a desktop entry and turned into a call. desktopBefehl
 * parses the entry text into an optional Textprogramm. aufruf puts a file into that program's
 * arguments. textprogrammWaehlen picks a program through a lookup function that the test passes
 * in. The data-driven slots compare whole values through QFETCH, so Textprogramm must be
 * comparable and usable as a column type.
 */
#include "kerntestmain.h"

#include "desktop/textprogramm.h"

#include <QObject>
#include <QTest>

// Lets std::optional<Textprogramm> be a QTest column, so a row can expect "no command" as an empty
// optional.
Q_DECLARE_METATYPE(std::optional<Textprogramm>)

namespace {

// Builds a row's expected value. dateiStelle is the index in argumente where aufruf inserts the
// file; -1 means the file follows all arguments.
std::optional<Textprogramm> befehl(const QString& programm, const QStringList& argumente,
                                   qsizetype dateiStelle = -1) {
    return Textprogramm{programm, argumente, dateiStelle};
}

} // namespace

class TestTextprogramm : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void desktopBefehl_data() {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<std::optional<Textprogramm>>("befehl");
        // The field code is removed and its index is kept: with no other arguments, %U leaves
        // index 0.
        QTest::newRow("Feldcode am Ende")
            << QStringLiteral("[Desktop Entry]\nName=Text\nExec=gedit %U\n")
            << befehl("gedit", {}, 0);
        // The quoted path with a blank stays one program, %% becomes a single %, and %f after the
        // two options gives index 2.
        QTest::newRow("Optionen bleiben, Anführung, %%")
            << QStringLiteral(
                   "[Desktop Entry]\r\nExec = \"/opt/mein editor/ed\" --neu 100%% %f\r\n")
            << befehl("/opt/mein editor/ed", {"--neu", "100%"}, 2);
        // Index 4 is where the closing @@ stood, so aufruf inserts the file there, between @@u and
        // @@.
        QTest::newRow("Flatpak: die Datei zwischen ihren Marken")
            << QStringLiteral("[Desktop Entry]\nExec=/usr/bin/flatpak run --file-forwarding "
                              "org.gnome.TextEditor @@u %U @@\n")
            << befehl("/usr/bin/flatpak",
                      {"run", "--file-forwarding", "org.gnome.TextEditor", "@@u", "@@"}, 4);
        // %i and %c are dropped without leaving a place, so the index stays -1 and the file is
        // appended.
        QTest::newRow("andere Feldcodes fallen weg, ohne Dateicode ans Ende")
            << QStringLiteral("[Desktop Entry]\nExec=kate -b %i %c\n") << befehl("kate", {"-b"});
        // The Exec of the action group before it is ignored.
        QTest::newRow("nur die Hauptgruppe zählt")
            << QStringLiteral(
                   "[Desktop Action neu]\nExec=falsch\n[Desktop Entry]\nExec=kate -b %U\n")
            << befehl("kate", {"-b"}, 1);
        // A key that only starts with Exec is no command, and empty text gives none either.
        QTest::newRow("ExecPath ist kein Befehl")
            << QStringLiteral("[Desktop Entry]\nExecPath=/x\n") << std::optional<Textprogramm>();
        QTest::newRow("leer") << QString() << std::optional<Textprogramm>();
    }
    void desktopBefehl() {
        QFETCH(QString, eintrag);
        QFETCH(std::optional<Textprogramm>, befehl);
        QCOMPARE(::desktopBefehl(eintrag), befehl);
    }

    // The file takes the field code's place, else it follows the arguments.
    void aufruf() {
        // Insertion at index 2 pushes the closing marker one place back, and the blank in the path
        // stays inside one argument.
        QCOMPARE((Textprogramm{"/usr/bin/flatpak", {"run", "@@u", "@@"}, 2}).aufruf("/a b.csv"),
                 (QStringList{"run", "@@u", "/a b.csv", "@@"}));
        QCOMPARE((Textprogramm{"/usr/bin/kate", {"-b"}}).aufruf("/x.csv"),
                 (QStringList{"-b", "/x.csv"}));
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
        // When the default's program is missing, its options are not carried over to the fallback,
        // which gets no arguments.
        QTest::newRow("Standard nicht installiert: der erste bekannte")
            << mousepad << QStringList{"kate", "gedit"} << "/usr/bin/gedit" << QStringList();
        QTest::newRow("kein Standard")
            << QString() << QStringList{"geany"} << "/usr/bin/geany" << QStringList();
        // The default is not installed and the one program found is not a known editor, so nothing
        // is chosen.
        QTest::newRow("gar keiner")
            << mousepad << QStringList{"libreoffice"} << QString() << QStringList();
    }
    // The desktop's default for plain text first, else the first known editor that is there.
    void waehlen() {
        QFETCH(QString, eintrag);
        QFETCH(QStringList, installiert);
        QFETCH(QString, programm);
        QFETCH(QStringList, argumente);
        // Reports a program as installed only if the row lists it, giving a /usr/bin path; an
        // empty string means not found.
        const auto finden = [&](const QString& name) {
            return installiert.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
        };
        const std::optional<Textprogramm> gewaehlt = textprogrammWaehlen(eintrag, finden);
        if (programm.isEmpty()) {
            QVERIFY(!gewaehlt);
            return;
        }
        QVERIFY(gewaehlt);
        QCOMPARE(gewaehlt->programm, programm);
        // A placeholder file shows the arguments the choice carries, and that the file comes last
        // in every row.
        QCOMPARE(gewaehlt->aufruf(QStringLiteral("DATEI")), argumente + QStringList{"DATEI"});
    }
};

KARTUMA_KERNTEST_MAIN(TestTextprogramm)
#include "tst_textprogramm.moc"

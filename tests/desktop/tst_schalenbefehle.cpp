/*
 * Tests Schalenbefehle, which starts programs, opens files and folders and shows files in their
 * folder through a ScriptedSchale that records every request and can be told to fail. Errors go to
 * a Fehlerliste. initTestCase points TMPDIR at a temporary folder of its own, and init builds a
 * fresh home, fake shell, error list and command object for every test. Rows with awkward file
 * names check that names reach the shell unchanged as one argument each; other tests cover program
 * lookup on PATH through Suchpfad, fallbacks to the default program, error texts, and the free
 * helpers tempOrdner, tempName, ordnerVonPfad, programmDatei and spezialordner.
 */
#include "scriptedports.h"
#include "testmain.h"

#include "desktop/schalenbefehle.h"
#include "gemeinsam/fehlerliste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Start = ScriptedSchale::Start;

// Error texts the commands write: 5 for a failed start or open, 53 for a program that cannot be
// found.
const QString kUnzulaessig =
    QStringLiteral("5 = Unzulässiger Prozeduraufruf oder ungültiges Argument");
const QString kNichtGefunden = QStringLiteral("53 = Datei nicht gefunden");

// Names that a shell would split, expand or run, or a program would read as an option.
const QStringList kHeikleNamen = {
    QStringLiteral("Vokabeln Englisch 1.txt"),
    QStringLiteral("Sag \"Hallo\" und 'tschüss'.txt"),
    QStringLiteral("$(rm -rf ~).txt"),
    QStringLiteral("`id`; echo weg && ls | cat.txt"),
    QStringLiteral("-rf"),
    QStringLiteral("--help.txt"),
    QStringLiteral("Übungen für Öl & Äpfel ß.txt"),
    QStringLiteral("Zeile\tmit Tab [a] {b}.txt"),
};

// An executable file that the tests only ever find, never run.
QString programmAnlegen(const QString& ordner, const QString& name) {
    // Returns an empty path if the file cannot be created; otherwise the file gets mode 0700,
    // which makes it executable for lookups on PATH.
    const QString pfad = ordner + u'/' + name;
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return {};
    datei.write("#!/bin/sh\nexit 0\n");
    datei.close();
    datei.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return pfad;
}

// Writes one tab-separated title line so the file exists and is not empty, and returns an empty
// path if it cannot be opened; the file is closed when the QFile goes out of scope.
QString dateiAnlegen(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return {};
    datei.write("Englisch\tDeutsch\r\n");
    return pfad;
}

// Points PATH at one folder for the lifetime of a test.
class Suchpfad {
public:
    // Keeps the old PATH in m_alt and puts it back in the destructor. Copying is deleted, so only
    // one object restores it.
    explicit Suchpfad(const QString& ordner) : m_alt(qgetenv("PATH")) {
        qputenv("PATH", QFile::encodeName(ordner));
    }
    ~Suchpfad() { qputenv("PATH", m_alt); }
    Suchpfad(const Suchpfad&) = delete;
    Suchpfad& operator=(const Suchpfad&) = delete;

private:
    QByteArray m_alt;
};

// Where a folder is expected, read when the row runs: a data table is made before its rows get
// their homes.
using Ortsangabe = std::function<QString()>;

} // namespace

// Lets a std::function be stored in a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(Ortsangabe)

class TestSchalenbefehle : public Testfall {
    Q_OBJECT

private:
    // m_ordner holds the files the tests create and lasts for the whole class; m_temp becomes
    // TMPDIR in initTestCase.
    QTemporaryDir m_ordner;
    QTemporaryDir m_temp;
    // Replaced in init for every test. The command object is declared last, so it is destroyed
    // before the shell and error list it was built from.
    std::unique_ptr<ScriptedSchale> m_schalePtr;
    std::unique_ptr<Fehlerliste> m_fehlerPtr;
    std::unique_ptr<Schalenbefehle> m_befehlePtr;

    QString ordner() const { return m_ordner.path(); }
    ScriptedSchale& schale() { return *m_schalePtr; }
    const Fehlerliste& fehler() const { return *m_fehlerPtr; }
    const Schalenbefehle& befehle() const { return *m_befehlePtr; }

    // Shared data function: one row per awkward name, each row titled with the name itself.
    static void heikleNamen() {
        QTest::addColumn<QString>("name");
        for (const QString& name : kHeikleNamen)
            QTest::newRow(qPrintable(name)) << name;
    }

private Q_SLOTS:
    // The temporary folder is the test's own, so nothing is left behind in the real one.
    void initTestCase() {
        QVERIFY(m_temp.isValid());
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
        // QDir::tempPath reads TMPDIR, so every temporary path used by the commands lands in this
        // test's folder.
        QCOMPARE(QDir::tempPath(), m_temp.path());
    }

    void init() {
        neuesHeim();
        m_schalePtr = std::make_unique<ScriptedSchale>();
        m_fehlerPtr = std::make_unique<Fehlerliste>();
        m_befehlePtr = std::make_unique<Schalenbefehle>(*m_schalePtr, *m_fehlerPtr);
    }

    void programmpfadBekommtDieDateiAlsEinArgument_data() { heikleNamen(); }
    void programmpfadBekommtDieDateiAlsEinArgument() {
        QFETCH(QString, name);
        const QString programm = programmAnlegen(ordner(), QStringLiteral("textprogramm"));
        const QString datei = ordner() + u'/' + name;
        befehle().programmDateiStarten(programm, datei);
        // The program gets the path as its only argument, unquoted and unchanged; nothing is
        // opened and no error is logged.
        QCOMPARE(schale().gestartet, QList<Start>{(Start{programm, {datei}})});
        QVERIFY(schale().geoeffnet.isEmpty());
        QCOMPARE(fehler().text(), QString());
    }

    void leeresProgrammOeffnetDieDateiUnveraendert_data() { heikleNamen(); }
    void leeresProgrammOeffnetDieDateiUnveraendert() {
        QFETCH(QString, name);
        const QString datei = dateiAnlegen(ordner() + u'/' + name);
        QVERIFY(!datei.isEmpty());
        // An empty program hands the file, as given, to the default opener.
        befehle().programmDateiStarten(QString(), datei);
        QCOMPARE(schale().geoeffnet, QStringList{datei});
        QVERIFY(schale().gestartet.isEmpty());
        QCOMPARE(fehler().text(), QString());
        QFile::remove(datei);
    }

    void programmnameWirdImSuchpfadGefunden() {
        QTemporaryDir bin;
        const QString programm = programmAnlegen(bin.path(), QStringLiteral("mousepad"));
        const Suchpfad suchpfad(bin.path());
        const QString datei = ordner() + QStringLiteral("/Liste $(echo x).txt");
        befehle().programmDateiStarten(QStringLiteral("mousepad"), datei);
        // A trailing blank after the name is dropped: both calls resolve to the full path found on
        // PATH.
        befehle().programmDateiStarten(QStringLiteral("mousepad "), datei);
        QCOMPARE(schale().gestartet,
                 (QList<Start>{Start{programm, {datei}}, Start{programm, {datei}}}));
        QCOMPARE(fehler().text(), QString());
    }

    void programmpfadMitLeerzeichenBleibtEinProgramm() {
        QDir(ordner()).mkpath(QStringLiteral("Meine Programme"));
        const QString programm = programmAnlegen(ordner() + QStringLiteral("/Meine Programme"),
                                                 QStringLiteral("Editor"));
        const QString datei = ordner() + QStringLiteral("/a b.txt");
        befehle().programmDateiStarten(programm, datei);
        // A path with a blank stays one program and is not split at the blank.
        QCOMPARE(schale().gestartet, QList<Start>{(Start{programm, {datei}})});
    }

    void programmOhneDateiBekommtKeinArgument() {
        const QString programm = programmAnlegen(ordner(), QStringLiteral("rechner"));
        // An empty file gives no argument at all rather than an empty one.
        befehle().programmDateiStarten(programm, QString());
        QCOMPARE(schale().gestartet, QList<Start>{(Start{programm, {}})});
    }

    void relativerNameMitBindestrichBleibtOperand() {
        const QString programm = programmAnlegen(ordner(), QStringLiteral("textprogramm"));
        // A relative name starting with '-' gets "./" in front, so the program cannot read it as
        // an option.
        befehle().programmDateiStarten(programm, QStringLiteral("-n liste.txt"));
        QCOMPARE(schale().gestartet,
                 QList<Start>{(Start{programm, {QStringLiteral("./-n liste.txt")}})});
    }

    void fehlendeDatei_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("meldung");
        // With nothing to open, the message lists both empty parts, program and file.
        QTest::newRow("beide leer") << QString() << QStringLiteral(" Programm+Datei: Fehlt:  + ");
        const QString fehlt = QDir::tempPath() + QStringLiteral("/gibt es nicht/\"$(x)\".txt");
        QTest::newRow("Datei fehlt")
            << fehlt << QStringLiteral(" Programm+Datei: Fehlt:  + ") + fehlt;
        // An existing folder counts as missing; only a file passes the check.
        QTest::newRow("Ordner statt Datei")
            << QDir::tempPath() << QStringLiteral(" Programm+Datei: Fehlt:  + ") + QDir::tempPath();
    }
    void fehlendeDatei() {
        QFETCH(QString, datei);
        QFETCH(QString, meldung);
        befehle().programmDateiStarten(QString(), datei);
        // Every entry ends in Fehlerliste::kEnde.
        QCOMPARE(fehler().text(), meldung + Fehlerliste::kEnde);
        QVERIFY(schale().gestartet.isEmpty());
        QVERIFY(schale().geoeffnet.isEmpty());
    }

    void unbekanntesProgrammFaelltAufDasStandardprogrammZurueck() {
        QTemporaryDir leer;
        const Suchpfad suchpfad(leer.path());
        const QString datei = dateiAnlegen(ordner() + QStringLiteral("/Liste 1.txt"));
        // A name not on PATH is logged with error 53, and the file is opened with the default
        // program instead.
        befehle().programmDateiStarten(QStringLiteral("wordpad"), datei);
        QVERIFY(schale().gestartet.isEmpty());
        QCOMPARE(schale().geoeffnet, QStringList{datei});
        QCOMPARE(fehler().text(), kNichtGefunden + QStringLiteral(", Programm+Datei: wordpad \"") +
                                      datei + u'"' + Fehlerliste::kEnde);
    }

    // When both the start and the fallback open fail, two entries are logged: one for the start,
    // with program and file quoted, and one for the alternative start.
    void gescheiterterStartMeldetBeideVersuche() {
        QDir(ordner()).mkpath(QStringLiteral("Mein Editor"));
        const QString programm =
            programmAnlegen(ordner() + QStringLiteral("/Mein Editor"), QStringLiteral("editor"));
        const QString datei = dateiAnlegen(ordner() + QStringLiteral("/Liste 2.txt"));
        schale().startGelingt = false;
        schale().oeffnenGelingt = false;
        befehle().programmDateiStarten(programm, datei);
        QCOMPARE(schale().gestartet, QList<Start>{(Start{programm, {datei}})});
        QCOMPARE(schale().geoeffnet, QStringList{datei});
        QCOMPARE(fehler().text(), kUnzulaessig + QStringLiteral(", Programm+Datei: \"") + programm +
                                      QStringLiteral("\" \"") + datei + u'"' + Fehlerliste::kEnde +
                                      kUnzulaessig +
                                      QStringLiteral(", Programm+Datei Alternativstart: \"") +
                                      datei + u'"' + Fehlerliste::kEnde);
    }

    void standardprogrammScheitert() {
        const QString datei = dateiAnlegen(ordner() + QStringLiteral("/Liste 3.txt"));
        schale().oeffnenGelingt = false;
        befehle().programmDateiStarten(QString(), datei);
        // With no program only the default open is tried, so a single entry is logged.
        QCOMPARE(fehler().text(), kUnzulaessig +
                                      QStringLiteral(", Programm+Datei Alternativstart: \"") +
                                      datei + u'"' + Fehlerliste::kEnde);
    }

    void befehlszeile_data() {
        QTest::addColumn<QString>("programm");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("zeile");
        // The command line puts a bare name unquoted, quotes a path and the file, and leaves out
        // an empty part together with its blank; the same form appears in the error texts above.
        QTest::newRow("Name") << "wordpad"
                              << "/a/x.txt"
                              << "wordpad \"/a/x.txt\"";
        QTest::newRow("Pfad mit Leerzeichen") << "/opt/Mein Editor/editor"
                                              << "/a/x y.txt"
                                              << "\"/opt/Mein Editor/editor\" \"/a/x y.txt\"";
        QTest::newRow("ohne Datei") << "gedit"
                                    << ""
                                    << "gedit";
        QTest::newRow("ohne Programm") << ""
                                       << "/a/x.txt"
                                       << "\"/a/x.txt\"";
    }
    void befehlszeile() {
        QFETCH(QString, programm);
        QFETCH(QString, datei);
        QFETCH(QString, zeile);
        QCOMPARE(Schalenbefehle::befehlszeile(programm, datei), zeile);
    }

    void imOrdnerZeigenGibtDenPfadUnveraendert_data() { heikleNamen(); }
    void imOrdnerZeigenGibtDenPfadUnveraendert() {
        QFETCH(QString, name);
        const QString pfad = ordner() + u'/' + name;
        // Showing a file in its folder passes the path on as given and starts nothing.
        befehle().imOrdnerZeigen(pfad);
        QCOMPARE(schale().gezeigt, QStringList{pfad});
        QVERIFY(schale().gestartet.isEmpty());
    }

    void imOrdnerZeigenIgnoriertFehlschlaege() {
        schale().zeigenGelingt = false;
        befehle().imOrdnerZeigen(ordner() + QStringLiteral("/fehlt.txt"));
        // Of the two calls only the one with a path reaches the shell, and a failed show logs
        // nothing.
        befehle().imOrdnerZeigen(QString());
        QCOMPARE(schale().gezeigt.size(), 1);
        QCOMPARE(fehler().text(), QString());
    }

    void ordnerZeigenExternZeigtDieDatei() {
        const QString datei = dateiAnlegen(ordner() + QStringLiteral("/Sag \"ja\".txt"));
        // Success returns empty text.
        QCOMPARE(befehle().ordnerZeigenExtern(datei), QString());
        QCOMPARE(schale().gezeigt, QStringList{datei});
        QVERIFY(schale().geoeffnet.isEmpty());
    }

    void ordnerZeigenExternOhnePfadZeigtDieProgrammdatei() {
        QCOMPARE(befehle().ordnerZeigenExtern(QString()), QString());
        // With no path, the program's own file is shown.
        QCOMPARE(schale().gezeigt, QStringList{QCoreApplication::applicationFilePath()});
    }

    void ordnerZeigenExternOeffnetSonstDenOrdner() {
        const QString datei = dateiAnlegen(ordner() + QStringLiteral("/Liste 4.txt"));
        schale().zeigenGelingt = false;
        QCOMPARE(befehle().ordnerZeigenExtern(datei), QString());
        // When showing fails, the file's folder is opened instead, with a trailing slash.
        QCOMPARE(schale().geoeffnet, QStringList{ordner() + u'/'});
    }

    void ordnerZeigenExternFehlschlaege_data() {
        QTest::addColumn<bool>("ordnerDa");
        QTest::addColumn<QString>("ergebnis");
        // Failures come back as text in parentheses, not in the error list: error 5 when nothing
        // starts, error 76 when the folder is missing.
        QTest::newRow("nichts startet") << true
                                        << QStringLiteral("(") + kUnzulaessig +
                                               QStringLiteral(", Extern. Datei-Ordner öffnen...)");
        QTest::newRow("Ordner fehlt")
            << false
            << QStringLiteral("(76 = Pfad nicht gefunden, Extern. Datei-Ordner öffnen...)");
    }
    void ordnerZeigenExternFehlschlaege() {
        QFETCH(bool, ordnerDa);
        QFETCH(QString, ergebnis);
        const QString datei = ordnerDa ? dateiAnlegen(ordner() + QStringLiteral("/Liste 5.txt"))
                                       : ordner() + QStringLiteral("/fehlt/Liste.txt");
        schale().zeigenGelingt = false;
        schale().oeffnenGelingt = false;
        QCOMPARE(befehle().ordnerZeigenExtern(datei), ergebnis);
        // The caller records it; the command itself does not.
        QCOMPARE(fehler().text(), QString());
    }

    void sucheOhneSuchprogrammOeffnetDenOrdner() {
        QTemporaryDir leer;
        const Suchpfad suchpfad(leer.path());
        befehle().sucheOeffnen(ordner());
        // With no search program on PATH, the folder is opened instead.
        QCOMPARE(schale().geoeffnet, QStringList{ordner() + u'/'});
        QVERIFY(schale().gestartet.isEmpty());
    }

    void sucheStartetDasSuchprogramm_data() {
        QTest::addColumn<QString>("suchprogramm");
        QTest::addColumn<QString>("vorsatz");
        QTest::newRow("catfish") << "catfish"
                                 << "";
        QTest::newRow("kfind") << "kfind"
                               << "";
        // The GNOME and MATE tools get the folder after "--path=", the others as a bare argument;
        // in each case it carries a trailing slash.
        QTest::newRow("gnome-search-tool") << "gnome-search-tool"
                                           << "--path=";
        QTest::newRow("mate-search-tool") << "mate-search-tool"
                                          << "--path=";
    }
    void sucheStartetDasSuchprogramm() {
        QFETCH(QString, suchprogramm);
        QFETCH(QString, vorsatz);
        QTemporaryDir bin;
        const QString programm = programmAnlegen(bin.path(), suchprogramm);
        const Suchpfad suchpfad(bin.path());
        // The folder is passed as an absolute path, so its leading '-' and shell syntax stay
        // inside one argument.
        const QString suchordner = ordner() + QStringLiteral("/-Listen $(x)");
        QVERIFY(QDir().mkpath(suchordner));
        befehle().sucheOeffnen(suchordner);
        QCOMPARE(schale().gestartet,
                 QList<Start>{(Start{programm, {vorsatz + suchordner + u'/'}})});
        QVERIFY(schale().geoeffnet.isEmpty());
    }

    void sucheImFehlendenOrdnerTutNichts() {
        // A missing folder leads to no start and no open.
        befehle().sucheOeffnen(ordner() + QStringLiteral("/fehlt/auch"));
        QVERIFY(schale().gestartet.isEmpty());
        QVERIFY(schale().geoeffnet.isEmpty());
    }

    void tempOrdnerOhneUnterordner() {
        const QString temp = QDir::tempPath();
        // Without a subfolder, the temp path comes back with exactly one trailing slash.
        QCOMPARE(tempOrdner(QString()), temp.endsWith(u'/') ? temp : temp + u'/');
    }

    void tempOrdnerLegtDenUnterordnerAn_data() {
        QTest::addColumn<QString>("unterordner");
        QTest::newRow("schlicht") << "kartuma_test_a";
        QTest::newRow("mit Schrägstrich") << "kartuma_test_b/";
        QTest::newRow("Leerzeichen und Umlaut") << "kartuma Übung c";
    }
    void tempOrdnerLegtDenUnterordnerAn() {
        QFETCH(QString, unterordner);
        // The process id in front keeps the name apart from other test runs; a slash is added
        // unless the name already ends in one, as "kartuma_test_b/" does.
        const QString name = QString::number(QCoreApplication::applicationPid()) + unterordner;
        const QString erwartet =
            tempOrdner(QString()) + name + (name.endsWith(u'/') ? QString() : QStringLiteral("/"));
        // Removes leftovers so that the first call must create the folder.
        QDir(erwartet).removeRecursively();
        QCOMPARE(tempOrdner(name), erwartet);
        QVERIFY(QFileInfo(erwartet).isDir());
        // A second call finds it.
        QCOMPARE(tempOrdner(name), erwartet);
        QVERIFY(QDir(erwartet).removeRecursively());
    }

    void tempOrdnerLegtNurEineEbeneAn() {
        const QString name = QStringLiteral("kartuma_fehlt_") +
                             QString::number(QCoreApplication::applicationPid()) +
                             QStringLiteral("/tiefer");
        // The parent folder does not exist and only one level is created, so the result is empty.
        QCOMPARE(tempOrdner(name), QString());
    }

    void tempNameIstNeuUndOhneOrdner() {
        const QString erster = tempName();
        const QString zweiter = tempName();
        QVERIFY(!erster.isEmpty());
        QVERIFY(erster != zweiter);
        QVERIFY(!erster.contains(u'/'));
        // The name is a bare file name that does not yet exist in the temp folder.
        QVERIFY(!QFileInfo::exists(tempOrdner(QString()) + erster));
    }

    void ordnerVonPfad_data() {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("ordner");
        // The folder and file are made in the data function, because the rows for existing and
        // missing paths are built from them before the test runs.
        QDir(ordner()).mkpath(QStringLiteral("Ünter ordner"));
        dateiAnlegen(ordner() + QStringLiteral("/Ünter ordner/Liste.txt"));
        const QString unter = ordner() + QStringLiteral("/Ünter ordner");
        QTest::newRow("Ordner ohne Schrägstrich") << unter << unter + u'/';
        QTest::newRow("Ordner mit Schrägstrich") << unter + u'/' << unter + u'/';
        QTest::newRow("Datei") << unter + QStringLiteral("/Liste.txt") << unter + u'/';
        // A missing file in an existing folder still gives the folder, but a missing folder gives
        // empty text.
        QTest::newRow("fehlende Datei") << unter + QStringLiteral("/neu.txt") << unter + u'/';
        QTest::newRow("fehlender Ordner") << unter + QStringLiteral("/fehlt/neu.txt") << QString();
        // ".." and "." are resolved before the folder is taken.
        QTest::newRow("Punkte") << unter + QStringLiteral("/../Ünter ordner/./Liste.txt")
                                << unter + u'/';
        QTest::newRow("leer") << QString() << QString();
    }
    void ordnerVonPfad() {
        QFETCH(QString, pfad);
        QFETCH(QString, ordner);
        QCOMPARE(::ordnerVonPfad(pfad), ordner);
    }

    void ordnerVonRelativemPfad() {
        const QString vorher = QDir::currentPath();
        QVERIFY(QDir::setCurrent(ordner()));
        dateiAnlegen(ordner() + QStringLiteral("/relativ.txt"));
        // Relative paths are resolved against the current directory, which is put back afterwards.
        QCOMPARE(::ordnerVonPfad(QStringLiteral("relativ.txt")), ordner() + u'/');
        QCOMPARE(::ordnerVonPfad(QStringLiteral(".")), ordner() + u'/');
        QVERIFY(QDir::setCurrent(vorher));
    }

    void programmDateiIstDieseDatei() {
        QCOMPARE(programmDatei(), QCoreApplication::applicationFilePath());
        QVERIFY(QFileInfo(programmDatei()).isExecutable());
    }

    void spezialordner_data() {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<Ortsangabe>("ordner");
        // ort appends a slash to a standard location, unter appends a fixed rest to an environment
        // variable, and fest returns a fixed path.
        const auto ort = [](QStandardPaths::StandardLocation art) {
            return Ortsangabe(
                [art]() -> QString { return QStandardPaths::writableLocation(art) + u'/'; });
        };
        const auto unter = [](const char* variable, const QString& rest) {
            return Ortsangabe(
                [variable, rest]() -> QString { return qEnvironmentVariable(variable) + rest; });
        };
        const auto fest = [](const QString& pfad) {
            return Ortsangabe([pfad] { return pfad; });
        };
        QTest::newRow("11 Dokumente") << 11 << ort(QStandardPaths::DocumentsLocation);
        QTest::newRow("8 Schreibtisch") << 8 << ort(QStandardPaths::DesktopLocation);
        QTest::newRow("3 Temp") << 3 << Ortsangabe([] { return tempOrdner(QString()); });
        // Numbers 14 and 17 give the same folder.
        QTest::newRow("14 Programme")
            << 14 << unter("XDG_DATA_HOME", QStringLiteral("/applications/"));
        QTest::newRow("17 Startmenü")
            << 17 << unter("XDG_DATA_HOME", QStringLiteral("/applications/"));
        QTest::newRow("18 Autostart")
            << 18 << unter("XDG_CONFIG_HOME", QStringLiteral("/autostart/"));
        QTest::newRow("7 Autostart aller") << 7 << fest(QStringLiteral("/etc/xdg/autostart/"));
        // Numbers without a folder here, and 0 and 20 outside the table, give empty text.
        QTest::newRow("1 Windows") << 1 << fest(QString());
        QTest::newRow("2 System") << 2 << fest(QString());
        QTest::newRow("16 Senden an") << 16 << fest(QString());
        QTest::newRow("0") << 0 << fest(QString());
        QTest::newRow("20") << 20 << fest(QString());
    }
    void spezialordner() {
        QFETCH(int, nummer);
        QFETCH(Ortsangabe, ordner);
        // Home and both XDG variables must be set, or the expected paths would be built from empty
        // values.
        QVERIFY(!QDir::homePath().isEmpty() && !qEnvironmentVariable("XDG_DATA_HOME").isEmpty() &&
                !qEnvironmentVariable("XDG_CONFIG_HOME").isEmpty());
        QCOMPARE(::spezialordner(nummer), ordner());
    }

    void dokumenteLiegenImTestheim() {
        // The documents folder lies inside the home set by neuesHeim, which the checks in init
        // pointed the test at.
        QVERIFY(::spezialordner(11).startsWith(QDir::homePath() + u'/'));
    }
};

KARTUMA_TEST_MAIN(TestSchalenbefehle)
#include "tst_schalenbefehle.moc"

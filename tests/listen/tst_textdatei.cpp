/*
 * Checks how textdateiSchreiben and kodierteDateiAnOrtSchreiben save a list and how dateidatum
 * reads a file's modification time, each test working in a fresh temporary folder that init
 * creates. The tests fix the bytes written for each encoding, and that a save returns the target
 * path and leaves no other entry behind. They also fix that a failed save returns an empty string,
 * sets a nonzero Fehlschlag::nummer and leaves the old file and the folder listing as they were.
 * Cases that depend on rights run only as root or when OhneSonderrechte reports wirksam(), and are
 * skipped otherwise; a full disk is imitated by lowering RLIMIT_FSIZE.
 */
#include "kerntestmain.h"
#include "ohnesonderrechte.h"
#include "testdaten.h"

#include "listen/textdatei.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

class TestTextdatei : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void schreibtNeueDatei_data();
    void schreibtNeueDatei();
    void ersetztAlteDatei_data();
    void ersetztAlteDatei();
    void legtFehlendenOrdnerAn();
    void fehlschlag_data();
    void fehlschlag();
    void schreibgeschuetzterOrdner();
    void schreibgeschuetzteDatei();
    void ordnerInSchreibgeschuetztemOrdner();
    void volleFestplatte_data();
    void volleFestplatte();
    void dateinamen_data();
    void dateinamen();
    void behaeltRechte();
    void behaeltBesitzerUndGruppe();
    void besitzNichtZuHaltenHindertNicht();
    void anOrtSchreiben_data();
    void anOrtSchreiben();
    void anOrtBeiVollerFestplatte();
    void folgtVerknuepfung();
    void ohneFehlschlagZeiger();
    void dateidatum();
    void dateidatumOhneDatei_data();
    void dateidatumOhneDatei();

private:
    // Path inside the test folder; an empty name gives the folder itself, which eintraege relies
    // on for its default.
    QString pfad(const QString& name) const { return m_ordner->filePath(name); }
    // Every entry of the test folder, hidden ones included, to show that nothing was left.
    QStringList eintraege(const QString& unterordner = QString()) const;

    // Held by pointer so that init can replace it before each test; dropping the old QTemporaryDir
    // removes its folder with everything in it.
    std::unique_ptr<QTemporaryDir> m_ordner;
};

namespace {

// Whole file as bytes, or an empty array if it cannot be opened, so a missing file compares equal
// to empty expected content.
QByteArray inhalt(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return datei.readAll();
}

// Checks the effective user ID, the one that decides file access and whether chown may give a file
// away.
bool istRoot() {
    return ::geteuid() == 0;
}

// Content written before a save; a failed save must leave exactly these bytes, tab and CRLF
// included.
const QByteArray kAlt("alt\tder alte Inhalt\r\n");

} // namespace

QStringList TestTextdatei::eintraege(const QString& unterordner) const {
    return QDir(pfad(unterordner))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

// Runs before each test function, so each test starts in a new, empty folder; QVERIFY fails the
// test if the folder could not be made.
void TestTextdatei::init() {
    neuesHeim();
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
}

void TestTextdatei::schreibtNeueDatei_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("gelesenAls");
    QTest::addColumn<QByteArray>("bytes");

    // The encoding travels through an int column and is cast back to Textkodierung at the call.
    const int w1252 = int(Textkodierung::Windows1252);
    // Every row expects one CRLF appended after the text, even when the text is empty or already
    // ends in one, as in the ASCII row.
    QTest::newRow("leer") << QString() << w1252 << QByteArray("\r\n");
    QTest::newRow("ASCII") << QStringLiteral("a\tb\r\n") << w1252 << QByteArray("a\tb\r\n\r\n");
    // The literal is split because a hex escape swallows any following hex digits, and the e would
    // otherwise join \xDF.
    QTest::newRow("Windows-1252") << QStringLiteral("Straße €\r\n") << w1252
                                  << QByteArray("Stra\xDF"
                                                "e \x80\r\n\r\n");
    // Read as Windows-1252, yet text that encoding cannot hold is written as UTF-8, as the row's
    // name states.
    QTest::newRow("Griechisch braucht UTF-8")
        << QStringLiteral("λόγος\r\n") << w1252
        << QByteArray("\xEF\xBB\xBF\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82\r\n\r\n");
    QTest::newRow("als UTF-8 gelesen bleibt UTF-8")
        << QStringLiteral("Straße\r\n") << int(Textkodierung::Utf8)
        << QByteArray("Stra\xC3\x9F"
                      "e\r\n\r\n");
    // The length 18 is given because the bytes hold NUL characters, at which a plain C string
    // would end: 2 leading bytes plus 8 characters of 2 bytes each.
    QTest::newRow("als UTF-16 gelesen bleibt UTF-16")
        << QStringLiteral("niño\r\n") << int(Textkodierung::Utf16LE)
        << QByteArray("\xFF\xFEn\0i\0\xF1\0o\0\r\0\n\0\r\0\n\0", 18);
    QTest::newRow("Text ohne Zeilenende") << QStringLiteral("x") << w1252 << QByteArray("x\r\n");
}

void TestTextdatei::schreibtNeueDatei() {
    QFETCH(QString, text);
    QFETCH(int, gelesenAls);
    QFETCH(QByteArray, bytes);
    const QString ziel = pfad(QStringLiteral("liste.txt"));
    Fehlschlag fehlschlag;
    // Success returns the target path and leaves nummer at 0; the listing then shows that nothing
    // else was left next to the list.
    QCOMPARE(textdateiSchreiben(ziel, text, Textkodierung(gelesenAls), &fehlschlag), ziel);
    QCOMPARE(fehlschlag.nummer, 0);
    QCOMPARE(inhalt(ziel), bytes);
    QCOMPARE(eintraege(), QStringList{QStringLiteral("liste.txt")});
}

void TestTextdatei::ersetztAlteDatei_data() {
    QTest::addColumn<QByteArray>("alt");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("neu");

    // An old file of 5000 bytes replaced by a short text must not keep its tail.
    QTest::newRow("laengere alte Datei")
        << QByteArray(5000, 'x') << QStringLiteral("kurz") << QByteArray("kurz\r\n");
    QTest::newRow("kuerzere alte Datei")
        << QByteArray("a") << QStringLiteral("viel laenger") << QByteArray("viel laenger\r\n");
    QTest::newRow("leere alte Datei") << QByteArray() << QStringLiteral("b") << QByteArray("b\r\n");
    QTest::newRow("gleicher Inhalt")
        << QByteArray("c\r\n") << QStringLiteral("c") << QByteArray("c\r\n");
}

void TestTextdatei::ersetztAlteDatei() {
    QFETCH(QByteArray, alt);
    QFETCH(QString, text);
    QFETCH(QByteArray, neu);
    const QString ziel = pfad(QStringLiteral("liste.txt"));
    dateiSchreiben(ziel, alt);
    QCOMPARE(textdateiSchreiben(ziel, text, Textkodierung::Windows1252), ziel);
    QCOMPARE(inhalt(ziel), neu);
    QCOMPARE(eintraege(), QStringList{QStringLiteral("liste.txt")});
}

void TestTextdatei::legtFehlendenOrdnerAn() {
    // One missing folder level is created for the file; two missing levels fail with 76, as a
    // fehlschlag_data row shows.
    const QString ziel = pfad(QStringLiteral("Lektionen/liste.txt"));
    QCOMPARE(textdateiSchreiben(ziel, QStringLiteral("a\tb"), Textkodierung::Windows1252), ziel);
    QCOMPARE(inhalt(ziel), QByteArray("a\tb\r\n"));
    QCOMPARE(eintraege(QStringLiteral("Lektionen")), QStringList{QStringLiteral("liste.txt")});
}

void TestTextdatei::fehlschlag_data() {
    // What lies in the test folder before the write, as "name" (file) or "name/" (folder).
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<int>("nummer");

    QTest::newRow("zwei fehlende Ordnerebenen")
        << QStringList{} << QStringLiteral("a/b/liste.txt") << 76;
    // The folder entry comes first so that mkpath makes liste.txt a folder before drin.txt is
    // written into it, leaving the target a non-empty folder.
    QTest::newRow("Ziel ist ein Ordner")
        << QStringList{"liste.txt/", "liste.txt/drin.txt"} << QStringLiteral("liste.txt") << 75;
    QTest::newRow("Ordner ist eine Datei")
        << QStringList{"ordner"} << QStringLiteral("ordner/liste.txt") << 76;
    QTest::newRow("Pfad endet mit Schraegstrich")
        << QStringList{"ordner/"} << QStringLiteral("ordner/") << 52;
}

// Failures that every user meets, root included: nothing changes on disk and no temporary file
// is left behind.
void TestTextdatei::fehlschlag() {
    QFETCH(QStringList, vorher);
    QFETCH(QString, ziel);
    QFETCH(int, nummer);
    // Entries ending in a slash become folders via mkpath, all others files holding kAlt, in list
    // order.
    for (const QString& eintrag : vorher) {
        if (eintrag.endsWith(u'/'))
            QVERIFY(QDir(m_ordner->path()).mkpath(eintrag));
        else
            dateiSchreiben(pfad(eintrag), kAlt);
    }
    // Snapshot compared after the failed call; any added or missing entry changes it.
    const QStringList eintraegeVorher = eintraege();

    Fehlschlag fehlschlag;
    QCOMPARE(textdateiSchreiben(pfad(ziel), QStringLiteral("neu"), Textkodierung::Windows1252,
                                &fehlschlag),
             QString());
    QCOMPARE(fehlschlag.nummer, nummer);
    QVERIFY(!fehlschlag.beschreibung.isEmpty());
    QCOMPARE(eintraege(), eintraegeVorher);
    for (const QString& eintrag : vorher)
        if (!eintrag.endsWith(u'/'))
            QCOMPARE(inhalt(pfad(eintrag)), kAlt);
}

void TestTextdatei::schreibgeschuetzterOrdner() {
    // Lives until the end of the test; when wirksam() is false the test is skipped, since root
    // would pass the permission checks set below.
    const OhneSonderrechte ohne;
    if (!ohne.wirksam())
        QSKIP("Die Rechte von root lassen sich hier nicht ablegen.");
    const QString ordner = pfad(QStringLiteral("gesperrt"));
    QVERIFY(QDir().mkdir(ordner));
    const QString ziel = ordner + QStringLiteral("/liste.txt");
    dateiSchreiben(ziel, kAlt);
    // The folder becomes read and search only (0500), so no entry can be added or removed, while
    // liste.txt itself stays writable; the save is still expected to fail with 70.
    QVERIFY(QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    Fehlschlag fehlschlag;
    const QString ergebnis =
        textdateiSchreiben(ziel, QStringLiteral("neu"), Textkodierung::Windows1252, &fehlschlag);
    // Rights are restored before the checks, since a failing QCOMPARE returns at once and the
    // temporary folder could not then be cleaned out.
    QFile::setPermissions(ordner,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(ergebnis, QString());
    QCOMPARE(fehlschlag.nummer, 70);
    QCOMPARE(inhalt(ziel), kAlt);
    QCOMPARE(eintraege(QStringLiteral("gesperrt")), QStringList{QStringLiteral("liste.txt")});
}

void TestTextdatei::schreibgeschuetzteDatei() {
    const OhneSonderrechte ohne;
    if (!ohne.wirksam())
        QSKIP("Die Rechte von root lassen sich hier nicht ablegen.");
    const QString ziel = pfad(QStringLiteral("liste.txt"));
    dateiSchreiben(ziel, kAlt);
    // Only the file is read-only (0400) in a writable folder; the save must fail and leave it as
    // it was.
    QVERIFY(QFile::setPermissions(ziel, QFileDevice::ReadOwner));

    Fehlschlag fehlschlag;
    QCOMPARE(
        textdateiSchreiben(ziel, QStringLiteral("neu"), Textkodierung::Windows1252, &fehlschlag),
        QString());
    QCOMPARE(fehlschlag.nummer, 70);
    QCOMPARE(inhalt(ziel), kAlt);
    QCOMPARE(eintraege(), QStringList{QStringLiteral("liste.txt")});
}

void TestTextdatei::ordnerInSchreibgeschuetztemOrdner() {
    const OhneSonderrechte ohne;
    if (!ohne.wirksam())
        QSKIP("Die Rechte von root lassen sich hier nicht ablegen.");
    const QString ordner = pfad(QStringLiteral("gesperrt"));
    QVERIFY(QDir().mkdir(ordner));
    // The missing folder neu cannot be created in the locked folder, which gives 75, and nothing
    // appears inside it.
    QVERIFY(QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    Fehlschlag fehlschlag;
    const QString ergebnis =
        textdateiSchreiben(ordner + QStringLiteral("/neu/liste.txt"), QStringLiteral("neu"),
                           Textkodierung::Windows1252, &fehlschlag);
    // Restored before the checks for the same reason as in schreibgeschuetzterOrdner.
    QFile::setPermissions(ordner,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(ergebnis, QString());
    QCOMPARE(fehlschlag.nummer, 75);
    QCOMPARE(eintraege(QStringLiteral("gesperrt")), QStringList{});
}

void TestTextdatei::volleFestplatte_data() {
    QTest::addColumn<int>("laenge");
    QTest::newRow("grosse Liste") << 200000;
    // Smaller than the write buffer of a QIODevice, whose flush at the end would hide the cut.
    QTest::newRow("kleine Liste") << 8000;
}

// A write that breaks off after the first bytes, as on a full disk. The limit on the file size
// works for root too; the signal it raises is ignored so that the write returns an error.
void TestTextdatei::volleFestplatte() {
    QFETCH(int, laenge);
    const QString ziel = pfad(QStringLiteral("liste.txt"));
    dateiSchreiben(ziel, kAlt);
    // In Windows-1252 each x is one byte, so with the appended CRLF both rows exceed the 4096-byte
    // limit set below: 8002 and 200002 bytes.
    const QString text(laenge, u'x');

    rlimit vorher{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &vorher) == 0);
    rlimit knapp = vorher;
    // Only the soft limit is lowered, so it can be raised again without privileges; limit and
    // signal handler are put back right after the call, before any check can return early.
    knapp.rlim_cur = 4096;
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the process.
    const auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &knapp) == 0);
    Fehlschlag fehlschlag;
    const QString ergebnis =
        textdateiSchreiben(ziel, text, Textkodierung::Windows1252, &fehlschlag);
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signalVorher);

    QCOMPARE(ergebnis, QString());
    QVERIFY(fehlschlag.nummer != 0);
    QCOMPARE(inhalt(ziel), kAlt);
    QCOMPARE(eintraege(), QStringList{QStringLiteral("liste.txt")});
}

void TestTextdatei::dateinamen_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Blanks") << QStringLiteral("Englisch Lektion 1.txt");
    QTest::newRow("doppelte Anfuehrungszeichen") << QStringLiteral("\"Zitat\" Liste.txt");
    QTest::newRow("einfache Anfuehrungszeichen") << QStringLiteral("Anna's Liste.txt");
    QTest::newRow("Umlaute") << QStringLiteral("Übungen für Käse.txt");
    QTest::newRow("fuehrender Strich") << QStringLiteral("-rf liste.txt");
    QTest::newRow("nur Strich") << QStringLiteral("-");
    QTest::newRow("Sonderzeichen") << QStringLiteral("a;b&c|d$e*f?g.txt");
    QTest::newRow("versteckt") << QStringLiteral(".liste.txt");
    QTest::newRow("ohne Endung") << QStringLiteral("Liste");
}

void TestTextdatei::dateinamen() {
    QFETCH(QString, name);
    const QString ziel = pfad(name);
    // Ä is a single byte in Windows-1252, so the file holds 5 bytes with the CRLF.
    QCOMPARE(textdateiSchreiben(ziel, QStringLiteral("Ä\tB"), Textkodierung::Windows1252), ziel);
    QCOMPARE(inhalt(ziel), QByteArray("\xC4\tB\r\n"));
    QCOMPARE(eintraege(), QStringList{name});
    // Replacing works the same way.
    QCOMPARE(textdateiSchreiben(ziel, QStringLiteral("neu"), Textkodierung::Windows1252), ziel);
    QCOMPARE(inhalt(ziel), QByteArray("neu\r\n"));
    QCOMPARE(eintraege(), QStringList{name});
}

// A list that its owner made readable for others stays so after a save.
void TestTextdatei::behaeltRechte() {
    const QString ziel = pfad(QStringLiteral("liste.txt"));
    dateiSchreiben(ziel, kAlt);
    // The owner and user flags coincide for a file the test owns, so the set stands for mode 0644
    // and QFileInfo reports it back in full.
    const QFileDevice::Permissions rechte = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadUser | QFileDevice::WriteUser |
                                            QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(ziel, rechte));
    QCOMPARE(textdateiSchreiben(ziel, QStringLiteral("neu"), Textkodierung::Windows1252), ziel);
    QCOMPARE(QFileInfo(ziel).permissions(), rechte);
}

namespace {

// Returns a zero-filled stat when the call fails, since the result of ::stat is not checked.
struct stat standVon(const QString& pfad) {
    struct stat stand {};
    ::stat(QFile::encodeName(pfad).constData(), &stand);
    return stand;
}

// An owner and a group that are not the test's own: Debian's "daemon".
constexpr uid_t kFremderBesitzer = 1;
constexpr gid_t kFremdeGruppe = 1;

} // namespace

// A list in a folder a group shares stays the group's after a save, and keeps its owner and its
// set-group-ID bit, where the saver may keep them.
void TestTextdatei::behaeltBesitzerUndGruppe() {
    if (!istRoot())
        QSKIP("Nur root kann eine Datei einem anderen Besitzer geben.");
    const QString ziel = pfad(QStringLiteral("liste.txt"));
    dateiSchreiben(ziel, kAlt);
    QVERIFY(::chown(QFile::encodeName(ziel).constData(), kFremderBesitzer, kFremdeGruppe) == 0);
    // 02664 adds the set-group-ID bit to rw-rw-r--; masking with 07777 below keeps the permission
    // and special bits and drops the file type.
    QVERIFY(::chmod(QFile::encodeName(ziel).constData(), 02664) == 0);

    QCOMPARE(textdateiSchreiben(ziel, QStringLiteral("neu"), Textkodierung::Windows1252), ziel);
    const struct stat stand = standVon(ziel);
    QCOMPARE(stand.st_uid, kFremderBesitzer);
    QCOMPARE(stand.st_gid, kFremdeGruppe);
    QCOMPARE(stand.st_mode & 07777, mode_t(02664));
    QCOMPARE(inhalt(ziel), QByteArray("neu\r\n"));
}

// Who may not give a file away saves it all the same: it becomes the saver's.
void TestTextdatei::besitzNichtZuHaltenHindertNicht() {
    if (!istRoot())
        QSKIP("Die Datei eines anderen Besitzers legt nur root an.");
    const QString ziel = pfad(QStringLiteral("liste.txt"));
    dateiSchreiben(ziel, kAlt);
    // Ownership is handed over while still root; only then are the rights given up, because
    // afterwards chown would fail.
    QVERIFY(::chown(QFile::encodeName(ziel).constData(), kFremderBesitzer, kFremdeGruppe) == 0);
    QVERIFY(::chmod(QFile::encodeName(ziel).constData(), 0666) == 0);
    const OhneSonderrechte ohne;
    if (!ohne.wirksam())
        QSKIP("Die Rechte von root lassen sich hier nicht ablegen.");

    Fehlschlag fehlschlag;
    QCOMPARE(
        textdateiSchreiben(ziel, QStringLiteral("neu"), Textkodierung::Windows1252, &fehlschlag),
        ziel);
    QCOMPARE(fehlschlag.nummer, 0);
    // The file now belongs to the saver while mode 0666 carries over, and nummer stays 0.
    QCOMPARE(standVon(ziel).st_uid, ::geteuid());
    QCOMPARE(standVon(ziel).st_mode & 07777, mode_t(0666));
    QCOMPARE(inhalt(ziel), QByteArray("neu\r\n"));
}

void TestTextdatei::anOrtSchreiben_data() {
    QTest::addColumn<QByteArray>("alt");
    QTest::addColumn<QByteArray>("neu");
    QTest::newRow("laenger") << QByteArray("a\r\n") << QByteArray("ein langer Inhalt\r\n");
    QTest::newRow("kuerzer") << QByteArray(5000, 'x') << QByteArray("kurz\r\n");
    QTest::newRow("leer") << QByteArray("a\r\n") << QByteArray();
}

// A file with a second name is written into itself: both names see the new content, and its
// owner and permissions are what they were.
void TestTextdatei::anOrtSchreiben() {
    QFETCH(QByteArray, alt);
    QFETCH(QByteArray, neu);
    const QString ziel = pfad(QStringLiteral("liste.txt"));
    const QString zweiter = pfad(QStringLiteral("zweiter Name.txt"));
    dateiSchreiben(ziel, alt);
    QVERIFY(QFile::setPermissions(ziel, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::WriteGroup));
    // A hard link gives the file a second name; the inode number taken next must be the same after
    // the write, so the file was not replaced.
    QVERIFY(::link(QFile::encodeName(ziel).constData(), QFile::encodeName(zweiter).constData()) ==
            0);
    const ino_t knoten = standVon(ziel).st_ino;

    Fehlschlag fehlschlag;
    // The bytes are written as given: unlike textdateiSchreiben, no CRLF is added, as the leer row
    // with its empty result shows.
    QCOMPARE(kodierteDateiAnOrtSchreiben(ziel, neu, &fehlschlag), ziel);
    QCOMPARE(fehlschlag.nummer, 0);
    QCOMPARE(inhalt(ziel), neu);
    QCOMPARE(inhalt(zweiter), neu);
    QCOMPARE(standVon(ziel).st_ino, knoten);
    QCOMPARE(standVon(ziel).st_nlink, nlink_t(2));
    // Owner and group read-write set above is 0660 and must survive the write.
    QCOMPARE(standVon(ziel).st_mode & 07777, mode_t(0660));
    QCOMPARE(eintraege(),
             (QStringList{QStringLiteral("liste.txt"), QStringLiteral("zweiter Name.txt")}));
}

// The room is taken before the old content is touched: a write that does not fit leaves it.
void TestTextdatei::anOrtBeiVollerFestplatte() {
    const QString ziel = pfad(QStringLiteral("liste.txt"));
    dateiSchreiben(ziel, kAlt);
    rlimit vorher{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &vorher) == 0);
    rlimit knapp = vorher;
    // Only the soft limit is lowered; 8000 bytes cannot fit under 4096.
    knapp.rlim_cur = 4096;
    const auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &knapp) == 0);
    Fehlschlag fehlschlag;
    const QString ergebnis = kodierteDateiAnOrtSchreiben(ziel, QByteArray(8000, 'x'), &fehlschlag);
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signalVorher);

    QCOMPARE(ergebnis, QString());
    QVERIFY(fehlschlag.nummer != 0);
    QCOMPARE(inhalt(ziel), kAlt);
}

// A list the learner reached through a symbolic link is written where the link points; the link
// stays. Any other file is not written through a link unless the caller says the learner chose
// it.
void TestTextdatei::folgtVerknuepfung() {
    QVERIFY(QDir().mkdir(pfad(QStringLiteral("echt"))));
    const QString echt = pfad(QStringLiteral("echt/liste.txt"));
    dateiSchreiben(echt, kAlt);
    const QString verknuepfung = pfad(QStringLiteral("verknuepfung.txt"));
    QVERIFY(QFile::link(echt, verknuepfung));

    Fehlschlag fehlschlag;
    // By default both writers refuse a path that is a symbolic link, with 58, and the target keeps
    // kAlt.
    QCOMPARE(textdateiSchreiben(verknuepfung, QStringLiteral("neu"), Textkodierung::Windows1252,
                                &fehlschlag),
             QString());
    QCOMPARE(fehlschlag.nummer, 58);
    QCOMPARE(kodierteDateiAnOrtSchreiben(verknuepfung, "neu\r\n", &fehlschlag), QString());
    QCOMPARE(fehlschlag.nummer, 58);
    QCOMPARE(inhalt(echt), kAlt);

    // With Verknuepfung::Folgen the target is written and the link path, not the target's, is
    // returned; a null Fehlschlag pointer is accepted.
    QCOMPARE(textdateiSchreiben(verknuepfung, QStringLiteral("neu"), Textkodierung::Windows1252,
                                nullptr, Verknuepfung::Folgen),
             verknuepfung);
    QVERIFY(QFileInfo(verknuepfung).isSymLink());
    QCOMPARE(inhalt(echt), QByteArray("neu\r\n"));
    // Only liste.txt remains in the target's folder after writing through the link.
    QCOMPARE(eintraege(QStringLiteral("echt")), QStringList{QStringLiteral("liste.txt")});
}

void TestTextdatei::ohneFehlschlagZeiger() {
    // An empty path fails with an empty result even with no Fehlschlag to fill.
    QCOMPARE(textdateiSchreiben(QString(), QStringLiteral("a"), Textkodierung::Windows1252),
             QString());
    const QString ziel = pfad(QStringLiteral("liste.txt"));
    QCOMPARE(textdateiSchreiben(ziel, QStringLiteral("a"), Textkodierung::Windows1252), ziel);
}

void TestTextdatei::dateidatum() {
    const QString ziel = pfad(QStringLiteral("liste.txt"));
    dateiSchreiben(ziel, kAlt);
    QFile datei(ziel);
    // setFileTime needs an open file, hence the open in ReadWrite before setting the time.
    QVERIFY(datei.open(QIODevice::ReadWrite));
    QVERIFY(datei.setFileTime(QDateTime(QDate(2025, 2, 3), QTime(17, 45, 9)),
                              QFileDevice::FileModificationTime));
    datei.close();
    // The global function is named with :: because the test slot dateidatum hides it; the local
    // time set above comes back as day.month.year hours:minutes:seconds.
    QCOMPARE(::dateidatum(ziel), QStringLiteral("03.02.2025 17:45:09"));
}

void TestTextdatei::dateidatumOhneDatei_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("fehlt") << QStringLiteral("fehlt.txt");
    QTest::newRow("Ordner fehlt") << QStringLiteral("fehlt/liste.txt");
}

void TestTextdatei::dateidatumOhneDatei() {
    QFETCH(QString, name);
    // A missing file, a missing folder, an empty path and a folder itself all give an empty
    // string; the last two calls repeat in each row.
    QCOMPARE(::dateidatum(pfad(name)), QString());
    QCOMPARE(::dateidatum(QString()), QString());
    QCOMPARE(::dateidatum(m_ordner->path()), QString());
}

KARTUMA_KERNTEST_MAIN(TestTextdatei)
#include "tst_textdatei.moc"

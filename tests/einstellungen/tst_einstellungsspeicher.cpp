/*
 * Exercises Einstellungsspeicher, a store of sections and keys kept in an INI-style file, against
 * real files in a temporary folder. It covers defaults for missing keys, names that ignore case
 * but keep their first spelling, creation order, escaping, hand-edited files, changes made by a
 * second store on the same file, damaged or unreadable files, failed writes and the lock file
 * beside the store. Many tests open a new store on the same path afterwards, to show that a result
 * reached the file and not only memory. Errors go to a Fehlerliste, whose exact text is compared,
 * including that each notice appears once. OhneSonderrechte and a file-size limit provoke
 * permission and disk failures.
 */
#include "kerntestmain.h"
#include "ohnesonderrechte.h"

#include "einstellungen/einstellungsspeicher.h"
#include "gemeinsam/fehlerliste.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>

namespace {

using Eintraege = QList<std::pair<QString, QString>>;

// A default that no test writes as a value, so reading it back shows a key is missing rather than
// empty.
const QString kVorgabe = QStringLiteral("<Vorgabe>");

// Each test keeps its store in a temporary folder of its own, in the place the program uses.
class Ablage {
public:
    // A failed check here marks the running test as failed.
    Ablage() { QVERIFY(m_ordner.isValid()); }
    // The store lies in a subfolder that does not exist at first, so tests can see whether the
    // store creates folders or leaves none.
    QString datei() const { return m_ordner.path() + QStringLiteral("/Kartuma/Kartuma.ini"); }
    // The name a damaged or unreadable file is moved to; when it is taken, the numbered names
    // .defekt.2 and up follow, as beschaedigteDatei shows.
    QString defekt() const { return datei() + QStringLiteral(".defekt"); }
    QString ordner() const { return m_ordner.path() + QStringLiteral("/Kartuma"); }

private:
    QTemporaryDir m_ordner;
};

// Empty bytes for a file that can't be opened, so a missing file and an empty one read alike here.
QByteArray inhaltVon(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// Creates the folders first, so a file can be placed before any store exists. Truncating writes in
// place, so the file keeps its identity, as an editor saving in place would.
void ablegen(const QString& pfad, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(pfad).absolutePath()));
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(datei.write(bytes), bytes.size());
}

// "Schlüssel=Wert" per key: readable in a failing comparison.
QStringList alsZeilen(const Eintraege& eintraege) {
    QStringList zeilen;
    for (const auto& [schluessel, wert] : eintraege)
        zeilen << schluessel + u'=' + wert;
    return zeilen;
}

// "+Schlüssel=Wert" writes, "-Schlüssel" deletes a key of section "Optionen".
void schrittAusfuehren(Einstellungsspeicher& speicher, const QString& schritt) {
    // The first character picks the action. After a +, the text up to the first = is the key, so
    // "+a=b=c" writes key a with value "b=c". Any other first character deletes.
    const QString rest = schritt.mid(1);
    if (schritt.startsWith(u'+')) {
        const qsizetype gleich = rest.indexOf(u'=');
        speicher.einstellungSchreiben(kOptionen, rest.left(gleich), rest.mid(gleich + 1));
    } else {
        speicher.einstellungLoeschen(kOptionen, rest);
    }
}

QString meldung(const QString& anfang, const QString& pfad) {
    // The text of one expected notice: its start, the path and the list's end marker.
    return anfang + pfad + Fehlerliste::kEnde;
}

// Bytes that are no text at all, the same on every run.
QByteArray muell(qsizetype groesse) {
    // Left uninitialized because the loop overwrites every byte.
    QByteArray bytes(groesse, Qt::Uninitialized);
    // A fixed seed, so the same bytes come out on every run.
    QRandomGenerator zufall(4711);
    for (char& c : bytes)
        c = char(zufall.bounded(256));
    return bytes;
}

} // namespace

// The slots are declared here and defined below; each _data slot supplies the rows of the slot
// with the same name.
class TestEinstellungsspeicher : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void leererWertUndFehlenderSchluessel_data();
    void leererWertUndFehlenderSchluessel();
    void schreibweise_data();
    void schreibweise();
    void reihenfolge_data();
    void reihenfolge();
    void loeschen_data();
    void loeschen();
    void alleLoeschenSiehtAusWieDerErsteStart();
    void sonderzeichen_data();
    void sonderzeichen();
    void dateiform();
    void vonHandBearbeitet_data();
    void vonHandBearbeitet();
    void zahlLesen_data();
    void zahlLesen();
    void aenderungEinesAnderen_data();
    void aenderungEinesAnderen();
    void jedeAenderungWirdGesehen();
    void mehrereSchluesselAufEinmal();
    void verschachteltesSchreiben_data();
    void verschachteltesSchreiben();
    void vieleVerschachtelteSchreibvorgaenge();
    void beschaedigteDatei_data();
    void beschaedigteDatei();
    void beschaedigtWaehrendDesLaufs_data();
    void beschaedigtWaehrendDesLaufs();
    void beschaedigtUndNichtZuSichern();
    void unlesbareDatei_data();
    void unlesbareDatei();
    void fehlendeDatei();
    void schreibenScheitert_data();
    void schreibenScheitert();
    void volleFestplatteLaesstDieDateiGanz();
    void verwaisteSperreHaeltNichtAuf();
    void klemmendeSperreHaeltNurEinmalAuf();
    void schreibenUnterDerSperre();
    void gleicherWertLaesstDieDateiInRuhe();
    void leereNamenWerdenNichtGespeichert();
    void langerSchluessel();
    void standardDatei();
};

void TestEinstellungsspeicher::leererWertUndFehlenderSchluessel_data() {
    QTest::addColumn<bool>("schreiben");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QString>("gelesen");
    QTest::addColumn<double>("zahl");

    // A missing key gives the caller's default, both as text and as a number. A written empty
    // value reads as empty and as 0, so it stays distinct from missing. A single blank also reads
    // as 0.
    QTest::newRow("fehlender Schluessel") << false << QString() << kVorgabe << 7.0;
    QTest::newRow("leerer Wert") << true << QString() << QString() << 0.0;
    QTest::newRow("Null") << true << QStringLiteral("0") << QStringLiteral("0") << 0.0;
    QTest::newRow("ein Blank") << true << QStringLiteral(" ") << QStringLiteral(" ") << 0.0;
    QTest::newRow("Eins") << true << QStringLiteral("1") << QStringLiteral("1") << 1.0;
}

void TestEinstellungsspeicher::leererWertUndFehlenderSchluessel() {
    QFETCH(bool, schreiben);
    QFETCH(QString, wert);
    QFETCH(QString, gelesen);
    QFETCH(double, zahl);

    Ablage ablage;
    {
        Einstellungsspeicher speicher(ablage.datei());
        // Another key, so that the section exists even when the key under test does not.
        speicher.einstellungSchreiben(kOptionen, QStringLiteral("Reiterleiste"),
                                      QStringLiteral("0"));
        if (schreiben)
            speicher.einstellungSchreiben(kOptionen, QStringLiteral("Adressleiste"), wert);
        QCOMPARE(speicher.einstellungLesen(kOptionen, QStringLiteral("Adressleiste"), kVorgabe),
                 gelesen);
        QCOMPARE(speicher.zahlLesen(kOptionen, QStringLiteral("Adressleiste"), 7), zahl);
    }
    // A second store opened after the first is gone: the difference between empty and missing must
    // survive in the file.
    const Einstellungsspeicher neu(ablage.datei());
    QCOMPARE(neu.einstellungLesen(kOptionen, QStringLiteral("Adressleiste"), kVorgabe), gelesen);
    QCOMPARE(neu.zahlLesen(kOptionen, QStringLiteral("Adressleiste"), 7), zahl);
}

void TestEinstellungsspeicher::schreibweise_data() {
    QTest::addColumn<QString>("bereich");
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<QString>("bereichGelesen");
    QTest::addColumn<QString>("schluesselGelesen");

    // Names are compared without regard to case, umlauts included, and the spelling of the first
    // write is the one that is listed and stored.
    QTest::newRow("FFarbe nach FFARBE")
        << kOptionen << QStringLiteral("FFARBE") << kOptionen << QStringLiteral("FFarbe");
    QTest::newRow("alles klein") << kOptionen << QStringLiteral("FFARBE")
                                 << QStringLiteral("optionen") << QStringLiteral("ffarbe");
    QTest::newRow("alles gross") << QStringLiteral("Recent_Liste") << QStringLiteral("Recent00")
                                 << QStringLiteral("RECENT_LISTE") << QStringLiteral("RECENT00");
    QTest::newRow("Umlaute") << QStringLiteral("Schlüssel_Statistik")
                             << QStringLiteral("Schaltertöne")
                             << QStringLiteral("SCHLÜSSEL_STATISTIK")
                             << QStringLiteral("SCHALTERTÖNE");
    QTest::newRow("gleiche Schreibweise")
        << kOptionen << QStringLiteral("Design") << kOptionen << QStringLiteral("Design");
}

void TestEinstellungsspeicher::schreibweise() {
    QFETCH(QString, bereich);
    QFETCH(QString, schluessel);
    QFETCH(QString, bereichGelesen);
    QFETCH(QString, schluesselGelesen);

    Ablage ablage;
    Einstellungsspeicher speicher(ablage.datei());
    speicher.einstellungSchreiben(bereich, schluessel, QStringLiteral("12632256"));
    QCOMPARE(speicher.einstellungLesen(bereichGelesen, schluesselGelesen, kVorgabe),
             QStringLiteral("12632256"));

    // Written again in the other case: the same key, still named as first created.
    speicher.einstellungSchreiben(bereichGelesen, schluesselGelesen, QStringLiteral("255"));
    QCOMPARE(speicher.einstellungLesen(bereich, schluessel, kVorgabe), QStringLiteral("255"));
    QCOMPARE(alsZeilen(speicher.bereichAuflisten(bereichGelesen)),
             QStringList{schluessel + QStringLiteral("=255")});
    // The file holds a single section and key in the first spelling: writing in the other case
    // replaced the value without adding a line.
    QCOMPARE(QString::fromUtf8(inhaltVon(ablage.datei())),
             u'[' + bereich + QStringLiteral("]\n") + schluessel + QStringLiteral("=255\n"));
}

void TestEinstellungsspeicher::reihenfolge_data() {
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<QStringList>("liste");

    // A listing follows the order of creation, not the names.
    QTest::newRow("Reihenfolge der Erstellung")
        << QStringList{"+c=3", "+a=1", "+b=2"} << QStringList{"c=3", "a=1", "b=2"};
    // Overwriting, even in another case, keeps the key's place and its first spelling.
    QTest::newRow("Ueberschreiben behaelt den Platz")
        << QStringList{"+a=1", "+b=2", "+A=neu"} << QStringList{"a=neu", "b=2"};
    // A deleted key created again goes to the end, unlike one that is overwritten.
    QTest::newRow("Geloeschter und neu erstellter kommt ans Ende")
        << QStringList{"+a=1", "+b=2", "+c=3", "-a", "+a=4"} << QStringList{"b=2", "c=3", "a=4"};
    QTest::newRow("Loeschen in anderer Schreibweise")
        << QStringList{"+Recent00=x", "+Recent01=y", "-RECENT00"} << QStringList{"Recent01=y"};
    // Deleting a key that does not exist changes nothing.
    QTest::newRow("Loeschen eines fehlenden Schluessels")
        << QStringList{"+a=1", "-zz"} << QStringList{"a=1"};
    QTest::newRow("alles geloescht") << QStringList{"+a=1", "-a"} << QStringList{};
    // Numbered names are not sorted, neither by number nor by text.
    QTest::newRow("Zahlen nicht sortiert")
        << QStringList{"+Recent10=x", "+Recent02=y", "+Recent01=z"}
        << QStringList{"Recent10=x", "Recent02=y", "Recent01=z"};
}

void TestEinstellungsspeicher::reihenfolge() {
    QFETCH(QStringList, schritte);
    QFETCH(QStringList, liste);

    Ablage ablage;
    Einstellungsspeicher speicher(ablage.datei());
    for (const QString& schritt : schritte)
        schrittAusfuehren(speicher, schritt);
    QCOMPARE(alsZeilen(speicher.bereichAuflisten(kOptionen)), liste);
    // Stable between calls and between program runs.
    QCOMPARE(alsZeilen(speicher.bereichAuflisten(QStringLiteral("OPTIONEN"))), liste);
    const Einstellungsspeicher neu(ablage.datei());
    // A store opened later reads the same order back from the file.
    QCOMPARE(alsZeilen(neu.bereichAuflisten(kOptionen)), liste);
}

void TestEinstellungsspeicher::loeschen_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("bereich");
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<QStringList>("bleiben");

    const QString a = QStringLiteral("Optionen/Adressleiste");
    const QString d = QStringLiteral("Optionen/Design");
    const QString r = QStringLiteral("Recent_Liste/Recent00");
    // Deletions also ignore case; a missing key, or a key in a missing section, leaves all three.
    QTest::newRow("Schluessel") << "Schluessel" << kOptionen << "adressleiste" << QStringList{d, r};
    QTest::newRow("fehlender Schluessel")
        << "Schluessel" << kOptionen << "Gibtsnicht" << QStringList{a, d, r};
    QTest::newRow("Schluessel im fehlenden Bereich") << "Schluessel"
                                                     << "Gibtsnicht"
                                                     << "Adressleiste" << QStringList{a, d, r};
    // Deleting a section removes all its keys, and in the last section this leaves the first one
    // whole.
    QTest::newRow("Bereich") << "Bereich"
                             << "OPTIONEN"
                             << "" << QStringList{r};
    QTest::newRow("letzter Bereich") << "Bereich"
                                     << "Recent_Liste"
                                     << "" << QStringList{a, d};
    QTest::newRow("fehlender Bereich") << "Bereich"
                                       << "Gibtsnicht"
                                       << "" << QStringList{a, d, r};
    QTest::newRow("alle") << "alle"
                          << ""
                          << "" << QStringList{};
}

void TestEinstellungsspeicher::loeschen() {
    QFETCH(QString, art);
    QFETCH(QString, bereich);
    QFETCH(QString, schluessel);
    QFETCH(QStringList, bleiben);

    const QStringList alle = {QStringLiteral("Optionen/Adressleiste"),
                              QStringLiteral("Optionen/Design"),
                              QStringLiteral("Recent_Liste/Recent00")};
    Ablage ablage;
    Einstellungsspeicher speicher(ablage.datei());
    // Each key gets its own "section/key" name as its value, so a read shows exactly which key
    // survived.
    for (const QString& name : alle)
        speicher.einstellungSchreiben(name.section(u'/', 0, 0), name.section(u'/', 1), name);

    if (art == QLatin1String("Schluessel"))
        speicher.einstellungLoeschen(bereich, schluessel);
    else if (art == QLatin1String("Bereich"))
        speicher.bereichLoeschen(bereich);
    else
        speicher.alleEinstellungenLoeschen();

    const Einstellungsspeicher neu(ablage.datei());
    // Checks both the live store and one opened afterwards; as_const makes both pointers the same
    // const type for the list.
    for (const Einstellungsspeicher* s : {&std::as_const(speicher), &neu}) {
        for (const QString& name : alle) {
            const QString erwartet = bleiben.contains(name) ? name : kVorgabe;
            QCOMPARE(s->einstellungLesen(name.section(u'/', 0, 0), name.section(u'/', 1), kVorgabe),
                     erwartet);
        }
    }
}

void TestEinstellungsspeicher::alleLoeschenSiehtAusWieDerErsteStart() {
    Ablage ablage;
    Fehlerliste fehlerliste;
    Einstellungsspeicher speicher(ablage.datei(), &fehlerliste);
    speicher.einstellungSchreiben(kOptionen, QStringLiteral("Design"), QStringLiteral("3"));
    speicher.einstellungSchreiben(QStringLiteral("Recent_Liste"), QStringLiteral("Recent00"),
                                  QStringLiteral("/a.txt"));
    speicher.alleEinstellungenLoeschen();

    // Deleting everything removes the file itself instead of leaving an empty one.
    QVERIFY(!QFile::exists(ablage.datei()));
    QCOMPARE(speicher.einstellungLesen(kOptionen, QStringLiteral("Design"), kVorgabe), kVorgabe);
    QCOMPARE(speicher.zahlLesen(kOptionen, QStringLiteral("Design"), 1), 1.0);
    QVERIFY(speicher.bereichAuflisten(QStringLiteral("Recent_Liste")).isEmpty());
    const Einstellungsspeicher neu(ablage.datei());
    // neu is opened before the write below, yet reads Design as 2 afterwards: a store notices that
    // the file changed and reads it again.
    QCOMPARE(neu.einstellungLesen(kOptionen, QStringLiteral("Design"), kVorgabe), kVorgabe);

    // The store goes on as before.
    speicher.einstellungSchreiben(kOptionen, QStringLiteral("Design"), QStringLiteral("2"));
    QCOMPARE(neu.einstellungLesen(kOptionen, QStringLiteral("Design"), kVorgabe),
             QStringLiteral("2"));
    // No notice: a store without a file after deleting everything is a normal state.
    QVERIFY(fehlerliste.text().isEmpty());
}

void TestEinstellungsspeicher::sonderzeichen_data() {
    QTest::addColumn<QString>("bereich");
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<QString>("wert");

    // A string of one character, NUL.
    const QString nul(1, QChar(0));
    const QString k = QStringLiteral("Schluessel");
    // Values with line breaks, TABs, NUL, edge blanks, =, brackets, backslashes, comment signs and
    // control or line-separator characters must all come back unchanged.
    QTest::newRow("Zeilenumbruch") << kOptionen << k << QStringLiteral("eins\nzwei");
    QTest::newRow("CR LF") << kOptionen << k << QStringLiteral("eins\r\nzwei\r\n");
    QTest::newRow("nur CR") << kOptionen << k << QStringLiteral("\r");
    QTest::newRow("TAB") << kOptionen << k << QStringLiteral("\ta\tb\t");
    QTest::newRow("NUL") << kOptionen << k << QStringLiteral("a") + nul + QStringLiteral("b");
    QTest::newRow("Blanks ringsum") << kOptionen << k << QStringLiteral("  mitte  ");
    QTest::newRow("nur Blanks") << kOptionen << k << QStringLiteral("   ");
    QTest::newRow("Gleichheitszeichen") << kOptionen << k << QStringLiteral("=a=b=");
    QTest::newRow("Klammern") << kOptionen << k << QStringLiteral("[Optionen]");
    QTest::newRow("Kopfzeile im Wert") << kOptionen << k << QStringLiteral("x\n[Optionen]\ny=z");
    QTest::newRow("Backslashes") << kOptionen << k << QStringLiteral("C:\\Listen\\neu\\");
    QTest::newRow("wie Maskierungen") << kOptionen << k << QStringLiteral("\\s\\0\\n\\\\");
    QTest::newRow("Semikolon und Raute") << kOptionen << k << QStringLiteral(";a #b");
    QTest::newRow("Unicode") << kOptionen << k << QStringLiteral("Grüße ✓ 😀 ß");
    QTest::newRow("geschuetzte Blanks") << kOptionen << k << QStringLiteral("\u00a0x\u00a0");
    QTest::newRow("Steuerzeichen") << kOptionen << k << QStringLiteral("\x01\x1b\x7f\f\v");
    QTest::newRow("Zeilentrenner") << kOptionen << k << QStringLiteral("a\u2028b\u0085c");
    QTest::newRow("leer") << kOptionen << k << QString();
    // These rows put the same kinds of characters into key and section names, which must survive
    // escaping as values do.
    QTest::newRow("Schluessel mit allem")
        << kOptionen << QStringLiteral(" a=b [c] \\ \t\n ") << QStringLiteral("1");
    QTest::newRow("Schluessel mit Semikolon")
        << kOptionen << QStringLiteral(";Kommentar") << QStringLiteral("1");
    QTest::newRow("Schluessel mit Raute")
        << kOptionen << QStringLiteral("#x") << QStringLiteral("1");
    QTest::newRow("Schluessel in Klammern")
        << kOptionen << QStringLiteral("[x]") << QStringLiteral("1");
    QTest::newRow("Schluessel aus NUL") << kOptionen << nul << QStringLiteral("1");
    QTest::newRow("Bereich mit allem")
        << QStringLiteral(" [B]=; \\\r\n ") << k << QStringLiteral("1");
    QTest::newRow("Bereich mit Raute") << QStringLiteral("#B") << k << QStringLiteral("1");
}

void TestEinstellungsspeicher::sonderzeichen() {
    QFETCH(QString, bereich);
    QFETCH(QString, schluessel);
    QFETCH(QString, wert);

    Ablage ablage;
    Fehlerliste fehlerliste;
    {
        Einstellungsspeicher speicher(ablage.datei(), &fehlerliste);
        // Neighbours on both sides, which the value must not swallow or split.
        speicher.einstellungSchreiben(bereich, QStringLiteral("davor"), QStringLiteral("1"));
        speicher.einstellungSchreiben(bereich, schluessel, wert);
        speicher.einstellungSchreiben(bereich, QStringLiteral("danach"), QStringLiteral("2"));
        speicher.einstellungSchreiben(QStringLiteral("Danach"), QStringLiteral("x"),
                                      QStringLiteral("3"));
    }
    const QByteArray bytes = inhaltVon(ablage.datei());
    // Neither NUL nor CR may appear in the file, so every such character must be written escaped.
    QVERIFY(!bytes.contains('\0'));
    QVERIFY(!bytes.contains('\r'));

    const Einstellungsspeicher neu(ablage.datei(), &fehlerliste);
    QCOMPARE(neu.einstellungLesen(bereich, schluessel, kVorgabe), wert);
    const Eintraege erwartet = {{QStringLiteral("davor"), QStringLiteral("1")},
                                {schluessel, wert},
                                {QStringLiteral("danach"), QStringLiteral("2")}};
    // Exactly three keys, in the order written: the value neither spilled into a neighbour nor
    // swallowed one.
    QCOMPARE(neu.bereichAuflisten(bereich), erwartet);
    QCOMPARE(neu.einstellungLesen(QStringLiteral("Danach"), QStringLiteral("x"), kVorgabe),
             QStringLiteral("3"));
    QVERIFY(fehlerliste.text().isEmpty());
    // No .defekt copy: the store did not take its own output for damage.
    QVERIFY(!QFile::exists(ablage.defekt()));
}

void TestEinstellungsspeicher::dateiform() {
    Ablage ablage;
    Einstellungsspeicher speicher(ablage.datei());
    speicher.einstellungSchreiben(kOptionen, QStringLiteral("Adressleiste"), QStringLiteral("1"));
    speicher.einstellungSchreiben(QStringLiteral("Recent_Liste"), QStringLiteral("Recent00"),
                                  QStringLiteral("/home/anna/Englisch 1.txt"));
    speicher.einstellungSchreiben(kOptionen, QStringLiteral("Schaltertöne"), QStringLiteral("0"));
    speicher.einstellungSchreiben(kOptionen, QStringLiteral("a=b"), QStringLiteral(" x\ny "));
    speicher.einstellungSchreiben(kOptionen, QStringLiteral("Pfad"), QStringLiteral("C:\\x"));
    // The store's own form: UTF-8, LF line ends, one empty line between sections. In keys = is
    // written as \=, edge blanks in values as \s, a newline as \n and a backslash as \\; blanks
    // inside a value stay as they are.
    QCOMPARE(QString::fromUtf8(inhaltVon(ablage.datei())),
             QStringLiteral("[Optionen]\n"
                            "Adressleiste=1\n"
                            "Schaltertöne=0\n"
                            "a\\=b=\\sx\\ny\\s\n"
                            "Pfad=C:\\\\x\n"
                            "\n"
                            "[Recent_Liste]\n"
                            "Recent00=/home/anna/Englisch 1.txt\n"));
}

void TestEinstellungsspeicher::vonHandBearbeitet_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<QString>("wert");

    // Files from other hands: a byte order mark, CR LF, no final line end, ; and # comments, and
    // blanks or TABs around names and the = are all accepted.
    QTest::newRow("Byte-Order-Mark") << QByteArray("\xEF\xBB\xBF[Optionen]\nDesign=2\n") << "Design"
                                     << "2";
    QTest::newRow("CR LF") << QByteArray("[Optionen]\r\nDesign=2\r\nX=1\r\n") << "Design"
                           << "2";
    QTest::newRow("ohne letztes Zeilenende") << QByteArray("[Optionen]\nDesign=2") << "Design"
                                             << "2";
    QTest::newRow("Kommentare und Leerzeilen")
        << QByteArray("; Kartuma\n\n# Einstellungen\n[Optionen]\n\n  ; Design:\nDesign=2\n\n")
        << "Design"
        << "2";
    QTest::newRow("Blanks und TABs ringsum")
        << QByteArray("  [ Optionen ]  \n\t Design \t=\t 2 \t\n") << "Design"
        << "2";
    QTest::newRow("Gleichheitszeichen im Wert")
        << QByteArray("[Optionen]\nFormel=a=b\n") << "Formel"
        << "a=b";
    QTest::newRow("leerer Wert") << QByteArray("[Optionen]\nDesign=\n") << "Design"
                                 << "";
    // A section repeated later, in another case, merges with the first, and the last value of a
    // key wins.
    QTest::newRow("doppelt, der letzte gilt")
        << QByteArray("[Optionen]\nDesign=1\n[Recent_Liste]\nRecent00=x\n[OPTIONEN]\nDESIGN=5\n")
        << "design"
        << "5";
    // An unknown escape keeps the character and drops its backslash; a backslash at the end of a
    // line stays.
    QTest::newRow("unbekannte Maskierung") << QByteArray("[Optionen]\nDesign=\\x\\y\n") << "Design"
                                           << "xy";
    QTest::newRow("Backslash am Zeilenende") << QByteArray("[Optionen]\nPfad=C:\\\n") << "Pfad"
                                             << "C:\\";
    QTest::newRow("Umlaute") << QByteArray("[Optionen]\nSchalterT\xC3\x96ne=0\n")
                             << QStringLiteral("schaltertöne") << "0";
    // A line that is not valid UTF-8 is read as Latin-1, line by line, so one such line among
    // UTF-8 lines reads correctly.
    QTest::newRow("Latin-1") << QByteArray("[Optionen]\nSchalterT\xD6ne=0\n")
                             << QStringLiteral("schaltertöne") << "0";
    QTest::newRow("eine Latin-1-Zeile zwischen UTF-8")
        << QByteArray("[Optionen]\nName=M\xFCller\nSchalterT\xC3\xB6ne=0\n")
        << QStringLiteral("Schaltertöne") << "0";
    QTest::newRow("Latin-1-Wert") << QByteArray("[Optionen]\nName=M\xFCller\n") << "Name"
                                  << QStringLiteral("Müller");
}

void TestEinstellungsspeicher::vonHandBearbeitet() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, schluessel);
    QFETCH(QString, wert);

    Ablage ablage;
    ablegen(ablage.datei(), inhalt);
    Fehlerliste fehlerliste;
    Einstellungsspeicher speicher(ablage.datei(), &fehlerliste);
    QCOMPARE(speicher.einstellungLesen(kOptionen, schluessel, kVorgabe), wert);
    QVERIFY(fehlerliste.text().isEmpty());
    // Reading alone leaves the file unchanged byte for byte.
    QCOMPARE(inhaltVon(ablage.datei()), inhalt);

    // The next write puts the file into the program's own form and keeps the value.
    speicher.einstellungSchreiben(kOptionen, QStringLiteral("Neu"), QStringLiteral("1"));
    const Einstellungsspeicher neu(ablage.datei(), &fehlerliste);
    QCOMPARE(neu.einstellungLesen(kOptionen, schluessel, kVorgabe), wert);
    // Comments are not carried over, so a missing ; shows the file was rewritten in the store's
    // form.
    QVERIFY(!inhaltVon(ablage.datei()).contains(';'));
    QVERIFY(fehlerliste.text().isEmpty());
}

void TestEinstellungsspeicher::zahlLesen_data() {
    QTest::addColumn<bool>("vorhanden");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<double>("zahl");

    // The number is the leading numeral after leading blanks, with a decimal point; the first
    // other character ends it, so a text that starts with a date gives only its year part. Text
    // without a leading number gives 0, and only a missing key gives the default.
    QTest::newRow("fehlt") << false << QString() << 42.0;
    QTest::newRow("leer") << true << QString() << 0.0;
    QTest::newRow("Text") << true << QStringLiteral("abc") << 0.0;
    QTest::newRow("Blank, Zahl, Text") << true << QStringLiteral(" 12x") << 12.0;
    QTest::newRow("negativ") << true << QStringLiteral("-3") << -3.0;
    QTest::newRow("Dezimalpunkt") << true << QStringLiteral("5.5") << 5.5;
    QTest::newRow("Groesse") << true << QStringLiteral("32x32") << 32.0;
    QTest::newRow("Zeit") << true << QStringLiteral("2025-02-03@120") << 2025.0;
    QTest::newRow("Farbe") << true << QStringLiteral("12632256") << 12632256.0;
}

void TestEinstellungsspeicher::zahlLesen() {
    QFETCH(bool, vorhanden);
    QFETCH(QString, wert);
    QFETCH(double, zahl);

    Ablage ablage;
    Einstellungsspeicher speicher(ablage.datei());
    if (vorhanden)
        speicher.einstellungSchreiben(kOptionen, QStringLiteral("Zahl"), wert);
    QCOMPARE(speicher.zahlLesen(kOptionen, QStringLiteral("Zahl"), 42), zahl);
}

void TestEinstellungsspeicher::aenderungEinesAnderen_data() {
    QTest::addColumn<QString>("aenderung");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QStringList>("liste");

    // A value of the same length leaves the file size unchanged, so the size alone can't reveal
    // the change.
    QTest::newRow("gleich langer Wert") << "schreiben"
                                        << "2" << QStringList{"Design=2"};
    QTest::newRow("neuer Schluessel") << "dazu"
                                      << "1" << QStringList{"Design=1", "Neu=x"};
    QTest::newRow("Schluessel geloescht") << "loeschen" << kVorgabe << QStringList{};
    QTest::newRow("Bereich geloescht") << "bereich" << kVorgabe << QStringList{};
    QTest::newRow("alles geloescht") << "alle" << kVorgabe << QStringList{};
    QTest::newRow("von Hand an Ort und Stelle") << "hand"
                                                << "17" << QStringList{"Design=17", "Von=Hand"};
}

void TestEinstellungsspeicher::aenderungEinesAnderen() {
    QFETCH(QString, aenderung);
    QFETCH(QString, wert);
    QFETCH(QStringList, liste);

    Ablage ablage;
    // Two stores on one file in one process act as two running copies of the program.
    Einstellungsspeicher erster(ablage.datei());
    Einstellungsspeicher zweiter(ablage.datei());
    erster.einstellungSchreiben(kOptionen, QStringLiteral("Design"), QStringLiteral("1"));
    // zweiter reads before the change, so the read after it must notice a change made behind its
    // back.
    QCOMPARE(zweiter.einstellungLesen(kOptionen, QStringLiteral("Design"), kVorgabe),
             QStringLiteral("1"));

    if (aenderung == QLatin1String("schreiben"))
        erster.einstellungSchreiben(kOptionen, QStringLiteral("Design"), QStringLiteral("2"));
    else if (aenderung == QLatin1String("dazu"))
        erster.einstellungSchreiben(kOptionen, QStringLiteral("Neu"), QStringLiteral("x"));
    else if (aenderung == QLatin1String("loeschen"))
        erster.einstellungLoeschen(kOptionen, QStringLiteral("Design"));
    else if (aenderung == QLatin1String("bereich"))
        erster.bereichLoeschen(kOptionen);
    else if (aenderung == QLatin1String("alle"))
        erster.alleEinstellungenLoeschen();
    else // an editor that writes the file in place, keeping its inode
        ablegen(ablage.datei(), "[Optionen]\nDesign=17\nVon=Hand\n");

    QCOMPARE(zweiter.einstellungLesen(kOptionen, QStringLiteral("Design"), kVorgabe), wert);
    QCOMPARE(alsZeilen(zweiter.bereichAuflisten(kOptionen)), liste);
}

void TestEinstellungsspeicher::jedeAenderungWirdGesehen() {
    // Values of one length written in quick succession: only the file's identity and time can
    // tell the versions apart.
    Ablage ablage;
    Einstellungsspeicher schreiber(ablage.datei());
    const Einstellungsspeicher leser(ablage.datei());
    for (int i = 0; i < 200; ++i) {
        // i % 10 keeps every value one digit long, so the file size stays the same across
        // versions.
        const QString wert = QString::number(i % 10);
        schreiber.einstellungSchreiben(kOptionen, QStringLiteral("Design"), wert);
        QCOMPARE(leser.einstellungLesen(kOptionen, QStringLiteral("Design"), kVorgabe), wert);
        // Two versions between reads: the second could be given the inode number of the one
        // the reader knows, if that one were free again.
        schreiber.einstellungSchreiben(kOptionen, QStringLiteral("Design"), QStringLiteral("x"));
        schreiber.einstellungSchreiben(kOptionen, QStringLiteral("Design"), QStringLiteral("y"));
        QCOMPARE(leser.einstellungLesen(kOptionen, QStringLiteral("Design"), kVorgabe),
                 QStringLiteral("y"));
    }
}

void TestEinstellungsspeicher::mehrereSchluesselAufEinmal() {
    Ablage ablage;
    Einstellungsspeicher speicher(ablage.datei());
    speicher.einstellungSchreiben(kOptionen, QStringLiteral("b"), QStringLiteral("alt"));
    // In one call: B overwrites the existing b in its place and spelling, the pair with an empty
    // key is dropped, and c is stored with an empty value.
    speicher.einstellungenSchreiben(kOptionen, {{QStringLiteral("a"), QStringLiteral("1")},
                                                {QStringLiteral("B"), QStringLiteral("2")},
                                                {QString(), QStringLiteral("leer")},
                                                {QStringLiteral("c"), QString()}});
    const Einstellungsspeicher anderer(ablage.datei());
    const QList<std::pair<QString, QString>> erwartet = {{QStringLiteral("b"), QStringLiteral("2")},
                                                         {QStringLiteral("a"), QStringLiteral("1")},
                                                         {QStringLiteral("c"), QString()}};
    QCOMPARE(anderer.bereichAuflisten(kOptionen), erwartet);
}

void TestEinstellungsspeicher::verschachteltesSchreiben_data() {
    QTest::addColumn<QStringList>("schritte"); // "A…" or "B…", then a step of schrittAusfuehren
    QTest::addColumn<QStringList>("liste");

    // Each store builds on what the other wrote, so none of the interleaved writes is lost.
    QTest::newRow("abwechselnd") << QStringList{"A+a=1", "B+b=2", "A+c=3", "B+d=4"}
                                 << QStringList{"a=1", "b=2", "c=3", "d=4"};
    // The other store's write in another case overwrites the key, keeping its place and first
    // spelling.
    QTest::newRow("derselbe Schluessel, der letzte gilt")
        << QStringList{"A+k=1", "B+K=2", "A+x=3"} << QStringList{"k=2", "x=3"};
    QTest::newRow("der andere loescht")
        << QStringList{"A+a=1", "B+b=2", "A-b", "B+c=3"} << QStringList{"a=1", "c=3"};
    // B deletes a and creates it again, so a moves to the end in every store's view.
    QTest::newRow("Loeschen und neu schreiben")
        << QStringList{"A+a=1", "A+b=2", "B-a", "A+c=3", "B+a=4"}
        << QStringList{"b=2", "c=3", "a=4"};
}

void TestEinstellungsspeicher::verschachteltesSchreiben() {
    QFETCH(QStringList, schritte);
    QFETCH(QStringList, liste);

    Ablage ablage;
    Einstellungsspeicher a(ablage.datei());
    Einstellungsspeicher b(ablage.datei());
    for (const QString& schritt : schritte)
        schrittAusfuehren(schritt.startsWith(u'A') ? a : b, schritt.mid(1));

    const Einstellungsspeicher neu(ablage.datei());
    QCOMPARE(alsZeilen(a.bereichAuflisten(kOptionen)), liste);
    QCOMPARE(alsZeilen(b.bereichAuflisten(kOptionen)), liste);
    QCOMPARE(alsZeilen(neu.bereichAuflisten(kOptionen)), liste);
}

void TestEinstellungsspeicher::vieleVerschachtelteSchreibvorgaenge() {
    Ablage ablage;
    Einstellungsspeicher a(ablage.datei());
    Einstellungsspeicher b(ablage.datei());
    QStringList erwartet;
    for (int i = 0; i < 50; ++i) {
        a.einstellungSchreiben(kOptionen, QStringLiteral("A%1").arg(i), QString::number(i));
        b.einstellungSchreiben(QStringLiteral("Recent_Liste"), QStringLiteral("B%1").arg(i),
                               QString::number(i));
        b.einstellungSchreiben(kOptionen, QStringLiteral("B%1").arg(i), QString::number(i));
        // The expected listing alternates A and B keys, the order in which the two stores created
        // them.
        erwartet << QStringLiteral("A%1=%1").arg(i) << QStringLiteral("B%1=%1").arg(i);
    }
    const Einstellungsspeicher neu(ablage.datei());
    for (const Einstellungsspeicher* s : {&std::as_const(a), &std::as_const(b), &neu}) {
        QCOMPARE(alsZeilen(s->bereichAuflisten(kOptionen)), erwartet);
        QCOMPARE(s->bereichAuflisten(QStringLiteral("Recent_Liste")).size(), 50);
    }
    // No lock file remains after 150 writes by two stores.
    QVERIFY(!QFile::exists(ablage.datei() + QStringLiteral(".lock")));
}

void TestEinstellungsspeicher::beschaedigteDatei_data() {
    // The file as found; what "Adressleiste" reads from it; the file the store goes on with
    // (empty: no file, nothing was readable; "?": not compared, random lines may read as keys).
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("adressleiste");
    QTest::addColumn<QByteArray>("danach");

    const QByteArray nurAdressleiste = "[Optionen]\nAdressleiste=0\n";
    // 10 MB stays below the size limit of the last row, so the random bytes are read and parsed
    // line by line.
    QTest::newRow("10 MB Muell") << muell(10 * 1024 * 1024) << kVorgabe << QByteArray("?");
    // The length is explicit because the literal holds a NUL. The damaged line goes, and the valid
    // line before it survives.
    QTest::newRow("NUL-Byte") << QByteArray("[Optionen]\nAdressleiste=0\n\0\n", 27)
                              << QStringLiteral("0") << nurAdressleiste;
    // A NUL in the value costs the only key, so nothing remains to keep and no file is left.
    QTest::newRow("NUL im Wert") << QByteArray("[Optionen]\nAdressleiste=\0\n", 26) << kVorgabe
                                 << QByteArray();
    // Text in UTF-16 is not read at all.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE[\0O\0]\0\n\0", 10) << kVorgabe << QByteArray();
    QTest::newRow("Zeile ohne Gleichheitszeichen")
        << QByteArray("[Optionen]\nAdressleiste=0\nAdressleiste\n") << QStringLiteral("0")
        << nurAdressleiste;
    // Keys before the first section are dropped, but the section after them is kept.
    QTest::newRow("Schluessel vor dem ersten Bereich")
        << QByteArray("Design=2\n[Optionen]\nAdressleiste=0\n") << QStringLiteral("0")
        << nurAdressleiste;
    // An empty section alone is not kept, so no file remains.
    QTest::newRow("nur ein Schluessel vor dem ersten Bereich")
        << QByteArray("Adressleiste=0\n[Optionen]\n") << kVorgabe << QByteArray();
    QTest::newRow("leerer Bereichsname")
        << QByteArray("[]\nAdressleiste=0\n") << kVorgabe << QByteArray();
    QTest::newRow("leerer Schluessel")
        << QByteArray("[Optionen]\n=0\nAdressleiste=0\n") << QStringLiteral("0") << nurAdressleiste;
    // A header without its bracket leaves the keys after it without a section until the next valid
    // header.
    QTest::newRow("Kopfzeile ohne Schluss")
        << QByteArray("[Optionen\nAdressleiste=0\n[Recent_Liste]\nRecent00=/a.txt\n") << kVorgabe
        << QByteArray("[Recent_Liste]\nRecent00=/a.txt\n");
    // Text after the closing bracket, or an escaped bracket, makes the header invalid as well.
    QTest::newRow("Text hinter der Kopfzeile")
        << QByteArray("[Optionen] x\nAdressleiste=0\n") << kVorgabe << QByteArray();
    QTest::newRow("maskierte Schlussklammer")
        << QByteArray("[Optionen\\]\nAdressleiste=0\n") << kVorgabe << QByteArray();
    // The Latin-1 value survives and is rewritten as UTF-8, and only the broken line is lost.
    QTest::newRow("Latin-1 und eine kaputte Zeile")
        << QByteArray("[Optionen]\nName=M\xFCller\nkaputt\nAdressleiste=0\n") << QStringLiteral("0")
        << QByteArray("[Optionen]\nName=M\xC3\xBCller\nAdressleiste=0\n");
    QTest::newRow("10 MB Text ohne Gleichheitszeichen")
        << QByteArray(10 * 1024 * 1024, 'x') << kVorgabe << QByteArray();
    // Comment lines push the text past 17 MB while the first two lines stay valid, so only the
    // size decides that nothing is read.
    QByteArray riesig = "[Optionen]\nAdressleiste=0\n";
    while (riesig.size() < 17 * 1024 * 1024)
        riesig += "; " + QByteArray(1000, 'k') + '\n';
    // Too large to be read at all: kept aside, and the store starts anew.
    QTest::newRow("groesser als 16 MB") << riesig << kVorgabe << QByteArray();
}

// One damaged line no longer costs every setting: the readable lines are kept, the damaged
// original is kept beside the store without replacing an older copy, and the error list hears of
// it once.
void TestEinstellungsspeicher::beschaedigteDatei() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, adressleiste);
    QFETCH(QByteArray, danach);

    Ablage ablage;
    ablegen(ablage.datei(), inhalt);
    // An older copy holds .defekt, so the new copy must go to .defekt.2 and leave the older one
    // untouched.
    ablegen(ablage.defekt(), "ältere Sicherung");
    const QString defekt2 = ablage.defekt() + QStringLiteral(".2");
    Fehlerliste fehlerliste;
    Einstellungsspeicher speicher(ablage.datei(), &fehlerliste);

    QCOMPARE(speicher.einstellungLesen(kOptionen, QStringLiteral("Adressleiste"), kVorgabe),
             adressleiste);
    // QVERIFY instead of QCOMPARE, so a failure does not print megabytes of content.
    QVERIFY(inhaltVon(defekt2) == inhalt);
    QCOMPARE(inhaltVon(ablage.defekt()), QByteArray("ältere Sicherung"));
    // After damage, the file is rewritten with only what could be read, or removed when nothing
    // could.
    if (danach.isEmpty())
        QVERIFY(!QFile::exists(ablage.datei()));
    else if (danach != "?")
        QCOMPARE(inhaltVon(ablage.datei()), danach);
    const QString notiz =
        meldung(QStringLiteral("Einstellungsdatei beschädigt, gesichert als: "), defekt2);
    QCOMPARE(fehlerliste.text(), notiz);

    // The store goes on with what it kept, and the notice is not repeated.
    speicher.einstellungSchreiben(kOptionen, QStringLiteral("Design"), QStringLiteral("2"));
    const Einstellungsspeicher neu(ablage.datei(), &fehlerliste);
    QCOMPARE(neu.einstellungLesen(kOptionen, QStringLiteral("Design"), kVorgabe),
             QStringLiteral("2"));
    // Adressleiste comes back as it was first read, so the later write kept what survived of the
    // damaged file.
    QCOMPARE(neu.einstellungLesen(kOptionen, QStringLiteral("Adressleiste"), kVorgabe),
             adressleiste);
    QCOMPARE(fehlerliste.text(), notiz);
}

void TestEinstellungsspeicher::beschaedigtWaehrendDesLaufs_data() {
    QTest::addColumn<bool>("zuerstSchreiben");
    QTest::newRow("beim Lesen bemerkt") << false;
    QTest::newRow("beim Schreiben bemerkt") << true;
}

void TestEinstellungsspeicher::beschaedigtWaehrendDesLaufs() {
    QFETCH(bool, zuerstSchreiben);

    Ablage ablage;
    Fehlerliste fehlerliste;
    Einstellungsspeicher speicher(ablage.datei(), &fehlerliste);
    speicher.einstellungSchreiben(kOptionen, QStringLiteral("Design"), QStringLiteral("3"));
    QCOMPARE(speicher.einstellungLesen(kOptionen, QStringLiteral("Design"), kVorgabe),
             QStringLiteral("3"));

    // Another program overwrites the file with something else.
    const QByteArray fremd("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    ablegen(ablage.datei(), fremd);

    if (zuerstSchreiben) {
        speicher.einstellungSchreiben(kOptionen, QStringLiteral("Neu"), QStringLiteral("1"));
        // A write that meets the damage starts from an empty store: only the new key reaches the
        // file, and Design is gone.
        QCOMPARE(inhaltVon(ablage.datei()), QByteArray("[Optionen]\nNeu=1\n"));
    } else {
        QCOMPARE(speicher.einstellungLesen(kOptionen, QStringLiteral("Design"), kVorgabe),
                 kVorgabe);
    }
    // Either way, the value known from before the damage is no longer returned.
    QCOMPARE(speicher.einstellungLesen(kOptionen, QStringLiteral("Design"), kVorgabe), kVorgabe);
    // The foreign bytes are set aside under .defekt, which is free in this test, so no number is
    // added.
    QCOMPARE(inhaltVon(ablage.defekt()), fremd);
    QCOMPARE(
        fehlerliste.text(),
        meldung(QStringLiteral("Einstellungsdatei beschädigt, gesichert als: "), ablage.defekt()));
}

void TestEinstellungsspeicher::beschaedigtUndNichtZuSichern() {
    // Folders with content wherever a copy could go: the damaged file stays, and nothing is
    // written over it.
    Ablage ablage;
    const QByteArray kaputt("[Optionen]\nDesign\n");
    ablegen(ablage.datei(), kaputt);
    ablegen(ablage.defekt() + QStringLiteral("/inhalt"), "x");
    // .defekt and .defekt.2 through .defekt.9 are all non-empty folders, and the test expects no
    // copy to be possible, so no name past .defekt.9 may be tried.
    for (int nummer = 2; nummer <= 9; ++nummer)
        ablegen(ablage.defekt() + u'.' + QString::number(nummer) + QStringLiteral("/inhalt"), "x");
    Fehlerliste fehlerliste;
    Einstellungsspeicher speicher(ablage.datei(), &fehlerliste);

    QCOMPARE(speicher.einstellungLesen(kOptionen, QStringLiteral("Design"), kVorgabe), kVorgabe);
    speicher.einstellungSchreiben(kOptionen, QStringLiteral("Design"), QStringLiteral("2"));
    speicher.einstellungSchreiben(kOptionen, QStringLiteral("Neu"), QStringLiteral("2"));
    // With no copy possible, writes are refused: the damaged file is not replaced, and Design
    // keeps its default.
    QCOMPARE(speicher.einstellungLesen(kOptionen, QStringLiteral("Design"), kVorgabe), kVorgabe);
    QCOMPARE(inhaltVon(ablage.datei()), kaputt);
    // Two notices: one that the file can't be backed up, and one failed-save notice that covers
    // both writes.
    QCOMPARE(fehlerliste.text(),
             meldung(QStringLiteral("Einstellungsdatei beschädigt, nicht zu sichern: "),
                     ablage.datei()) +
                 meldung(QStringLiteral("75 = Fehler beim Zugriff auf Pfad/Datei, Einstellung "
                                        "speichern: "),
                         ablage.datei()));
}

void TestEinstellungsspeicher::unlesbareDatei_data() {
    QTest::addColumn<bool>("ordner");
    QTest::newRow("Ordner statt Datei") << true;
    QTest::newRow("ohne Leserecht") << false;
}

void TestEinstellungsspeicher::unlesbareDatei() {
    QFETCH(bool, ordner);

    Ablage ablage;
    // Held for the whole test; wirksam says whether the special rights could be given up,
    // otherwise the row is skipped.
    std::optional<OhneSonderrechte> ohne;
    if (ordner) {
        // A folder takes the place of the settings file.
        QVERIFY(QDir().mkpath(ablage.datei()));
        ablegen(ablage.defekt(), "ältere Sicherung");
    } else {
        ohne.emplace();
        if (!ohne->wirksam())
            QSKIP("Die Rechte von root lassen sich hier nicht ablegen.");
        ablegen(ablage.datei(), "[Optionen]\nDesign=3\n");
        // Write permission only: the file exists but can't be read.
        QVERIFY(QFile::setPermissions(ablage.datei(), QFileDevice::WriteOwner));
    }
    Fehlerliste fehlerliste;
    Einstellungsspeicher speicher(ablage.datei(), &fehlerliste);

    QCOMPARE(speicher.einstellungLesen(kOptionen, QStringLiteral("Design"), kVorgabe), kVorgabe);
    QCOMPARE(fehlerliste.text(), meldung(QStringLiteral("Einstellungsdatei nicht lesbar, "
                                                        "gesichert als: "),
                                         ablage.defekt()));
    // The unreadable entry is moved aside, which leaves the path free for the next write.
    QVERIFY(!QFileInfo::exists(ablage.datei()));
    QCOMPARE(QFileInfo(ablage.defekt()).isDir(), ordner);

    speicher.einstellungSchreiben(kOptionen, QStringLiteral("Design"), QStringLiteral("2"));
    // The store goes on empty, so the old Design=3 is not carried into the new file.
    QCOMPARE(inhaltVon(ablage.datei()), QByteArray("[Optionen]\nDesign=2\n"));
}

void TestEinstellungsspeicher::fehlendeDatei() {
    Ablage ablage;
    Fehlerliste fehlerliste;
    Einstellungsspeicher speicher(ablage.datei(), &fehlerliste);
    QCOMPARE(speicher.einstellungLesen(kOptionen, QStringLiteral("Design"), kVorgabe), kVorgabe);
    // A missing file gives the default for numbers too.
    QCOMPARE(speicher.zahlLesen(kOptionen, QStringLiteral("RecentAnzahl"), 12), 12.0);
    QVERIFY(speicher.bereichAuflisten(kOptionen).isEmpty());
    // Reading and deleting leave no trace: the store exists from the first write on.
    speicher.einstellungLoeschen(kOptionen, QStringLiteral("Design"));
    speicher.bereichLoeschen(kOptionen);
    speicher.alleEinstellungenLoeschen();
    QVERIFY(!QFileInfo::exists(ablage.ordner()));
    QVERIFY(fehlerliste.text().isEmpty());

    speicher.einstellungSchreiben(kOptionen, QStringLiteral("Design"), QStringLiteral("1"));
    // The first write creates the missing folder as well.
    QVERIFY(QFileInfo::exists(ablage.datei()));
    QVERIFY(fehlerliste.text().isEmpty());
}

void TestEinstellungsspeicher::schreibenScheitert_data() {
    QTest::addColumn<bool>("schreibgeschuetzt");
    QTest::addColumn<QString>("meldungsanfang");
    // A file where a folder of the path should be, and a folder without write permission, give
    // different notice starts.
    QTest::newRow("Ordner ist eine Datei") << false << "76 = Pfad nicht gefunden";
    QTest::newRow("schreibgeschuetzter Ordner") << true << "70 = Zugriff verweigert";
}

void TestEinstellungsspeicher::schreibenScheitert() {
    QFETCH(bool, schreibgeschuetzt);
    QFETCH(QString, meldungsanfang);

    Ablage ablage;
    QString datei;
    std::optional<OhneSonderrechte> ohne;
    if (schreibgeschuetzt) {
        ohne.emplace();
        if (!ohne->wirksam())
            QSKIP("Die Rechte von root lassen sich hier nicht ablegen.");
        datei = ablage.datei();
        ablegen(datei, "[Optionen]\nDesign=3\n");
        // The file itself stays writable, so this failure shows that a save needs to create
        // entries in the folder.
        QVERIFY(
            QFile::setPermissions(ablage.ordner(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    } else {
        ablegen(ablage.ordner() + QStringLiteral("/Datei"), "kein Ordner");
        // Datei is a plain file, so no path below it can exist.
        datei = ablage.ordner() + QStringLiteral("/Datei/Kartuma/Kartuma.ini");
    }

    Fehlerliste fehlerliste;
    Einstellungsspeicher speicher(datei, &fehlerliste);
    const QString vorher = speicher.einstellungLesen(kOptionen, QStringLiteral("Design"), kVorgabe);
    speicher.einstellungSchreiben(kOptionen, QStringLiteral("Design"), QStringLiteral("1"));
    speicher.einstellungSchreiben(kOptionen, QStringLiteral("Neu"), QStringLiteral("1"));
    speicher.alleEinstellungenLoeschen();
    // Failed writes change nothing in memory either: Design reads as before, and Neu stays
    // missing.
    QCOMPARE(speicher.einstellungLesen(kOptionen, QStringLiteral("Design"), kVorgabe), vorher);
    QCOMPARE(speicher.einstellungLesen(kOptionen, QStringLiteral("Neu"), kVorgabe), kVorgabe);
    // One notice for the run of failures, not one per setting.
    QCOMPARE(fehlerliste.text(), meldungsanfang + QStringLiteral(", Einstellung speichern: ") +
                                     datei + Fehlerliste::kEnde);
    if (schreibgeschuetzt) {
        QCOMPARE(inhaltVon(datei), QByteArray("[Optionen]\nDesign=3\n"));
        // Gives back write permission so the temporary folder can be removed.
        QVERIFY(QFile::setPermissions(ablage.ordner(), QFileDevice::ReadOwner |
                                                           QFileDevice::WriteOwner |
                                                           QFileDevice::ExeOwner));
    }
}

// A write that a full disk cuts short, imitated by a limit on the file size (which binds root
// too): the settings file stays as it was instead of being replaced by its first part.
void TestEinstellungsspeicher::volleFestplatteLaesstDieDateiGanz() {
    Ablage ablage;
    Fehlerliste fehlerliste;
    Einstellungsspeicher speicher(ablage.datei(), &fehlerliste);
    speicher.einstellungSchreiben(kOptionen, QStringLiteral("Design"), QStringLiteral("3"));
    const QByteArray vorher = inhaltVon(ablage.datei());

    rlimit grenze{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &grenze) == 0);
    rlimit knapp = grenze;
    // The limit of 4096 bytes is less than the 6000-character value needs, so the write runs past
    // it.
    knapp.rlim_cur = 4096;
    // Ignoring SIGXFSZ makes the oversized write fail with an error instead of ending the process.
    const auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &knapp) == 0);
    const Fehlschlag fehlschlag =
        speicher.einstellungSchreiben(kOptionen, QStringLiteral("Lang"), QString(6000, u'x'));
    ::setrlimit(RLIMIT_FSIZE, &grenze);
    std::signal(SIGXFSZ, signalVorher);

    QVERIFY(fehlschlag.nummer != 0);
    // The file is byte for byte the earlier version, not a cut-off new one.
    QCOMPARE(inhaltVon(ablage.datei()), vorher);
    QCOMPARE(speicher.einstellungLesen(kOptionen, QStringLiteral("Design"), kVorgabe),
             QStringLiteral("3"));
    QCOMPARE(speicher.einstellungLesen(kOptionen, QStringLiteral("Lang"), kVorgabe), kVorgabe);
}

void TestEinstellungsspeicher::verwaisteSperreHaeltNichtAuf() {
    Ablage ablage;
    const QString sperre = ablage.datei() + QStringLiteral(".lock");
    // A lock file that no process holds, dated an hour back, must not block the write.
    ablegen(sperre, "kein Prozess\n");
    {
        QFile datei(sperre);
        QVERIFY(datei.open(QIODevice::ReadWrite));
        QVERIFY(datei.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                  QFileDevice::FileModificationTime));
    }
    Fehlerliste fehlerliste;
    Einstellungsspeicher speicher(ablage.datei(), &fehlerliste);
    speicher.einstellungSchreiben(kOptionen, QStringLiteral("Design"), QStringLiteral("2"));
    QCOMPARE(inhaltVon(ablage.datei()), QByteArray("[Optionen]\nDesign=2\n"));
    // The old lock is gone, and the write's own lock is released as well.
    QVERIFY(!QFile::exists(sperre));
    QVERIFY(fehlerliste.text().isEmpty());
}

// A folder where the lock file belongs can never be locked: the first write gives up after its
// wait, every later one at once, and the error list hears of it once.
void TestEinstellungsspeicher::klemmendeSperreHaeltNurEinmalAuf() {
    Ablage ablage;
    // A folder where the lock file belongs.
    QVERIFY(QDir().mkpath(ablage.datei() + QStringLiteral(".lock")));
    Fehlerliste fehlerliste;
    Einstellungsspeicher speicher(ablage.datei(), &fehlerliste);
    // This first write waits and gives up; its time is not measured.
    speicher.einstellungSchreiben(kOptionen, QStringLiteral("Design"), QStringLiteral("2"));
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < 5; ++i)
        speicher.einstellungSchreiben(kOptionen, QStringLiteral("Design"), QString::number(i));
    // Five writes within 3 seconds show that they gave up without waiting.
    QVERIFY2(uhr.elapsed() < 3000, qPrintable(QString::number(uhr.elapsed())));
    // None of the writes reached the file.
    QVERIFY(!QFile::exists(ablage.datei()));
    QCOMPARE(fehlerliste.text().count(QStringLiteral("Einstellung speichern")), 1);
    // Once the lock can be taken again, writes work and wait as before.
    QVERIFY(QDir().rmdir(ablage.datei() + QStringLiteral(".lock")));
    speicher.einstellungSchreiben(kOptionen, QStringLiteral("Design"), QStringLiteral("3"));
    QCOMPARE(inhaltVon(ablage.datei()), QByteArray("[Optionen]\nDesign=3\n"));
}

// A value read and written back under the lock, as a count that two copies add to: the store
// writes inside without waiting for its own lock, and takes it again afterwards.
void TestEinstellungsspeicher::schreibenUnterDerSperre() {
    Ablage ablage;
    Fehlerliste fehlerliste;
    Einstellungsspeicher speicher(ablage.datei(), &fehlerliste);
    speicher.einstellungSchreiben(kOptionen, QStringLiteral("Zaehler"), QStringLiteral("1"));
    QElapsedTimer uhr;
    uhr.start();
    bool innen = false;
    // unterSperre runs the function while holding the lock and reports a Fehlschlag. Reads and
    // writes inside don't wait for the store's own lock, and a nested unterSperre succeeds at
    // once.
    const Fehlschlag sperre = speicher.unterSperre([&] {
        const double zaehler = speicher.zahlLesen(kOptionen, QStringLiteral("Zaehler"), 0);
        speicher.einstellungSchreiben(kOptionen, QStringLiteral("Zaehler"),
                                      QString::number(zaehler + 1));
        innen = speicher.unterSperre([] {}).nummer == 0;
    });
    QVERIFY2(uhr.elapsed() < 3000, qPrintable(QString::number(uhr.elapsed())));
    QCOMPARE(sperre.nummer, 0);
    QVERIFY(innen);
    // The count is 2: the read inside the lock saw the 1 written before.
    QCOMPARE(inhaltVon(ablage.datei()), QByteArray("[Optionen]\nZaehler=2\n"));
    // No lock file remains after the outer call, nested call included.
    QVERIFY(!QFile::exists(ablage.datei() + QStringLiteral(".lock")));
    QVERIFY(fehlerliste.text().isEmpty());
    Einstellungsspeicher anderer(ablage.datei());
    // Another store can take the lock at once afterwards.
    QCOMPARE(anderer.unterSperre([] {}).nummer, 0);
}

void TestEinstellungsspeicher::gleicherWertLaesstDieDateiInRuhe() {
    Ablage ablage;
    Einstellungsspeicher speicher(ablage.datei());
    speicher.einstellungSchreiben(kOptionen, QStringLiteral("Design"), QStringLiteral("2"));
    // A marker that a rewrite would lose.
    ablegen(ablage.datei(), "; unberuehrt\n[Optionen]\nDesign=2\n");
    // The same value in another case, deleting a missing key and deleting a missing section change
    // nothing, so the file must keep its bytes.
    speicher.einstellungSchreiben(kOptionen, QStringLiteral("DESIGN"), QStringLiteral("2"));
    speicher.einstellungLoeschen(kOptionen, QStringLiteral("Gibtsnicht"));
    speicher.bereichLoeschen(QStringLiteral("Gibtsnicht"));
    QCOMPARE(inhaltVon(ablage.datei()), QByteArray("; unberuehrt\n[Optionen]\nDesign=2\n"));
}

void TestEinstellungsspeicher::leereNamenWerdenNichtGespeichert() {
    Ablage ablage;
    Einstellungsspeicher speicher(ablage.datei());
    speicher.einstellungSchreiben(QString(), QStringLiteral("Design"), QStringLiteral("2"));
    speicher.einstellungSchreiben(kOptionen, QString(), QStringLiteral("2"));
    // The folder was never created, so neither write reached the disk.
    QVERIFY(!QFileInfo::exists(ablage.ordner()));
    QCOMPARE(speicher.einstellungLesen(QString(), QStringLiteral("Design"), kVorgabe), kVorgabe);
    QCOMPARE(speicher.einstellungLesen(kOptionen, QString(), kVorgabe), kVorgabe);
}

void TestEinstellungsspeicher::langerSchluessel() {
    QString schluessel;
    // A 10000-character key full of =, brackets, backslashes and blanks, and a 100000-character
    // value with a line break, must escape and come back whole.
    while (schluessel.size() < 10000)
        schluessel += QStringLiteral("Schlüssel=[x] \\ ");
    schluessel.truncate(10000);
    const QString wert = QString(100000, u'w') + QStringLiteral("\n=ende");

    Ablage ablage;
    Fehlerliste fehlerliste;
    {
        Einstellungsspeicher speicher(ablage.datei(), &fehlerliste);
        speicher.einstellungSchreiben(kOptionen, QStringLiteral("Design"), QStringLiteral("2"));
        speicher.einstellungSchreiben(kOptionen, schluessel, wert);
        QCOMPARE(speicher.einstellungLesen(kOptionen, schluessel, kVorgabe), wert);
    }
    const Einstellungsspeicher neu(ablage.datei(), &fehlerliste);
    // The key is found in upper case as well, but one character short it is not found, so a name
    // must match in full and not by its start.
    QCOMPARE(neu.einstellungLesen(kOptionen, schluessel.toUpper(), kVorgabe), wert);
    QCOMPARE(neu.einstellungLesen(kOptionen, schluessel.chopped(1), kVorgabe), kVorgabe);
    QCOMPARE(neu.einstellungLesen(kOptionen, QStringLiteral("Design"), kVorgabe),
             QStringLiteral("2"));
    // Only the two keys written: the long key and value did not split into further entries.
    QCOMPARE(neu.bereichAuflisten(kOptionen).size(), 2);
    QVERIFY(fehlerliste.text().isEmpty());
}

void TestEinstellungsspeicher::standardDatei() {
    // The test's home has its own XDG_CONFIG_HOME.
    QCOMPARE(Einstellungsspeicher::standardDatei(),
             qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Kartuma/Kartuma.ini"));
    const Einstellungsspeicher speicher(Einstellungsspeicher::standardDatei());
    // datei returns the path the store was made with.
    QCOMPARE(speicher.datei(), Einstellungsspeicher::standardDatei());
}

KARTUMA_KERNTEST_MAIN(TestEinstellungsspeicher)
#include "tst_einstellungsspeicher.moc"

/*
 * Tests the guard that keeps foreign files from being written over as lists. siehtAusWieListe
 * judges a file from its first lines. umbenennungsname and tildekopiename find free names in the
 * same folder, for moving a file aside or copying it. Before each test, and before each data row,
 * init calls neuesHeim and makes a fresh temporary folder, and pfad joins names onto that folder.
 * A file passes as a list when it is missing, empty or a folder, when it has at most five lines,
 * or when the marker word appears in any letter case on one of the first six lines without a TAB.
 */
#include "kerntestmain.h"
#include "testdaten.h"

#include "sicherung/dateischutz.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Builds lines "text 1" to "text anzahl", each closed by ende, so the rows can count lines
// exactly. For example, zeilen(5, "Notiz") gives five CR LF lines, and chopped(2) removes only the
// last line end.
QByteArray zeilen(int anzahl, const QByteArray& text, const QByteArray& ende = "\r\n") {
    QByteArray bytes;
    for (int i = 1; i <= anzahl; ++i)
        bytes += text + ' ' + QByteArray::number(i) + ende;
    return bytes;
}

// Writes the UTF-16 little-endian byte-order mark, then each code unit as its low byte followed by
// its high byte. The rows pass only Latin-1 text, so every high byte is zero.
QByteArray utf16le(const QString& text) {
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text) {
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

// A Monday afternoon.
const QDateTime kJetzt(QDate(2024, 3, 11), QTime(14, 5, 9));

} // namespace

class TestDateischutz : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void format_data();
    void format();
    void fehlendeDatei();
    void ordnerStattDatei();
    void umbenennungsname_data();
    void umbenennungsname();
    void umbenennungsnameMitZaehler();
    void tildekopie_data();
    void tildekopie();
    void tildekopieMitZaehler();
    void verwaisterVerweisBelegtDenNamen();

private:
    // Valid only after init has created m_ordner; the name is joined on with exactly one slash.
    QString pfad(const QString& name) const { return m_ordner->path() + u'/' + name; }

    // init replaces it before each test, and QTemporaryDir removes the old folder, so files never
    // carry over from one row to the next.
    std::unique_ptr<QTemporaryDir> m_ordner;
};

void TestDateischutz::init() {
    neuesHeim();
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
}

void TestDateischutz::format_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("liste");

    // A marker line and a TAB-separated title line, used to build lists with and without the
    // marker.
    const QByteArray marke = "[+++ KARTUMA, Liste gespeichert: 11.03.2024 +++]\r\n";
    const QByteArray titel = "Englisch\tDeutsch\t0 Sek. (00:00:00)\t0001 = Zeilenstand\r\n";
    // 300 KiB with no line end, so a single line is longer than the part of the file that is read.
    const QByteArray lang(300 * 1024, 'x');

    QTest::newRow("leere Datei") << QByteArray() << true;
    // Six lines are already too many when there is no marker; at five or fewer, any content
    // passes.
    QTest::newRow("zehn Zeilen fremder Text") << zeilen(10, "Einkaufsliste") << false;
    QTest::newRow("sechs Zeilen fremder Text") << zeilen(6, "Notiz") << false;
    QTest::newRow("fuenf Zeilen fremder Text") << zeilen(5, "Notiz") << true;
    QTest::newRow("fuenf Zeilen ohne letztes Zeilenende") << zeilen(5, "Notiz").chopped(2) << true;
    QTest::newRow("fuenf Zeilen mit TAB") << zeilen(5, "a\tb") << true;
    QTest::newRow("eine Zeile") << QByteArray("irgendwas") << true;
    // Blank lines count as lines too: ten of them fail and five pass.
    QTest::newRow("zehn Leerzeilen") << QByteArray("\r\n").repeated(10) << false;
    QTest::newRow("fuenf Leerzeilen") << QByteArray("\r\n").repeated(5) << true;
    QTest::newRow("Marke in der ersten Zeile") << marke + titel + zeilen(10, "a\tb") << true;
    QTest::newRow("Marke in der sechsten Zeile")
        << zeilen(5, "Notiz") + marke + zeilen(5, "x") << true;
    // The marker is looked for only in the first six lines.
    QTest::newRow("Marke in der siebten Zeile") << zeilen(6, "Notiz") + marke << false;
    // The word counts in any letter case, with LF-only line ends, and anywhere inside a line, as
    // the next row shows.
    QTest::newRow("kartuma klein geschrieben") << "kartuma\n" + zeilen(9, "Notiz", "\n") << true;
    QTest::newRow("KaRtUmA mitten im Text")
        << zeilen(2, "Notiz") + "Gespeichert von KaRtUmA am Montag\r\n" + zeilen(7, "Notiz")
        << true;
    // A line that contains a TAB is taken as list content, so the word on it is not a marker.
    QTest::newRow("Kartuma in einer TAB-Zeile ist keine Marke")
        << "Kartuma\tDeutsch\r\n" + zeilen(9, "Haus\tHaus") << false;
    // Ten TAB lines without a marker fail, however much they look like a list.
    QTest::newRow("Listenzeilen ohne Marke") << titel + zeilen(9, "house\tHaus\t6\t") << false;
    // The word must be whole; split by a space, it does not count.
    QTest::newRow("Kart uma getrennt") << "Kart uma\r\n" + zeilen(9, "Notiz") << false;
    // A lone CR also ends a line, so ten CR-ended lines fail, and a word on the first of them is
    // found.
    QTest::newRow("Zeilenende CR") << zeilen(10, "Notiz", "\r") << false;
    QTest::newRow("Zeilenende CR mit Marke") << "Kartuma\r" + zeilen(9, "Notiz", "\r") << true;
    // A single-byte encoding on the first line must not stop the marker on the second line from
    // being found.
    QTest::newRow("Windows-1252") << "Gr\xF6\xDF"
                                     "e\r\n" +
                                         marke + zeilen(8, "\xC4rger")
                                  << true;
    // A UTF-8 byte-order mark in front does not push the marker off the first line.
    QTest::newRow("UTF-8 mit BOM") << "\xEF\xBB\xBF" + marke +
                                          zeilen(9, "Gr\xC3\xB6\xC3\x9F"
                                                    "e")
                                   << true;
    // The UTF-16 rows show that the text is decoded before lines are counted: the marker is found
    // behind the mark, and ten marked-free UTF-16 lines still fail.
    QTest::newRow("UTF-16 mit Marke") << utf16le(QStringLiteral("[+++ Kartuma +++]\r\nE\tD\r\n") +
                                                 QString::fromLatin1(zeilen(8, "a\tb")))
                                      << true;
    QTest::newRow("UTF-16 ohne Marke")
        << utf16le(QString::fromLatin1(zeilen(10, "Notiz"))) << false;
    // What does not fit into the part that is read counts as the marker.
    QTest::newRow("erste Zeile zu lang") << lang + "\r\n" + zeilen(9, "Notiz") << true;
    // A line cut off by the end of the part that is read passes on lines one to six but not on the
    // seventh.
    QTest::newRow("sechste Zeile zu lang") << zeilen(5, "Notiz") + lang << true;
    QTest::newRow("siebte Zeile zu lang") << zeilen(6, "Notiz") + lang << false;
    // A seventh line of 200 × 1024 two-byte characters still fails, just as any other seventh line
    // does.
    QTest::newRow("UTF-8 vor einer langen Zeile") << zeilen(6, "Gr\xC3\xB6\xC3\x9F"
                                                               "e") +
                                                         QByteArray("\xC3\xA4").repeated(200 * 1024)
                                                  << false;
    // In UTF-16 each character takes two bytes, so the overlong line is twice as long, and the
    // same sixth/seventh rule holds.
    QTest::newRow("UTF-16 sechste Zeile zu lang")
        << utf16le(QString::fromLatin1(zeilen(5, "Notiz") + lang)) << true;
    QTest::newRow("UTF-16 siebte Zeile zu lang")
        << utf16le(QString::fromLatin1(zeilen(6, "Notiz") + lang)) << false;
}

void TestDateischutz::format() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, liste);
    // The same file name is reused, which is possible because init gives each row an empty folder.
    dateiSchreiben(pfad(QStringLiteral("datei.txt")), bytes);
    QCOMPARE(siehtAusWieListe(pfad(QStringLiteral("datei.txt"))), liste);
}

void TestDateischutz::fehlendeDatei() {
    QVERIFY(siehtAusWieListe(pfad(QStringLiteral("fehlt.txt"))));
    // A missing file and an empty path both count as a list.
    QVERIFY(siehtAusWieListe(QString()));
}

void TestDateischutz::ordnerStattDatei() {
    QVERIFY(QDir(m_ordner->path()).mkdir(QStringLiteral("ordner.txt")));
    // A folder that carries a list's name also counts as a list, not as foreign content.
    QVERIFY(siehtAusWieListe(pfad(QStringLiteral("ordner.txt"))));
}

// The new name is the base without its last extension, a space, a two-letter weekday, the time as
// HH.MM.SS, and always ".txt". For example, "daten.csv" at 14:05:09 on a Monday becomes "daten Mo
// 14.05.09.txt", and "archiv.tar.gz" keeps ".tar".
void TestDateischutz::umbenennungsname_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QDateTime>("jetzt");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("Textdatei") << QStringLiteral("notizen.txt") << kJetzt
                               << QStringLiteral("notizen Mo 14.05.09.txt");
    QTest::newRow("andere Endung")
        << QStringLiteral("daten.csv") << kJetzt << QStringLiteral("daten Mo 14.05.09.txt");
    QTest::newRow("ohne Endung") << QStringLiteral("liste") << kJetzt
                                 << QStringLiteral("liste Mo 14.05.09.txt");
    QTest::newRow("zwei Endungen") << QStringLiteral("archiv.tar.gz") << kJetzt
                                   << QStringLiteral("archiv.tar Mo 14.05.09.txt");
    QTest::newRow("Leerzeichen und Umlaute") << QStringLiteral("Wörter Übung 1.txt") << kJetzt
                                             << QStringLiteral("Wörter Übung 1 Mo 14.05.09.txt");
    // Hours use the 24-hour clock and are padded to two digits, so one second past midnight gives
    // 00.00.01.
    QTest::newRow("Sonntag kurz nach Mitternacht")
        << QStringLiteral("liste.txt") << QDateTime(QDate(2024, 3, 17), QTime(0, 0, 1))
        << QStringLiteral("liste So 00.00.01.txt");
    QTest::newRow("Samstag") << QStringLiteral("liste.txt")
                             << QDateTime(QDate(2024, 3, 16), QTime(23, 59, 59))
                             << QStringLiteral("liste Sa 23.59.59.txt");
    // addDays from the Monday walks through the remaining weekday abbreviations.
    QTest::newRow("Dienstag") << QStringLiteral("liste.txt") << kJetzt.addDays(1)
                              << QStringLiteral("liste Di 14.05.09.txt");
    QTest::newRow("Mittwoch") << QStringLiteral("liste.txt") << kJetzt.addDays(2)
                              << QStringLiteral("liste Mi 14.05.09.txt");
    QTest::newRow("Donnerstag") << QStringLiteral("liste.txt") << kJetzt.addDays(3)
                                << QStringLiteral("liste Do 14.05.09.txt");
    QTest::newRow("Freitag") << QStringLiteral("liste.txt") << kJetzt.addDays(4)
                             << QStringLiteral("liste Fr 14.05.09.txt");
}

void TestDateischutz::umbenennungsname() {
    QFETCH(QString, datei);
    QFETCH(QDateTime, jetzt);
    QFETCH(QString, erwartet);
    // The source file is created first; the expected name lies in the same folder.
    dateiSchreiben(pfad(datei), "x");
    QCOMPARE(::umbenennungsname(pfad(datei), jetzt), pfad(erwartet));
}

// When the dated name is taken, " (2)", " (3)" and so on go before ".txt". The first free number,
// counting from the plain name, is used.
void TestDateischutz::umbenennungsnameMitZaehler() {
    const QString datei = pfad(QStringLiteral("notizen.txt"));
    QCOMPARE(::umbenennungsname(datei, kJetzt), pfad(QStringLiteral("notizen Mo 14.05.09.txt")));

    dateiSchreiben(pfad(QStringLiteral("notizen Mo 14.05.09.txt")), "erste");
    QCOMPARE(::umbenennungsname(datei, kJetzt),
             pfad(QStringLiteral("notizen Mo 14.05.09 (2).txt")));

    dateiSchreiben(pfad(QStringLiteral("notizen Mo 14.05.09 (2).txt")), "zweite");
    QCOMPARE(::umbenennungsname(datei, kJetzt),
             pfad(QStringLiteral("notizen Mo 14.05.09 (3).txt")));

    // A gap is filled again: the name never overwrites, it only has to be free.
    QVERIFY(QFile::remove(pfad(QStringLiteral("notizen Mo 14.05.09.txt"))));
    QCOMPARE(::umbenennungsname(datei, kJetzt), pfad(QStringLiteral("notizen Mo 14.05.09.txt")));

    // A folder of that name takes it as well.
    QVERIFY(QDir(m_ordner->path()).mkdir(QStringLiteral("notizen Mo 14.05.09.txt")));
    // A folder counts as taken: with the plain name a folder and " (2)" a file, " (3)" is the next
    // free name.
    QCOMPARE(::umbenennungsname(datei, kJetzt),
             pfad(QStringLiteral("notizen Mo 14.05.09 (3).txt")));
}

// The tilde goes before the whole file name, leading dot and extension included, and the copy
// stays in the same folder.
void TestDateischutz::tildekopie_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("Textdatei") << QStringLiteral("Englisch 1.txt")
                               << QStringLiteral("~Englisch 1.txt");
    QTest::newRow("ohne Endung") << QStringLiteral("liste") << QStringLiteral("~liste");
    QTest::newRow("versteckte Datei") << QStringLiteral(".liste") << QStringLiteral("~.liste");
    QTest::newRow("Sicherungskopie") << QStringLiteral("Sicherungskopie3_von liste.txt")
                                     << QStringLiteral("~Sicherungskopie3_von liste.txt");
}

void TestDateischutz::tildekopie() {
    QFETCH(QString, datei);
    QFETCH(QString, erwartet);
    QCOMPARE(tildekopiename(pfad(datei)), pfad(erwartet));
}

// When the tilde name is taken, the counter goes before the last extension. A name without an
// extension gets it at the end, and so does a name like ".liste" whose only dot leads it: "~liste
// (2)", "~.liste (2)".
void TestDateischutz::tildekopieMitZaehler() {
    dateiSchreiben(pfad(QStringLiteral("~Englisch 1.txt")), "erste");
    QCOMPARE(tildekopiename(pfad(QStringLiteral("Englisch 1.txt"))),
             pfad(QStringLiteral("~Englisch 1 (2).txt")));
    dateiSchreiben(pfad(QStringLiteral("~Englisch 1 (2).txt")), "zweite");
    QCOMPARE(tildekopiename(pfad(QStringLiteral("Englisch 1.txt"))),
             pfad(QStringLiteral("~Englisch 1 (3).txt")));

    dateiSchreiben(pfad(QStringLiteral("~liste")), "x");
    QCOMPARE(tildekopiename(pfad(QStringLiteral("liste"))), pfad(QStringLiteral("~liste (2)")));

    dateiSchreiben(pfad(QStringLiteral("~.liste")), "x");
    QCOMPARE(tildekopiename(pfad(QStringLiteral(".liste"))), pfad(QStringLiteral("~.liste (2)")));
}

void TestDateischutz::verwaisterVerweisBelegtDenNamen() {
    // The link's target does not exist, yet the link still takes the name, so the link itself is
    // checked rather than what it points to.
    QVERIFY(QFile::link(pfad(QStringLiteral("gibt es nicht")), pfad(QStringLiteral("~liste.txt"))));
    QCOMPARE(tildekopiename(pfad(QStringLiteral("liste.txt"))),
             pfad(QStringLiteral("~liste (2).txt")));
}

KARTUMA_KERNTEST_MAIN(TestDateischutz)
#include "tst_dateischutz.moc"

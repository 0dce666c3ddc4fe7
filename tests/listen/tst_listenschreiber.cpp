/*
 * Checks the writer that turns a Vokabelliste into list text and list files. Each file has an info
 * line with the save time, then a title row with both titles, the duration and the row counter,
 * then one tab-separated line per complete row, every line ended by CR LF. listentextErstellen
 * composes the text, and textdateiSchreiben encodes and writes it. listendateiErstellen composes
 * and encodes in one pass, and the tests require its bytes to match the first path. Files are read
 * back through lesenIn to check round trips. An optional Schreibaufsicht is asked before each row
 * whether to go on and is told about progress, and an optional vector receives the indices of the
 * rows written.
 */
#include "kerntestmain.h"
#include "testdaten.h"

#include "gemeinsam/textkodierung.h"
#include "listen/listenleser.h"
#include "listen/listenschreiber.h"
#include "listen/textdatei.h"
#include "vokabeln/listendokument.h"
#include "vokabeln/vokabelliste.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

class TestListenschreiber : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void beispieldatei();
    void infozeile_data();
    void infozeile();
    void infozeileUnabhaengigVomGebietsschema();
    void infozeileBleibtEineZeileOhneTab_data();
    void infozeileBleibtEineZeileOhneTab();
    void titelzeile_data();
    void titelzeile();
    void zeilen_data();
    void zeilen();
    void geschriebeneZeilen_data();
    void geschriebeneZeilen();
    void weiterSchreibenVorJederZeile();
    void abbruchOhneText_data();
    void abbruchOhneText();
    void fortschritt_data();
    void fortschritt();
    void ohneAufsichtDerselbeText();
    void hinUndZurueck_data();
    void hinUndZurueck();
    void hinUndZurueckAusTestdatei();
    void dateiWieKodierterText_data();
    void dateiWieKodierterText();
    void dateiAusTestdateien_data();
    void dateiAusTestdateien();
};

namespace {

// A fixed save time shared by most tests, so the info line and the duration text never depend on
// the clock.
const QDateTime kMontag(QDate(2025, 2, 3), QTime(17, 45));

// The whole info line of a save on Monday, 03.02.2025 17:45, spelled out piece by piece.
const QString kInfozeileMontag = QStringLiteral(
    "[+++ Kartuma, Liste gespeichert:  Mo 03.02.2025 17:45, Spalten: Fremdsprache | Überzetzung | "
    "Note | Nr.(Anfangssortierung),   TrennzeichenproSpalte = [TABulator] (1xTaste drücken), "
    "TrennzeicheninSpalte = [Komma] , , Titelzeile= erste Zeile mit Trennzeichen. Diese Tabelle "
    "kann kopiert und in einem externen Programm bearbeitet werden: kopieren, bearbeiten, wieder "
    "einfügen +++]");

Listenzeile zeile(const QString& fremd, const QString& uebersetzung, const QString& note,
                  const QString& eingangsrang) {
    Listenzeile z;
    z.zelleSetzen(Spalte::Fremdsprache, fremd);
    z.zelleSetzen(Spalte::Uebersetzung, uebersetzung);
    z.zelleSetzen(Spalte::Note, note);
    z.zelleSetzen(Spalte::Eingangsrang, eingangsrang);
    return z;
}

// A row given as "Fremdsprache|Uebersetzung|Note|Eingangsrang".
Listenzeile zeileAus(const QString& beschreibung) {
    // Missing parts become empty strings through QStringList::value, so "a|b|5|" gives an empty
    // rank.
    const QStringList teile = beschreibung.split(u'|');
    return zeile(teile.value(0), teile.value(1), teile.value(2), teile.value(3));
}

void fuellen(Vokabelliste& liste, const QStringList& beschreibungen) {
    std::vector<Listenzeile> zeilen;
    for (const QString& beschreibung : beschreibungen)
        zeilen.push_back(zeileAus(beschreibung));
    liste.zeilenAnfuegen(std::move(zeilen));
}

// The list and its file as the open command leaves them after reading `bytes`.
void lesenIn(Vokabelliste& liste, Listendokument& dokument, const QByteArray& bytes) {
    // The text is decoded first so that the detected encoding can be handed to the document.
    // QVERIFY returns from this void helper on failure, so a missing title row is never
    // dereferenced below.
    const DekodierterText text = textDekodieren(bytes);
    Leseergebnis ergebnis = listeLesen(text.text, Lesemodus::Normal, {}, Leseaufsicht{});
    QVERIFY(ergebnis.titelzeile.has_value());
    // Both einlesenBeginnt calls come before the setters and the append, because starting a read
    // empties the list's rows.
    liste.einlesenBeginnt();
    dokument.einlesenBeginnt(QString(), text.kodierung);
    liste.titelSetzen(ergebnis.titelzeile->spalte1, ergebnis.titelzeile->spalte2);
    liste.dauerSekSetzen(ergebnis.titelzeile->dauerSek);
    liste.zeilenstandSetzen(ergebnis.titelzeile->zeilenstand);
    liste.zeilenAnfuegen(std::move(ergebnis.zeilen));
}

QByteArray dateiInhalt(const QString& pfad) {
    QFile datei(pfad);
    // An unreadable file yields empty bytes, which callers detect by checking for emptiness or by
    // a failing comparison.
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return datei.readAll();
}

// Everything behind the first line end: what must survive a save unchanged.
QByteArray ohneInfozeile(const QByteArray& bytes) {
    // Without any CR LF there is nothing behind the first line, so the result is empty rather than
    // the whole input.
    const qsizetype ende = bytes.indexOf("\r\n");
    return ende < 0 ? QByteArray() : bytes.mid(ende + 2);
}

QString ohneInfozeile(const QString& text) {
    const qsizetype ende = text.indexOf(QStringLiteral("\r\n"));
    return ende < 0 ? QString() : text.mid(ende + 2);
}

// The text behind the title row: the row lines alone.
QString zeilenteil(const QString& text) {
    const QString rest = ohneInfozeile(text);
    const qsizetype ende = rest.indexOf(QStringLiteral("\r\n"));
    return ende < 0 ? QString() : rest.mid(ende + 2);
}

QString titelteil(const QString& text) {
    const QString rest = ohneInfozeile(text);
    // When the rest has no CR LF, indexOf gives -1, and QString::left with a negative length
    // returns the whole rest.
    return rest.left(rest.indexOf(QStringLiteral("\r\n")));
}

// Bytes written as hex escapes where they are not ASCII, so the expectation does not depend on
// how this source file is encoded.
QByteArray bytes(const char* text) {
    return QByteArray(text);
}

} // namespace

// The example file of the file format, composed, encoded and written to disk byte for byte.
void TestListenschreiber::beispieldatei() {
    // 5025 seconds print as 01:23:45 because 1·3600 + 23·60 + 45 = 5025; the counter "2" and the
    // twelve-digit ranks are written with four digits.
    Vokabelliste liste;
    liste.titelSetzen(QStringLiteral("Englisch"), QStringLiteral("Deutsch Lektion 001"));
    liste.dauerSekSetzen(5025);
    liste.zeilenstandSetzen(QStringLiteral("2"));
    fuellen(liste, {QStringLiteral("house|Haus, Gebäude|5|000000000001"),
                    QStringLiteral("to go|gehen|6|000000000002")});

    const QString text = listentextErstellen(liste, kMontag);
    QCOMPARE(text, kInfozeileMontag + QStringLiteral("\r\n"
                                                     "Englisch\tDeutsch Lektion 001\t5025 Sek. "
                                                     "(01:23:45)\t0002 = Zeilenstand\r\n"
                                                     "house\tHaus, Gebäude\t5\t0001\r\n"
                                                     "to go\tgehen\t6\t0002\r\n"));

    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("Englisch.txt"));
    QCOMPARE(textdateiSchreiben(pfad, text, Listendokument().kodierung()), pfad);
    // Each hex escape ends its literal so that the letters after it, some of which are hex digits,
    // are not swallowed into the escape. The file ends with one more CR LF than the composed text.
    const QByteArray erwartet =
        bytes("[+++ Kartuma, Liste gespeichert:  Mo 03.02.2025 17:45, Spalten: Fremdsprache | "
              "\xDC"
              "berzetzung | Note | Nr.(Anfangssortierung),   TrennzeichenproSpalte = [TABulator] "
              "(1xTaste dr\xFC"
              "cken), TrennzeicheninSpalte = [Komma] , , Titelzeile= erste Zeile mit "
              "Trennzeichen. Diese Tabelle kann kopiert und in einem externen Programm "
              "bearbeitet werden: kopieren, bearbeiten, wieder einf\xFC"
              "gen +++]\r\n"
              "Englisch\tDeutsch Lektion 001\t5025 Sek. (01:23:45)\t0002 = Zeilenstand\r\n"
              "house\tHaus, Geb\xE4"
              "ude\t5\t0001\r\n"
              "to go\tgehen\t6\t0002\r\n"
              "\r\n");
    QCOMPARE(dateiInhalt(pfad), erwartet);
}

void TestListenschreiber::infozeile_data() {
    QTest::addColumn<QDateTime>("jetzt");
    QTest::addColumn<QString>("zeitstempel");

    const QStringList tage{QStringLiteral("So"), QStringLiteral("Mo"), QStringLiteral("Di"),
                           QStringLiteral("Mi"), QStringLiteral("Do"), QStringLiteral("Fr"),
                           QStringLiteral("Sa")};
    // Day numbers 2 to 8 all have one digit, which is why the expected stamp can put a literal 0
    // before them; the weekday abbreviations run in the order of those days.
    for (int i = 0; i < 7; ++i) {
        const QDate datum(2025, 2, 2 + i);
        QTest::addRow("%s", qPrintable(tage[i]))
            << QDateTime(datum, QTime(9, 5))
            << QStringLiteral(" %1 0%2.02.2025 09:05").arg(tage[i]).arg(2 + i);
    }
    QTest::newRow("Mitternacht") << QDateTime(QDate(2024, 12, 31), QTime(0, 0))
                                 << QStringLiteral(" Di 31.12.2024 00:00");
    // Seconds are dropped, not rounded: 17:45:59 still prints as 17:45.
    QTest::newRow("Sekunden fallen weg") << QDateTime(QDate(2025, 2, 3), QTime(17, 45, 59))
                                         << QStringLiteral(" Mo 03.02.2025 17:45");
    QTest::newRow("Beispiel") << kMontag << QStringLiteral(" Mo 03.02.2025 17:45");
}

void TestListenschreiber::infozeile() {
    QFETCH(QDateTime, jetzt);
    QFETCH(QString, zeitstempel);
    // Only the time stamp differs between the rows, so the expectation is the example line with
    // its stamp swapped.
    const QString zeile = ::infozeile(jetzt, QStringLiteral(", "));
    QCOMPARE(
        zeile,
        QString(kInfozeileMontag).replace(QStringLiteral(" Mo 03.02.2025 17:45"), zeitstempel));
}

void TestListenschreiber::infozeileUnabhaengigVomGebietsschema() {
    // The default locale is saved and restored before any comparison, because a failing QCOMPARE
    // returns at once and would otherwise leave the changed default to later tests.
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString englisch = ::infozeile(kMontag, QStringLiteral(", "));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString deutsch = ::infozeile(kMontag, QStringLiteral(", "));
    QLocale::setDefault(vorher);
    QCOMPARE(englisch, kInfozeileMontag);
    QCOMPARE(deutsch, kInfozeileMontag);
}

void TestListenschreiber::infozeileBleibtEineZeileOhneTab_data() {
    QTest::addColumn<QString>("trennzeichen");
    QTest::addColumn<QString>("geschrieben");

    QTest::newRow("Komma Blank") << QStringLiteral(", ") << QStringLiteral(", ");
    // An empty separator falls back to comma and blank, a tab becomes one blank, and each CR or LF
    // becomes one blank, so "a\r\nb\rc\n" yields "a  b c ".
    QTest::newRow("leer wird Komma Blank") << QString() << QStringLiteral(", ");
    QTest::newRow("Semikolon") << QStringLiteral(";") << QStringLiteral(";");
    QTest::newRow("Tabulator") << QStringLiteral("\t") << QStringLiteral(" ");
    QTest::newRow("Zeilenenden") << QStringLiteral("a\r\nb\rc\n") << QStringLiteral("a  b c ");
}

void TestListenschreiber::infozeileBleibtEineZeileOhneTab() {
    QFETCH(QString, trennzeichen);
    QFETCH(QString, geschrieben);
    const QString zeile = ::infozeile(kMontag, trennzeichen);
    QVERIFY(!zeile.contains(u'\t'));
    QVERIFY(!zeile.contains(u'\r'));
    QVERIFY(!zeile.contains(u'\n'));
    QVERIFY(zeile.contains(QStringLiteral("[Komma] ") + geschrieben +
                           QStringLiteral(", Titelzeile= ")));

    Vokabelliste liste;
    liste.trennzeichenInSpalteSetzen(trennzeichen);
    fuellen(liste, {QStringLiteral("a|b|6|1")});
    // The same separator set on the list shows up unchanged in the first line of the composed
    // text.
    QCOMPARE(listentextErstellen(liste, kMontag).section(QStringLiteral("\r\n"), 0, 0), zeile);
}

void TestListenschreiber::titelzeile_data() {
    QTest::addColumn<QString>("titel1");
    QTest::addColumn<QString>("titel2");
    QTest::addColumn<double>("dauerSek");
    QTest::addColumn<QString>("zeilenstand");
    QTest::addColumn<QDateTime>("jetzt");
    QTest::addColumn<QString>("zeile");

    const QString e = QStringLiteral("Englisch");
    const QString d = QStringLiteral("Deutsch");
    // The counter is padded to four digits. Longer values and already padded ones stay as they
    // are, text that is no number becomes 0000, and 7.6 is rounded to 0008.
    QTest::newRow("Beispiel") << e << d << 5025.0 << QStringLiteral("2") << kMontag
                              << QStringLiteral("Englisch\tDeutsch\t5025 Sek. (01:23:45)\t"
                                                "0002 = Zeilenstand");
    QTest::newRow("neue Liste") << e << d << 0.0 << QString() << kMontag
                                << QStringLiteral("Englisch\tDeutsch\t0 Sek. (00:00:00)\t"
                                                  "0000 = Zeilenstand");
    QTest::newRow("Zeilenstand 12") << e << d << 0.0 << QStringLiteral("12") << kMontag
                                    << QStringLiteral("Englisch\tDeutsch\t0 Sek. (00:00:00)\t"
                                                      "0012 = Zeilenstand");
    QTest::newRow("Zeilenstand 12345 bleibt")
        << e << d << 0.0 << QStringLiteral("12345") << kMontag
        << QStringLiteral("Englisch\tDeutsch\t0 Sek. (00:00:00)\t12345 = Zeilenstand");
    QTest::newRow("Zeilenstand 0012 aus einer Datei")
        << e << d << 0.0 << QStringLiteral("0012") << kMontag
        << QStringLiteral("Englisch\tDeutsch\t0 Sek. (00:00:00)\t0012 = Zeilenstand");
    QTest::newRow("Zeilenstand keine Zahl")
        << e << d << 0.0 << QStringLiteral("abc") << kMontag
        << QStringLiteral("Englisch\tDeutsch\t0 Sek. (00:00:00)\t0000 = Zeilenstand");
    QTest::newRow("Zeilenstand mit Bruchteil gerundet")
        << e << d << 0.0 << QStringLiteral("7.6") << kMontag
        << QStringLiteral("Englisch\tDeutsch\t0 Sek. (00:00:00)\t0008 = Zeilenstand");
    // 90061 s = 25·3600 + 60 + 1 gives 25:01:01 and one whole day of 86400 s. A fraction rounds
    // (5025.6 gives 5026), a negative duration keeps its sign only in the seconds, and 1e10 s
    // gives 2777777 hours with 2800 s left (46:40) and 115740 whole days, printed without an
    // exponent.
    QTest::newRow("Dauer ueber einen Tag")
        << e << d << 90061.0 << QStringLiteral("1") << QDateTime(QDate(2025, 2, 3), QTime(10, 0))
        << QStringLiteral("Englisch\tDeutsch\t90061 Sek. (25:01:01 >1Tag)\t0001 = Zeilenstand");
    QTest::newRow("Dauer mit Bruchteil")
        << e << d << 5025.6 << QStringLiteral("1") << kMontag
        << QStringLiteral("Englisch\tDeutsch\t5026 Sek. (01:23:46)\t0001 = Zeilenstand");
    QTest::newRow("negative Dauer aus einer bearbeiteten Datei")
        << e << d << -5.0 << QStringLiteral("1") << kMontag
        << QStringLiteral("Englisch\tDeutsch\t-5 Sek. (00:00:05)\t0001 = Zeilenstand");
    QTest::newRow("grosse Dauer ohne Exponent")
        << e << d << 1e10 << QStringLiteral("1") << QDateTime(QDate(2025, 2, 3), QTime(0, 0))
        << QStringLiteral("Englisch\tDeutsch\t10000000000 Sek. (2777777:46:40 >115740Tage)\t"
                          "0001 = Zeilenstand");
    QTest::newRow("Titel mit Umlauten und leer")
        << QStringLiteral("Französisch") << QString() << 75.0 << QStringLiteral("3") << kMontag
        << QStringLiteral("Französisch\t\t75 Sek. (00:01:15)\t0003 = Zeilenstand");
}

void TestListenschreiber::titelzeile() {
    QFETCH(QString, titel1);
    QFETCH(QString, titel2);
    QFETCH(double, dauerSek);
    QFETCH(QString, zeilenstand);
    QFETCH(QDateTime, jetzt);
    QFETCH(QString, zeile);

    Vokabelliste liste;
    liste.titelSetzen(titel1, titel2);
    liste.dauerSekSetzen(dauerSek);
    liste.zeilenstandSetzen(zeilenstand);
    const QString text = listentextErstellen(liste, jetzt);
    QCOMPARE(titelteil(text), zeile);
    // With no rows the text ends right after the title row.
    QCOMPARE(zeilenteil(text), QString());
}

void TestListenschreiber::zeilen_data() {
    // Rows as "Fremdsprache|Uebersetzung|Note|Eingangsrang", in list order.
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QString>("text");

    // Ranks shrink to four digits and longer numbers keep every digit. A leading number followed
    // by text keeps only the number (12abc gives 0012), text or empty gives 0000, and a negative
    // rank keeps its sign before the padded digits. The note is always copied as it stands.
    QTest::newRow("leere Liste") << QStringList{} << QString();
    QTest::newRow("Rang zwoelfstellig wird vierstellig")
        << QStringList{"a|b|5|000000000017"} << QStringLiteral("a\tb\t5\t0017\r\n");
    QTest::newRow("Rang 12345 bleibt")
        << QStringList{"a|b|5|000000012345"} << QStringLiteral("a\tb\t5\t12345\r\n");
    QTest::newRow("Rang zwoelf Ziffern")
        << QStringList{"a|b|5|999999999999"} << QStringLiteral("a\tb\t5\t999999999999\r\n");
    QTest::newRow("Rang ohne fuehrende Nullen")
        << QStringList{"a|b|5|7"} << QStringLiteral("a\tb\t5\t0007\r\n");
    QTest::newRow("Rang keine Zahl")
        << QStringList{"a|b|5|abc"} << QStringLiteral("a\tb\t5\t0000\r\n");
    QTest::newRow("Rang leer") << QStringList{"a|b|5|"} << QStringLiteral("a\tb\t5\t0000\r\n");
    QTest::newRow("Rang mit Text dahinter")
        << QStringList{"a|b|5|12abc"} << QStringLiteral("a\tb\t5\t0012\r\n");
    QTest::newRow("Rang negativ") << QStringList{"a|b|5|-3"}
                                  << QStringLiteral("a\tb\t5\t-0003\r\n");
    QTest::newRow("Note 9 unveraendert")
        << QStringList{"a|b|9|000000000001"} << QStringLiteral("a\tb\t9\t0001\r\n");
    QTest::newRow("Note abc unveraendert")
        << QStringList{"a|b|abc|000000000001"} << QStringLiteral("a\tb\tabc\t0001\r\n");
    QTest::newRow("Note leer unveraendert")
        << QStringList{"a|b||000000000001"} << QStringLiteral("a\tb\t\t0001\r\n");
    QTest::newRow("Note mit Komma unveraendert")
        << QStringList{"a|b|5,5|000000000001"} << QStringLiteral("a\tb\t5,5\t0001\r\n");
    // A row missing the foreign word or the translation is left out entirely, and a list of only
    // such rows yields no row text.
    QTest::newRow("leere Uebersetzung fehlt")
        << QStringList{"a|b|5|000000000001", "word||6|000000000002", "c|d|4|000000000003"}
        << QStringLiteral("a\tb\t5\t0001\r\nc\td\t4\t0003\r\n");
    QTest::newRow("leere Fremdsprache fehlt")
        << QStringList{"|Wort|6|000000000001", "c|d|4|000000000002"}
        << QStringLiteral("c\td\t4\t0002\r\n");
    QTest::newRow("beide Seiten leer fehlen") << QStringList{"||6|000000000001"} << QString();
    QTest::newRow("nur unvollstaendige Zeilen")
        << QStringList{"a||6|000000000001", "|b|6|000000000002"} << QString();
    // Rows are written in list order; the rank is only printed, never used to order them.
    QTest::newRow("Listenreihenfolge, nicht Rangfolge")
        << QStringList{"z|Z|1|000000000003", "y|Y|2|000000000001", "x|X|3|000000000002"}
        << QStringLiteral("z\tZ\t1\t0003\r\ny\tY\t2\t0001\r\nx\tX\t3\t0002\r\n");
    QTest::newRow("Blanks und Bedeutungen bleiben")
        << QStringList{" to go |gehen, laufen |6|000000000001"}
        << QStringLiteral(" to go \tgehen, laufen \t6\t0001\r\n");
    // The composed text is a QString, so characters outside Windows-1252 pass through unchanged at
    // this stage.
    QTest::newRow("Zeichen ausserhalb von Windows-1252")
        << QStringList{"λόγος|слово|4|000000000001", "言葉|Wort 😀|6|000000000002"}
        << QStringLiteral("λόγος\tслово\t4\t0001\r\n言葉\tWort 😀\t6\t0002\r\n");
}

void TestListenschreiber::zeilen() {
    QFETCH(QStringList, zeilen);
    QFETCH(QString, text);
    Vokabelliste liste;
    fuellen(liste, zeilen);
    QCOMPARE(zeilenteil(listentextErstellen(liste, kMontag)), text);
}

void TestListenschreiber::geschriebeneZeilen_data() {
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<std::vector<qsizetype>>("geschrieben");

    QTest::newRow("leer") << QStringList{} << std::vector<qsizetype>{};
    // The indices are positions in the list, so skipped incomplete rows leave gaps: rows 1 and 3
    // are missing from {0, 2, 4}.
    QTest::newRow("alle") << QStringList{"a|b|6|1", "c|d|6|2"} << std::vector<qsizetype>{0, 1};
    QTest::newRow("unvollstaendige nicht")
        << QStringList{"a|b|6|1", "c||6|2", "e|f|6|3", "|h|6|4", "i|j|6|5"}
        << std::vector<qsizetype>{0, 2, 4};
    QTest::newRow("keine") << QStringList{"a||6|1", "||6|2"} << std::vector<qsizetype>{};
}

void TestListenschreiber::geschriebeneZeilen() {
    QFETCH(QStringList, zeilen);
    QFETCH(std::vector<qsizetype>, geschrieben);
    Vokabelliste liste;
    fuellen(liste, zeilen);
    // Whatever the caller left in the vector is replaced.
    std::vector<qsizetype> indizes{99, 98};
    // With a Schreibaufsicht the result is optional, since the writer can be stopped; the overload
    // without one returns the text directly.
    const std::optional<QString> text =
        listentextErstellen(liste, kMontag, Schreibaufsicht{}, &indizes);
    QVERIFY(text.has_value());
    QCOMPARE(indizes, geschrieben);
}

void TestListenschreiber::weiterSchreibenVorJederZeile() {
    Vokabelliste liste;
    fuellen(liste, {"a|b|6|1", "c||6|2", "e|f|6|3"});
    int gefragt = 0;
    Schreibaufsicht aufsicht;
    // The writer asks once per row, the incomplete one included, so three rows give three calls. A
    // supervisor that always answers true leaves the text as it is without one.
    aufsicht.weiterSchreiben = [&] {
        ++gefragt;
        return true;
    };
    const std::optional<QString> text = listentextErstellen(liste, kMontag, aufsicht);
    QVERIFY(text.has_value());
    QCOMPARE(gefragt, 3);
    QCOMPARE(*text, listentextErstellen(liste, kMontag));
}

void TestListenschreiber::abbruchOhneText_data() {
    QTest::addColumn<int>("abbruchBeiFrage");
    QTest::newRow("vor der ersten Zeile") << 1;
    QTest::newRow("vor der zweiten Zeile") << 2;
    QTest::newRow("vor der letzten Zeile") << 4;
}

void TestListenschreiber::abbruchOhneText() {
    QFETCH(int, abbruchBeiFrage);
    Vokabelliste liste;
    fuellen(liste, {"a|b|6|1", "c|d|6|2", "e|f|6|3", "g|h|6|4"});
    int gefragt = 0;
    Schreibaufsicht aufsicht;
    aufsicht.weiterSchreiben = [&] {
        // This answers false on call number abbruchBeiFrage. The writer must stop asking at once,
        // return no text and empty the index vector, which starts with a stale 7 to show that it
        // is cleared.
        return ++gefragt < abbruchBeiFrage;
    };
    std::vector<qsizetype> geschrieben{7};
    const std::optional<QString> text = listentextErstellen(liste, kMontag, aufsicht, &geschrieben);
    QVERIFY(!text.has_value());
    QCOMPARE(gefragt, abbruchBeiFrage);
    QVERIFY(geschrieben.empty());
}

void TestListenschreiber::fortschritt_data() {
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("schritte");
    QTest::newRow("keine Zeile") << 0 << 0;
    // The expected counts fit one report per full 300 rows: 899 rows give 2, 900 give 3, and fewer
    // than 300 give none.
    QTest::newRow("299 Zeilen") << 299 << 0;
    QTest::newRow("300 Zeilen") << 300 << 1;
    QTest::newRow("899 Zeilen") << 899 << 2;
    QTest::newRow("900 Zeilen") << 900 << 3;
}

void TestListenschreiber::fortschritt() {
    QFETCH(int, zeilen);
    QFETCH(int, schritte);
    Vokabelliste liste;
    QStringList beschreibungen;
    for (int i = 1; i <= zeilen; ++i)
        // Every other row is incomplete: the steps count rows, written or not.
        beschreibungen
            << (i % 2 ? QStringLiteral("w%1|W|6|%1") : QStringLiteral("w%1||6|%1")).arg(i);
    fuellen(liste, beschreibungen);
    int gemeldet = 0;
    Schreibaufsicht aufsicht;
    aufsicht.fortschritt = [&] {
        ++gemeldet;
    };
    QVERIFY(listentextErstellen(liste, kMontag, aufsicht).has_value());
    QCOMPARE(gemeldet, schritte);
}

void TestListenschreiber::ohneAufsichtDerselbeText() {
    Vokabelliste liste;
    liste.dauerSekSetzen(75);
    liste.zeilenstandSetzen(QStringLiteral("3"));
    fuellen(liste, {"a|b|6|1", "c||6|2", "e|f|3|3"});
    const std::optional<QString> mitAufsicht =
        listentextErstellen(liste, kMontag, Schreibaufsicht{});
    QVERIFY(mitAufsicht.has_value());
    QCOMPARE(listentextErstellen(liste, kMontag), *mitAufsicht);
}

void TestListenschreiber::hinUndZurueck_data() {
    QTest::addColumn<QString>("titel1");
    QTest::addColumn<QString>("titel2");
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<int>("kodierung");
    QTest::addColumn<QByteArray>("anfang");

    // The first write uses a fresh document's default encoding in both cases. The expected start
    // shows the file as plain Windows-1252 for the first row and with a byte order mark for the
    // second, and the read must detect that same encoding.
    QTest::newRow("Windows-1252 mit Umlauten")
        << QStringLiteral("Deutsch") << QStringLiteral("Englisch Übung 3")
        << QStringList{"Straße|street|5|000000000001", "Ärger, Verdruss|trouble|6|000000000002",
                       "€ und „Zitat“|euro and “quote”|0|000000000003", "Öl|oil|9|000000000004",
                       "grün|green|3,5|000000000005"}
        << int(Textkodierung::Windows1252) << QByteArray("[+++ Kartuma");
    QTest::newRow("Griechisch, Kyrillisch, Japanisch")
        << QStringLiteral("Ελληνικά") << QStringLiteral("Русский")
        << QStringList{"λόγος|слово|4|000000000001", "θάλασσα|море|6|000000000002",
                       "言葉|ことば|3|000000000003", "Straße|улица 😀|1|000000000004"}
        << int(Textkodierung::Utf8MitBom) << QByteArray("\xEF\xBB\xBF[+++ Kartuma");
}

// What the writer produced, read back and written again, is the same file apart from the time
// in its info line, whichever encoding it needed.
void TestListenschreiber::hinUndZurueck() {
    QFETCH(QString, titel1);
    QFETCH(QString, titel2);
    QFETCH(QStringList, zeilen);
    QFETCH(int, kodierung);
    QFETCH(QByteArray, anfang);

    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("Liste.txt"));

    Vokabelliste neu;
    neu.titelSetzen(titel1, titel2);
    neu.dauerSekSetzen(90061);
    neu.zeilenstandSetzen(QStringLiteral("3"));
    fuellen(neu, zeilen);
    QCOMPARE(
        textdateiSchreiben(pfad, listentextErstellen(neu, kMontag), Listendokument().kodierung()),
        pfad);
    const QByteArray zuerst = dateiInhalt(pfad);
    QVERIFY(zuerst.startsWith(anfang));

    Vokabelliste gelesen;
    Listendokument dokument;
    lesenIn(gelesen, dokument, zuerst);
    // The detected encoding is kept in the document and reused for the second save, so both files
    // share their start bytes.
    QCOMPARE(int(dokument.kodierung()), kodierung);
    QCOMPARE(gelesen.anzahl(), qsizetype(zeilen.size()));
    const QDateTime spaeter(QDate(2025, 2, 4), QTime(8, 15));
    QCOMPARE(textdateiSchreiben(pfad, listentextErstellen(gelesen, spaeter), dokument.kodierung()),
             pfad);
    const QByteArray danach = dateiInhalt(pfad);

    QVERIFY(danach.startsWith(anfang));
    // The second save is at a later time, so the whole file differs, yet everything behind its
    // first line must stay byte for byte.
    QCOMPARE(ohneInfozeile(danach), ohneInfozeile(zuerst));
    QVERIFY(danach != zuerst);
    // A duration above one day is counted from the time of the save; both saves lie at times
    // that cross the same number of boundaries, so the title row keeps its text.
    QCOMPARE(titelteil(textDekodieren(danach).text),
             titel1 + u'\t' + titel2 +
                 QStringLiteral("\t90061 Sek. (25:01:01 >1Tag)\t0003 = Zeilenstand"));
}

// A list file as the program has always written it, with a shorter info line: read and written
// again, every line but the first keeps its bytes.
void TestListenschreiber::hinUndZurueckAusTestdatei() {
    // An empty result means the sample file could not be read, since dateiInhalt returns empty
    // bytes on failure.
    const QByteArray original = dateiInhalt(testdatei(QStringLiteral("windows1252_crlf.txt")));
    QVERIFY(!original.isEmpty());
    Vokabelliste liste;
    Listendokument dokument;
    lesenIn(liste, dokument, original);
    QCOMPARE(dokument.kodierung(), Textkodierung::Windows1252);

    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("windows1252_crlf.txt"));
    QCOMPARE(textdateiSchreiben(pfad, listentextErstellen(liste, kMontag), dokument.kodierung()),
             pfad);
    const QByteArray geschrieben = dateiInhalt(pfad);
    QCOMPARE(ohneInfozeile(geschrieben), ohneInfozeile(original));
    // The older, shorter info line is replaced by the current one encoded as Windows-1252, while
    // the rest of the file keeps its bytes.
    QCOMPARE(geschrieben.left(geschrieben.indexOf("\r\n")),
             textKodieren(kInfozeileMontag, Textkodierung::Windows1252));
}

void TestListenschreiber::dateiWieKodierterText_data() {
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<Textkodierung>("gelesenAls");
    const QStringList ascii = {QStringLiteral("cat|Katze|5|0003"), QStringLiteral("dog|Hund|6|")};
    const QStringList umlaute = {QStringLiteral("Maedchen|Mädchen|1|0001"),
                                 QStringLiteral("Strasse|Straße €|2|0002")};
    // The last row has no byte in Windows-1252: the whole file turns UTF-8 from that row on back.
    const QStringList ohneByte = {QStringLiteral("Baum|Baum|3|0001"),
                                  QStringLiteral("Stadt|Kraków|4|0002")};
    // The character outside Windows-1252 sits in a row that is never written because its foreign
    // word is empty, so both paths must still agree on the bytes.
    const QStringList unvollstaendig = {QStringLiteral("|Zeichen ę|4|0001"),
                                        QStringLiteral("a|b|3|0002")};
    QTest::newRow("ASCII, Windows-1252") << ascii << Textkodierung::Windows1252;
    QTest::newRow("Umlaute, Windows-1252") << umlaute << Textkodierung::Windows1252;
    QTest::newRow("Umlaute, UTF-8") << umlaute << Textkodierung::Utf8;
    QTest::newRow("Umlaute, UTF-16") << umlaute << Textkodierung::Utf16LE;
    QTest::newRow("Umlaute, UTF-16BE") << umlaute << Textkodierung::Utf16BE;
    QTest::newRow("ohne Windows-1252-Byte, UTF-8 mit BOM") << ohneByte << Textkodierung::Utf8MitBom;
    QTest::newRow("ohne Windows-1252-Byte") << ohneByte << Textkodierung::Windows1252;
    QTest::newRow("ungeschriebene Zeile ohne Byte") << unvollstaendig << Textkodierung::Windows1252;
    QTest::newRow("leer") << QStringList() << Textkodierung::Windows1252;
}

// The save writes the file composed and encoded in one pass; it must be the bytes that encoding
// the composed text gives, with the file's last CR LF.
void TestListenschreiber::dateiWieKodierterText() {
    QFETCH(QStringList, zeilen);
    QFETCH(Textkodierung, gelesenAls);
    Vokabelliste liste;
    fuellen(liste, zeilen);
    std::vector<qsizetype> ausText;
    std::vector<qsizetype> ausDatei;
    const std::optional<QString> text =
        listentextErstellen(liste, kMontag, Schreibaufsicht{}, &ausText);
    const std::optional<QByteArray> datei =
        listendateiErstellen(liste, gelesenAls, kMontag, Schreibaufsicht{}, &ausDatei);
    QVERIFY(text && datei);
    // The composed text already ends in CR LF after its last row; the file adds one more, as in
    // beispieldatei, and the written-row indices must match too.
    QCOMPARE(*datei, textKodieren(*text + QStringLiteral("\r\n"), gelesenAls));
    QCOMPARE(ausDatei, ausText);
}

void TestListenschreiber::dateiAusTestdateien_data() {
    QTest::addColumn<QString>("name");
    // One data row per .txt file in the directory that testdatei yields for an empty name, so a
    // new sample file is covered without a change here.
    for (const QString& name : QDir(testdatei(QString())).entryList({QStringLiteral("*.txt")}))
        QTest::newRow(qPrintable(name)) << name;
}

// Every sample file, read and saved as the save command does it: behind the info line the same
// bytes as the text written by `textdateiSchreiben`.
void TestListenschreiber::dateiAusTestdateien() {
    QFETCH(QString, name);
    Vokabelliste liste;
    Listendokument dokument;
    lesenIn(liste, dokument, dateiInhalt(testdatei(name)));
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString alsText = ordner.filePath(QStringLiteral("text.txt"));
    const QString alsDatei = ordner.filePath(QStringLiteral("datei.txt"));
    // One file goes through the text path and the other through the one-pass path with
    // kodierteDateiSchreiben. Both must give identical bytes for the encoding read from the
    // sample.
    QCOMPARE(textdateiSchreiben(alsText, listentextErstellen(liste, kMontag), dokument.kodierung()),
             alsText);
    const std::optional<QByteArray> datei =
        listendateiErstellen(liste, dokument.kodierung(), kMontag, Schreibaufsicht{});
    QVERIFY(datei);
    QCOMPARE(kodierteDateiSchreiben(alsDatei, *datei), alsDatei);
    QCOMPARE(dateiInhalt(alsDatei), dateiInhalt(alsText));
}

KARTUMA_KERNTEST_MAIN(TestListenschreiber)
#include "tst_listenschreiber.moc"

/*
 * Feeds hand-written list text to listeLesen and checks what it makes of it: which line becomes
 * the title row and what the title yields, how each TAB-separated line turns into a row with its
 * note, rank and marker, which lines count as duplicates, how insert mode compares against lines
 * already known, and how the Leseaufsicht callbacks, the row limit and the result flags behave.
 * The helpers turn rows into pipe-joined strings so that a whole result compares as one
 * QStringList, with rank cells in the zero-padded form the reader stores.
 */
#include "kerntestmain.h"

#include "listen/listenleser.h"

#include <QObject>
#include <QStringList>
#include <QTest>

namespace {

// Rank cells as the tests expect them, built without the program's own formatting.
QString rang(qint64 zahl) {
    // Pads to twelve decimal digits with zeros, so 7 becomes 000000000007 and 999999999999 fills
    // the width exactly.
    return QStringLiteral("%1").arg(zahl, 12, 10, QLatin1Char('0'));
}

// One row as "Fremdsprache|Uebersetzung|Note|Eingangsrang|Suchrang|Zeilenmarke".
QString zeile(const QString& fremd, const QString& uebersetzung, const QString& note,
              qint64 eingangsrang, qint64 suchrang, const QString& marke = QString()) {
    // marke is the row's Zeilenmarke, empty for plain rows and FRAGEROT or MENUPLUSDATEI where a
    // case expects one. The second rank is the Suchrang, which in these cases counts kept rows
    // from 1 in normal mode and from 2 in insert mode.
    const QStringList teile{fremd, uebersetzung, note, rang(eingangsrang), rang(suchrang), marke};
    return teile.join(u'|');
}

QString beschreiben(const Listenzeile& z) {
    // Rank cells are taken as stored, not parsed, so they must match the twelve-digit form that
    // rang builds.
    const QStringList teile{
        z.fremdsprache(),          z.uebersetzung(), z.note(), z.zelle(Spalte::Eingangsrang),
        z.zelle(Spalte::Suchrang), z.zeilenmarke()};
    return teile.join(u'|');
}

// Checks what holds for every row read, whatever its line looked like.
void gemeinsamePruefen(const Listenzeile& z) {
    // QCOMPARE and QVERIFY return only from this helper on failure, so each caller checks
    // QTest::currentTestFailed afterwards before going on.
    QCOMPARE(z.suchschluessel(), z.fremdsprache() + u'@' + z.uebersetzung() + u'@');
    QVERIFY(z.zelle(Spalte::VorherFremdsprache).isEmpty());
    QVERIFY(z.zelle(Spalte::VorherUebersetzung).isEmpty());
    QVERIFY(z.zelle(Spalte::VorherNote).isEmpty());
    QVERIFY(!z.markiert);
    QVERIFY(!z.hervorgehoben);
}

QStringList beschreiben(const Leseergebnis& ergebnis) {
    QStringList zeilen;
    for (const Listenzeile& z : ergebnis.zeilen)
        zeilen.append(beschreiben(z));
    return zeilen;
}

Leseergebnis lesen(const QString& text, Lesemodus modus = Lesemodus::Normal,
                   const QStringList& bekannte = {}) {
    // Passes a default Leseaufsicht and no row limit; cases that need callbacks or a limit call
    // listeLesen directly.
    return listeLesen(text, modus, bekannte, Leseaufsicht{});
}

// A title row with all four fields, a zero duration and line position 0000, put in front of most
// cases so that their first data line is not itself taken as the title.
const QString kTitel =
    QStringLiteral("Englisch\tDeutsch\t0 Sek. (00:00:00)\t0000 = Zeilenstand\r\n");

} // namespace

class TestListenleser : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void zeilen_data();
    void zeilen();
    void titelzeile_data();
    void titelzeile();
    void ohneTabulatorKeineTitelzeile_data();
    void ohneTabulatorKeineTitelzeile();
    void suchschluessel();
    void seitenTeilenDenText();
    void notensumme_data();
    void notensumme();
    void einfuegen_data();
    void einfuegen();
    void dieselbeDateiZweimal();
    void einfuegenFaerbtZeilenBlau();
    void abbruch_data();
    void abbruch();
    void hoechstzeilen_data();
    void hoechstzeilen();
    void fortschritt_data();
    void fortschritt();
};

void TestListenleser::zeilen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<int>("doppelte");

    // Without an info line the first line with a TAB is the title even though it looks like data,
    // so only the second line is kept; its fourth field 0002 sets the Eingangsrang to 2 while the
    // Suchrang is 1.
    QTest::newRow("erste TAB-Zeile ist immer die Titelzeile")
        << QStringLiteral("house\tHaus\t5\t0001\r\nto go\tgehen\t6\t0002\r\n")
        << QStringList{zeile("to go", "gehen", "6", 2, 1)} << 0;
    // The info line and the blank or TAB-free lines give no rows; only a b remains, with note 5
    // and, lacking a fourth field, running number 1.
    QTest::newRow("Infozeile und Leerzeilen zaehlen nicht")
        << QStringLiteral("[+++ Kartuma +++]\r\n\r\n") + kTitel +
               QStringLiteral("\r\nfreier Text\r\na\tb\t5\r\n\r\n")
        << QStringList{zeile("a", "b", "5", 1, 1)} << 0;
    QTest::newRow("xa TAB b vor a TAB b: zwei Zeilen")
        << kTitel + QStringLiteral("xa\tb\r\na\tb\r\n")
        << QStringList{zeile("xa", "b", "6", 1, 1), zeile("a", "b", "6", 2, 2)} << 0;
    // A line that matches an earlier one without regard to case is dropped and counted instead of
    // returned; the next case shows this holds for Ä and ä as well.
    QTest::newRow("A TAB B nach a TAB b ist doppelt")
        << kTitel + QStringLiteral("a\tb\r\nA\tB\r\n") << QStringList{zeile("a", "b", "6", 1, 1)}
        << 1;
    QTest::newRow("Umlaute ohne Gross/Klein doppelt")
        << kTitel + QStringLiteral("Ärger\tÖl\t3\r\näRGER\töL\t3\r\n")
        << QStringList{zeile("Ärger", "Öl", "3", 1, 1)} << 1;
    QTest::newRow("andere Note ist nicht doppelt")
        << kTitel + QStringLiteral("a\tb\t5\r\na\tb\t4\r\n")
        << QStringList{zeile("a", "b", "5", 1, 1), zeile("a", "b", "4", 2, 2)} << 0;
    // Both lines give the same sides and note 6, yet both are kept: in normal mode a trailing TAB
    // alone makes two lines different.
    QTest::newRow("angehaengter TAB ist nicht doppelt")
        << kTitel + QStringLiteral("a\tb\r\na\tb\t\r\n")
        << QStringList{zeile("a", "b", "6", 1, 1), zeile("a", "b", "6", 2, 2)} << 0;
    // An upper-cased copy of the title line, met after the data, counts as a duplicate rather than
    // as a row.
    QTest::newRow("Wiederholung der Titelzeile ist doppelt")
        << kTitel + QStringLiteral("a\tb\r\n") + kTitel.toUpper()
        << QStringList{zeile("a", "b", "6", 1, 1)} << 1;
    // a b is kept as 1, the next two lines are duplicates, and c d takes running number 2, not 4.
    QTest::newRow("Doppelte verbrauchen keine laufende Nummer")
        << kTitel + QStringLiteral("a\tb\r\na\tb\r\nA\tb\r\nc\td\r\n")
        << QStringList{zeile("a", "b", "6", 1, 1), zeile("c", "d", "6", 2, 2)} << 2;
    // An empty side marks the row FRAGEROT; a missing third field still gives note 6.
    QTest::newRow("Wort TAB: leere Uebersetzung, FRAGEROT")
        << kTitel + QStringLiteral("word\t\r\n")
        << QStringList{zeile("word", "", "6", 1, 1, "FRAGEROT")} << 0;
    QTest::newRow("TAB Wort: leere Fremdsprache, FRAGEROT")
        << kTitel + QStringLiteral("\tWort\t4\t0001\r\n")
        << QStringList{zeile("", "Wort", "4", 1, 1, "FRAGEROT")} << 0;
    QTest::newRow("zwei Felder: Note 6, laufende Nummer")
        << kTitel + QStringLiteral("a\tb\t5\t0001\r\nc\td\r\n")
        << QStringList{zeile("a", "b", "5", 1, 1), zeile("c", "d", "6", 2, 2)} << 0;
    // An empty, non-numeric or partly numeric third field becomes note 6, while the fourth fields
    // 1, 2 and 3 become the ranks.
    QTest::newRow("drittes Feld leer, x, 12abc: Note 6")
        << kTitel + QStringLiteral("a\tb\t\t1\r\nc\td\tx\t2\r\ne\tf\t12abc\t3\r\n")
        << QStringList{zeile("a", "b", "6", 1, 1), zeile("c", "d", "6", 2, 2),
                       zeile("e", "f", "6", 3, 3)}
        << 0;
    // 9, -1, 5,5 and a 2 with spaces around it are kept verbatim with no range check, unlike the
    // empty, x and 12abc fields of the case above.
    QTest::newRow("Noten ausserhalb 0 bis 6 bleiben, wie sie sind")
        << kTitel + QStringLiteral("a\tb\t9\t1\r\nc\td\t-1\t2\r\ne\tf\t5,5\t3\r\ng\th\t 2 \t4\r\n")
        << QStringList{zeile("a", "b", "9", 1, 1), zeile("c", "d", "-1", 2, 2),
                       zeile("e", "f", "5,5", 3, 3), zeile("g", "h", " 2 ", 4, 4)}
        << 0;
    // A fourth field of 0, 0000 or letters is no rank, so the row gets its running number instead.
    QTest::newRow("viertes Feld 0 oder abc: laufende Nummer")
        << kTitel + QStringLiteral("a\tb\t5\t0\r\nc\td\t5\tabc\r\ne\tf\t5\t0000\r\n")
        << QStringList{zeile("a", "b", "5", 1, 1), zeile("c", "d", "5", 2, 2),
                       zeile("e", "f", "5", 3, 3)}
        << 0;
    // A valid fourth field replaces the running number in the Eingangsrang only; the Suchrang
    // still counts 1, 2.
    QTest::newRow("viertes Feld 7 und 0017")
        << kTitel + QStringLiteral("a\tb\t5\t7\r\nc\td\t5\t0017\r\n")
        << QStringList{zeile("a", "b", "5", 7, 1), zeile("c", "d", "5", 17, 2)} << 0;
    // Ranks are not capped at four digits; twelve nines still fit the twelve-digit cell.
    QTest::newRow("viertes Feld mit mehr als vier Ziffern")
        << kTitel + QStringLiteral("a\tb\t5\t12345\r\nc\td\t5\t999999999999\r\n")
        << QStringList{zeile("a", "b", "5", 12345, 1), zeile("c", "d", "5", 999999999999, 2)} << 0;
    // 7abc, a negative value and an empty field are all refused as ranks, like 0 above.
    QTest::newRow("viertes Feld ohne Position: 7abc, -3, leer")
        << kTitel + QStringLiteral("a\tb\t5\t7abc\r\nc\td\t5\t-3\r\ne\tf\t5\t\r\n")
        << QStringList{zeile("a", "b", "5", 1, 1), zeile("c", "d", "5", 2, 2),
                       zeile("e", "f", "5", 3, 3)}
        << 0;
    // Fields after the fourth change neither note nor rank.
    QTest::newRow("Felder hinter dem vierten werden ignoriert")
        << kTitel + QStringLiteral("a\tb\t5\t3\textra\tnoch mehr\r\n")
        << QStringList{zeile("a", "b", "5", 3, 1)} << 0;
    QTest::newRow("Trennzeichen in Spalte bleibt Text")
        << kTitel + QStringLiteral("house\tHaus, Gebäude\t5\t0001\r\n")
        << QStringList{zeile("house", "Haus, Gebäude", "5", 1, 1)} << 0;
    QTest::newRow("Blanks am Rand bleiben erhalten")
        << kTitel + QStringLiteral(" a \t b \t5\r\n") << QStringList{zeile(" a ", " b ", "5", 1, 1)}
        << 0;
    // A lone TAB gives two empty sides and three TABs give empty fields throughout; both rows are
    // FRAGEROT with note 6, and, as in the trailing-TAB case, they are not duplicates of each
    // other.
    QTest::newRow("nur Tabulatoren")
        << kTitel + QStringLiteral("\t\r\n\t\t\t\r\n")
        << QStringList{zeile("", "", "6", 1, 1, "FRAGEROT"), zeile("", "", "6", 2, 2, "FRAGEROT")}
        << 0;
    QTest::newRow("nur Titelzeile") << kTitel << QStringList{} << 0;
    // No kTitel here: E D becomes the title after a bare LF, a bare CR and CR LF each end a line,
    // and the last line is read though it has no line end.
    QTest::newRow("LF, CR und CR LF gemischt")
        << QStringLiteral("E\tD\na\tb\t1\rc\td\t2\r\ne\tf\t3")
        << QStringList{zeile("a", "b", "1", 1, 1), zeile("c", "d", "2", 2, 2),
                       zeile("e", "f", "3", 3, 3)}
        << 0;
}

void TestListenleser::zeilen() {
    QFETCH(QString, text);
    QFETCH(QStringList, zeilen);
    QFETCH(int, doppelte);

    const Leseergebnis ergebnis = lesen(text);
    QCOMPARE(beschreiben(ergebnis), zeilen);
    QCOMPARE(ergebnis.doppelte, doppelte);
    QVERIFY(ergebnis.titelzeileGefunden);
    QVERIFY(ergebnis.titelzeile.has_value());
    QVERIFY(!ergebnis.abgebrochen);
    for (const Listenzeile& z : ergebnis.zeilen) {
        gemeinsamePruefen(z);
        // Leaves the loop once the helper has failed, since that failure did not end this
        // function.
        if (QTest::currentTestFailed())
            return;
        // Rows read in normal mode keep the design colour.
        QCOMPARE(z.zeilenfarbe, Zeilenfarbe::Design);
    }
}

// dauerSek is the number in the third field; zeilenstand is the fourth field's number without
// leading zeros, or an empty string when there is no fourth field.
void TestListenleser::titelzeile_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spalte1");
    QTest::addColumn<QString>("spalte2");
    QTest::addColumn<double>("dauerSek");
    QTest::addColumn<QString>("zeilenstand");

    // 0012 is reported as 12, and the bracketed text after Sek. does not change the duration.
    QTest::newRow("wie gespeichert")
        << QStringLiteral("Englisch\tDeutsch Lektion 001\t5025 Sek. (01:23:45)\t0012 = "
                          "Zeilenstand\r\nhouse\tHaus\t5\t0001\r\n")
        << QStringLiteral("Englisch") << QStringLiteral("Deutsch Lektion 001") << 5025.0
        << QStringLiteral("12");
    QTest::newRow("hinter der Infozeile")
        << QStringLiteral("[+++ Kartuma, Liste gespeichert +++]\r\nE\tD\t7 Sek.\t0002 = "
                          "Zeilenstand\r\n")
        << QStringLiteral("E") << QStringLiteral("D") << 7.0 << QStringLiteral("2");
    QTest::newRow("zwei Felder: keine Dauer, kein Zeilenstand")
        << QStringLiteral("Englisch\tDeutsch\r\n") << QStringLiteral("Englisch")
        << QStringLiteral("Deutsch") << 0.0 << QString();
    QTest::newRow("drei Felder: kein Zeilenstand")
        << QStringLiteral("E\tD\t60 Sek. (00:01:00)\r\n") << QStringLiteral("E")
        << QStringLiteral("D") << 60.0 << QString();
    // No number in the third field gives a duration of 0.
    QTest::newRow("Dauer ohne Zahl")
        << QStringLiteral("E\tD\tSek.\t0003 = Zeilenstand\r\n") << QStringLiteral("E")
        << QStringLiteral("D") << 0.0 << QStringLiteral("3");
    // A decimal comma is read: 12,5 gives 12.5.
    QTest::newRow("Dauer mit Nachkommastellen")
        << QStringLiteral("E\tD\t12,5 Sek.\t0000 = Zeilenstand\r\n") << QStringLiteral("E")
        << QStringLiteral("D") << 12.5 << QStringLiteral("0");
    // A fourth field without digits gives zeilenstand 0, not an empty string; a bare 1 in the
    // third field gives 1 second.
    QTest::newRow("Zeilenstand ohne Zahl")
        << QStringLiteral("E\tD\t1\tZeilenstand\r\n") << QStringLiteral("E") << QStringLiteral("D")
        << 1.0 << QStringLiteral("0");
    QTest::newRow("fuenftes Feld ignoriert")
        << QStringLiteral("E\tD\t1\t0004 = Zeilenstand\tmehr\r\n") << QStringLiteral("E")
        << QStringLiteral("D") << 1.0 << QStringLiteral("4");
    // A single TAB is enough for a title row, here with two empty sides.
    QTest::newRow("leere Titel") << QStringLiteral("\t\r\n") << QString() << QString() << 0.0
                                 << QString();
    QTest::newRow("eine Zeile ohne Zeilenende")
        << QStringLiteral("Latein\tDeutsch\t10\t0001 = Zeilenstand") << QStringLiteral("Latein")
        << QStringLiteral("Deutsch") << 10.0 << QStringLiteral("1");
}

void TestListenleser::titelzeile() {
    QFETCH(QString, text);
    QFETCH(QString, spalte1);
    QFETCH(QString, spalte2);
    QFETCH(double, dauerSek);
    QFETCH(QString, zeilenstand);

    const Leseergebnis ergebnis = lesen(text);
    QVERIFY(ergebnis.titelzeileGefunden);
    QVERIFY(ergebnis.titelzeile.has_value());
    QCOMPARE(ergebnis.titelzeile->spalte1, spalte1);
    QCOMPARE(ergebnis.titelzeile->spalte2, spalte2);
    QCOMPARE(ergebnis.titelzeile->dauerSek, dauerSek);
    QCOMPARE(ergebnis.titelzeile->zeilenstand, zeilenstand);
}

void TestListenleser::ohneTabulatorKeineTitelzeile_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("leer") << QString();
    QTest::newRow("nur Zeilenenden") << QStringLiteral("\r\n\r\n\n\r");
    QTest::newRow("Text ohne TAB") << QStringLiteral("house;Haus;5\r\nto go;gehen;6\r\n");
    QTest::newRow("Blanks statt TAB") << QStringLiteral("Englisch    Deutsch\r\n");
}

void TestListenleser::ohneTabulatorKeineTitelzeile() {
    QFETCH(QString, text);
    // Both modes must agree: without any TAB no title is found, no row comes back and both the
    // duplicate count and the note sum stay at zero.
    for (const Lesemodus modus : {Lesemodus::Normal, Lesemodus::Einfuegen}) {
        const Leseergebnis ergebnis = lesen(text, modus);
        QVERIFY(!ergebnis.titelzeileGefunden);
        QVERIFY(!ergebnis.titelzeile.has_value());
        QVERIFY(ergebnis.zeilen.empty());
        QCOMPARE(ergebnis.doppelte, 0);
        QCOMPARE(ergebnis.notensumme, 0.0);
    }
}

void TestListenleser::suchschluessel() {
    const Leseergebnis ergebnis =
        lesen(kTitel + QStringLiteral("a\tb\t5\t0001\r\nHaus, Heim\t\t3\r\n"));
    QCOMPARE(ergebnis.zeilen.size(), size_t(2));
    QCOMPARE(ergebnis.zeilen[0].suchschluessel(), QStringLiteral("a@b@"));
    // A comma in a side stays in the key, and an empty translation leaves the two @ signs next to
    // each other.
    QCOMPARE(ergebnis.zeilen[1].suchschluessel(), QStringLiteral("Haus, Heim@@"));
}

// The sides are pieces of the read text; each must still end in a zero like any other text, and
// changing one must leave the others as they are.
void TestListenleser::seitenTeilenDenText() {
    // The last line has no line end, so the last side read ends exactly where the text does.
    const QString text = kTitel + QStringLiteral("a\tbb\t5\t0001\r\nccc\tdddd\r\neee\tf");
    Leseergebnis ergebnis = lesen(text);
    QCOMPARE(ergebnis.zeilen.size(), size_t(3));
    for (const Listenzeile& z : ergebnis.zeilen)
        for (const QString* seite : {&z.fremdsprache(), &z.uebersetzung()})
            QCOMPARE(seite->utf16()[seite->size()], ushort(0));
    Listenzeile& erste = ergebnis.zeilen[0];
    // Appending to the first side must not spill into the second side or into later rows.
    erste.zelleSetzen(Spalte::Fremdsprache, erste.fremdsprache() + QStringLiteral("xyz"));
    QCOMPARE(erste.fremdsprache(), QStringLiteral("axyz"));
    QCOMPARE(erste.uebersetzung(), QStringLiteral("bb"));
    QCOMPARE(ergebnis.zeilen[1].fremdsprache(), QStringLiteral("ccc"));
    QCOMPARE(ergebnis.zeilen[2].uebersetzung(), QStringLiteral("f"));
    // The text that was read is the caller's and stays as it was.
    QVERIFY(text.endsWith(QStringLiteral("eee\tf")));
    QVERIFY(text.contains(QStringLiteral("a\tbb\t5")));
}

void TestListenleser::notensumme_data() {
    QTest::addColumn<QString>("zeilen");
    QTest::addColumn<double>("summe");
    // Notes are added as numbers: 5 + 4 = 9.
    QTest::newRow("Noten 5 und 4") << QStringLiteral("a\tb\t5\r\nc\td\t4\r\n") << 9.0;
    // Three rows whose notes are missing, x or empty add 6 each: 18.
    QTest::newRow("fehlende und falsche Noten zaehlen 6")
        << QStringLiteral("a\tb\r\nc\td\tx\r\ne\tf\t\r\n") << 18.0;
    QTest::newRow("9 und -1 wie gelesen") << QStringLiteral("a\tb\t9\r\nc\td\t-1\r\n") << 8.0;
    // Both a comma and a point are read as the decimal mark: 5,5 + 0.25 = 5.75.
    QTest::newRow("Dezimalkomma") << QStringLiteral("a\tb\t5,5\r\nc\td\t0.25\r\n") << 5.75;
    // A B is a duplicate of a b and its note is left out, so the sum stays 5.
    QTest::newRow("Doppelte zaehlen nicht") << QStringLiteral("a\tb\t5\r\nA\tB\t5\r\n") << 5.0;
    QTest::newRow("unvollstaendige Zeilen zaehlen") << QStringLiteral("a\t\t2\r\n") << 2.0;
    QTest::newRow("keine Zeilen") << QString() << 0.0;
}

void TestListenleser::notensumme() {
    QFETCH(QString, zeilen);
    QFETCH(double, summe);
    QCOMPARE(lesen(kTitel + zeilen).notensumme, summe);
    // Insert mode must give the same sum; no known lines are passed, so only duplicates within the
    // text are left out.
    QCOMPARE(lesen(kTitel + zeilen, Lesemodus::Einfuegen).notensumme, summe);
}

void TestListenleser::einfuegen_data() {
    QTest::addColumn<QStringList>("bekannte");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<int>("doppelte");
    QTest::addColumn<bool>("titelzeile");

    // The marker insert mode gives the rows it keeps, unless FRAGEROT takes its place.
    const QString plus = QStringLiteral("MENUPLUSDATEI");
    // The title line is consumed but not returned; ranks start at 2, and the fourth field 0009
    // still sets the Eingangsrang to 9 while the Suchrang goes on to 3.
    QTest::newRow("Titelzeile uebersprungen, erste Zeile bekommt 2")
        << QStringList{} << kTitel + QStringLiteral("a\tb\t5\r\nc\td\t4\t0009\r\n")
        << QStringList{zeile("a", "b", "5", 2, 2, plus), zeile("c", "d", "4", 9, 3, plus)} << 0
        << true;
    // Known lines are written as first side, translation and note joined by TABs; House HAUS 5 and
    // to go gehen 6 match them regardless of case and count as duplicates, leaving new as the only
    // row, with rank 2.
    QTest::newRow("bekannte Zeilen ohne Gross/Klein doppelt")
        << QStringList{QStringLiteral("house\tHaus\t5"), QStringLiteral("to go\tgehen\t6")}
        << kTitel + QStringLiteral("House\tHAUS\t5\r\nnew\tneu\t6\r\nto go\tgehen\t6\r\n")
        << QStringList{zeile("new", "neu", "6", 2, 2, plus)} << 2 << true;
    // The note is part of the comparison, so note 4 against a known note 5 gives a new row.
    QTest::newRow("bekannte Zeile mit anderer Note ist neu")
        << QStringList{QStringLiteral("house\tHaus\t5")}
        << kTitel + QStringLiteral("house\tHaus\t4\r\n")
        << QStringList{zeile("house", "Haus", "4", 2, 2, plus)} << 0 << true;
    // The open list knows its rows without their rank; a saved file carries it.
    QTest::newRow("Rang im vierten Feld macht nicht neu")
        << QStringList{QStringLiteral("house\tHaus\t5")}
        << kTitel + QStringLiteral("HOUSE\thaus\t5\t0007\r\n") << QStringList{} << 1 << true;
    // a b with no note and A B x with a rank both compare as note 6 and match the known a b 6;
    // only c d is new.
    QTest::newRow("fehlende oder falsche Note gilt als 6")
        << QStringList{QStringLiteral("a\tb\t6")}
        << kTitel + QStringLiteral("a\tb\r\nA\tB\tx\t3\r\nc\td\t5\r\n")
        << QStringList{zeile("c", "d", "5", 2, 2, plus)} << 2 << true;
    QTest::newRow("Doppelte innerhalb der Datei")
        << QStringList{} << kTitel + QStringLiteral("a\tb\t5\r\nA\tB\t5\r\n")
        << QStringList{zeile("a", "b", "5", 2, 2, plus)} << 1 << true;
    // Rows with an empty side get FRAGEROT instead of MENUPLUSDATEI but keep the insert-mode ranks
    // 2 and 3.
    QTest::newRow("FRAGEROT vor MENUPLUSDATEI")
        << QStringList{} << kTitel + QStringLiteral("word\t\r\n\tWort\t3\r\n")
        << QStringList{zeile("word", "", "6", 2, 2, "FRAGEROT"),
                       zeile("", "Wort", "3", 3, 3, "FRAGEROT")}
        << 0 << true;
    // The title of the inserted file is the first line that is not already known.
    QTest::newRow("Titelzeile wie eine bekannte Zeile bleibt Titelzeile")
        << QStringList{QStringLiteral("e\td\t6")} << QStringLiteral("E\tD\r\nx\ty\r\nz\tw\r\n")
        << QStringList{zeile("x", "y", "6", 2, 2, plus), zeile("z", "w", "6", 3, 3, plus)} << 0
        << true;
    // A file holding only its title still reports titelzeileGefunden, with no rows.
    QTest::newRow("nur Titelzeile") << QStringList{} << kTitel << QStringList{} << 0 << true;
}

void TestListenleser::einfuegen() {
    QFETCH(QStringList, bekannte);
    QFETCH(QString, text);
    QFETCH(QStringList, zeilen);
    QFETCH(int, doppelte);
    QFETCH(bool, titelzeile);

    const Leseergebnis ergebnis = lesen(text, Lesemodus::Einfuegen, bekannte);
    QCOMPARE(beschreiben(ergebnis), zeilen);
    QCOMPARE(ergebnis.doppelte, doppelte);
    QCOMPARE(ergebnis.titelzeileGefunden, titelzeile);
    // An inserted file never changes the titles, time or position of the open list.
    QVERIFY(!ergebnis.titelzeile.has_value());
    for (const Listenzeile& z : ergebnis.zeilen) {
        gemeinsamePruefen(z);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestListenleser::dieselbeDateiZweimal() {
    const QString text = kTitel + QStringLiteral("house\tHaus, Gebäude\t5\t0001\r\n"
                                                 "to go\tgehen\t\t0002\r\n"
                                                 "word\t\t3\t0003\r\n"
                                                 "new\tneu\r\n");
    const Leseergebnis geoeffnet = lesen(text);
    QCOMPARE(geoeffnet.zeilen.size(), size_t(4));
    QStringList bekannte;
    // Known lines are built as in einfuegen_data: sides and note as read, joined by TABs, without
    // the rank, so the empty third field of to go enters as 6.
    for (const Listenzeile& z : geoeffnet.zeilen)
        bekannte.append(z.fremdsprache() + u'\t' + z.uebersetzung() + u'\t' + z.note());

    // Inserting the same text again must find all four rows known, the one with an empty
    // translation included, while still consuming the title line.
    const Leseergebnis eingefuegt = lesen(text, Lesemodus::Einfuegen, bekannte);
    QVERIFY(eingefuegt.zeilen.empty());
    QCOMPARE(eingefuegt.doppelte, 4);
    QVERIFY(eingefuegt.titelzeileGefunden);
}

void TestListenleser::einfuegenFaerbtZeilenBlau() {
    const Leseergebnis eingefuegt =
        lesen(kTitel + QStringLiteral("a\tb\t5\r\nword\t\r\n"), Lesemodus::Einfuegen);
    QCOMPARE(eingefuegt.zeilen.size(), size_t(2));
    // Both rows turn blue, the FRAGEROT one included.
    for (const Listenzeile& z : eingefuegt.zeilen)
        QCOMPARE(z.zeilenfarbe, Zeilenfarbe::Blau);

    // The same kind of line read in normal mode keeps the design colour and gets no marker.
    const Leseergebnis normal = lesen(kTitel + QStringLiteral("a\tb\t5\r\n"));
    QCOMPARE(normal.zeilen.at(0).zeilenfarbe, Zeilenfarbe::Design);
    QVERIFY(normal.zeilen.at(0).zeilenmarke().isEmpty());
}

void TestListenleser::abbruch_data() {
    QTest::addColumn<int>("neinBeiFrage"); // 0: never
    QTest::addColumn<bool>("titelzeile");
    QTest::addColumn<int>("zeilen");

    // Question k comes before line k: no at question 3 stops before a b, after the title was read,
    // so the title is found but no row; no at question 6 stops before the blank line, keeping all
    // three rows yet still setting abgebrochen.
    QTest::newRow("vor der ersten Zeile") << 1 << false << 0;
    QTest::newRow("nach der Infozeile") << 2 << false << 0;
    QTest::newRow("nach der Titelzeile") << 3 << true << 0;
    QTest::newRow("nach zwei Zeilen") << 5 << true << 2;
    QTest::newRow("nach der letzten Zeile") << 6 << true << 3;
    QTest::newRow("nie") << 0 << true << 3;
}

void TestListenleser::abbruch() {
    QFETCH(int, neinBeiFrage);
    QFETCH(bool, titelzeile);
    QFETCH(int, zeilen);

    // Six lines: info line, title, three data rows and a blank line; the final CR LF opens no
    // seventh line.
    const QString text = QStringLiteral("[+++ Kartuma +++]\r\n") + kTitel +
                         QStringLiteral("a\tb\t5\r\nc\td\t4\r\ne\tf\t3\r\n\r\n");
    int gefragt = 0;
    // The first member is asked before each line whether to go on; it answers false at question
    // number neinBeiFrage, and 0 cannot match since the count starts at 1.
    const Leseaufsicht aufsicht{[&] { return ++gefragt != neinBeiFrage; }, {}};
    const Leseergebnis ergebnis = listeLesen(text, Lesemodus::Normal, {}, aufsicht);

    QCOMPARE(ergebnis.abgebrochen, neinBeiFrage != 0);
    QCOMPARE(ergebnis.titelzeileGefunden, titelzeile);
    QCOMPARE(int(ergebnis.zeilen.size()), zeilen);
    // Asked once per line, and never again after "no".
    QCOMPARE(gefragt, neinBeiFrage != 0 ? neinBeiFrage : 6);
}

void TestListenleser::hoechstzeilen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modus");
    QTest::addColumn<bool>("zuViele");
    QTest::addColumn<int>("zeilen");

    const int normal = int(Lesemodus::Normal);
    QTest::newRow("genau so viele")
        << kTitel + QStringLiteral("a\tb\r\nc\td\r\ne\tf\r\n") << normal << false << 3;
    QTest::newRow("eine zu viel") << kTitel + QStringLiteral("a\tb\r\nc\td\r\ne\tf\r\ng\th\r\n")
                                  << normal << true << 3;
    QTest::newRow("doppelte zaehlen nicht")
        << kTitel + QStringLiteral("a\tb\r\nA\tB\r\nc\td\r\nc\td\r\ne\tf\r\n") << normal << false
        << 3;
    QTest::newRow("Zeilen ohne TAB zaehlen nicht")
        << kTitel + QStringLiteral("a\tb\r\nx\r\ny\r\nc\td\r\ne\tf\r\n") << normal << false << 3;
    // In insert mode the title line does not take one of the three places.
    QTest::newRow("eingefuegt: die Titelzeile zaehlt nicht")
        << kTitel + QStringLiteral("a\tb\r\nc\td\r\ne\tf\r\n") << int(Lesemodus::Einfuegen) << false
        << 3;
}

// The reader stops at the first row beyond what it may take; the caller then refuses the file.
void TestListenleser::hoechstzeilen() {
    QFETCH(QString, text);
    QFETCH(int, modus);
    QFETCH(bool, zuViele);
    QFETCH(int, zeilen);
    // The fifth argument caps the rows at 3; a fourth row that would be kept sets zuViele and is
    // not added, while duplicates and TAB-free lines do not use up places.
    const Leseergebnis ergebnis = listeLesen(text, Lesemodus(modus), {}, Leseaufsicht{}, 3);
    QCOMPARE(ergebnis.zuViele, zuViele);
    QCOMPARE(int(ergebnis.zeilen.size()), zeilen);
    QVERIFY(!ergebnis.abgebrochen);
}

void TestListenleser::fortschritt_data() {
    QTest::addColumn<int>("datenzeilen");
    QTest::addColumn<int>("doppelte");
    QTest::addColumn<bool>("einfuegen");
    QTest::addColumn<int>("schritte");

    // The cases expect one call for each full hundred counted lines: 250 gives 2, 99 none and 100
    // one.
    QTest::newRow("250 Zeilen") << 250 << 0 << false << 2;
    QTest::newRow("99 Zeilen") << 99 << 0 << false << 0;
    QTest::newRow("100 Zeilen") << 100 << 0 << false << 1;
    // 150 rows plus 60 duplicates make 210 lines but one call, so duplicates are not counted.
    QTest::newRow("Doppelte zaehlen nicht") << 150 << 60 << false << 1;
    // In insert mode the title line is counted as well, so 99 rows reach 100 and 98 do not; the
    // 99-row normal case shows it is not counted there.
    QTest::newRow("Einfuegen: Titelzeile zaehlt mit") << 99 << 0 << true << 1;
    QTest::newRow("Einfuegen: 98 Zeilen") << 98 << 0 << true << 0;
}

void TestListenleser::fortschritt() {
    QFETCH(int, datenzeilen);
    QFETCH(int, doppelte);
    QFETCH(bool, einfuegen);
    QFETCH(int, schritte);

    QString text = kTitel;
    // Each data line carries its own number in both sides and the rank field, so no two of them
    // collide.
    for (int i = 0; i < datenzeilen; ++i)
        text += QStringLiteral("wort%1\tWort%1\t6\t%1\r\n").arg(i);
    // The same sides with their case changed and the same note and rank, so each one duplicates
    // one line above.
    for (int i = 0; i < doppelte; ++i)
        text += QStringLiteral("WORT%1\twort%1\t6\t%1\r\n").arg(i);
    int aufrufe = 0;
    // Only the progress callback is set; the first member stays empty.
    const Leseaufsicht aufsicht{{}, [&] {
                                    ++aufrufe;
                                }};
    const Leseergebnis ergebnis =
        listeLesen(text, einfuegen ? Lesemodus::Einfuegen : Lesemodus::Normal, {}, aufsicht);
    QCOMPARE(int(ergebnis.zeilen.size()), datenzeilen);
    QCOMPARE(ergebnis.doppelte, doppelte);
    QCOMPARE(aufrufe, schritte);
}

KARTUMA_KERNTEST_MAIN(TestListenleser)
#include "tst_listenleser.moc"

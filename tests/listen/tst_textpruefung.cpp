/*
 * Tests the plain functions behind the list-text check. They split the text box's content into
 * lines and join the lines again with CRLF. They check one numbered line for its TAB count, fault
 * and question heading, and build the question and end-of-check texts. They also format a file's
 * change time and size. Each data-driven slot pairs with a _data slot whose rows QFETCH reads by
 * column name. The size tests write a temporary file and set its modification time with utime, so
 * the result depends only on the "now" passed in.
 */
#include "kerntestmain.h"

#include "listen/textpruefung.h"
#include "testdaten.h"

#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <utime.h>

class TestTextpruefung : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void zeilen_data();
    void zeilen();
    void zeilePruefen_data();
    void zeilePruefen();
    void fehlerfrage();
    void ende();
    void groesse_data();
    void groesse();
    void groesseOhneDatei();
};

// Each row holds the raw box text, the lines textseitenzeilen must give and the file text
// textseitenInhalt must build from those lines, so one row tests the round trip in both
// directions.
void TestTextpruefung::zeilen_data() {
    QTest::addColumn<QString>("roh");
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QString>("inhalt");
    // Between blocks the raw text holds the Unicode paragraph separator, not \n, as a text
    // document reports it.
    const QChar absatz = QChar::ParagraphSeparator;
    QTest::newRow("ohne Zeilenende am Schluss")
        << (QStringLiteral("a\tb") + absatz + QStringLiteral("c"))
        << QStringList{QStringLiteral("a\tb"), QStringLiteral("c")} << QStringLiteral("a\tb\r\nc");
    // A separator at the very end yields an empty last line, and joining turns that empty line
    // back into a closing CRLF: the lines a, b and an empty one become a\r\nb\r\n.
    QTest::newRow("leere Zeile am Schluss")
        << (QStringLiteral("a") + absatz + QStringLiteral("b") + absatz)
        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QString()}
        << QStringLiteral("a\r\nb\r\n");
    // A line separator inside one paragraph splits the text as well, so both separator kinds end a
    // line.
    QTest::newRow("Zeilenumbruch im Absatz")
        << (QStringLiteral("a") + QChar(QChar::LineSeparator) + QStringLiteral("b"))
        << QStringList{QStringLiteral("a"), QStringLiteral("b")} << QStringLiteral("a\r\nb");
    // A French list keeps its no-break spaces: "Qu'est-ce que c'est ?" has one before "?".
    QTest::newRow("geschützte Leerzeichen bleiben")
        << QStringLiteral("c'est\u00a0?\tdas ist?")
        << QStringList{QStringLiteral("c'est\u00a0?\tdas ist?")}
        << QStringLiteral("c'est\u00a0?\tdas ist?");
    // An empty text is one empty line, not zero lines, and it joins back to the empty string.
    QTest::newRow("leer") << QString() << QStringList{QString()} << QString();
}

void TestTextpruefung::zeilen() {
    QFETCH(QString, roh);
    QFETCH(QStringList, zeilen);
    QFETCH(QString, inhalt);
    QCOMPARE(textseitenzeilen(roh), zeilen);
    QCOMPARE(textseitenInhalt(zeilen), inhalt);
}

// Columns: line number, the line, whether it had a line end, then what textzeilePruefen must
// report: the fault flag, the TAB count, the display form and the question heading.
void TestTextpruefung::zeilePruefen_data() {
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<bool>("zeilenende");
    QTest::addColumn<bool>("fehler");
    QTest::addColumn<int>("trennzeichen");
    QTest::addColumn<QString>("anzeige");
    QTest::addColumn<QString>("ueberschrift");
    const QString info = QStringLiteral("Fehler in der Info-Überschrift vor den Vokabeln-Zeilen? ");
    const QString textausschnitt = QStringLiteral("Fehler? Siehe Textauschnitt: ");
    QTest::newRow("Infozeile richtig")
        << 1 << QStringLiteral("[+++ Kartuma, Liste gespeichert +++]") << true << false << 0
        << QStringLiteral("[+++ Kartuma, Liste gespeichert +++]¶")
        << info + QStringLiteral("Kartuma");
    // The same info line in lower case is a fault, while the TAB count stays 0.
    QTest::newRow("Infozeile klein geschrieben")
        << 1 << QStringLiteral("[+++ kartuma +++]") << true << true << 0
        << QStringLiteral("[+++ kartuma +++]¶") << info + QStringLiteral("Kartuma");
    QTest::newRow("Titelzeile richtig")
        << 2 << QStringLiteral("Englisch\tDeutsch\t0\t0000") << true << false << 3
        << QStringLiteral("Englisch@Deutsch@0@0000¶") << info;
    QTest::newRow("Titelzeile mit einem TAB")
        << 2 << QStringLiteral("Englisch\tDeutsch") << true << true << 1
        << QStringLiteral("Englisch@Deutsch¶") << info;
    QTest::newRow("Zeile mit zwei TABs") << 5 << QStringLiteral("house\tHaus\t5") << true << true
                                         << 2 << QStringLiteral("house@Haus@5¶") << textausschnitt;
    // Without a line end the display lacks the ¶, yet the line is checked like any other.
    QTest::newRow("letzte Zeile ohne Zeilenende")
        << 7 << QStringLiteral("tree\tBaum") << false << true << 1 << QStringLiteral("tree@Baum")
        << textausschnitt;
    // An empty line is no fault and reports the expected count of 3.
    QTest::newRow("leere Zeile") << 4 << QString() << true << false << 3 << QStringLiteral("¶")
                                 << textausschnitt;
    // Four TABs are a fault too, so the count must be exactly three, not at least three.
    QTest::newRow("Zeile mit vier TABs") << 3 << QStringLiteral("a\tb\t6\t0001\tx") << true << true
                                         << 4 << QStringLiteral("a@b@6@0001@x¶") << textausschnitt;
}

void TestTextpruefung::zeilePruefen() {
    QFETCH(int, nummer);
    QFETCH(QString, zeile);
    QFETCH(bool, zeilenende);
    QFETCH(bool, fehler);
    QFETCH(int, trennzeichen);
    QFETCH(QString, anzeige);
    QFETCH(QString, ueberschrift);
    const Zeilenbefund befund = textzeilePruefen(nummer, zeile, zeilenende);
    QCOMPARE(befund.fehler, fehler);
    QCOMPARE(befund.trennzeichen, trennzeichen);
    QCOMPARE(befund.anzeige, anzeige);
    QCOMPARE(befund.ueberschrift, ueberschrift);
}

void TestTextpruefung::fehlerfrage() {
    QCOMPARE(fehlerfrageText(textzeilePruefen(3, QStringLiteral("house\tHaus\t5"), true)),
             QStringLiteral(
                 "Fehler? Siehe Textauschnitt: \r\n\r\nhouse@Haus@5¶\r\n2 von 3 @-Trennzeichen\r\n"
                 "\r\nDie Anzahl der Spalten-Trennzeichen @ in der Zeile bis zum Abschlußzeichen "
                 "beachten.¶\r\n(Hinweis: Die Trennzeichen Tabulatoren und Zeilenabschlußzeichen "
                 "(Absatz) sind unsichtbar)\r\nListenzeile: Fremdsprache | Übersetzung | Note 1-6 "
                 "| Anfangszeilen-Nr.\r\nZeilenbeispiel: Example@Beispiel@6@0001¶\r\n\r\nJa = "
                 "weiter MIT Prüfung\r\n\r\nNein = weiter OHNE Prüfung\r\n"));
}

void TestTextpruefung::ende() {
    // Both counts appear in the text: 4 lines searched, 2 of them list lines.
    QCOMPARE(pruefungsendeText(4, 2),
             QStringLiteral("4 Zeilen durchsucht. Ende der Zeilen-Prüfungen. Listenzeilen: 2"));
}

// The rows fix the kilobyte rounding: 0, 500 and 1024 bytes show 1 KB, 1500 shows 2 KB and 2600
// shows 3 KB, so even an empty file shows 1 KB. When "now" is a day later, the weekday and date
// replace Heute.
void TestTextpruefung::groesse_data() {
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("tageZurueck");
    QTest::addColumn<QString>("text");
    QTest::newRow("500 Bytes, heute") << 500 << 0 << QStringLiteral("Heute, 14:05:33 Uhr,   1 KB");
    QTest::newRow("leer") << 0 << 0 << QStringLiteral("Heute, 14:05:33 Uhr,   1 KB");
    QTest::newRow("1024 Bytes") << 1024 << 0 << QStringLiteral("Heute, 14:05:33 Uhr,   1 KB");
    QTest::newRow("2600 Bytes") << 2600 << 0 << QStringLiteral("Heute, 14:05:33 Uhr,   3 KB");
    // 3 February 2025 was a Monday.
    QTest::newRow("gestern") << 1500 << 1 << QStringLiteral("Mo 03.02.2025, 14:05:33 Uhr,   2 KB");
}

void TestTextpruefung::groesse() {
    QFETCH(int, bytes);
    QFETCH(int, tageZurueck);
    QFETCH(QString, text);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("liste.txt"));
    // The file's size is the only thing that varies; its content is just repeated x bytes.
    dateiSchreiben(pfad, QByteArray(bytes, 'x'));
    // A fixed change time, so the expected texts hold exact times.
    const QDateTime geaendert(QDate(2025, 2, 3), QTime(14, 5, 33));
    struct utimbuf zeiten {};
    // utime sets access and modification time at once; both get the same value.
    zeiten.actime = zeiten.modtime = time_t(geaendert.toSecsSinceEpoch());
    // utime returns 0 on success; otherwise the file would keep its real write time and every row
    // would fail.
    QCOMPARE(::utime(QFile::encodeName(pfad).constData(), &zeiten), 0);
    // "Now" lies tageZurueck days plus one hour after the change, so row 0 falls on the same day
    // and row 1 on the next.
    QCOMPARE(dateigroesse(pfad, geaendert.addDays(tageZurueck).addSecs(3600)), text);
}

void TestTextpruefung::groesseOhneDatei() {
    // A path with no file gives an empty string rather than an error text.
    QCOMPARE(dateigroesse(QStringLiteral("/gibt/es/nicht.txt"), QDateTime::currentDateTime()),
             QString());
}

KARTUMA_KERNTEST_MAIN(TestTextpruefung)
#include "tst_textpruefung.moc"

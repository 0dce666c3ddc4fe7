/*
 * Fuzzes the list reader. Thousands of random buffers are decoded with textDekodieren and checked
 * to encode back to the same bytes or text. Each is then read twice with listeLesen, once normally
 * and once in insert mode against up to five rows taken from the normal read. pruefen holds the
 * invariants every read must keep, counting TAB lines with its own walker instead of the reader's
 * line splitting. Two further cases feed a single 5 MiB line, with and without a TAB, through both
 * modes.
 */
#include "kerntestmain.h"

#include "gemeinsam/fuehrendezahl.h"
#include "gemeinsam/textkodierung.h"
#include "listen/listenleser.h"

#include <QObject>
#include <QRandomGenerator>
#include <QTest>

#include <iterator>

// Whatever a file holds, reading it must neither crash nor produce rows that the rest of the
// program cannot rely on. Random buffers, heavy in TABs, line ends, NULs and high bytes, find the
// corners that hand-written cases miss; the fixed seed makes every failure repeatable.
class TestLesefuzz : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void zufaelligePuffer();
    void riesigeZeileMitTabulator();
    void riesigeZeileOhneTabulator();
};

namespace {

// Failure messages print this seed with the buffer number. Because one generator serves all
// buffers, reproducing buffer n means drawing every earlier buffer from this seed first.
constexpr quint32 kSaat = 20250203;
constexpr int kPuffer = 3000;

QByteArray zufallsbytes(QRandomGenerator& zufall) {
    // A few letters only, so that equal lines (duplicates) are frequent.
    static const char kBuchstaben[] = "aAbB01 56,.-x";
    const int groesse = int(zufall.bounded(4097));
    QByteArray bytes;
    // Sizes run from 0 to 4096 bytes; the extra three cover the longest prefix.
    bytes.reserve(groesse + 3);
    // Three draws in twenty start with a byte order mark, for UTF-8, UTF-16 little-endian or
    // UTF-16 big-endian, so that encoding detection is exercised. The other seventeen start with
    // no mark.
    switch (zufall.bounded(20)) {
    case 0:
        bytes.append("\xEF\xBB\xBF");
        break;
    case 1:
        bytes.append("\xFF\xFE");
        break;
    case 2:
        bytes.append("\xFE\xFF");
        break;
    default:
        break;
    }
    for (int i = 0; i < groesse; ++i) {
        // Per byte: 20 % TAB, 10 % CR, 10 % LF, 5 % NUL, 25 % a byte from 0x80 to 0xFF, and 30 % a
        // letter. The letter index excludes the array's terminating zero.
        const quint32 wurf = zufall.bounded(100);
        if (wurf < 20)
            bytes.append('\t');
        else if (wurf < 30)
            bytes.append('\r');
        else if (wurf < 40)
            bytes.append('\n');
        else if (wurf < 45)
            bytes.append('\0');
        else if (wurf < 70)
            bytes.append(char(0x80 + zufall.bounded(0x80)));
        else
            bytes.append(kBuchstaben[zufall.bounded(int(sizeof kBuchstaben) - 1)]);
    }
    return bytes;
}

// Valid UTF-8 as well, so that the Unicode path gets its share.
QByteArray zufallsUtf8(QRandomGenerator& zufall) {
    static const char16_t kZeichen[] = u"aAäÄßλΛςσСс€\t\t\t\r\n\r\n 6,";
    const int laenge = int(zufall.bounded(1500));
    QString text;
    for (int i = 0; i < laenge; ++i)
        text.append(QChar(kZeichen[zufall.bounded(int(std::size(kZeichen)) - 1)]));
    // One text in four gains an emoji, a character outside the Basic Multilingual Plane that takes
    // a surrogate pair.
    if (zufall.bounded(4) == 0)
        text.append(QStringLiteral("😀"));
    return text.toUtf8();
}

// Lines with a TAB, counted independently of the reader's line walker (and without a regular
// expression, which gives up on text with a lone surrogate).
int tabulatorZeilen(const QString& text) {
    // CR, LF and CRLF each end a line, with CRLF counted once, and a last line without an end
    // still counts. For example, "a\tb\r\nc\n\t" gives 2.
    int anzahl = 0;
    bool tabulator = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            anzahl += tabulator ? 1 : 0;
            tabulator = false;
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\t') {
            tabulator = true;
        }
    }
    return anzahl + (tabulator ? 1 : 0);
}

// Accepts only ASCII digits, at least 12 of them, and not all zeros.
bool istRang(const QString& text) {
    if (text.size() < 12)
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return text != QString(text.size(), u'0');
}

// Zero-pads to twelve digits, so 7 becomes "000000000007".
QString rang(qint64 zahl) {
    return QStringLiteral("%1").arg(zahl, 12, 10, QLatin1Char('0'));
}

bool ohneTrenner(const QString& zelle) {
    return !zelle.contains(u'\t') && !zelle.contains(u'\r') && !zelle.contains(u'\n');
}

// Checks one read; returns an empty text when everything holds, else what went wrong.
QString pruefen(const QString& text, Lesemodus modus, const Leseergebnis& ergebnis) {
    const bool einfuegen = modus == Lesemodus::Einfuegen;
    if (ergebnis.abgebrochen)
        return QStringLiteral("abgebrochen");
    const int titel = ergebnis.titelzeileGefunden ? 1 : 0;
    const int tabZeilen = tabulatorZeilen(text);
    // Every TAB line must end up as exactly one kept row, one counted duplicate or the title;
    // lines without a TAB are dropped.
    if (int(ergebnis.zeilen.size()) + ergebnis.doppelte + titel != tabZeilen)
        return QStringLiteral("%1 Zeilen + %2 doppelte + %3 Titel, aber %4 TAB-Zeilen")
            .arg(ergebnis.zeilen.size())
            .arg(ergebnis.doppelte)
            .arg(titel)
            .arg(tabZeilen);
    // The title is found in both modes, but only a normal read keeps it.
    if (ergebnis.titelzeile.has_value() != (!einfuegen && ergebnis.titelzeileGefunden))
        return QStringLiteral("Titelzeile");
    double summe = 0;
    for (size_t i = 0; i < ergebnis.zeilen.size(); ++i) {
        const Listenzeile& z = ergebnis.zeilen[i];
        const QString wo = QStringLiteral("Zeile %1: ").arg(i);
        if (!istRang(z.zelle(Spalte::Eingangsrang)))
            return wo + QStringLiteral("Eingangsrang ") + z.zelle(Spalte::Eingangsrang);
        // Running numbers without gaps: 1, 2, 3 … (insert mode: 2, 3, 4 … behind the title).
        if (z.zelle(Spalte::Suchrang) != rang(qint64(i) + (einfuegen ? 2 : 1)))
            return wo + QStringLiteral("Suchrang ") + z.zelle(Spalte::Suchrang);
        // Every kept row needs a numeric grade, even when the file gave none.
        if (z.note().isEmpty() || !istZahl(z.note()))
            return wo + QStringLiteral("Note ") + z.note();
        for (int spalte = 0; spalte < kSpaltenzahl; ++spalte)
            if (!ohneTrenner(z.zelle(Spalte(spalte))))
                return wo + QStringLiteral("Trennzeichen in einer Zelle");
        // The search key is the foreign and translation cells, each followed by '@'.
        if (z.suchschluessel() != z.fremdsprache() + u'@' + z.uebersetzung() + u'@')
            return wo + QStringLiteral("Suchschluessel");
        // Incomplete rows are marked FRAGEROT in either mode. Other rows are marked MENUPLUSDATEI
        // in insert mode and left unmarked in a normal read.
        const QString erwarteteMarke =
            z.unvollstaendig() ? QStringLiteral("FRAGEROT")
                               : (einfuegen ? QStringLiteral("MENUPLUSDATEI") : QString());
        if (z.zeilenmarke() != erwarteteMarke)
            return wo + QStringLiteral("Zeilenmarke ") + z.zeilenmarke();
        if (z.zeilenfarbe != (einfuegen ? Zeilenfarbe::Blau : Zeilenfarbe::Design))
            return wo + QStringLiteral("Zeilenfarbe");
        summe += fuehrendeZahl(z.note());
    }
    // The reader's grade sum must equal the sum of leading numbers of the kept rows, compared
    // exactly.
    if (summe != ergebnis.notensumme)
        return QStringLiteral("Notensumme %1 statt %2").arg(ergebnis.notensumme).arg(summe);
    return {};
}

// Decoding must give back the file's bytes where the program writes the same encoding.
QString kodierungPruefen(const QByteArray& bytes, const DekodierterText& text) {
    // The text is re-encoded in the detected encoding. Windows-1252 and UTF-8 must reproduce the
    // input bytes exactly, while UTF-16 only needs the text to survive a round trip through the
    // re-encoded bytes.
    const QByteArray zurueck = textKodieren(text.text, text.kodierung);
    if (text.kodierung == Textkodierung::Windows1252 && zurueck != bytes)
        return QStringLiteral("Windows-1252 nicht byte-genau zurueck");
    if (text.kodierung == Textkodierung::Utf8 && zurueck != bytes)
        return QStringLiteral("UTF-8 nicht byte-genau zurueck");
    // A UTF-16 file may hold a lone surrogate, which no UTF-8 text can carry.
    if (text.text.isValidUtf16() && textDekodieren(zurueck).text != text.text)
        return QStringLiteral("Text nicht gleich zurueck");
    return {};
}

QStringList bekannteZeilenAus(const Leseergebnis& ergebnis) {
    // Rebuilds at most the first five rows as foreign, translation and grade joined by TABs.
    QStringList bekannte;
    for (size_t i = 0; i < ergebnis.zeilen.size() && i < 5; ++i) {
        const Listenzeile& z = ergebnis.zeilen[i];
        bekannte.append(z.fremdsprache() + u'\t' + z.uebersetzung() + u'\t' + z.note());
    }
    return bekannte;
}

} // namespace

void TestLesefuzz::zufaelligePuffer() {
    // Each pass checks decoding first, then the normal read, then the insert read; QVERIFY2 leaves
    // the slot at the first failure, so later buffers are not tried.
    QRandomGenerator zufall(kSaat);
    for (int nummer = 0; nummer < kPuffer; ++nummer) {
        const QByteArray bytes =
            zufall.bounded(4) == 0 ? zufallsUtf8(zufall) : zufallsbytes(zufall);
        const DekodierterText text = textDekodieren(bytes);
        const QString wo = QStringLiteral("Puffer %1 (Saat %2): ").arg(nummer).arg(kSaat);

        QString fehler = kodierungPruefen(bytes, text);
        QVERIFY2(fehler.isEmpty(), qPrintable(wo + fehler));

        const Leseergebnis normal = listeLesen(text.text, Lesemodus::Normal, {}, Leseaufsicht{});
        fehler = pruefen(text.text, Lesemodus::Normal, normal);
        QVERIFY2(fehler.isEmpty(), qPrintable(wo + QStringLiteral("normal: ") + fehler));

        // Insert the same buffer into a list that already holds some of its rows.
        const Leseergebnis eingefuegt =
            listeLesen(text.text, Lesemodus::Einfuegen, bekannteZeilenAus(normal), Leseaufsicht{});
        fehler = pruefen(text.text, Lesemodus::Einfuegen, eingefuegt);
        QVERIFY2(fehler.isEmpty(), qPrintable(wo + QStringLiteral("einfuegen: ") + fehler));
    }
}

void TestLesefuzz::riesigeZeileMitTabulator() {
    // Each half is 2,621,440 bytes, so the whole line is 5 MiB plus the TAB. Plain ASCII must be
    // detected as Windows-1252.
    constexpr int kHaelfte = 5 * 1024 * 1024 / 2;
    const QByteArray bytes = QByteArray(kHaelfte, 'a') + '\t' + QByteArray(kHaelfte, 'b');
    const DekodierterText text = textDekodieren(bytes);
    QCOMPARE(text.kodierung, Textkodierung::Windows1252);

    const Leseergebnis normal = listeLesen(text.text, Lesemodus::Normal, {}, Leseaufsicht{});
    QVERIFY(normal.titelzeileGefunden);
    QVERIFY(normal.titelzeile.has_value());
    // The single TAB line becomes the title with both halves intact and a duration of zero; no
    // rows follow it.
    QCOMPARE(normal.titelzeile->spalte1.size(), kHaelfte);
    QCOMPARE(normal.titelzeile->spalte2.size(), kHaelfte);
    QCOMPARE(normal.titelzeile->dauerSek, 0.0);
    QVERIFY(normal.zeilen.empty());

    // In insert mode the title is still found but not kept, and nothing counts as a duplicate.
    const Leseergebnis eingefuegt = listeLesen(text.text, Lesemodus::Einfuegen, {}, Leseaufsicht{});
    QVERIFY(eingefuegt.titelzeileGefunden);
    QVERIFY(eingefuegt.zeilen.empty());
    QCOMPARE(eingefuegt.doppelte, 0);
}

void TestLesefuzz::riesigeZeileOhneTabulator() {
    // A 5 MiB line with no TAB yields neither a title nor rows in either mode.
    const QByteArray bytes(5 * 1024 * 1024, 'x');
    const DekodierterText text = textDekodieren(bytes);
    for (const Lesemodus modus : {Lesemodus::Normal, Lesemodus::Einfuegen}) {
        const Leseergebnis ergebnis = listeLesen(text.text, modus, {}, Leseaufsicht{});
        QVERIFY(!ergebnis.titelzeileGefunden);
        QVERIFY(!ergebnis.titelzeile.has_value());
        QVERIFY(ergebnis.zeilen.empty());
        QCOMPARE(ergebnis.doppelte, 0);
    }
}

KARTUMA_KERNTEST_MAIN(TestLesefuzz)
#include "tst_lesefuzz.moc"

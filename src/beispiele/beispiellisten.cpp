/*
 * Generates the rows and the whole file text of the sample lists. beispielzeilen dispatches on the
 * index to one generator per sample. The fixed samples come from loops or a constant table, while
 * the plus and minus sample and the division sample draw from the caller's mt19937 through
 * zufallszahl. beispieltext puts an information line and the sample's title row before the rows.
 * The order of the table in beispielarten is the index that erstellen and beispielzeilen use.
 */
#include "beispiele/beispiellisten.h"

#include "gemeinsam/dateizeit.h"
#include "gemeinsam/textzeilen.h"

#include <QSet>

namespace {

// The two columns of a row joined by one TAB, the list file's separator.
QString zeile(const QString& spalte1, const QString& spalte2) {
    return spalte1 + u'\t' + spalte2;
}

QString zahl(qint64 wert) {
    return QString::number(wert);
}

QStringList sprachzeilen() {
    static const std::array<std::pair<const char16_t*, const char16_t*>, 22> kZeilen{{
        {u"and", u"und"},
        {u"My name ... Karl.", u"is"},
        {u"My name *is* Karl.", u"ist"},
        {u"Ich wohne in der Musterstadt.", u"Gegenwart"},
        {u"Left and ...", u"right"},
        {u"to be, to have, to will", u"sein, haben, werden"},
        {u"I...", u"I, me, my, mine"},
        {u"the big boat, the bigger boat, the ... boat", u"biggest"},
        {u"Satz 1.", u"Diktat"},
        {u"Satz 2.", u"Diktat"},
        {u"Satz 3.", u"Diktat"},
        {u"Ver-ollst-ndigen", u"Vervollständigen"},
        {u"1+1 =", u"2"},
        {u"2*5 =", u"10"},
        {u"10/5 =", u"2"},
        {u"V9 =", u"3  (Wurzel aus 9)"},
        {u"Hauptstadt von ...", u"xxx"},
        {u"Staatsoberhaupt von ... ab 2004", u"Bundespräsident xxx"},
        {u"Der Schwarzwald liegt am a)Schwarzen Meer b)Rhein", u"b"},
        {u"Sind Wale Fische oder Säugetiere?", u"Säugetiere"},
        {u"Wer nicht liebt, der kennt Gott nicht; denn Gott ist die Liebe.",
         u"1.Johannesbrief 4,8 (Bibel,NT)"},
        {u"eigene Einträge...", u"Antwort"},
    }};
    QStringList zeilen;
    // Each pair of UTF-16 literals, umlauts included, becomes one TAB-joined row, in table order.
    for (const auto& [spalte1, spalte2] : kZeilen)
        zeilen << zeile(QString::fromUtf16(spalte1), QString::fromUtf16(spalte2));
    return zeilen;
}

QStringList einmaleins() {
    QStringList zeilen;
    // n is the second factor, so the rows run 1*1, 2*1 ... 10*1, then 1*2 and so on: 100 rows,
    // such as "3*4" TAB "12".
    for (int n = 1; n <= 10; ++n)
        for (int i = 1; i <= 10; ++i)
            zeilen << zeile(zahl(i) + u'*' + zahl(n), zahl(i * n));
    return zeilen;
}

// `anzahl` rows of `a op b`, no task twice: the reader would keep only one of them.
void rechenzeilen(QStringList* zeilen, QChar op, int anzahl, int grenze, std::mt19937& zufall) {
    // gezogen holds every task text drawn so far, so a repeat is drawn again rather than added.
    // The loop stops at `anzahl` distinct tasks. With grenze 20 there are 400 possible pairs for
    // 20 rows, and with 100 there are 10000 for 100 rows.
    QSet<QString> gezogen;
    while (gezogen.size() < anzahl) {
        const int a = zufallszahl(1, grenze, zufall);
        const int b = zufallszahl(1, grenze, zufall);
        const QString aufgabe = zahl(a) + op + zahl(b);
        if (gezogen.contains(aufgabe))
            continue;
        gezogen.insert(aufgabe);
        *zeilen << zeile(aufgabe, zahl(op == u'+' ? a + b : a - b));
    }
}

QStringList plusMinus(int grenze, std::mt19937& zufall) {
    QStringList zeilen;
    // Both calls take grenze as the row count and as the upper bound. With 20, that is 20 plus
    // rows and then 20 minus rows, 40 in all; "5+3" and "5-3" may both appear, as the two sets are
    // kept apart.
    rechenzeilen(&zeilen, u'+', grenze, grenze, zufall);
    rechenzeilen(&zeilen, u'-', grenze, grenze, zufall);
    return zeilen;
}

QStringList teilen(std::mt19937& zufall) {
    QStringList zeilen;
    // Each step draws a dividend d from 1 to 100 and keeps it only when the running divisor i
    // divides it. For example, i = 4 and d = 36 give "36:4" TAB "9". Each i adds at most one row,
    // so no task repeats and the divisors rise. A d of 100 or less cannot be divided by any i
    // above 100, so only the first 100 steps can add rows, and the list may have fewer than 100.
    for (int i = 1; i <= 100000 && zeilen.size() < 100; ++i) {
        const int d = zufallszahl(1, 100, zufall);
        if (d % i == 0)
            zeilen << zeile(zahl(d) + u':' + zahl(i), zahl(d / i));
    }
    return zeilen;
}

QStringList quadratwurzeln() {
    QStringList zeilen;
    // 20 rows from "1" TAB "1" up to "400" TAB "20".
    for (int i = 1; i <= 20; ++i)
        zeilen << zeile(zahl(i * i), zahl(i));
    return zeilen;
}

QStringList alphabet() {
    QStringList zeilen;
    // 26 rows, from "A" TAB "a" to "Z" TAB "z".
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        zeilen << zeile(QString(QChar(c)), QString(QChar(c)).toLower());
    return zeilen;
}

} // namespace

const std::array<Beispielart, kBeispielarten>& beispielarten() {
    // Built once, on the first call; entry kPlusMinus is the only one whose question gets the
    // three-button range query.
    static const std::array<Beispielart, kBeispielarten> kArten{{
        {QStringLiteral("Beispielliste Sprache..."),
         QStringLiteral("Eine kleine Beispieldatei Sprache-Übersetzung erstellen und laden?"),
         QStringLiteral("_Beispieldatei "), QStringLiteral("Englisch"),
         QStringLiteral("Deutsch (Eingabebeispiele für verschiedene Lektionen)")},
        {QStringLiteral("Beispielliste Mathe * ..."),
         QStringLiteral("Eine Beispieldatei 1*1 bis 10*10 erstellen und laden?"),
         QStringLiteral("_Beispieldatei_Einmaleins "), QStringLiteral("Das kleine Einmaleins"),
         QStringLiteral("Summe")},
        {QStringLiteral("Beispielliste Mathe -+ ..."),
         QStringLiteral(
             "Eine Beispieldatei -Minus+Plus mit zufälligen Zahlen erstellen und laden?"),
         QStringLiteral("_Beispieldatei_MinusPlus "), QStringLiteral("-Minus und +Plus"),
         QStringLiteral("Summe")},
        {QStringLiteral("Beispielliste Mathe : ..."),
         QStringLiteral("Eine Beispieldatei :Teilen mit zufälligen Zahlen von 1 bis 100 erstellen "
                        "und laden?"),
         QStringLiteral("_Beispieldatei_Teilen "), QStringLiteral(":Teilen"),
         QStringLiteral("Summe")},
        {QStringLiteral("Beispielliste Mathe Quadratwurzel ..."),
         QStringLiteral("Eine Beispieldatei Quadratwurzel (sqrt) erstellen und laden?"),
         QStringLiteral("_Beispieldatei_Quadratwurzel "), QStringLiteral("Quadratwurzel"),
         QStringLiteral("Summe")},
        {QStringLiteral("Beispielliste ABC/abc ..."),
         QStringLiteral("Eine Beispieldatei Alphabet (ABC...XYZ = abc...xyz) erstellen und laden?"),
         QStringLiteral("_Beispieldatei_ABC "), QStringLiteral("ABC"), QStringLiteral("abc")},
    }};
    return kArten;
}

int zufallszahl(int von, int bis, std::mt19937& zufall) {
    return std::uniform_int_distribution<int>(von, bis)(zufall);
}

QStringList beispielzeilen(int art, int grenze, std::mt19937& zufall) {
    // The argument `grenze` matters only for kPlusMinus; an unknown index gives an empty list.
    switch (art) {
    case 0:
        return sprachzeilen();
    case 1:
        return einmaleins();
    case kPlusMinus:
        return plusMinus(grenze, zufall);
    case 3:
        return teilen(zufall);
    case 4:
        return quadratwurzeln();
    case 5:
        return alphabet();
    default:
        return {};
    }
}

QString beispieltext(int art, const QStringList& zeilen, const QDateTime& jetzt) {
    // std::array::at throws std::out_of_range for an `art` outside the table.
    const Beispielart& beispiel = beispielarten().at(size_t(art));
    // The information line holds a short weekday name and the time as "dd.MM.yyyy hh:mm", followed
    // by the column description.
    QString text = QStringLiteral("[+++ Kartuma, Liste gespeichert: ") + u' ' +
                   wochentagKurz(jetzt.date()) + u' ' +
                   jetzt.toString(QStringLiteral("dd.MM.yyyy hh:mm")) +
                   QStringLiteral(", Spalten: | Fremdsprache | Überzetzung | Note | "
                                  "Nr.(Anfangssortierung)|") +
                   QStringLiteral(". Mit Trennzeichen (Standard TABUlator), Titelzeile= Die erste "
                                  "Zeile mit Trennzeichen.") +
                   QStringLiteral(" Diese Tabelle kann kopiert und in einem externen Programm "
                                  "bearbeitet werden: kopieren, bearbeiten, wieder einfügen +++]") +
                   kZeilenende;
    // The title row comes from titel1 and titel2 of the sample.
    text += zeile(beispiel.titel1, beispiel.titel2) + kZeilenende;
    for (const QString& z : zeilen)
        text += z + kZeilenende;
    return text;
}

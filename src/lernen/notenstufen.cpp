/*
 * Turns grades into integer thousandths, averages them in whole tenths rounded half up, formats
 * tenths as text, and resets the grades of a whole list. listenschnittZehntel adds each row's
 * grade through inTausendstel and hands the sum to gerundeteZehntel. The comma form is built from
 * the point form, so the two always show the same digits.
 */
#include "lernen/notenstufen.h"

#include "gemeinsam/fuehrendezahl.h"
#include "vokabeln/vokabelliste.h"

#include <cmath>

qint64 inTausendstel(double note) {
    return std::llround(note * 1000);
}

int gerundeteZehntel(qint64 summeInTausendsteln, qint64 anzahl) {
    // An empty list gives 0, which also keeps the division below from dividing by zero.
    if (anzahl <= 0)
        return 0;
    // Zehntel = Summe / (100 · Anzahl), halbe aufgerundet: floor((2 · Summe + 100 · Anzahl) /
    // (200 · Anzahl)), with a floor that also holds for negative sums.
    const qint64 zaehler = 2 * summeInTausendsteln + 100 * anzahl;
    const qint64 nenner = 200 * anzahl;
    // Example: 20 rows whose grades add up to 23.0 give a sum of 23000. The numerator is 46000 +
    // 2000 = 48000 and the denominator is 4000, so the result is 12, shown as 1.2.
    qint64 quotient = zaehler / nenner;
    // Integer division truncates toward zero, so a negative numerator with a remainder comes out
    // one too high. For example, -300 / 200 gives -1 and is lowered to -2, which is floor(-1.5).
    if (zaehler % nenner != 0 && zaehler < 0)
        --quotient;
    return int(quotient);
}

int listenschnittZehntel(const Vokabelliste& liste) {
    qint64 summe = 0;
    const qsizetype anzahl = liste.anzahl();
    for (qsizetype i = 0; i < anzahl; ++i)
        summe += inTausendstel(liste.zeile(i).notenwert());
    return gerundeteZehntel(summe, anzahl);
}

QString zehntelMitPunkt(int zehntel) {
    // The sign is written separately, so -5 becomes "-0.5" and not "0.-5". The value 28 splits
    // into 2 and 8, giving "2.8".
    const int betrag = std::abs(zehntel);
    return (zehntel < 0 ? QStringLiteral("-") : QString()) + QString::number(betrag / 10) + u'.' +
           QString::number(betrag % 10);
}

QString zehntelMitKomma(int zehntel) {
    return zehntelMitPunkt(zehntel).replace(u'.', u',');
}

void alleNotenZuruecksetzen(Vokabelliste& liste, bool umEins) {
    liste.alleNotenAendern([umEins](Listenzeile& zeile) {
        // A row whose two texts are both empty is left untouched.
        if (zeile.fremdsprache().isEmpty() && zeile.uebersetzung().isEmpty())
            return;
        const double note = zeile.notenwert();
        // The change is recorded before the grade cell is overwritten, so the old grade can still
        // be restored.
        zeile.aenderungAufzeichnen();
        // With umEins, a grade of 3 becomes 4 and a grade of 5.5 is capped at 6.
        zeile.zelleSetzen(Spalte::Note, zahlAlsText(umEins ? std::min(note + 1, 6.0) : 6.0));
        zeile.zeilenmarkeSetzen(Zeilenmarke::Plus);
    });
}

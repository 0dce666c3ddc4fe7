/*
 * Reads numbers from stored text with one hand-written scanner, zahlEnde, which all three readers
 * use after skipping spaces and tabs. zahlAlsText writes numbers back in a form that this scanner
 * reads in full.
 */
#include "gemeinsam/fuehrendezahl.h"

#include <cmath>

namespace {

bool istBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

bool istZiffer(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Scans a number at `pos`; returns the index behind it, or -1 when no digit was found.
qsizetype zahlEnde(QStringView text, qsizetype pos, double* wert) {
    const qsizetype n = text.size();
    bool negativ = false;
    if (pos < n && (text[pos] == u'+' || text[pos] == u'-')) {
        negativ = text[pos] == u'-';
        ++pos;
    }
    double zahl = 0;
    bool ziffer = false;
    while (pos < n && istZiffer(text[pos])) {
        zahl = zahl * 10 + (text[pos].unicode() - u'0');
        ziffer = true;
        ++pos;
    }
    // "." and "," both separate the decimal part, so "1,5" and "1.5" give 1.5.
    if (pos < n && (text[pos] == u'.' || text[pos] == u',') && pos + 1 < n &&
        istZiffer(text[pos + 1])) {
        ++pos;
        double stelle = 0.1;
        while (pos < n && istZiffer(text[pos])) {
            zahl += stelle * (text[pos].unicode() - u'0');
            stelle /= 10;
            ziffer = true;
            ++pos;
        }
    }
    if (!ziffer)
        return -1;
    *wert = negativ ? -zahl : zahl;
    return pos;
}

qsizetype blanksUeberspringen(QStringView text, qsizetype pos) {
    // Only space and tab are skipped, not line breaks.
    while (pos < text.size() && istBlank(text[pos]))
        ++pos;
    return pos;
}

} // namespace

double fuehrendeZahl(QStringView text) {
    double wert = 0;
    return zahlEnde(text, blanksUeberspringen(text, 0), &wert) < 0 ? 0 : wert;
}

bool istZahl(QStringView text) {
    double wert = 0;
    const qsizetype ende = zahlEnde(text, blanksUeberspringen(text, 0), &wert);
    // Blanks after the number are allowed: "12 " is a number, "12 a" is not.
    return ende >= 0 && blanksUeberspringen(text, ende) == text.size();
}

bool beginntMitZahl(QStringView text) {
    double wert = 0;
    return zahlEnde(text, blanksUeberspringen(text, 0), &wert) >= 0;
}

QString zahlAlsText(double zahl) {
    if (!std::isfinite(zahl))
        return QStringLiteral("0");
    // Whole numbers below 9e18 in magnitude go through qint64, which holds them, and print without
    // a decimal part; larger whole numbers take the fixed-point way below.
    if (zahl == std::trunc(zahl) && std::fabs(zahl) < 9e18)
        return QString::number(static_cast<qint64>(zahl));
    // Never in exponent form: the leading-number reading would stop at the "e".
    QString text = QString::number(zahl, 'f', 10);
    // Ten fixed decimals with trailing zeros and a bare dot trimmed: 2.5 gives "2.5000000000",
    // then "2.5"; 1e-11 gives "0.0000000000", then "0.", then "0".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

/*
 * Pure helpers for the special-character panel, with state kept only in the full character set,
 * which is built once. Kept selections are stored as a count, then each character with a blank.
 * These helpers cap that value, split it into cells, build it from marked characters and pick the
 * character for a function key. They also write the menu and deletion texts and work out the grid.
 */
#include "sonderzeichen/sonderzeichen.h"

#include "gemeinsam/kurztext.h"
#include "gemeinsam/textzeilen.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kLeer = QStringLiteral(" Leer");
constexpr qsizetype kLangeListe = 900;
constexpr qsizetype kLangerWert = 45;

} // namespace

const QStringList& alleSonderzeichen() {
    static const QStringList kZeichen = [] {
        QStringList zeichen;
        // 0x00C0 to 0x00FF inclusive gives 64 characters; the char16_t counter reaches 0x0100 and
        // stops without wrapping.
        for (char16_t c = 0x00C0; c <= 0x00FF; ++c)
            zeichen << QString(QChar(c));
        zeichen << QStringLiteral("£") << QStringLiteral("¡") << QStringLiteral("¿");
        return zeichen;
    }();
    return kZeichen;
}

QString auswahlBegrenzt(const QString& gespeichert) {
    // A count of up to seven digits, a blank, and each character with its blank.
    constexpr qsizetype kHoechstlaenge = 8 + 2 * kHoechsteAuswahl;
    const qsizetype laenge = std::min(gespeichert.size(), kHoechstlaenge);
    int blanks = 0;
    // Blank 1 follows the count and blank n+1 follows character n, so in "300 ..." the 301st blank
    // closes the 300th character and is kept in the cut.
    for (qsizetype i = 0; i < laenge; ++i)
        if (gespeichert[i] == u' ' && ++blanks > kHoechsteAuswahl)
            return gespeichert.left(i + 1);
    qsizetype ende = laenge;
    // Only when the length cut hit: a high surrogate left at the end would lose its pair, so it
    // goes too.
    if (ende < gespeichert.size() && gespeichert[ende - 1].isHighSurrogate())
        --ende;
    return gespeichert.left(ende);
}

QString auswahlwert(const QString& gespeichert) {
    return gespeichert.isEmpty() ? kLeer : gespeichert;
}

QStringList auswahlzellen(const QString& wert) {
    // "3 é ñ ç " splits into 3, é, ñ, ç and an empty piece; dropping the count leaves four cells.
    // " Leer" leaves the single cell "Leer".
    return wert.split(u' ').mid(1);
}

QString auswahlSpeicherform(const QString& reihenfolge, const QStringList& markiert, int* anzahl) {
    QString auswahl;
    int n = 0;
    for (const QChar c : reihenfolge) {
        if (!markiert.contains(QString(c)))
            continue;
        auswahl += c;
        auswahl += u' ';
        ++n;
    }
    if (anzahl)
        *anzahl = n;
    return QString::number(n) + u' ' + auswahl;
}

QString funktionstastenzeichen(const QString& wert, int nummer) {
    // "3 é ñ ç " has four blanks: key 3 gives ç, key 4 gives nothing, so the trailing empty piece
    // is never typed.
    if (wert.count(u' ') <= nummer)
        return QString();
    return wert.section(u' ', nummer, nummer);
}

QString auswahlbeschriftung(int index, const QString& wert) {
    if (wert.isEmpty())
        return QString::number(index) + QStringLiteral(". Auswahl: Leer");
    return QString::number(index) + QStringLiteral(". Auswahl: ") + wert.left(20) +
           QStringLiteral("...");
}

QString auswahlliste(const std::array<QString, 3>& werte) {
    const auto auflisten = [&werte](bool kuerzen) {
        QString text;
        for (int i = 0; i < 3; ++i) {
            const QString& wert = werte[size_t(i)];
            text += QString::number(i + 1) + QStringLiteral(". ") +
                    (kuerzen && wert.size() > kLangerWert ? kurztext(wert, 20) : wert) +
                    kZeilenende;
        }
        return text;
    };
    QString text = auflisten(false);
    // Only when the full list exceeds 900 characters are values over 45 characters passed to
    // kurztext with 20.
    if (text.size() > kLangeListe)
        text = auflisten(true);
    const bool leer = werte[0].isEmpty() && werte[1].isEmpty() && werte[2].isEmpty();
    return text + kZeilenende + (leer ? QStringLiteral("Leer") : QStringLiteral("Löschen?")) +
           kZeilenende;
}

Zeichenraster zeichenraster(int anzahl, int zellbreite, int zellhoehe, int flaechenbreite,
                            int flaechenhoehe) {
    Zeichenraster raster;
    raster.spalten = qMax(1, flaechenbreite / qMax(1, 2 * zellbreite));
    // Each column takes twice the minimum cell width and rows round up. Example: 67 cells 30 wide
    // in an area 600 wide give 10 columns, 7 rows and cells 60 wide. With no cells there are no
    // rows, and the minimum height avoids a division by zero.
    raster.zeilen = anzahl / raster.spalten;
    if (raster.spalten * raster.zeilen < anzahl)
        ++raster.zeilen;
    raster.breite = qMax(zellbreite, int(std::lround(double(flaechenbreite) / raster.spalten)));
    raster.hoehe = raster.zeilen > 0
                       ? qMax(zellhoehe, int(std::lround(double(flaechenhoehe) / raster.zeilen)))
                       : zellhoehe;
    return raster;
}

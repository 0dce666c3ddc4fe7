/*
 * Writes the chosen list rows into a text document a step at a time, checking the laid-out height
 * and the caller's `weiter` before each step, and ends with a count line whichever way the rows
 * stop. The three character formats all derive from one plain format, so every insert sets both
 * weight and slant itself rather than taking what the cursor held before.
 */
#include "export/druckseitenfuellung.h"

#include "vokabeln/vokabelliste.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// Enough rows for one edit that the steps cost nothing beside the rows, few enough that each
// step takes a blink.
constexpr qsizetype kZeilenJeSchritt = 500;

} // namespace

Druckseitenfuellung druckseiteFuellen(QTextDocument& dokument, const Vokabelliste& liste,
                                      const std::vector<qsizetype>& zeilen, qreal hoechsthoehe,
                                      const std::function<bool(qsizetype)>& weiter) {
    // The caller clears the document first, so the cursor starts at its only position and every
    // insert follows the one before.
    QTextCursor cursor(&dokument);
    QTextCharFormat schlicht;
    schlicht.setFontWeight(QFont::Normal);
    schlicht.setFontItalic(false);
    QTextCharFormat fett = schlicht;
    fett.setFontWeight(QFont::Bold);
    QTextCharFormat kursiv = schlicht;
    kursiv.setFontItalic(true);
    cursor.insertText(liste.titelSpalte1() + QStringLiteral("  -  ") + liste.titelSpalte2() + u'\n',
                      schlicht);
    Druckseitenfuellung ergebnis;
    const auto anzahl = qsizetype(zeilen.size());
    while (ergebnis.zeilen < anzahl) {
        // The height is checked only between steps, so a full page may end up to one step's rows
        // above `hoechsthoehe`.
        if (dokument.documentLayout()->documentSize().height() >= hoechsthoehe) {
            ergebnis.ende = Druckseitenfuellung::Ende::Voll;
            break;
        }
        if (weiter && !weiter(ergebnis.zeilen)) {
            ergebnis.ende = Druckseitenfuellung::Ende::Abgebrochen;
            break;
        }
        // With 1 234 rows the steps end at 500, 1 000 and 1 234.
        const qsizetype bis = std::min(anzahl, ergebnis.zeilen + kZeilenJeSchritt);
        cursor.beginEditBlock();
        for (; ergebnis.zeilen < bis; ++ergebnis.zeilen) {
            const Listenzeile& zeile = liste.zeile(zeilen[size_t(ergebnis.zeilen)]);
            cursor.insertText(zeile.fremdsprache() + u'\n', fett);
            cursor.insertText(zeile.uebersetzung() + u'\n', kursiv);
        }
        cursor.endEditBlock();
    }
    // Written also after Voll or Abgebrochen; it counts the rows written against all rows of the
    // list, not against the rows chosen.
    cursor.insertText(QStringLiteral("+++ ") + QString::number(ergebnis.zeilen) +
                          QStringLiteral(" von ") + QString::number(liste.anzahl()) +
                          QStringLiteral(" Zeilen +++"),
                      schlicht);
    return ergebnis;
}

/*
 * Turns the counts of a finished read into one status line, reading the row position as its
 * leading number.
 */
#include "lists/statustext.h"

#include "lists/fuehrendezahl.h"

QString statustextNachEinlesen(const QString& zeilenstand, qsizetype zeilen, int doppelte,
                               qsizetype neueZeilen) {
    QString text = QStringLiteral("Zeile ") + zahlAlsText(fuehrendeZahl(zeilenstand)) +
                   QStringLiteral(" von ") + QString::number(zeilen) + QStringLiteral(" (") +
                   QString::number(doppelte + neueZeilen) + u')';
    // Duplicates are named only when their count differs from the new rows', so 5 duplicates with
    // 5 new rows leave that part out.
    if (doppelte != neueZeilen)
        text += QStringLiteral(", ") + QString::number(doppelte) +
                QStringLiteral(" doppelte Zeilen rausgefiltert");
    return text + QStringLiteral(" (Neue Zeilen = ") + QString::number(neueZeilen) + u')';
}

/*
 * Formats numbers and the status line shown after a list is read.
 */
#include "listen/statustext.h"

#include "gemeinsam/fuehrendezahl.h"

QString zahlGruppiert(qint64 zahl) {
    QString ziffern = QString::number(zahl < 0 ? -zahl : zahl);
    // Dots are inserted from the right, so earlier positions stay valid: 1234567 gives "1234.567",
    // then "1.234.567". The sign is stripped first and added back afterwards.
    for (qsizetype i = ziffern.size() - 3; i > 0; i -= 3)
        ziffern.insert(i, u'.');
    return zahl < 0 ? u'-' + ziffern : ziffern;
}

QString statustextNachEinlesen(const QString& zeilenstand, qsizetype zeilen, int doppelte,
                               qsizetype neueZeilen) {
    QString text = QStringLiteral("Zeile ") + zahlAlsText(fuehrendeZahl(zeilenstand)) +
                   QStringLiteral(" von ") + QString::number(zeilen) + QStringLiteral(" (") +
                   QString::number(doppelte + neueZeilen) + u')';
    // The filtered count appears only when the two counts differ, for example 1 duplicate against
    // 250 new rows.
    if (doppelte != neueZeilen)
        text += QStringLiteral(", ") + QString::number(doppelte) +
                QStringLiteral(" doppelte Zeilen rausgefiltert");
    return text + QStringLiteral(" (Neue Zeilen = ") + QString::number(neueZeilen) + u')';
}

/*
 * Builds a row's search key and the zero-padded texts of the rank cells.
 */
#include "programm/listenzeile.h"

void Listenzeile::suchschluesselSetzen() {
    suchschluessel = fremdsprache() + u'@' + uebersetzung() + u'@';
}

QString zwoelfstellig(qint64 zahl) {
    if (zahl < 0)
        return u'-' + zwoelfstellig(-zahl);
    QString text(12, u'0');
    char16_t* ziffern = reinterpret_cast<char16_t*>(text.data());
    for (int i = 11; i >= 0 && zahl > 0; --i, zahl /= 10)
        ziffern[i] = char16_t(u'0' + zahl % 10);
    // More than twelve digits keeps the rest in front: 1234567890123 fills "234567890123", leaves
    // 1, and gives "1234567890123".
    if (zahl > 0)
        return QString::number(zahl) + text;
    return text;
}

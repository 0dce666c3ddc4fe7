/*
 * Turns the clipboard sum into the paste entry's label. Sums 2, 4 and 6 mean a picture without
 * text, and 3, 5 and 7 mean text with a picture. 8 and 9 mean rich text, alone or with plain text.
 * 0 and every sum above 9 read "Leer"; for example, 10 (rich text with a bitmap) reads "Leer".
 */
#include "bearbeiten/einfuegeart.h"

QString einfuegeart(int summe, bool rtfMitBild) {
    switch (summe) {
    case 1:
        return QStringLiteral("Text");
    case 2:
    case 4:
    case 6:
        return QStringLiteral("Bild");
    case 3:
    case 5:
    case 7:
        return QStringLiteral("Text+Bild");
    case 8:
    case 9:
        return rtfMitBild ? QStringLiteral("Text+Bild, RTF-Format")
                          : QStringLiteral("Text, RTF-Format");
    default:
        return QStringLiteral("Leer");
    }
}

QString einfuegeeintrag(int summe, bool rtfMitBild) {
    return QStringLiteral("E&infügen... (") + einfuegeart(summe, rtfMitBild) + u')';
}

/*
 * Picks the light: the question mark when the field is empty, red when no such file exists, the
 * file picture when the text equals `buch`, else the "new" picture.
 */
#include "adressleiste/adresslicht.h"

#include "gemeinsam/pfadteile.h"

QString adresslicht(const QString& text, const QString& buch) {
    if (text.isEmpty())
        return QStringLiteral("ICONLEDFRAGE");
    if (!dateiVorhanden(text))
        return QStringLiteral("ICONLEDFRAGEROT");
    return text == buch ? QStringLiteral("ICONLEDDATEI") : QStringLiteral("ICONLEDNEU");
}

#include "symbolleiste/symbolgroesse.h"

#include <QStringList>

namespace {

constexpr int kKleinste = 10;
constexpr int kGroesste = 100;
constexpr QSize kVorgabe(32, 32);

// The side as a number, or 0 when it is none or out of range.
int seite(const QString& text) {
    bool zahl = false;
    const int wert = text.trimmed().toInt(&zahl);
    return zahl && wert >= kKleinste && wert <= kGroesste ? wert : 0;
}

} // namespace

QSize symbolgroesse(const QString& text) {
    const QStringList teile = text.split(u'x', Qt::KeepEmptyParts, Qt::CaseInsensitive);
    if (teile.size() != 2)
        return kVorgabe;
    const int breite = seite(teile.at(0));
    const int hoehe = seite(teile.at(1));
    return breite && hoehe ? QSize(breite, hoehe) : kVorgabe;
}

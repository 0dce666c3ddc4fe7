/*
 * Keeps the ten sound names in one static list whose index is the sound number minus one. Both
 * lookups fall back to its first entry. klangRessource only builds the resource path from a name.
 */
#include "klaenge/klangnamen.h"

const QStringList& klangNamen() {
    static const QStringList namen{
        QStringLiteral("abgebrochen"),    QStringLiteral("standard"),
        QStringLiteral("blubb"),          QStringLiteral("einblenden"),
        QStringLiteral("ausblenden"),     QStringLiteral("loeschen"),
        QStringLiteral("papierkorb"),     QStringLiteral("speichern"),
        QStringLiteral("speichernharfe"), QStringLiteral("speichernhoch"),
    };
    return namen;
}

QString klangName(int nummer) {
    const QStringList& namen = klangNamen();
    // 0 or 11 give "abgebrochen", and 8 gives entry 7, "speichern".
    if (nummer < 1 || nummer > namen.size())
        return namen.front();
    return namen.at(nummer - 1);
}

QString klangName(const QString& name) {
    return klangNamen().contains(name, Qt::CaseSensitive) ? name : klangNamen().front();
}

QString klangRessource(const QString& name) {
    return QStringLiteral(":/sounds/") + name + QStringLiteral(".wav");
}

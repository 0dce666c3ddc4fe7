/*
 * Maps a picture key to a lowercased SVG resource path and caches every looked-up icon in a
 * function-local hash. The cache holds null icons for keys without a file too, so the existence
 * check runs once per key.
 */
#include "oberflaeche/symbole.h"

#include <QFile>
#include <QHash>

QString symboldatei(const QString& schluessel) {
    return QStringLiteral(":/icons/") + schluessel.toLower() + QStringLiteral(".svg");
}

QIcon symbol(const QString& schluessel) {
    static QHash<QString, QIcon> geladen;
    // Empty keys return a null icon without entering the cache.
    if (schluessel.isEmpty())
        return {};
    const auto gefunden = geladen.constFind(schluessel);
    if (gefunden != geladen.constEnd())
        return *gefunden;
    const QString datei = symboldatei(schluessel);
    const QIcon icon = QFile::exists(datei) ? QIcon(datei) : QIcon();
    geladen.insert(schluessel, icon);
    return icon;
}

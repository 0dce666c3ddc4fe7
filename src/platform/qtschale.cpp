/*
 * Hands paths to the desktop as local-file URLs; showing in the folder opens the file's directory.
 */
#include "platform/qtschale.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool QtSchale::dateiOeffnen(const QString& datei) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(datei));
}

bool QtSchale::imOrdnerZeigen(const QString& pfad) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(pfad).absolutePath()));
}

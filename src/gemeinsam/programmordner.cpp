/*
 * Joins the generic data location with "Kartuma/". mkpath also creates missing parents and
 * succeeds when the folder is already there.
 */
#include "gemeinsam/programmordner.h"

#include <QDir>
#include <QStandardPaths>

QString programmordner() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Kartuma/");
}

bool programmordnerAnlegen() {
    return QDir().mkpath(programmordner());
}

/*
 * Reads the help HTML from the Qt resources as UTF-8; if the resource cannot be opened, the text
 * is empty.
 */
#include "menues/hilfetext.h"

#include <QFile>

QString hilfetext() {
    QFile datei(QStringLiteral(":/hilfe/hilfe.html"));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(datei.readAll());
}

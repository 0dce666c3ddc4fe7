#pragma once

#include <QIcon>
#include <QString>

// The program's small pictures by key ("FRAGEROT", "ICONLEDGELB" ...); an unknown or empty key
// gives a null icon.
QIcon symbol(const QString& schluessel);
// The resource file of a picture key: ":/icons/fragerot.svg".
QString symboldatei(const QString& schluessel);

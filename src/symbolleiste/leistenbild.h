#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

// A toolbar button's picture at `groesse`, drawn from its SVG file: the normal picture, a lighter
// one while the pointer rests on the button and a grey, faded one while it is disabled, each
// sharp on ordinary and on high-density screens. A missing or unreadable file gives a null icon.
QIcon leistenbild(const QString& datei, QSize groesse);

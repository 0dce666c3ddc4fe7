#pragma once

#include <QSize>
#include <QString>

// The toolbar's picture size from its stored text, width "x" height ("48X48" is accepted too).
// A width or height that is not a whole number from 10 to 100 gives 32 x 32: a picture too small
// to recognise or too large for the window is never what the user meant.
QSize symbolgroesse(const QString& text);

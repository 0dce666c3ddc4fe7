#pragma once

#include <QString>

// A text longer than 2n characters becomes its first n characters, "..." and its last n
// characters; a shorter text is returned unchanged.
QString kurztext(const QString& text, int n);

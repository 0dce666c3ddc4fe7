#pragma once

#include <QString>
#include <QStringView>

// Grades, counters and flags are stored as text everywhere; these read them as numbers the same
// way in every part of the program.

// The number that the beginning of the text spells: leading blanks skipped, an optional sign,
// digits and an optional decimal part ("." or ","). Text that does not begin with a number,
// and the empty text, give 0.
double fuehrendeZahl(QStringView text);

// True when the whole text, blanks around it aside, is such a number ("12abc" and "" are not).
bool istZahl(QStringView text);

// True when the text begins with such a number ("12abc" does, "abc" and "" do not).
bool beginntMitZahl(QStringView text);

// A number as plain text: whole numbers without a decimal part, others with a ".".
QString zahlAlsText(double zahl);

#pragma once

#include <QString>

// Path pieces as the whole program uses them, with "/" as the separator.

// Up to and including the last "/"; empty when there is none.
QString ordnerteil(const QString& pfad);
// After the last "/"; the whole text when there is none.
QString dateiteil(const QString& pfad);
// The file part without its last dot and what follows.
QString namensteil(const QString& pfad);
// Empty when the file part has no dot, else what follows the last dot.
QString endungsteil(const QString& pfad);
// A usable path with a "/" that names an existing regular file.
bool dateiVorhanden(const QString& pfad);
// A usable path whose folder part names an existing folder.
bool ordnerVorhanden(const QString& pfad);

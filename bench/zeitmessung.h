#pragma once

#include <QString>

class Bericht;

// Times the second timer's tick, a day's booking into a ten-year statistics file, the row
// statistics of a long list and the statistics page's text. `ordner` takes the files.
void zeitMessen(const QString& ordner, Bericht& bericht);

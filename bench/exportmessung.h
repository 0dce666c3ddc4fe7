#pragma once

#include <QString>

class Bericht;

// Times the pages for the browser and paper: the weekly statistics page of a ten-year file, the
// HTML learning page of a long list built and written, and the print page of a long list filled
// and laid out into pages. `ordner` takes the files.
void exportMessen(const QString& ordner, Bericht& bericht);

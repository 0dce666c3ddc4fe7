#pragma once

#include <QString>

class Bericht;

// Times writing the settings store as a settings file of 10 000 lines and reading that file back
// into an empty store, each as the menu command does it in the real window. `ordner` takes the
// file.
void einstellungsdateiMessen(const QString& ordner, Bericht& bericht);

#pragma once

#include <QString>

class Bericht;

// Times the file panel: "Ordner" over a folder of 10 000 list files, "Dateien" over a Merkliste of
// 10 000 paths, a search keystroke over 100 000 rows and the "Einstellungen" tab of 5 000 values.
void panelMessen(const QString& ordner, Bericht& bericht);

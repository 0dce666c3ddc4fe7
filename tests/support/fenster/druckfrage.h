#pragma once

#include "plattform/rueckfrage.h"

// "Drucken..." asks this before it shows the print page.
inline const Frage kDruckvorschau{
    QStringLiteral("Druckvorschau\r\n\r\nJa = alle Zeilen\r\n\r\nNein = nur markierte Zeilen\r\n"),
    QStringLiteral("Kartuma"), Symbol::Frage, Knoepfe::JaNeinAbbrechen, Antwort::Abbrechen};

#pragma once

#include <QString>

// The status line after a list was read: "Zeile 3 von 250 (251), 1 doppelte Zeilen
// rausgefiltert (Neue Zeilen = 250)".
QString statustextNachEinlesen(const QString& zeilenstand, qsizetype zeilen, int doppelte,
                               qsizetype neueZeilen);

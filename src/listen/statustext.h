#pragma once

#include <QString>

// The status line after a list was read: "Zeile 3 von 250 (251), 1 doppelte Zeilen
// rausgefiltert (Neue Zeilen = 250)".
// A whole number with "." between groups of three digits ("##,0"): 1.234.567.
QString zahlGruppiert(qint64 zahl);

QString statustextNachEinlesen(const QString& zeilenstand, qsizetype zeilen, int doppelte,
                               qsizetype neueZeilen);

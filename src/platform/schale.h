#pragma once

#include <QString>

// What the program hands to the desktop: files to open with their program, files to show in the
// file manager.
class Schale {
public:
    virtual ~Schale() = default;
    // Opens the file with the program the desktop associates with its type; false when nothing
    // could be started.
    virtual bool dateiOeffnen(const QString& datei) = 0;
    // Shows the file in the desktop's file manager, selected where the desktop supports it.
    virtual bool imOrdnerZeigen(const QString& pfad) = 0;
};

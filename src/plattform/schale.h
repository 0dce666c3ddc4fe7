#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// What the program hands to the desktop. Every start takes its arguments as a list and never
// goes through a shell, so a file name is never read as a command or split at its blanks.
class Schale {
public:
    virtual ~Schale() = default;
    // Opens the file with the program the desktop associates with its type; false when nothing
    // could be started.
    virtual bool dateiOeffnen(const QString& datei) = 0;
    // Shows the file in the desktop's file manager, selected where the desktop supports it, else
    // its folder.
    virtual bool imOrdnerZeigen(const QString& pfad) = 0;
    // Starts `programm` with `argumente`, each handed over exactly as it is, and does not wait
    // for it; false when it could not be started.
    virtual bool programmStarten(const QString& programm, const QStringList& argumente) = 0;
    // Opens a file, folder or web address with the desktop's default program.
    virtual bool adresseOeffnen(const QUrl& adresse) = 0;
};

/*
 * Binds the desktop port to Qt: desktop services open files and addresses, D-Bus selects files,
 * detached processes start programs.
 */
#pragma once

#include "plattform/schale.h"

class QtSchale : public Schale {
public:
    bool dateiOeffnen(const QString& datei) override;
    bool imOrdnerZeigen(const QString& pfad) override;
    bool programmStarten(const QString& programm, const QStringList& argumente) override;
    bool adresseOeffnen(const QUrl& adresse) override;
};

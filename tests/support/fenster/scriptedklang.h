#pragma once

#include "plattform/klang.h"

#include <QStringList>

// Keeps the sounds that would have been played, silently.
class ScriptedKlang : public Klang {
public:
    void abspielen(const QString& ressource) override { gespielt << ressource; }
    void anhalten() override { ++angehalten; }

    QStringList gespielt;
    int angehalten = 0;
};

#pragma once

#include "programm/programm.h"
#include "scriptedklang.h"
#include "scriptedports.h"
#include "scriptedrueckfrage.h"

#include <QStandardPaths>

// The program's state over scripted ports: what every test of a command or widget starts from.
struct ScriptedPlattform {
    ScriptedRueckfrage rueckfrage;
    ScriptedDateiwahl dateiwahl;
    ScriptedEingabewaechter eingabewaechter;
    FesteUhr uhr;
    ScriptedSchale schale;
    ScriptedKlang klang;
    ScriptedDruckdialog druckdialog;
    Programm programm{
        Plattform{rueckfrage, dateiwahl, eingabewaechter, uhr, schale, klang, druckdialog}};

    // The settings file lies in the test's own home, not beside the test program, where every
    // test would find what another one left.
    ScriptedPlattform() {
        programm.einstellungsdatei =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
            QStringLiteral("/Kartuma_Einstellungen.txt");
    }
};

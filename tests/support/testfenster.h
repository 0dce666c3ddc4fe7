#pragma once

#include "scriptedports.h"
#include "scriptedrueckfrage.h"
#include "shell/hauptfenster.h"
#include "shell/programm.h"

#include <memory>

// The real main window over scripted ports, shown offscreen.
struct Testfenster {
    ScriptedRueckfrage rueckfrage;
    ScriptedDateiwahl dateiwahl;
    ScriptedEingabewaechter eingabewaechter;
    FesteUhr uhr;
    Programm programm{Plattform{rueckfrage, dateiwahl, eingabewaechter, uhr}};
    std::unique_ptr<Hauptfenster> fenster;

    Testfenster() {
        fenster = std::make_unique<Hauptfenster>(programm);
        fenster->resize(900, 600);
        fenster->show();
    }
};

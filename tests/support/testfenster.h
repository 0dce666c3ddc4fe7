#pragma once

#include "scriptedklang.h"
#include "scriptedports.h"
#include "scriptedrueckfrage.h"
#include "shell/hauptfenster.h"
#include "shell/programm.h"
#include "shell/seitensteuerung.h"

#include <QTest>

#include <memory>

// The real main window over scripted ports, shown offscreen.
struct Testfenster {
    ScriptedRueckfrage rueckfrage;
    ScriptedDateiwahl dateiwahl;
    ScriptedEingabewaechter eingabewaechter;
    FesteUhr uhr;
    ScriptedSchale schale;
    ScriptedKlang klang;
    Programm programm{Plattform{rueckfrage, dateiwahl, eingabewaechter, uhr, schale, klang}};
    std::unique_ptr<Hauptfenster> fenster;

    Testfenster() {
        // Every test starts like a first start.
        programm.einstellungen.alleEinstellungenLoeschen();
        fenster = std::make_unique<Hauptfenster>(programm);
        fenster->resize(900, 600);
        // Where a real start leaves the window.
        fenster->seiten().umschalten(SeiteLernen);
        fenster->show();
        // Shortcuts reach only the active window.
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    }
};

#pragma once

#include "fensterzugang.h"
#include "scriptedplattform.h"
#include "seiten/seitensteuerung.h"

#include <QTest>

#include <memory>

// The real main window over scripted ports, shown offscreen.
struct Testfenster : ScriptedPlattform {
    std::unique_ptr<Hauptfenster> fenster;

    Fensterzugang zugang() const { return Fensterzugang(*fenster); }

    Testfenster() {
        // Every test starts like a first start.
        programm.einstellungen.alleEinstellungenLoeschen();
        fenster = std::make_unique<Hauptfenster>(programm);
        fenster->resize(900, 600);
        // Where a real start leaves the window.
        zugang().seiten().umschalten(Seite::Lernen);
        fenster->show();
        // Shortcuts reach only the active window.
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    }
};

#pragma once

#include "merken/panelmodell.h"
#include "programm/seite.h"

#include <QString>

// What the panel's list holds between two fills, shared by its page role, its buttons, its search
// and its menu.
struct Panelstand {
    Panelmodell modell;
    Seite seite = Seite::Merkdateien;
    // The list holds blanked, undone or changed rows that are not saved.
    bool geaendert = false;
    // The fill ran to its end; a list cut short is not saved as if it were the whole.
    bool vollstaendig = true;
    // The row last clicked with the left button, -1 after a fill.
    qsizetype gemerkteZeile = -1;
    // The folder the "Ordner" tab shows, with its final "/".
    QString ordner;
    // The last header sort went up.
    bool aufsteigend = false;
    // The caption of the tab shown: "Dateien", "Ordner" ...
    QString reitertitel;

    // "Kartuma - Dateien": the title of the panel's questions.
    QString titel() const;
    // The row under `gemerkteZeile`, when there is one.
    const Panelzeile* gemerkte() const;
};

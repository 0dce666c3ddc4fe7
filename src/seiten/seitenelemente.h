#pragma once

#include "seiten/seitenteile.h"

// Every element a page shows or hides, created once as children of the content area. Pages differ
// only in which of them are visible and how they are captioned; each page role and command gets
// only the parts it uses.
struct Seitenelemente {
    QTabBar* reiterleiste;
    Listenfeld listenfeld;
    Notenskala notenskala;
    QWidget* sonderzeichen;
    Eingabefelder eingabe;
    Seitentitel seitentitel;
    Navigation navigation;
    Loeschsymbole loeschsymbole;
    // "z" shows or hides the special-character panel and is blue while it shows; "P" is the
    // pause. Both stand on every page.
    Klickfeld* sonderzeichensymbol;
    Klickfeld* pausensymbol;
    // The speaker: the switch sounds on, or greyed when they are off; a click switches them.
    Klickfeld* lautsprecher;
    Textbereich textbereich;
    Dateipanel panel;
};

// Creates the elements as hidden children of `flaeche`, with their documented object names.
Seitenelemente seitenelementeAufbauen(QWidget* flaeche);

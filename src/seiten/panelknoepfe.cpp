/*
 * Holds one fixed description per panel button and hands it out by button: its caption,
 * screen-reader name, tip, the four pages that show it, and its place in the lower bar.
 */
#include "seiten/panelknoepfe.h"

const Panelknopfangabe& panelknopfangabe(Panelknopf knopf) {
    // The two symbols alone would not say what they do, hence their tips.
    static const JePanelknopf<Panelknopfangabe> angaben{{{
        {QStringLiteral("✗"),
         QStringLiteral("Markierte löschen"),
         QStringLiteral("markierte Zeilen löschen"),
         {true, false, true, true},
         Panelplatz::Quadrat},
        {QStringLiteral("↶"),
         QStringLiteral("Rückgängig"),
         QStringLiteral("Liste rückgängig machen"),
         {true, false, true, true},
         Panelplatz::Quadrat},
        {QStringLiteral("Speichern"),
         QString(),
         QString(),
         {true, false, true, true},
         Panelplatz::Sechstel},
        {QStringLiteral("Abbrechen"),
         QString(),
         QString(),
         {true, true, true, true},
         Panelplatz::Rest},
        {QStringLiteral("< Ändern"),
         QString(),
         QString(),
         {true, false, false, true},
         Panelplatz::NebenWert},
        {QStringLiteral("m"),
         QStringLiteral("Markieren"),
         QString(),
         {true, true, true, true},
         Panelplatz::Schmal},
    }}};
    // The static table is built on the first call and lives until the program ends, so the
    // returned reference stays valid. Its rows follow the Panelknopf order, because the enum's
    // value is the index.
    return angaben[knopf];
}

#pragma once

#include "gemeinsam/fehlerbericht.h"

#include <QDateTime>
#include <QString>

class Vokabelliste;

// What the learner chose for the page.
struct HtmlLernseitenwahl {
    // Translations white on white, to be found in the tooltip or by selecting them; else black.
    bool uebersetzungVerdeckt = false;
    // Only rows whose grade is 3 or more: the rows still to learn.
    bool nurAbNotenstufe3 = false;
    // Each row split at a narrow middle column, so that a printout folds to cover one side;
    // else two rows side by side, the translation under the foreign text.
    bool spiegelform = false;
};

// The HTML learning page of `liste` in the order the list shows its rows, its lines joined by
// CR LF (the writer adds the last). Every text from the list, the titles and `seitenpfad` is
// escaped: a cell holding "<b>" or a quote is shown as typed and never becomes markup.
QString htmlLernseite(const Vokabelliste& liste, const HtmlLernseitenwahl& wahl,
                      const QString& seitenpfad, const QDateTime& jetzt);

// Where the page of the list file `buch` goes: beside it, its name with ".html" added; for a
// list without a file, a fresh name in the learner's private folder. Empty when there is no such
// folder, and `fehlschlag` (when given) says why.
QString htmlLernseitenpfad(const QString& buch, Fehlschlag* fehlschlag = nullptr);

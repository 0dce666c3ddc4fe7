#pragma once

#include "programm/seite.h"

#include <QString>

#include <array>

// The rules of the page switch that need no widget: where "back" leads, the tabs of the two tab
// strips, and the look of the four editor pages.

// The page to return to after switching from `aktuell` to `ziel`: never a panel page of the
// file panel's own lists, never the page itself; the learn page stands in for both.
Seite seitevorherNach(Seite aktuell, Seite ziel);

// A tab's key is its page number in double quotes; the page, or nothing for a key that is none.
QString reiterschluessel(Seite seite);
std::optional<Seite> seiteAusReiterschluessel(const QString& schluessel);

struct Reiter {
    QString beschriftung;
    Seite seite;
    QString tooltip;
};
// The tab bar, left to right.
const std::array<Reiter, 9>& reiterleiste();
// The file panel's tab strip, left to right.
const std::array<Reiter, 4>& panelreiter();

// How an editor page (3 to 6) presents itself.
struct Editorseite {
    QString knopf;       // the editor button's caption
    QString lampe;       // the page's status light
    QString hintergrund; // the list's background as "#rrggbb"; empty means the window colour
    QString titel;
};
// The look of editor page `seite`; an empty caption for any other page.
Editorseite editorseite(Seite seite);
// The editor button's tooltip on `seite`, empty where it has none.
QString editorknopfTooltip(Seite seite);

bool istEditorseite(Seite seite);
bool istTextboxseite(Seite seite); // help, text page, printing
bool istPanelseite(Seite seite);   // 12 to 15

#pragma once

struct Programm;

// "Lernen mit HTML-Seite..." (`uebersetzungVerdeckt`) and "HTML-Seite erstellen...": asks which
// rows and which form, writes the page beside the list and opens it in the browser.
void htmlLernseiteErstellen(Programm& programm, bool uebersetzungVerdeckt);

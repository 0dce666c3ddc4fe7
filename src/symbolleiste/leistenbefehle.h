#pragma once

class Befehlsregister;
struct Programm;

// Registers the commands only the toolbar offers: the search in the list's folder and the
// clipboard commands on the focused text field. Its other buttons run the menus' commands.
void leistenbefehleAnmelden(Befehlsregister& befehle, Programm& programm);

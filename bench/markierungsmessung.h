#pragma once

class Bericht;

// Times the list menu's marked-row commands in the real main window over a list of 100 000
// rows: pasting 10 000 lines, deleting all rows marked, marking all.
void markierungMessen(Bericht& bericht);

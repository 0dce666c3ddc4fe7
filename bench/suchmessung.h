#pragma once

class Bericht;

// Times a keystroke in the list's search box over 100 000 rows: the search with its reorder
// alone, and as the learner meets it in the window, the view brought up to date.
void suchenMessen(Bericht& bericht);

#pragma once

class Bericht;

// Times the row editor's actions, undo and the sorts over a list of 100 000 rows.
void bearbeitenMessen(Bericht& bericht);

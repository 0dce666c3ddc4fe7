#pragma once

class Bericht;

// Times judging a keystroke and a forward step of the drill over a long, nearly learned list.
void lernenMessen(Bericht& bericht);

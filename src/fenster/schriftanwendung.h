#pragma once

#include "seiten/seitenelemente.h"

class QFont;
struct Schrifttyp;

// The family that stands in for a font type on this desktop: fonts of the same metrics where
// there are some, the desktop's own font for "System".
QString schriftfamilie(const Schrifttyp& typ);

// Sets font type `nummer` in the fields and labels a learner reads and types in: the input and
// title fields, the question and the hint bold, the list, the special characters and the
// choice list; each keeps its own size. Text typed next on the text page comes in that family at
// 16 points, black.
void schrifttypAnwenden(int nummer, const Seitenelemente& e);

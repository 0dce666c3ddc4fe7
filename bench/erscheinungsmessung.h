#pragma once

class Bericht;
class QString;

// Times applying a design (flat and picture) and a font type in the real window.
void erscheinungMessen(Bericht& bericht);

// The start with design 1 against the start with a picture design, each in fresh processes, in
// turn, so that the picture is painted as at a real start.
void startMitDesignMessen(Bericht& bericht);
// The child's side: builds and dresses the window with design `nummer` and prints the seconds it
// took.
int startMitDesignImKind(int nummer);

// What the benchmark passes to itself to start such a child.
extern const QString kStartMitDesign;

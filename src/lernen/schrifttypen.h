#pragma once

#include <QString>

// The font types a learner steps through with Ctrl+A. Number 0 is the font the program starts
// with; the caption is what the status bar and the font menu name, the family the font the type
// was made for, and the stand-in the font of the same metrics that a Debian desktop has (empty:
// the desktop's own font).
struct Schrifttyp {
    QString beschriftung;
    QString familie;
    bool kursiv = false;
    QString ersatz;
};

inline constexpr int kSchrifttypen = 11;

// Row `nummer`; numbers outside 0 to 10 give row 0.
const Schrifttyp& schrifttyp(int nummer);
// The next one after `nummer`, from 1 on and back to 1 after the last.
int naechsterSchrifttyp(int nummer);

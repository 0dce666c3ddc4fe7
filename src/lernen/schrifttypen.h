#pragma once

#include <QString>

// The font types a learner steps through with Ctrl+A. Number 0 is the font the program starts
// with; the caption is what the status bar names, the family what is asked for (the system
// substitutes what it has).
struct Schrifttyp {
    QString beschriftung;
    QString familie;
    bool kursiv = false;
};

inline constexpr int kSchrifttypen = 11;

// Row `nummer`; numbers outside 0 to 10 give row 0.
const Schrifttyp& schrifttyp(int nummer);
// The next one after `nummer`, from 1 on and back to 1 after the last.
int naechsterSchrifttyp(int nummer);

#pragma once

#include "einstellungen/inidaten.h"

#include <QByteArray>
#include <QByteArrayView>

// The settings file's text: UTF-8, "[Bereich]" header lines and "Schlüssel=Wert" lines, with a
// backslash escape for the characters that would otherwise break a line apart (the scheme is
// described in inidatei.cpp and in the README).

// What a file's bytes hold: its sections and keys, and how many lines could not be taken.
struct Inilesung {
    Inidaten daten;
    int verworfeneZeilen = 0;
};

// The sections and keys of a file's bytes, line by line: a line that is not UTF-8 is read as
// Latin-1, and a line that cannot be taken is passed over, the others kept. Such a line holds a
// NUL byte, is neither blank, a comment, a header nor a key line, has an empty name, or is a key
// line before the first header or after a header that could not be taken (it would land in
// another section).
Inilesung iniLesen(QByteArrayView bytes);

// The bytes of the file that holds `daten`; iniLesen() gives back the same sections, keys and
// values, character for character.
QByteArray iniSchreiben(const Inidaten& daten);

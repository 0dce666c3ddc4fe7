#pragma once

#include "einstellungen/inidaten.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The settings file's text: UTF-8, "[Bereich]" header lines and "Schlüssel=Wert" lines, with a
// backslash escape for the characters that would otherwise break a line apart (the scheme is
// described in inidatei.cpp and in the README).

// The sections and keys of a file's bytes, or nothing when the bytes are not such a file: not
// UTF-8, NUL bytes, a line that is neither blank, a comment, a header nor a key line, a key line
// before the first header, or an empty name.
std::optional<Inidaten> iniLesen(QByteArrayView bytes);

// The bytes of the file that holds `daten`; iniLesen() gives back the same sections, keys and
// values, character for character.
QByteArray iniSchreiben(const Inidaten& daten);

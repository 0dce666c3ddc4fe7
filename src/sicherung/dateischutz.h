#pragma once

#include <QDateTime>
#include <QString>

// What a full save does to protect the file it is about to replace.

// Whether the file at `pfad` may be overwritten by a list: a file of up to five lines always,
// a longer one only when one of its first six lines is the list marker - a line without a TAB
// that contains "Kartuma" in any letter case. A line that cannot be examined (unreadable file,
// a line too long to read at once) counts as the marker, and so does a missing or empty file:
// there is then nothing to protect by renaming. Reads no more than the beginning of the file.
bool siehtAusWieListe(const QString& pfad);

// The name a file that is not a list is renamed to before a list is saved in its place: the
// same folder, the name without its extension, a blank, the weekday ("Mo"), a blank, the time
// "hh.nn.ss" and ".txt". When a file of that name exists already (two saves in one second), a
// counter " (2)", " (3)" ... is put before the ".txt", so an earlier renamed file is never
// overwritten.
QString umbenennungsname(const QString& pfad, const QDateTime& jetzt);

// The name of the copy that keeps a file changed by another program before a list is saved
// over it: the same folder, "~" and the file name. When that name is taken, a counter " (2)",
// " (3)" ... is put before the extension (at the end when there is none).
QString tildekopiename(const QString& pfad);

#pragma once

#include "gemeinsam/privatordner.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The abandoned-session copy: while a list has unsaved changes, the whole list is written every
// minute to a companion file, so that a crash or a power cut loses at most a minute's work.

inline const QString kAbgebrochenEndung = QStringLiteral("_Abgebrochen");

// The copy of the list at `listenpfad`: the path followed by "_Abgebrochen".
QString abgebrocheneDateiVon(const QString& listenpfad);

// The copy of a new list, which has no file yet: the learner's private folder, "Neu_", a name
// made for it alone, and "_Abgebrochen". Only a name: the copy is written when the list has
// something to keep. Empty without a folder: the new list then has no copy.
QString neueAbgebrocheneDatei(const QString& tempOrdner = privatordner());

// A place for the copy of `listenpfad` in `ordner`, for when the list's own folder takes no
// file: the list's file name followed by "_Abgebrochen", with " (2)", " (3)"... in between when
// an earlier copy of a list of that name is still there.
QString abgebrocheneDateiIn(const QString& ordner, const QString& listenpfad);

// Whether a normal exit deletes the copy: when the list file was saved after it (whole
// seconds), or when there is no list file to compare with. A list left with unsaved changes
// keeps its copy. Without a time of the copy there is nothing known to delete.
bool abgebrocheneKopieLoeschen(const std::optional<QDateTime>& buchZeit,
                               const std::optional<QDateTime>& kopieZeit);

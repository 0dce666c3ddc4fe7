#pragma once

#include "gemeinsam/fehlerbericht.h"

#include <QByteArrayView>
#include <QString>

#include <initializer_list>

// What a write does when the name it is to replace is a symbolic link.
enum class Verknuepfung {
    // The program's own files (backup copies, pages, the abandoned-session copy, settings):
    // nobody is meant to link them anywhere, and a link found there may have been planted by
    // another user, in a shared folder, to make the program overwrite a file of the learner's.
    // The write is refused and the link stays as it is.
    Ablehnen,
    // A file the learner opened or chose: a link there is the learner's own way to keep the
    // file elsewhere, and the file it leads to is written, the link staying a link.
    Folgen,
};

// Replaces the file `pfad` by one holding `stuecke`, one after the other. The bytes go to a new
// file beside the target, which is made with flags that never follow a link; they reach the
// disk, and one rename puts the file in the target's place: at every instant the name holds the
// complete old or the complete new content, and a failed write leaves the old file as it was.
// The new file takes the old one's owner, group and permissions as far as the system lets the
// writer give them. A file the writer may not write is not replaced, although the folder would
// allow it. The folder must exist. False, and `fehlschlag` (when given) says why, when the file
// was not written.
bool dateiErsetzen(const QString& pfad, std::initializer_list<QByteArrayView> stuecke,
                   Verknuepfung verknuepfung, Fehlschlag* fehlschlag = nullptr);

// A copy of the file `quelle`, read wherever a link there leads, as the new file `ziel`, which
// is written as the program's own files are (Verknuepfung::Ablehnen). False, and `fehlschlag`
// says why, when it was not made.
bool dateiKopieren(const QString& quelle, const QString& ziel, Fehlschlag* fehlschlag = nullptr);

// Gives the file `von` the name `nach`, which is to be free: whatever has that name meanwhile, a
// link included, is neither replaced nor written through, as QFile::rename() would write through
// a link that leads nowhere. False, and `fehlschlag` says why, when the file keeps its name.
bool umbenennenOhneErsetzen(const QString& von, const QString& nach,
                            Fehlschlag* fehlschlag = nullptr);

// Whether the name `pfad` itself is a symbolic link, one that leads nowhere included.
bool istVerknuepfung(const QString& pfad);

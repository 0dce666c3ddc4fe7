#pragma once

#include <QByteArray>

#include <ctime>
#include <sys/types.h>

// What stat() tells about one version of a file, enough to see that it changed without reading
// it: a file replaced by rename has another inode, one changed in place another size or time.
struct Dateistand {
    bool vorhanden = false;
    bool regulaer = false;
    dev_t geraet = 0;
    ino_t knoten = 0;
    off_t groesse = 0;
    timespec geaendert{};
    timespec statusGeaendert{};

    bool operator==(const Dateistand& anderer) const;
};

// `pfad` in the file system's encoding (QFile::encodeName). Not there, or not to be asked about:
// a state with `vorhanden` false.
Dateistand dateistandDesPfads(const QByteArray& pfad);
// The state of the file behind an open descriptor.
Dateistand dateistandDerDatei(int deskriptor);

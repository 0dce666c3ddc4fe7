#pragma once

#include "gemeinsam/fehlerbericht.h"

#include <QByteArray>
#include <QString>

// What reading the statistics file found.
struct Statistiklesung {
    bool vorhanden = false; // something stands at the path
    QByteArray bytes;
    // Number 0 when the file was read or is not there; else why it was not read.
    Fehlschlag fehlschlag;
    // When what stands at the path is no file to read: what it is instead, in German.
    QString grund;
};

// Reads the statistics file. Only a regular file is read: a pipe would block for ever (at the
// start, while the settings store's lock is held) and a device like /dev/zero would never end.
// With `verknuepfungFolgen` false a symbolic link is refused too, for the file the program is
// about to replace: nobody chose a link there, and writing through it would change another file.
Statistiklesung statistikdateiLesen(const QString& pfad, bool verknuepfungFolgen);

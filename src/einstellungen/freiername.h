#pragma once

#include "gemeinsam/fehlerbericht.h"

#include <QString>

// A free name beside `pfad` for a copy of it: its folder, `vorsatz` and its file name; when that
// is taken, the first word of `vorsatz` with its blank, "(n) ", the rest of `vorsatz`, a blank and
// the file name, for n = 1, 2, 3 ... With "Sicherungskopie von " the names are
// "Sicherungskopie von Kartuma_Einstellungen.txt", then
// "Sicherungskopie (1) von  Kartuma_Einstellungen.txt" (two blanks) and so on. A name is taken by
// any kind of file, a link that leads nowhere included. Empty when a million names are taken.
QString freierName(const QString& pfad, const QString& vorsatz);

// Gives the file `quelle` the name `ziel` when `quelle` exists, `ziel` is free and both lie in the
// same folder. Returns `ziel` when a file of that name exists afterwards; else empty, and
// `fehlschlag` says why when the renaming failed.
QString dateiVerschieben(const QString& quelle, const QString& ziel,
                         Fehlschlag* fehlschlag = nullptr);

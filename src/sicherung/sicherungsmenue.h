#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// One of the first four entries of the "Sicherungskopie" submenu: the three backup copies and
// the copy of an abandoned session.
struct Sicherungseintrag {
    QString text;
    QString pfad; // what the entry opens; empty when it is disabled
    bool aktiv = false;
};

// The last-modified time of a file, or nothing when there is none. The menu takes it as a
// parameter so that its labels can be worked out without a file on disk.
using Dateizeitabfrage = std::function<std::optional<QDateTime>(const QString& pfad)>;

// "ddd dd.mm.yyyy hh:nn:ss" with the program's fixed weekday abbreviations.
QString sicherungszeitText(const QDateTime& zeit);

// The labels of the entries for the list at `listenpfad`. An entry whose file exists reads
// "1. " (2., 3., 4.) and the list's file name, three blanks and the file's time; a label that
// would be longer than 50 characters without the time drops the number and shortens the name
// to 25 + "..." + 25 characters. Missing files give disabled entries with fixed captions.
//
// The fourth entry looks for the list's own abandoned copy, but opens `abgebrocheneDatei`, the
// copy named in the settings. Without a copy beside the list it offers `liegengebliebeneKopie`,
// the copy the notice at start-up pointed to, wherever it lies (the data folder keeps those of
// lists without a file of their own).
std::array<Sicherungseintrag, 4> sicherungseintraege(const QString& listenpfad,
                                                     const QString& abgebrocheneDatei,
                                                     const QString& liegengebliebeneKopie,
                                                     const Dateizeitabfrage& zeitVon);

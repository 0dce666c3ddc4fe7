#pragma once

#include <QDateTime>
#include <QString>

class Fehlerbericht;

// The three backup copies kept beside every list file. Which one an old version replaces
// depends on its age, so that a burst of saves only rotates the minutes copy and the copies of
// the last hour and of an earlier day survive it.
enum class Sicherungsslot { Minuten, Stunde, Tag };

// "Sicherungskopie3_von ", "Sicherungskopie2_von " or "Sicherungskopie1_von ".
QString sicherungspraefix(Sicherungsslot slot);

// The slot for a file last modified at `geaendert` that is replaced at `jetzt`. Ages count whole
// clock units: both times are cut to the full hour for the 24-hour test and to the full minute
// for the 5-minute test, so 10:59 is one hour old at 11:00. A time in the future (a clock set
// back, a file from another machine) counts as less than five minutes.
Sicherungsslot sicherungsslot(const QDateTime& geaendert, const QDateTime& jetzt);

// The backup of `listenpfad` in `slot`: its folder, the slot's prefix and its file name.
QString sicherungspfad(const QString& listenpfad, Sicherungsslot slot);

// Puts the current content of the file `pfad` into its backup slot, replacing an older backup
// there, and returns the backup's path. The list file itself stays where it is: the backup is a
// hard link to it (a copy with the same modification time where the file system has no hard
// links, or when `alsKopie` asks for one), made under a temporary name and renamed over the old
// backup only once it is complete, so an old backup is never lost to a failed new one.
//
// Because of the hard link the caller must replace the list file by writing a new file and
// renaming it over `pfad`; writing into the file in place would change the backup too. Only
// after a backup made with `alsKopie` may the file be written in place.
//
// Returns "" when `pfad` names no file (nothing to keep, no failure) or when the backup could
// not be made (a failure is then pending in `bericht`, and the old backup is unchanged), as when
// a symbolic link stands in the backup's place: it is left as it is.
QString sicherungskopieErstellen(const QString& pfad, const QDateTime& jetzt,
                                 Fehlerbericht& bericht, bool alsKopie = false);

// Whether the file `pfad` has names besides itself and its own backups: hard links the user
// made, for instance to keep one list in two folders. Such a file is written in place after a
// backup copy of it exists, so that every name keeps seeing the list.
bool mitAnderenNamenGeteilt(const QString& pfad);

#pragma once

#include "gemeinsam/fehlerbericht.h"

#include <QString>
#include <QStringList>

#include <optional>

class Einstellungsspeicher;

// The six remembered lists, by the numbers the program has always used for them.
enum class Merkliste : int {
    Ordner = 1,               // remembered folders
    Dateien = 2,              // remembered files
    Liste = 3,                // recently opened list files
    Suche = 4,                // search history of the list's search box
    SucheEinstellungen = 5,   // search history of the file panel
    SucheSpalttrennungen = 6, // search history of the conversion's separator box
};

// The three lists of paths that the file menu shows; the others are search histories.
bool istMenueliste(Merkliste liste);

// The settings section that holds a list ("Recent_Ordner" ...).
QString merklistenBereich(Merkliste liste);
// The list a section holds, compared without letter case as sections are; none for another name.
std::optional<Merkliste> merklisteVonBereich(const QString& bereich);
// "Recent00", "Recent01" ...: slot 00 takes a new entry, 01 and on hold the list, newest first.
QString recentSchluessel(int nummer);
// Whether two entries of the list are the same: paths exactly (Linux tells "a" and "A" apart),
// search texts without letter case.
bool gleicherEintrag(Merkliste liste, const QString& a, const QString& b);

// After a new entry was written to "Recent00": reads the slots 00 up to `fenster` - 1, drops
// empty and repeated entries and writes the rest to 01, 02 ... in order. Returns the failure
// when the store could not be written (number 0 when it was).
Fehlschlag recentRotieren(Einstellungsspeicher& speicher, Merkliste liste, int fenster);
// How many slots the rotation reads: the menu's entries plus one for the three menu lists,
// 20 for the search histories.
int rotationsfenster(Merkliste liste, int menueEintraege);

// The entries a menu shows: up to 20, or "RecentAnzahl" (default 12, at most 99) for the recent
// files; empty and repeated entries skipped.
QStringList recentLesen(const Einstellungsspeicher& speicher, Merkliste liste);

// The menu texts for a list's paths: the file name, and for a name shown before in the list
// (or none, as for a folder) also the first folder below the root and the holding folder in
// capitals: "Lektion.txt  (/home) [ALT]". Cut to 100 characters.
QStringList anzeigetexte(const QStringList& pfade);

// A path with at most n "/" as it is; else its first n - 1 parts, "...", "/" and the file name:
// "/home/anna/Dokumente/Listen/Lektion.txt" with n = 3 gives "/home/.../Lektion.txt".
QString pfadkurz(const QString& pfad, int n);

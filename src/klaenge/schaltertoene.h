#pragma once

#include <QString>

class Einstellungsspeicher;
class Klang;

// The short sounds with which many commands confirm themselves. The user switches them on and
// off with the setting "Schaltertöne" in "Optionen"; it is read at every call, so a change made
// by another running copy or by hand in the settings file counts at once.

// True when the setting is exactly "1", or missing (sounds are on until switched off).
bool schaltertoeneEin(const Einstellungsspeicher& speicher);

// Plays switch sound `nummer` (1 to 10; anything else plays "abgebrochen") when sounds are on,
// and returns whether they are, so the caller can show the speaker symbol active or greyed.
bool schalterton(const Einstellungsspeicher& speicher, Klang& klang, int nummer);
// The same by name ("speichern", "loeschen", …); an unknown name plays "abgebrochen".
bool schalterton(const Einstellungsspeicher& speicher, Klang& klang, const QString& name);

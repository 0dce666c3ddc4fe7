#pragma once

#include <QString>
#include <QStringList>

// The ten switch sounds the program carries. Commands ask for one by number (1 to 10) or by
// name; both select the same sound, and anything unknown falls back to "abgebrochen" so that a
// mistyped request still gives an audible answer instead of silence.

// The sounds by what they confirm, numbered as the program has always numbered them.
enum class Schalterton : int {
    Abgebrochen = 1,
    Standard,
    Blubb,
    Einblenden,
    Ausblenden,
    Loeschen,
    Papierkorb,
    Speichern,
    SpeichernHarfe,
    SpeichernHoch,
};

// The names in the order of their numbers: entry 0 is sound number 1.
const QStringList& klangNamen();

// The sound for a number; numbers outside 1..10 give "abgebrochen".
QString klangName(int nummer);

// The sound for a name, compared exactly; any other text gives "abgebrochen".
QString klangName(const QString& name);

// Where the sound of a known name lives among the program's resources.
QString klangRessource(const QString& name);

#pragma once

#include <QString>

#include <optional>

// How the typed answer stands against the solution.
enum class Antwortzustand {
    Leer,    // nothing typed
    Richtig, // the whole solution, or one or several whole neighbouring meanings of it
    Anfang,  // a correct beginning
    Falsch,
};

struct Antworturteil {
    Antwortzustand zustand = Antwortzustand::Leer;
    // Whether the answer holds the separator's first character and is taken as a piece of the
    // whole solution; nullopt when the answer is the solution itself, which leaves the mark as
    // it was.
    std::optional<bool> trennmodus;
    // Under which typed character (from 1) the marker stands; 0 before the first one. Only for
    // a wrong answer.
    int fehlerposition = 0;
};

// Judges `antwort` against `loesung`, whose meanings are separated by `trennzeichen` (", ").
// Letter case, blanks and punctuation count. `cursor` is the caret's position in the answer;
// a caret before the end places the marker from there.
Antworturteil antwortPruefen(const QString& antwort, const QString& loesung,
                             const QString& trennzeichen, int cursor);

// The hint mask: the solution with its letters hidden ("Xxxx, xxx Xöxxxx"), two blanks in a row
// as " _", and the typed answer in clear where it stands in the solution. Latin letters beyond
// A to Z (umlauts, accents, ß) stay as a hint; the letters of other scripts are hidden too.
struct Maskenhinweis {
    QString maske;
    int position = 0; // where the typed part begins (from 1); 0 when it stands nowhere
};
Maskenhinweis maskenhinweis(const QString& antwort, const QString& loesung,
                            const QString& trennzeichen);

// The marker in its short form for a field too narrow for the typed text: the two characters
// up to the wrong one, "_ " and its position ("lo_ 12"). A marker under the first character
// has no character before it and stays "_".
QString kurzeFehlermarke(const QString& antwort, int fehlerposition);

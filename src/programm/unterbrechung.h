#pragma once

#include "plattform/eingabewaechter.h"
#include "plattform/rueckfrage.h"

struct Programm;

// The way out of a long loop (reading, saving, sorting, work on marked rows). While it lives, a
// key or mouse press counts as the wish to stop; the loop asks `weiter()` once per row.
class Unterbrechung {
public:
    // After a press the user is asked `frage`; the answer `halt` ends the loop, any other lets
    // it go on.
    Unterbrechung(Programm& programm, Frage frage, Antwort halt);

    // True at once while nothing was pressed; after a press the "abgebrochen" sound, the question
    // and the answer decide.
    bool weiter();

private:
    Programm& m_programm;
    LangeArbeit m_arbeit;
    Frage m_frage;
    Antwort m_halt;
};

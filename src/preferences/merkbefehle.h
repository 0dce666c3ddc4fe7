#pragma once

#include "preferences/merklisten.h"

struct Programm;

// The commands that remember the open file or its folder and that empty a remembered list.
class Merkbefehle {
public:
    explicit Merkbefehle(Programm& programm) : m_programm(programm) {}

    void dateiMerken();
    void ordnerMerken();
    // Empties list 1, 2 or 3 after two questions.
    void listeLeeren(Merkliste liste);

private:
    Programm& m_programm;
};

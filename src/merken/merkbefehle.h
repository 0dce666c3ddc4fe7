#pragma once

#include "einstellungen/merklisten.h"

struct Programm;

// The commands that remember a file or the open file's folder and that empty a remembered list
// or remove one of its entries.
class Merkbefehle {
public:
    explicit Merkbefehle(Programm& programm) : m_programm(programm) {}

    // Remembers the open file.
    void dateiMerken();
    // Remembers `pfad`, as chosen in the list of recent and remembered files.
    void dateiMerken(const QString& pfad);
    void ordnerMerken();
    // Empties list 1, 2 or 3 after two questions.
    void listeLeeren(Merkliste liste);
    // Removes every entry `pfad` of the list held in `bereich`, after a question. Returns how
    // many were removed.
    int eintragEntfernen(const QString& pfad, const QString& bereich);

private:
    Programm& m_programm;
};

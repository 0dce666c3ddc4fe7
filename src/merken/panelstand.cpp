/*
 * Derives the panel's question title and the last clicked row, checking that row's index against
 * the model's current size.
 */
#include "merken/panelstand.h"

#include "plattform/rueckfrage.h"

QString Panelstand::titel() const {
    return kProgrammtitel + QStringLiteral(" - ") + reitertitel;
}

const Panelzeile* Panelstand::gemerkte() const {
    if (gemerkteZeile < 0 || gemerkteZeile >= qsizetype(modell.zeilen().size()))
        return nullptr;
    return &modell.zeilen()[size_t(gemerkteZeile)];
}

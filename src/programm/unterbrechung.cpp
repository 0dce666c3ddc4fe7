/*
 * Lets a long loop check cheaply for input and, only after a press, play the cancel sound and ask.
 */
#include "programm/unterbrechung.h"

#include "programm/programm.h"

#include <utility>

Unterbrechung::Unterbrechung(Programm& programm, Frage frage, Antwort halt)
    : m_programm(programm), m_arbeit(programm.plattform.eingabewaechter), m_frage(std::move(frage)),
      m_halt(halt) {}

bool Unterbrechung::weiter() {
    // Nothing pending: no sound, no question, so each row costs only this check.
    if (!m_programm.plattform.eingabewaechter.eingabeAnstehend())
        return true;
    m_programm.ton(Schalterton::Abgebrochen);
    return m_programm.plattform.rueckfrage.fragen(m_frage) != m_halt;
}

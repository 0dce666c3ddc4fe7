/*
 * Each call scans from the saved position to the next CR or LF, then moves past that terminator.
 */
#include "gemeinsam/textzeilen.h"

bool Textzeilen::naechste(QStringView* zeile) {
    const qsizetype n = m_text.size();
    if (m_pos >= n)
        return false;
    const char16_t* daten = m_text.utf16();
    qsizetype ende = m_pos;
    while (ende < n && daten[ende] != u'\r' && daten[ende] != u'\n')
        ++ende;
    *zeile = m_text.sliced(m_pos, ende - m_pos);
    // CR LF counts as one terminator: the LF is skipped so that it opens no empty line.
    if (ende < n && daten[ende] == u'\r' && ende + 1 < n && daten[ende + 1] == u'\n')
        ++ende;
    m_pos = ende + 1;
    return true;
}

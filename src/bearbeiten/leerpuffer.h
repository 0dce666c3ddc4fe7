#pragma once

#include <QStringList>

// The memory of a "C" button: what its last clearing took, for one "Rückgängig 1x". Fields that
// are all empty are never kept, so a second clearing does not wipe what the first one saved.
class Leerpuffer {
public:
    // Clears `felder`: returns as many empty texts, and keeps `felder` unless all are empty.
    QStringList leeren(const QStringList& felder);
    // Swaps: returns what the last clearing kept (empty texts when nothing), and keeps `felder`
    // in its place unless all are empty. At least `felder.size()` texts come back.
    QStringList zurueck(const QStringList& felder);

private:
    void behalten(const QStringList& felder);

    QStringList m_puffer;
};

/*
 * Draws three row numbers, each from a fresh generator seeded with the number before.
 */
#include "lernen/auswahlziehung.h"

#include <QRandomGenerator>

namespace {

qsizetype ziehen(qsizetype anzahl, quint32 saat) {
    QRandomGenerator zufall(saat);
    // generateDouble lies in [0, 1): with 10 rows, 0.37 gives 4.
    return qsizetype(double(anzahl) * zufall.generateDouble()) + 1;
}

} // namespace

std::array<qsizetype, 3> auswahlZiehen(qsizetype anzahl, quint32 saat) {
    const qsizetype erste = ziehen(anzahl, saat);
    const qsizetype zweite = ziehen(anzahl, quint32(erste));
    return {erste, zweite, ziehen(anzahl, quint32(zweite))};
}

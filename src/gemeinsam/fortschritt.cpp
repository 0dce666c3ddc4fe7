/*
 * Computes the next progress value: 10 or less steps on by 10, more jumps there, reaching 100
 * wraps to 10.
 */
#include "gemeinsam/fortschritt.h"

int fortschrittNach(int aktuell, int wert) {
    constexpr int kMaximum = 100;
    constexpr int kAnfang = 10;
    if (wert > 32768)
        wert = 32768 / 3;
    const int neu = wert <= kAnfang ? aktuell + kAnfang : wert;
    return neu >= kMaximum ? kAnfang : neu;
}

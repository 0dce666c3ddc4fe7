#pragma once

#include "statistik/tageszeit.h"

#include <QDate>

#include <optional>

class Einstellungsspeicher;
class Tagesstatistik;

// The run seconds not yet in the daily statistics, kept in the setting "Zeitvergangene" so that
// a crash loses no more than the last two minutes. Running copies of the program share it: each
// pays in only its own new seconds, and whoever books a day takes that day's seconds out, every
// step under the settings store's lock. So no second is counted twice, and no copy overwrites
// what another paid in. Seconds paid in are no longer a copy's own: one that is killed loses only
// what it had not paid in yet.
class Zeitkasse {
public:
    Zeitkasse(Einstellungsspeicher& einstellungen, Tagesstatistik& statistik);

    // Pays in `neu`, this copy's seconds of one day. An earlier day that still waits is booked
    // first (its line is due); seconds of a day that is booked already (another copy passed
    // midnight first) are booked at once. False when they could not be kept: they stay with the
    // caller for the next try.
    bool einzahlen(const Tageszeit& neu, const QDate& heute);
    // Books what waits for a day before `heute` and, with `auchHeute`, today's seconds too (at
    // the end of a run; at the start, what a run that did not end in order left). False when
    // what waits could not be booked: it stays for the next try.
    bool abrechnen(const QDate& heute, bool auchHeute);
    // Today's seconds paid in and not yet booked.
    qint64 offen(const QDate& heute) const;

private:
    std::optional<Tageszeit> lesen() const;
    bool schreiben(const Tageszeit& zeit);

    Einstellungsspeicher& m_einstellungen;
    Tagesstatistik& m_statistik;
};

#pragma once

#include "statistik/sekundentakt.h"
#include "statistik/statistikbefehle.h"

#include <memory>

class Wochenstatistikbefehle;

// The learning time: the clock that books it and saves the minute copy, and the statistics
// that show it.
struct Zeitteile {
    std::unique_ptr<Sekundentakt> takt;
    std::unique_ptr<Statistikbefehle> statistik;
    std::unique_ptr<Wochenstatistikbefehle> woche;

    Zeitteile();
    Zeitteile(Zeitteile&&) noexcept;
    Zeitteile& operator=(Zeitteile&&) noexcept;
    ~Zeitteile();
};

// The clock shows on `status` and saves through `speicher`; `lernstand` is what the drill has
// counted in this run. A click on a status bar field shows that field's statistics.
Zeitteile zeitteileBauen(Programm& programm, Statusleiste& status, Speicherbefehle& speicher,
                         Sekundentakt::Fenster fenster, std::function<Lernstand()> lernstand);

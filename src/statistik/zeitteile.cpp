/*
 * Builds the learning-time parts in the order they need each other: the clock first, then the
 * statistics commands on it, then the weekly statistics on the clock's statistik(). A status bar
 * click is forwarded with the bar's current duration; the clock is the connection's context, so
 * the connection ends with it.
 */
#include "statistik/zeitteile.h"

#include "oberflaeche/statusleiste.h"
#include "statistik/wochenstatistikbefehle.h"

// Defined here, where Wochenstatistikbefehle is complete, because unique_ptr needs the full type
// to delete it.
Zeitteile::Zeitteile() = default;
Zeitteile::Zeitteile(Zeitteile&&) noexcept = default;
Zeitteile& Zeitteile::operator=(Zeitteile&&) noexcept = default;
Zeitteile::~Zeitteile() = default;

Zeitteile zeitteileBauen(Programm& programm, Statusleiste& status, Speicherbefehle& speicher,
                         Sekundentakt::Fenster fenster, std::function<Lernstand()> lernstand) {
    Zeitteile t;
    t.takt = std::make_unique<Sekundentakt>(programm, status, speicher, std::move(fenster));
    t.statistik = std::make_unique<Statistikbefehle>(programm, *t.takt, std::move(lernstand));
    t.woche = std::make_unique<Wochenstatistikbefehle>(programm, t.takt->statistik());
    Statistikbefehle* statistik = t.statistik.get();
    QObject::connect(
        &status, &Statusleiste::feldGeklickt, t.takt.get(),
        [statistik, &status](int feld) { statistik->statusfeldGeklickt(feld, status.dauer()); });
    return t;
}

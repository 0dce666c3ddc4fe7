/*
 * Moves unbooked run seconds between the shared setting "Zeitvergangene", which holds one day and
 * its seconds, and the daily statistics. Each public step reads, books and rewrites that setting
 * inside a single unterSperre call, so another copy cannot change it between the read and the
 * write.
 */
#include "statistik/zeitkasse.h"

#include "einstellungen/einstellungsspeicher.h"
#include "einstellungen/optionen.h"
#include "statistik/tagesstatistik.h"

Zeitkasse::Zeitkasse(Einstellungsspeicher& einstellungen, Tagesstatistik& statistik)
    : m_einstellungen(einstellungen), m_statistik(statistik) {}

bool Zeitkasse::einzahlen(const Tageszeit& neu, const QDate& heute) {
    bool eingezahlt = false;
    m_einstellungen.unterSperre([&] {
        std::optional<Tageszeit> wartend = lesen();
        // A later day waits already, so this day's line is due: its seconds go straight into the
        // statistics and the setting is left as it is.
        if (wartend && wartend->tag > neu.tag) {
            eingezahlt = m_statistik.buchen(neu.tag, neu.sekunden, heute);
            return;
        }
        if (wartend && wartend->tag < neu.tag) {
            // If the older waiting day cannot be booked, nothing is written and false is returned,
            // so the new seconds stay with the caller.
            if (!m_statistik.buchen(wartend->tag, wartend->sekunden, heute))
                return;
            wartend.reset();
        }
        eingezahlt = schreiben({neu.tag, (wartend ? wartend->sekunden : 0) + neu.sekunden});
    });
    return eingezahlt;
}

bool Zeitkasse::abrechnen(const QDate& heute, bool auchHeute) {
    bool abgerechnet = false;
    m_einstellungen.unterSperre([&] {
        std::optional<Tageszeit> faellig =
            ungebuchteZeit(m_einstellungen.lesen(Optionen::Zeitvergangene), heute);
        Tageszeit bleibt{heute, 0};
        // Without auchHeute, today's waiting seconds are written back unchanged; otherwise the
        // setting restarts at today with 0 seconds.
        if (faellig && faellig->tag == heute && !auchHeute) {
            bleibt = *faellig;
            faellig.reset();
        }
        if (faellig && !m_statistik.buchen(faellig->tag, faellig->sekunden, heute))
            return;
        abgerechnet = schreiben(bleibt);
    });
    return abgerechnet;
}

qint64 Zeitkasse::offen(const QDate& heute) const {
    const std::optional<Tageszeit> wartend = lesen();
    return wartend && wartend->tag == heute ? wartend->sekunden : 0;
}

std::optional<Tageszeit> Zeitkasse::lesen() const {
    return tageszeitLesen(m_einstellungen.lesen(Optionen::Zeitvergangene));
}

bool Zeitkasse::schreiben(const Tageszeit& zeit) {
    return m_einstellungen
               .einstellungSchreiben(kOptionen, Optionen::Zeitvergangene.name,
                                     zeitvergangeneText(zeit))
               .nummer == 0;
}

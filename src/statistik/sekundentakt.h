#pragma once

#include "statistik/tagesstatistik.h"
#include "statistik/zeitkasse.h"
#include "statistik/zeitkonto.h"

#include <QObject>
#include <QTimer>

#include <functional>

class Speicherbefehle;
class Statusleiste;
struct Programm;

// The second timer of the main window: a thin adapter that asks the time account what is due
// and does it - the clock and the learning time in the status bar, the day's booking, the run
// time kept for a crash, the pause reminder and the minute's abandoned-session copy.
class Sekundentakt : public QObject {
    Q_OBJECT
public:
    // What the timer asks of the window.
    struct Fenster {
        std::function<bool()> minimiert;
    };

    Sekundentakt(Programm& programm, Statusleiste& status, Speicherbefehle& speicher,
                 Fenster fenster);

    // The start: books what the last run left unbooked, then counts from now on.
    void starten();
    // The end: books every second not yet booked and stops.
    void beenden();
    // One tick, as the timer runs it every 60 ms.
    void takt();
    // `Pausenhinweis`: the reminder, with the clock stopped while it is open.
    void pausenhinweis();

    qint64 zeitVergangene() const { return m_konto.zeitVergangene(); }
    // Today's run seconds not yet in the daily statistics, also those another running copy paid
    // in.
    qint64 ungebuchteSekunden() const;
    Tagesstatistik& statistik() { return m_statistik; }
    bool laeuft() const { return m_zeitgeber.isActive(); }

Q_SIGNALS:
    // A new second: the window shows the current page in the toolbar.
    void sekundeVergangen();

private:
    bool beschaeftigt() const;
    void lernzeitZeigen();
    void tageBuchen(const std::vector<Tageszeit>& tage);
    void einzahlen();

    Programm& m_programm;
    Statusleiste& m_status;
    Speicherbefehle& m_speicher;
    Fenster m_fenster;
    Zeitkonto m_konto;
    Tagesstatistik m_statistik;
    Zeitkasse m_kasse;
    // Finished days of this run that could not be paid in yet (the statistics file could not be
    // written); tried again at every save.
    std::vector<Tageszeit> m_offeneTage;
    QTimer m_zeitgeber;
    bool m_gestartet = false;
    bool m_pauseOffen = false;
};

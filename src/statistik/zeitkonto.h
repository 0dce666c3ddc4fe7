#pragma once

#include "statistik/tageszeit.h"

#include <QDateTime>
#include <QString>

#include <algorithm>
#include <vector>

// What one tick of the second timer has to do.
struct Taktergebnis {
    // False when the clock's second has not changed: then nothing else is set.
    bool neueSekunde = false;
    QString uhrtext;          // the time of day, "hh:mm:ss"
    bool lernsekunde = false; // the open list's learning time grows by one second
    // Finished days with their seconds not yet booked, oldest first.
    std::vector<Tageszeit> abgeschlosseneTage;
    bool speichern = false;    // store the unbooked run time ("Zeitvergangene")
    bool pause = false;        // show the pause reminder
    bool minutenkopie = false; // write the abandoned-session copy of a changed list
};

// The program's run time and its booking into the daily statistics. Run time is counted on a
// monotonic clock, so a wall clock set back never gives negative time and a computer asleep
// overnight does not book the night; the wall clock only tells the time of day and where
// midnight falls.
//
// Each second is booked once: a day change books the old day only up to midnight, the end books
// what is left, and what was paid in for a crash (`abgegeben`) is no longer counted here.
//
// Work that must not run inside another command (a save, an open, a question box) waits while
// `beschaeftigt` is given: such a tick only tells the time. Periods are counted, not matched, so
// a stall of several seconds loses no reminder and no save.
class Zeitkonto {
public:
    static constexpr qint64 kSpeichertakt = 120;
    static constexpr qint64 kPausentakt = 2700;

    // Seconds between two pause reminders (at least 1); a shorter one only to try it out.
    void pausentaktSetzen(qint64 sekunden) { m_pausentakt = std::max<qint64>(1, sekunden); }

    // The run starts at `jetzt`, `monoMs` on the monotonic clock.
    void starten(const QDateTime& jetzt, qint64 monoMs);

    // Whether the wall clock's second can have changed by `monoMs`, told by one comparison, so
    // that the timer's ticks between two seconds do not even read the wall clock.
    bool sekundeFaellig(qint64 monoMs) const { return monoMs >= m_naechsteSekunde; }

    // One tick. `lernzeit`: a page shown that counts as learning time.
    Taktergebnis takt(const QDateTime& jetzt, qint64 monoMs, bool lernzeit, bool beschaeftigt);

    // The end: every day not yet booked, today's part last. Nothing is left unbooked after it.
    std::vector<Tageszeit> abschliessen(const QDateTime& jetzt, qint64 monoMs);

    // Whole seconds since the start (`ZeitVergangene`).
    qint64 zeitVergangene() const { return m_laufMs / 1000; }
    // The day being counted and its seconds not yet booked nor paid in (see Zeitkasse).
    Tageszeit ungebucht() const { return {m_tag, m_offenMs / 1000}; }
    // `sekunden` of the day being counted were paid in and are no longer this run's to book.
    void abgegeben(qint64 sekunden) {
        m_offenMs = std::max<qint64>(0, m_offenMs - sekunden * 1000);
    }

private:
    // Adds the time since the last step to the day it belongs to, splitting it at midnight.
    void fortschreiben(const QDateTime& jetzt, qint64 monoMs);

    qint64 m_pausentakt = kPausentakt;
    qint64 m_startMono = 0;
    qint64 m_letzterMono = 0;
    qint64 m_laufMs = 0;
    qint64 m_letzteSekunde = -1;
    qint64 m_naechsteSekunde = 0; // on the monotonic clock
    qint64 m_letzteMinute = 0;
    qint64 m_speicherPerioden = 0;
    qint64 m_pausenPerioden = 0;
    QDate m_tag;
    qint64 m_offenMs = 0;
    std::vector<Tageszeit> m_faellig;
};

/*
 * Counts run time on a monotonic millisecond clock and splits it by the wall clock's date into
 * amounts per day. starten comes first: it resets all state except the pause period and anchors
 * both clocks. Each tick with a new second passes the monotonic step to fortschreiben, which adds
 * it to the open day or closes that day into m_faellig. These finished days are handed out by the
 * next tick that is not busy, or by abschliessen together with the open day.
 */
#include "statistik/zeitkonto.h"

#include <QTimeZone>

#include <algorithm>

namespace {

qint64 minuteVon(qint64 sekunde) {
    // Rounds down for negative seconds too: -1 gives (-1 - 59) / 60 = -1, not 0.
    return sekunde >= 0 ? sekunde / 60 : (sekunde - 59) / 60;
}

// Milliseconds from the start of `jetzt`'s date to `jetzt`, in its own time zone, so that a
// daylight-saving day has 23 or 25 hours.
qint64 seitMitternacht(const QDateTime& jetzt) {
    const QDateTime mitternacht = jetzt.date().startOfDay(jetzt.timeZone());
    return std::max<qint64>(0, mitternacht.msecsTo(jetzt));
}

} // namespace

void Zeitkonto::starten(const QDateTime& jetzt, qint64 monoMs) {
    const qint64 pausentakt = m_pausentakt;
    *this = Zeitkonto();
    m_pausentakt = pausentakt;
    m_startMono = monoMs;
    m_letzterMono = monoMs;
    m_letzteSekunde = jetzt.toSecsSinceEpoch();
    // The next wall-clock second is due in 1000 minus the current milliseconds: at hh:mm:ss.300
    // with monoMs 5000, it is due at 5700.
    m_naechsteSekunde = monoMs + 1000 - jetzt.time().msec();
    m_letzteMinute = minuteVon(m_letzteSekunde);
    m_tag = jetzt.date();
}

void Zeitkonto::fortschreiben(const QDateTime& jetzt, qint64 monoMs) {
    // A monotonic value that goes back adds nothing, and m_letzterMono never decreases.
    const qint64 schritt = std::max<qint64>(0, monoMs - m_letzterMono);
    m_letzterMono = std::max(m_letzterMono, monoMs);
    m_laufMs += schritt;
    if (jetzt.date() == m_tag) {
        m_offenMs += schritt;
        return;
    }
    // Only what lies after midnight belongs to the new day; a longer step (a stall, or a wall
    // clock moved on) gives the rest to the old one.
    const qint64 neu = std::min(schritt, seitMitternacht(jetzt));
    // A step of 5000 ms that arrives at 00:00:02 gives 2000 ms to the new day and 3000 ms to the
    // old one, whose whole seconds are then due.
    m_offenMs += schritt - neu;
    m_faellig.push_back({m_tag, m_offenMs / 1000});
    m_tag = jetzt.date();
    m_offenMs = neu;
}

Taktergebnis Zeitkonto::takt(const QDateTime& jetzt, qint64 monoMs, bool lernzeit,
                             bool beschaeftigt) {
    Taktergebnis ergebnis;
    m_naechsteSekunde = monoMs + 1000 - jetzt.time().msec();
    const qint64 sekunde = jetzt.toSecsSinceEpoch();
    if (sekunde == m_letzteSekunde)
        return ergebnis;
    m_letzteSekunde = sekunde;
    ergebnis.neueSekunde = true;
    ergebnis.uhrtext = jetzt.toString(QStringLiteral("hh:mm:ss"));
    ergebnis.lernsekunde = lernzeit;
    fortschreiben(jetzt, monoMs);
    if (beschaeftigt)
        return ergebnis;

    ergebnis.abgeschlosseneTage = std::move(m_faellig);
    m_faellig.clear();
    const qint64 lauf = zeitVergangene();
    // Periods are compared, not tested with %, so a jump of lauf from 119 to 241 still saves once
    // and sets the count to 2.
    if (lauf / kSpeichertakt > m_speicherPerioden) {
        m_speicherPerioden = lauf / kSpeichertakt;
        ergebnis.speichern = true;
    }
    if (lauf / m_pausentakt > m_pausenPerioden) {
        m_pausenPerioden = lauf / m_pausentakt;
        ergebnis.pause = true;
    }
    const qint64 minute = minuteVon(sekunde);
    if (minute != m_letzteMinute && lauf > 0) {
        m_letzteMinute = minute;
        ergebnis.minutenkopie = true;
    }
    return ergebnis;
}

std::vector<Tageszeit> Zeitkonto::abschliessen(const QDateTime& jetzt, qint64 monoMs) {
    fortschreiben(jetzt, monoMs);
    std::vector<Tageszeit> tage = std::move(m_faellig);
    m_faellig.clear();
    tage.push_back({m_tag, m_offenMs / 1000});
    m_offenMs = 0;
    return tage;
}

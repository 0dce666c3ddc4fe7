/*
 * Holds the search box history: laden reads it from the settings store, merken collects new terms,
 * and sichern writes them later through slot 00 and a rotation.
 */
#include "bearbeiten/suchverlauf.h"

#include "einstellungen/einstellungsspeicher.h"
#include "einstellungen/merklisten.h"
#include "gemeinsam/fehlerbericht.h"

#include <algorithm>

namespace {

// The rotation keeps this many entries in the slots from 01 on.
constexpr int kHoechstens = 20;

} // namespace

Suchverlauf::Suchverlauf(Einstellungsspeicher& speicher, Fehlerliste& fehlerliste)
    : m_speicher(speicher), m_fehlerliste(fehlerliste) {}

QStringList Suchverlauf::laden() {
    const QString bereich = merklistenBereich(Merkliste::Suche);
    QStringList eintraege;
    // Slot 00 repeats slot 01 after each rotation, and keys beyond the rotation's reach are
    // left-overs: neither belongs in the list.
    for (int nummer = 1; nummer <= kHoechstens; ++nummer) {
        // A missing or empty slot is skipped, so gaps in the stored slots leave no empty entries.
        const QString wert = m_speicher.einstellungLesen(bereich, recentSchluessel(nummer), {});
        if (wert.isEmpty())
            continue;
        const bool doppelt = std::any_of(eintraege.begin(), eintraege.end(), [&wert](auto& e) {
            return gleicherEintrag(Merkliste::Suche, e, wert);
        });
        if (!doppelt)
            eintraege << wert;
    }
    // Only an empty history resets the known terms; otherwise the oldest entry is added to those
    // already known.
    if (eintraege.isEmpty())
        m_bekannt.clear();
    else
        m_bekannt.insert(eintraege.last());
    return eintraege;
}

bool Suchverlauf::merken(const QString& text) {
    // A term already known returns false and is not queued a second time.
    if (text.isEmpty() || m_bekannt.contains(text))
        return false;
    m_bekannt.insert(text);
    m_wartend << text;
    return true;
}

void Suchverlauf::sichern() {
    const QString bereich = merklistenBereich(Merkliste::Suche);
    Fehlerbericht bericht(m_fehlerliste);
    for (const QString& text : std::as_const(m_wartend)) {
        // Each term goes into slot 00 and the rotation then moves it into the numbered slots. When
        // that write fails, the rotation is skipped.
        Fehlschlag fehlschlag = m_speicher.einstellungSchreiben(bereich, recentSchluessel(0), text);
        if (fehlschlag.nummer == 0)
            fehlschlag =
                recentRotieren(m_speicher, Merkliste::Suche, rotationsfenster(Merkliste::Suche, 0));
        if (fehlschlag.nummer != 0)
            bericht.fehlschlag(fehlschlag);
    }
    // The queue is emptied whether or not each write worked, and all failures are reported once
    // under one name.
    m_wartend.clear();
    bericht.melden(QStringLiteral("Suche (Eingabeliste)"));
}

void Suchverlauf::vergessen() {
    m_bekannt.clear();
}

/*
 * Keeps sections and keys in creation order in a vector and lists, with hashes from the
 * case-folded name to the index for lookup. Every insertion appends and records its index; every
 * removal erases from the list and lowers each stored index above the gap, so hash and list stay
 * in step. A section is dropped as soon as its last key goes.
 */
#include "einstellungen/inidaten.h"

namespace {

// Unicode case folding rather than toLower(), so that "FFARBE", "FFarbe" and "ffarbe" meet, and
// so do "ÄRGER" and "ärger", whatever the locale.
QString gefaltet(const QString& name) {
    return name.toCaseFolded();
}

} // namespace

const Inidaten::Bereich* Inidaten::finden(const QString& bereich) const {
    const auto it = m_position.constFind(gefaltet(bereich));
    return it == m_position.cend() ? nullptr : &m_bereiche[size_t(*it)];
}

const QString* Inidaten::wert(const QString& bereich, const QString& schluessel) const {
    const Bereich* b = finden(bereich);
    if (!b)
        return nullptr;
    const auto it = b->position.constFind(gefaltet(schluessel));
    return it == b->position.cend() ? nullptr : &b->eintraege[*it].second;
}

QList<Inidaten::Eintrag> Inidaten::eintraege(const QString& bereich) const {
    const Bereich* b = finden(bereich);
    return b ? b->eintraege : QList<Eintrag>();
}

bool Inidaten::setzen(const QString& bereich, const QString& schluessel, const QString& wert) {
    const QString bereichsname = gefaltet(bereich);
    auto bi = m_position.constFind(bereichsname);
    if (bi == m_position.cend()) {
        m_bereiche.push_back(Bereich{bereich, {}, {}});
        bi = m_position.insert(bereichsname, qsizetype(m_bereiche.size()) - 1);
    }
    Bereich& b = m_bereiche[size_t(*bi)];
    const QString schluesselname = gefaltet(schluessel);
    const auto si = b.position.constFind(schluesselname);
    if (si == b.position.cend()) {
        // The index is recorded before the append, so it is the new entry's position: with 3 keys
        // the new one gets index 3.
        b.position.insert(schluesselname, b.eintraege.size());
        b.eintraege.append({schluessel, wert});
        return true;
    }
    QString& alt = b.eintraege[*si].second;
    // An equal value reports no change, so the caller can skip writing the file.
    if (alt == wert)
        return false;
    alt = wert;
    return true;
}

bool Inidaten::entfernen(const QString& bereich, const QString& schluessel) {
    const auto bi = m_position.constFind(gefaltet(bereich));
    if (bi == m_position.cend())
        return false;
    const qsizetype bereichsindex = *bi;
    Bereich& b = m_bereiche[size_t(bereichsindex)];
    const auto si = b.position.constFind(gefaltet(schluessel));
    if (si == b.position.cend())
        return false;
    const qsizetype weg = *si;
    b.eintraege.removeAt(weg);
    b.position.erase(si);
    // Removing index 1 of three keys moves the key at 2 to 1; its hash entry must drop likewise,
    // or a lookup would reach the wrong entry or run past the end.
    for (auto it = b.position.begin(); it != b.position.end(); ++it)
        if (*it > weg)
            --*it;
    // A section without keys is not worth a header line in the file.
    if (b.eintraege.isEmpty())
        bereichVerwerfen(bereichsindex);
    return true;
}

bool Inidaten::bereichEntfernen(const QString& bereich) {
    const auto bi = m_position.constFind(gefaltet(bereich));
    if (bi == m_position.cend())
        return false;
    bereichVerwerfen(*bi);
    return true;
}

bool Inidaten::allesEntfernen() {
    if (m_bereiche.empty())
        return false;
    m_bereiche.clear();
    m_position.clear();
    return true;
}

void Inidaten::bereichVerwerfen(qsizetype index) {
    // The hash entry goes by the folded stored name, which folds to the same key it was inserted
    // under.
    m_position.remove(gefaltet(m_bereiche[size_t(index)].name));
    m_bereiche.erase(m_bereiche.begin() + index);
    for (auto it = m_position.begin(); it != m_position.end(); ++it)
        if (*it > index)
            --*it;
}

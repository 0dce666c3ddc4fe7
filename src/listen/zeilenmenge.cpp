/*
 * A case-insensitive set of string views, kept in an open-addressing table with linear probing.
 * zeilenhash folds case, so lines that differ only in case hash alike. platz returns either the
 * slot of an equal line or the first empty slot on the probe path; enthaelt and einfuegen both
 * rely on that. Slot counts are powers of two, so a mask replaces the modulo, and wachsen keeps at
 * most half the slots in use.
 */
#include "listen/zeilenmenge.h"

#include "gemeinsam/grosseseiten.h"

#include <bit>

namespace {

// At least 8, doubled, then rounded up to a power of two: 0 gives 16 and 100 gives 256.
size_t plaetzeFuer(qsizetype anzahl) {
    return std::bit_ceil(size_t(qMax<qsizetype>(anzahl, 8)) * 2);
}

} // namespace

quint64 zeilenhash(QStringView text) {
    quint64 hash = 1469598103934665603ull;
    const char16_t* zeichen = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = zeichen[i];
        if (c < 0x80) {
            if (c >= u'A' && c <= u'Z')
                c += u'a' - u'A';
        } else {
            // A surrogate pair is folded as one code point; a lone surrogate is folded by itself.
            if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(zeichen[i + 1]))
                c = QChar::surrogateToUcs4(char16_t(c), zeichen[++i]);
            c = QChar::toCaseFolded(c);
        }
        hash = (hash ^ c) * 1099511628211ull;
    }
    // The table takes the low bits; mix the high ones down.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    // The lowest bit is set, so the result is never 0.
    return hash | 1;
}

Zeilenmenge::Zeilenmenge(qsizetype erwartet) {
    const size_t plaetze = plaetzeFuer(erwartet);
    // Capacity is reserved before the request so that the request concerns the final buffer; the
    // resize within that capacity keeps the same memory.
    m_plaetze.reserve(plaetze);
    grosseSeitenErbitten(m_plaetze.data(), qsizetype(plaetze * sizeof(Platz)));
    m_plaetze.resize(plaetze);
    m_zeilen.reserve(size_t(qMax<qsizetype>(erwartet, 0)));
    grosseSeitenErbitten(m_zeilen.data(), qsizetype(m_zeilen.capacity() * sizeof(QStringView)));
}

size_t Zeilenmenge::platz(QStringView zeile, quint64 hash) const {
    const size_t maske = m_plaetze.size() - 1;
    const auto kennung = quint32(hash >> 32);
    // The probe always ends, since at least half the slots stay empty.
    for (size_t i = hash & maske;; i = (i + 1) & maske) {
        const Platz& p = m_plaetze[i];
        if (p.nummer == 0)
            return i;
        // The stored upper half of the hash rules out most other lines without a text comparison.
        if (p.kennung != kennung)
            continue;
        const QStringView text = m_zeilen[p.nummer - 1];
        if (text.size() == zeile.size() && text.compare(zeile, Qt::CaseInsensitive) == 0)
            return i;
    }
}

bool Zeilenmenge::enthaelt(QStringView zeile) const {
    return m_plaetze[platz(zeile, zeilenhash(zeile))].nummer != 0;
}

bool Zeilenmenge::einfuegen(QStringView zeile) {
    const quint64 hash = zeilenhash(zeile);
    Platz& p = m_plaetze[platz(zeile, hash)];
    if (p.nummer != 0)
        return false;
    m_zeilen.push_back(zeile);
    p = {quint32(hash >> 32), quint32(m_zeilen.size())};
    // Example: 16 slots hold 8 lines; the ninth line makes 18 > 16, and the table grows to 32
    // slots.
    if (m_zeilen.size() * 2 > m_plaetze.size())
        wachsen();
    return true;
}

// The slots keep too little of the hash to find a line's new place, so each is hashed again;
// with the size known up front this is rare.
void Zeilenmenge::wachsen() {
    std::vector<Platz> neu(plaetzeFuer(qsizetype(m_zeilen.size())));
    const size_t maske = neu.size() - 1;
    for (size_t n = 0; n < m_zeilen.size(); ++n) {
        const quint64 hash = zeilenhash(m_zeilen[n]);
        size_t i = hash & maske;
        while (neu[i].nummer != 0)
            i = (i + 1) & maske;
        neu[i] = {quint32(hash >> 32), quint32(n + 1)};
    }
    m_plaetze.swap(neu);
}

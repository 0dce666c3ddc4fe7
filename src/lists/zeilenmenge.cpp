/*
 * A set of lines that ignores letter case, kept as string views in one vector with linear probing.
 * zeilenhash folds case and hashes each line. platz walks from the hash's low bits to either the
 * equal line or the first empty slot. einfuegen fills that empty slot and calls wachsen once more
 * than half the slots are used, so a probe always meets an empty slot and ends. The slot count is
 * always a power of two, so a mask stands in for the modulo.
 */
#include "lists/zeilenmenge.h"

#include <bit>

namespace {

// Room for at least twice the count, rounded up to a power of two and never below 16: 0 or 5 give
// 16, 100 gives 200 and then 256.
size_t plaetzeFuer(qsizetype anzahl) {
    return std::bit_ceil(size_t(qMax<qsizetype>(anzahl, 8)) * 2);
}

} // namespace

quint64 zeilenhash(QStringView text) {
    // FNV-1a over code points, with FNV's 64-bit offset basis and prime.
    quint64 hash = 1469598103934665603ull;
    const char16_t* zeichen = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = zeichen[i];
        // ASCII is lowered directly and skips the case-folding call; only A to Z change.
        if (c < 0x80) {
            if (c >= u'A' && c <= u'Z')
                c += u'a' - u'A';
        } else {
            // A surrogate pair is joined into one code point before folding; a lone surrogate is
            // folded as it stands.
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
    // Setting the low bit keeps 0 free as the mark of an empty slot.
    return hash | 1;
}

Zeilenmenge::Zeilenmenge(qsizetype erwartet) : m_plaetze(plaetzeFuer(erwartet)) {}

size_t Zeilenmenge::platz(QStringView zeile, quint64 hash) const {
    const size_t maske = m_plaetze.size() - 1;
    for (size_t i = hash & maske;; i = (i + 1) & maske) {
        const Eintrag& eintrag = m_plaetze[i];
        if (eintrag.hash == 0)
            return i;
        // The stored hash and the UTF-16 length are checked first, so most occupied slots are
        // passed over without a string comparison.
        if (eintrag.hash == hash && eintrag.text.size() == zeile.size() &&
            eintrag.text.compare(zeile, Qt::CaseInsensitive) == 0)
            return i;
    }
}

bool Zeilenmenge::enthaelt(QStringView zeile) const {
    // On a hit platz returns the equal entry, whose hash is nonzero; on a miss it returns an empty
    // slot, whose hash is 0.
    return m_plaetze[platz(zeile, zeilenhash(zeile))].hash != 0;
}

bool Zeilenmenge::einfuegen(QStringView zeile) {
    const quint64 hash = zeilenhash(zeile);
    Eintrag& eintrag = m_plaetze[platz(zeile, hash)];
    // An equal line is already stored; it is kept, and the count does not change.
    if (eintrag.hash != 0)
        return false;
    eintrag = {hash, zeile};
    // The check follows the increment. With 16 slots the ninth line gives 18 > 16 and grows the
    // table; the eighth gives 16 and does not.
    if (++m_anzahl * 2 > qsizetype(m_plaetze.size()))
        wachsen();
    return true;
}

void Zeilenmenge::wachsen() {
    // plaetzeFuer(9) gives 32 slots. The empty vector is swapped in, and the old entries are
    // placed again by their stored hash alone; they are already distinct, so no text is compared.
    std::vector<Eintrag> alt(plaetzeFuer(m_anzahl));
    alt.swap(m_plaetze);
    const size_t maske = m_plaetze.size() - 1;
    for (const Eintrag& eintrag : alt) {
        if (eintrag.hash == 0)
            continue;
        size_t i = eintrag.hash & maske;
        while (m_plaetze[i].hash != 0)
            i = (i + 1) & maske;
        m_plaetze[i] = eintrag;
    }
}

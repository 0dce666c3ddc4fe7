#pragma once

#include <QStringView>

#include <vector>

// The duplicate filter's memory: a set of lines that ignores letter case. It keeps views, so the
// texts must outlive it. An open-addressing table, since a 100 000-line file would otherwise
// spend most of its reading time in allocations and rehashing. A slot holds only part of the
// hash and the number of the line, eight bytes: for a million lines the table is what the read
// touches most at random, and the smaller it is the fewer of those touches miss the cache.
class Zeilenmenge {
public:
    explicit Zeilenmenge(qsizetype erwartet = 0);

    // False when an equal line (ignoring letter case) is in already.
    bool einfuegen(QStringView zeile);
    bool enthaelt(QStringView zeile) const;
    bool leer() const { return m_zeilen.empty(); }

private:
    struct Platz {
        quint32 kennung = 0; // the hash's upper half
        quint32 nummer = 0;  // index in m_zeilen + 1; 0: empty slot
    };

    size_t platz(QStringView zeile, quint64 hash) const;
    void wachsen();

    std::vector<Platz> m_plaetze;
    std::vector<QStringView> m_zeilen;
};

// The hash of a text's case-folded code points; never 0.
quint64 zeilenhash(QStringView text);

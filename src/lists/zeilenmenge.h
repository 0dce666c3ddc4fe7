#pragma once

#include <QStringView>

#include <vector>

// The duplicate filter's memory: a set of lines that ignores letter case. It keeps views, so the
// texts must outlive it. An open-addressing table with the hash stored beside each line, since a
// 100 000-line file would otherwise spend most of its reading time in allocations and rehashing.
class Zeilenmenge {
public:
    explicit Zeilenmenge(qsizetype erwartet = 0);

    // False when an equal line (ignoring letter case) is in already.
    bool einfuegen(QStringView zeile);
    bool enthaelt(QStringView zeile) const;
    bool leer() const { return m_anzahl == 0; }

private:
    struct Eintrag {
        quint64 hash = 0; // 0: empty slot
        QStringView text;
    };

    size_t platz(QStringView zeile, quint64 hash) const;
    void wachsen();

    std::vector<Eintrag> m_plaetze;
    qsizetype m_anzahl = 0;
};

// The hash of a text's case-folded code points; never 0.
quint64 zeilenhash(QStringView text);

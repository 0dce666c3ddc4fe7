/*
 * Keeps one lower-case search text per row beside the Vokabelliste and searches them. The list's
 * signals keep m_texte in step with the rows, and any mismatch clears the vector so that
 * vorbereiten rebuilds it whole. suchen tests each text, puts the hits above the rest, writes
 * ranks and colours into the rows and reorders the list. m_gilt records whether that result still
 * stands.
 */
#include "bearbeiten/suchlauf.h"

#include "bearbeiten/suchmuster.h"
#include "vokabeln/vokabelliste.h"

#include <algorithm>
#include <numeric>

namespace {

// A hit's Suchrang lies above this base and every other row's is kKeinTreffer, so a descending
// sort puts all hits first.
constexpr qint64 kTrefferbasis = 1000000000000;
constexpr qint64 kKeinTreffer = 1;

} // namespace

Suchlauf::Suchlauf(Vokabelliste& liste, QObject* eltern) : QObject(eltern), m_liste(liste) {
    // A replaced list shares no rows with the old texts, so all of them are dropped and made again
    // at the next search.
    connect(&liste, &Vokabelliste::ersetzt, this, [this] {
        m_texte.clear();
        fremdeAenderung();
    });
    connect(&liste, &Vokabelliste::zeilenEinfuegenBeginnt, this, &Suchlauf::einfuegen);
    connect(&liste, &Vokabelliste::zeilenEntfernenBeginnt, this, &Suchlauf::entfernen);
    connect(&liste, &Vokabelliste::zeilenGeaendert, this, &Suchlauf::veralten);
    connect(&liste, &Vokabelliste::zeilenUmgestellt, this, &Suchlauf::umstellen);
}

// A changed row gets a null text, made anew in vorbereiten; indexes past the vector are ignored.
void Suchlauf::veralten(qsizetype erste, qsizetype letzte) {
    // The search's own marks leave the texts as they are.
    if (m_suchtGerade)
        return;
    for (qsizetype i = erste; i <= letzte && i < qsizetype(m_texte.size()); ++i)
        m_texte[size_t(i)] = QString();
    fremdeAenderung();
}

void Suchlauf::einfuegen(qsizetype erste, qsizetype letzte) {
    // An insert past the end of the known texts means they are out of step: clearing them makes
    // vorbereiten resize and rebuild all.
    if (erste <= qsizetype(m_texte.size()))
        m_texte.insert(m_texte.begin() + erste, size_t(letzte - erste + 1), QString());
    else
        m_texte.clear();
    fremdeAenderung();
}

void Suchlauf::entfernen(qsizetype erste, qsizetype letzte) {
    // When the removed rows reach past the known texts, the vector is cleared and rebuilt whole
    // later.
    if (letzte < qsizetype(m_texte.size()))
        m_texte.erase(m_texte.begin() + erste, m_texte.begin() + letzte + 1);
    else
        m_texte.clear();
    fremdeAenderung();
}

// alt[i] is the old index of the row now at i, so each text follows its row. During the search's
// own reorder m_gilt is left alone, since suchen sets it right after.
void Suchlauf::umstellen(const std::vector<qsizetype>& alt) {
    if (alt.size() == m_texte.size()) {
        std::vector<QString> neu(alt.size());
        for (size_t i = 0; i < alt.size(); ++i)
            neu[i] = std::move(m_texte[size_t(alt[i])]);
        m_texte = std::move(neu);
    } else {
        m_texte.clear();
    }
    if (!m_suchtGerade)
        fremdeAenderung();
}

void Suchlauf::fremdeAenderung() {
    m_gilt = false;
}

void Suchlauf::vorbereiten() {
    // Rows the list got without a word (none do today) would leave the texts out of step.
    if (qsizetype(m_texte.size()) != m_liste.anzahl()) {
        m_texte.clear();
        m_texte.resize(size_t(m_liste.anzahl()));
    }
    // suchtext always contains '@' signs, so a made text is never null again and is built once per
    // row.
    for (size_t i = 0; i < m_texte.size(); ++i)
        if (m_texte[i].isNull())
            m_texte[i] = suchtext(m_liste.zeile(qsizetype(i)));
}

bool Suchlauf::zeigt(const QString& eingabe) const {
    return m_gilt && eingabe == m_gesucht;
}

Suchergebnis Suchlauf::suchen(const QString& eingabe) {
    vorbereiten();
    const Suchmuster muster(eingabe);
    const size_t anzahl = m_texte.size();
    std::vector<char> trifft(anzahl);
    std::vector<double> anfang(anzahl);
    qsizetype treffer = 0;
    for (size_t i = 0; i < anzahl; ++i) {
        trifft[i] = muster.trifft(m_texte[i]);
        // Each trifft entry is 0 or 1, so adding it counts the hits.
        treffer += trifft[i];
        anfang[i] = m_liste.zeile(qsizetype(i)).eingangsrangZahl();
    }

    // Hits first, each group in its initial order: a letter more keeps the hits where they
    // were, and a row not found goes back to its place among the others.
    std::vector<qsizetype> alt(anzahl);
    std::iota(alt.begin(), alt.end(), qsizetype(0));
    const auto vor = [&trifft, &anfang](qsizetype a, qsizetype b) {
        if (trifft[size_t(a)] != trifft[size_t(b)])
            return trifft[size_t(a)] > trifft[size_t(b)];
        return anfang[size_t(a)] < anfang[size_t(b)];
    };
    // When the rows already stand in hit-then-initial order, the sort is skipped and alt stays the
    // identity.
    if (!std::is_sorted(alt.begin(), alt.end(), vor))
        std::stable_sort(alt.begin(), alt.end(), vor);
    std::vector<qint64> raenge(anzahl, kKeinTreffer);
    // Example with three hits: places 0, 1 and 2 get base + 3, base + 2 and base + 1, so the top
    // hit has the highest rank.
    for (qsizetype platz = 0; platz < treffer; ++platz)
        raenge[size_t(alt[size_t(platz)])] = kTrefferbasis + treffer - platz;

    // While set, veralten ignores the row changes below, as the search writes only rank, bold and
    // colour, no cell of the search text.
    m_suchtGerade = true;
    size_t i = 0;
    m_liste.alleZeilenAendern([&](Listenzeile& zeile) {
        zeile.suchrangSetzen(raenge[i]);
        zeile.hervorgehoben = trifft[i];
        zeile.zeilenfarbe = trifft[i] ? Zeilenfarbe::Suchtreffer : Zeilenfarbe::Blass;
        ++i;
    });
    // The arrow tells the order: down for the initial order, ascending, up for the hits on top.
    const Sortierzustand zustand =
        eingabe.isEmpty() ? Sortierzustand{Spalte::Eingangsrang, Sortierreihenfolge::Aufsteigend,
                                           true, Pfeilrichtung::Unten}
                          : Sortierzustand{Spalte::Suchrang, Sortierreihenfolge::Absteigend, true,
                                           Pfeilrichtung::Oben};
    m_liste.umordnen(alt, zustand);
    m_suchtGerade = false;
    m_gesucht = eingabe;
    m_gilt = true;
    // After vorbereiten the texts number exactly the list's rows.
    return {treffer, qsizetype(anzahl)};
}

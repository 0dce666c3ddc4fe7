/*
 * Holds the open list's rows and wraps each change in signals so views can follow: appends
 * announce their index range first, clearing and sorting use the reset pair, and edits report the
 * changed span afterwards.
 */
#include "programm/vokabelliste.h"

#include <QFileInfo>

#include <algorithm>

void dateistempelSetzen(Listenattribute& attribute) {
    const QFileInfo info(attribute.dateikennung);
    attribute.dateizeit = info.lastModified();
    // A missing file gets size -1, telling it apart from an empty one.
    attribute.dateigroesse = info.exists() ? info.size() : -1;
}

Vokabelliste::Vokabelliste() = default;

void Vokabelliste::zeilenAnfuegen(std::vector<Listenzeile> zeilen) {
    if (zeilen.empty())
        return;
    // Appending 3 rows to 5 announces indices 5 to 7.
    const qsizetype erste = anzahl();
    Q_EMIT zeilenEinfuegenBeginnt(erste, erste + qsizetype(zeilen.size()) - 1);
    // An empty list takes the vector whole instead of moving row by row.
    if (m_zeilen.empty())
        m_zeilen = std::move(zeilen);
    else
        m_zeilen.insert(m_zeilen.end(), std::make_move_iterator(zeilen.begin()),
                        std::make_move_iterator(zeilen.end()));
    Q_EMIT zeilenEingefuegt();
}

void Vokabelliste::alleEntfernen() {
    Q_EMIT zuruecksetzenBeginnt();
    m_zeilen.clear();
    // Gives back the memory of a large list, not only its rows.
    m_zeilen.shrink_to_fit();
    Q_EMIT zurueckgesetzt();
}

void Vokabelliste::einrichten() {
    m_sortierung.pfeil = QStringLiteral("PFEILOBEN");
    alleEntfernen();
}

void Vokabelliste::alleZeilenAendern(const std::function<void(Listenzeile&)>& aenderung) {
    // An empty list emits nothing, since 0 to -1 names no rows.
    if (m_zeilen.empty())
        return;
    for (Listenzeile& zeile : m_zeilen)
        aenderung(zeile);
    Q_EMIT zeilenGeaendert(0, anzahl() - 1);
}

void Vokabelliste::zeilenMarkieren(const std::vector<qsizetype>& indexe, const QString& marke) {
    if (indexe.empty())
        return;
    for (const qsizetype index : indexe)
        m_zeilen[size_t(index)].zeilenmarke = marke;
    // The span runs from first to last index, unmarked rows between included: marking 2 and 9
    // reports 2 to 9, which needs ascending indexes.
    Q_EMIT zeilenGeaendert(indexe.front(), indexe.back());
}

void Vokabelliste::anfangssortierung() {
    m_sortierung = {Spalte::Eingangsrang, Sortierreihenfolge::Aufsteigend, true,
                    QStringLiteral("PFEILOBEN")};
    const auto vorRang = [](const Listenzeile& a, const Listenzeile& b) {
        return a.zelle(Spalte::Eingangsrang) < b.zelle(Spalte::Eingangsrang);
    };
    Q_EMIT zuruecksetzenBeginnt();
    // A list fresh from its file is usually in order already; checking costs one pass.
    if (!std::is_sorted(m_zeilen.begin(), m_zeilen.end(), vorRang))
        std::stable_sort(m_zeilen.begin(), m_zeilen.end(), vorRang);
    Q_EMIT zurueckgesetzt();
}

void Vokabelliste::titelSetzen(const QString& spalte1, const QString& spalte2) {
    m_titel1 = spalte1;
    m_titel2 = spalte2;
    Q_EMIT titelGeaendert();
}

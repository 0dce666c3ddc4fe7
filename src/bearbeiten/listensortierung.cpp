/*
 * Writes ranks into the rows where a sort needs them, then lets Vokabelliste sort and return its
 * permutation.
 */
#include "bearbeiten/listensortierung.h"

#include "vokabeln/vokabelliste.h"

#include <QHash>

namespace {

// The groups of the change view, by mark, with the base of their search ranks.
qint64 gruppenbasis(const QString& marke) {
    // The bases lie 10^11 apart, and a row's rank is its group's base plus its number within the
    // group. Groups therefore stay apart while each holds fewer than 10^11 rows. Rows outside
    // these groups rank by their position, below the first base.
    static const QHash<QString, qint64> basen{
        {Zeilenmarke::MenuAusschneiden, 100000000000}, {Zeilenmarke::MenuLoeschen, 200000000000},
        {Zeilenmarke::MenuAendern, 300000000000},      {Zeilenmarke::MenuEinfuegen, 400000000000},
        {Zeilenmarke::MenuPlusDatei, 500000000000},
    };
    return basen.value(marke, 0);
}

} // namespace

std::vector<qsizetype> spalteSortieren(Vokabelliste& liste, Spalte spalte) {
    // The new direction is the reverse of the last sort's, whatever column that sort used.
    const bool warAufsteigend = liste.sortierung().reihenfolge == Sortierreihenfolge::Aufsteigend;
    return liste.sortieren(
        {spalte, warAufsteigend ? Sortierreihenfolge::Absteigend : Sortierreihenfolge::Aufsteigend,
         true, warAufsteigend ? Pfeilrichtung::Oben : Pfeilrichtung::Unten});
}

std::vector<qsizetype> nachVeraenderungenSortieren(Vokabelliste& liste) {
    QHash<qint64, qint64> zaehler;
    qint64 position = 0;
    liste.alleZeilenAendern([&zaehler, &position](Listenzeile& zeile) {
        ++position;
        const qint64 basis = gruppenbasis(zeile.zeilenmarke());
        // Example: rows unmarked, MenuLoeschen, unmarked, MenuLoeschen get the ranks 1,
        // 200000000001, 3 and 200000000002.
        zeile.suchrangSetzen(basis == 0 ? position : basis + ++zaehler[basis]);
    });
    return liste.sortieren(
        {Spalte::Suchrang, Sortierreihenfolge::Aufsteigend, true, Pfeilrichtung::Oben});
}

void anfangssortierungNeuSchreiben(Vokabelliste& liste) {
    // Restoring first makes the numbering follow the initial order.
    liste.anfangssortierung();
    qint64 position = 0;
    liste.alleZeilenAendern(
        [&position](Listenzeile& zeile) { zeile.eingangsrangSetzen(++position); });
    liste.alsVeraendertMelden(true, false);
}

/*
 * Carries out the row editor's edits on the list. Inserts shift the initial ranks to make room,
 * changes and deletes record the old cells before overwriting them, and each function reports the
 * change to the list.
 */
#include "bearbeiten/zeilenbearbeitung.h"

#include "vokabeln/vokabelliste.h"

#include <cmath>

namespace {

// The grade cell is emptied too, so the row reads as empty.
void leeren(Listenzeile& zeile) {
    zeile.zelleSetzen(Spalte::Fremdsprache, QString());
    zeile.zelleSetzen(Spalte::Uebersetzung, QString());
    zeile.zelleSetzen(Spalte::Note, QString());
}

} // namespace

// std::floor rounds down, so 3.7 gives 3 and -0.5 gives -1.
qint64 ganzzahl(double zahl) {
    return qint64(std::floor(zahl));
}

qint64 hoechsterRang(const Vokabelliste& liste) {
    qint64 hoechster = 0;
    for (qsizetype i = 0; i < liste.anzahl(); ++i)
        hoechster = std::max(hoechster, ganzzahl(liste.zeile(i).eingangsrangZahl()));
    return hoechster;
}

qsizetype doppelteZeile(const Vokabelliste& liste, const QString& fremdsprache,
                        const QString& uebersetzung) {
    for (qsizetype i = 0; i < liste.anzahl(); ++i) {
        const Listenzeile& zeile = liste.zeile(i);
        if (!zeile.leer() && zeile.fremdsprache() == fremdsprache &&
            zeile.uebersetzung() == uebersetzung)
            return i;
    }
    return -1;
}

qsizetype zeileEinfuegen(Vokabelliste& liste, const QString& fremdsprache,
                         const QString& uebersetzung, std::optional<qsizetype> unter) {
    qsizetype position = liste.anzahl();
    // Example: ranks 1, 2, 3 with no usable `unter` give the new row rank 4 at the end.
    qint64 rang = hoechsterRang(liste) + 1;
    if (unter && liste.zeileBei(*unter)) {
        rang = ganzzahl(liste.zeile(*unter).eingangsrangZahl()) + 1;
        position = *unter + 1;
        // Example: rows ranked 1, 2, 3 and `unter` at rank 2 give rang 3. The row ranked 3 moves
        // to 4, and the new row takes 3. This pass runs before the insert, so the new row is
        // neither shifted nor unmarked.
        liste.alleZeilenAendern([rang](Listenzeile& zeile) {
            const double alt = zeile.eingangsrangZahl();
            zeile.markiert = false;
            if (alt >= double(rang))
                zeile.eingangsrangSetzen(ganzzahl(alt) + 1);
        });
    } else {
        liste.alleZeilenAendern([](Listenzeile& zeile) { zeile.markiert = false; });
    }
    Listenzeile neu;
    neu.zelleSetzen(Spalte::Fremdsprache, fremdsprache);
    neu.zelleSetzen(Spalte::Uebersetzung, uebersetzung);
    neu.zelleSetzen(Spalte::Note, QStringLiteral("6"));
    neu.eingangsrangSetzen(rang);
    // The search rank starts equal to the initial rank.
    neu.suchrangSetzen(rang);
    neu.zeilenmarkeSetzen(Zeilenmarke::MenuEinfuegen);
    neu.zeilenfarbe = Zeilenfarbe::Blau;
    neu.markiert = true;
    liste.zeilenEinfuegen(position, {neu});
    // The current row is kept as a 1-based number, so index 4 is stored as "5".
    liste.zeilenstandSetzen(QString::number(position + 1));
    liste.alsVeraendertMelden(true, true);
    return position;
}

bool zeileGleich(const Vokabelliste& liste, qsizetype index, const QString& fremdsprache,
                 const QString& uebersetzung) {
    const Listenzeile& zeile = liste.zeile(index);
    return zeile.fremdsprache() == fremdsprache && zeile.uebersetzung() == uebersetzung;
}

void zeileAendern(Vokabelliste& liste, qsizetype index, const QString& fremdsprache,
                  const QString& uebersetzung) {
    // Compared before the change, as the cells written below would always equal the texts.
    const bool gleich = zeileGleich(liste, index, fremdsprache, uebersetzung);
    liste.zeileAendern(index, [&](Listenzeile& zeile) {
        // Recorded before the cells are written, so the record holds the old texts.
        zeile.aenderungAufzeichnen();
        zeile.zelleSetzen(Spalte::Fremdsprache, fremdsprache);
        zeile.zelleSetzen(Spalte::Uebersetzung, uebersetzung);
        zeile.zelleSetzen(Spalte::Note, QStringLiteral("6"));
        if (gleich) {
            zeile.zeilenmarkeSetzen(Zeilenmarke::Smiley);
        } else {
            zeile.zeilenmarkeSetzen(Zeilenmarke::MenuAendern);
            zeile.zeilenfarbe = Zeilenfarbe::Blau;
        }
    });
    liste.alsVeraendertMelden(true, true);
}

void zeileLoeschen(Vokabelliste& liste, qsizetype index) {
    liste.zeileAendern(index, [](Listenzeile& zeile) {
        // A row that still has text, or has no earlier record (VorherNote empty), is recorded; an
        // empty row with a record keeps it.
        if (!zeile.leer() || zeile.zelle(Spalte::VorherNote).isEmpty())
            zeile.aenderungAufzeichnen();
        leeren(zeile);
        zeile.zeilenmarkeSetzen(Zeilenmarke::MenuLoeschen);
        zeile.zeilenfarbe = Zeilenfarbe::Blau;
    });
    liste.alsVeraendertMelden(true, true);
}

qsizetype markierteLeeren(Vokabelliste& liste) {
    qsizetype zahl = 0;
    liste.alleZeilenAendern([&zahl](Listenzeile& zeile) {
        if (!zeile.markiert)
            return;
        if (!zeile.leer())
            zeile.aenderungAufzeichnen();
        leeren(zeile);
        zeile.zeilenmarkeSetzen(Zeilenmarke::Loeschen);
        // Every marked row counts, also one that was empty already.
        ++zahl;
    });
    liste.alsVeraendertMelden(true, false);
    return zahl;
}

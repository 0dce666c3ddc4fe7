/*
 * Undoes changes row by row: the Vorher cells hold a row's other triple of foreign word,
 * translation and grade, and tauschen swaps it with the visible one. At the same time the mark,
 * colour and change state flip between their two settings. Running the undo twice therefore gives
 * back the rows as they were.
 */
#include "bearbeiten/listenrueckgaengig.h"

#include "gemeinsam/fuehrendezahl.h"
#include "vokabeln/vokabelliste.h"

namespace {

bool gleicheTripel(const Listenzeile& zeile) {
    // The old grade is compared by its leading number with the row's grade value, not as text.
    return zeile.zelle(Spalte::VorherFremdsprache) == zeile.fremdsprache() &&
           zeile.zelle(Spalte::VorherUebersetzung) == zeile.uebersetzung() &&
           fuehrendeZahl(zeile.zelle(Spalte::VorherNote)) == zeile.notenwert();
}

void tauschen(Listenzeile& zeile) {
    const QString fremdsprache = zeile.zelle(Spalte::VorherFremdsprache);
    const QString uebersetzung = zeile.zelle(Spalte::VorherUebersetzung);
    // All old values are read before any cell is written, because the writes below overwrite the
    // cells they come from.
    const double note = fuehrendeZahl(zeile.zelle(Spalte::VorherNote));
    zeile.zelleSetzen(Spalte::VorherFremdsprache, zeile.fremdsprache());
    zeile.zelleSetzen(Spalte::VorherUebersetzung, zeile.uebersetzung());
    zeile.zelleSetzen(Spalte::VorherNote, zahlAlsText(zeile.notenwert()));
    zeile.zelleSetzen(Spalte::Fremdsprache, fremdsprache);
    zeile.zelleSetzen(Spalte::Uebersetzung, uebersetzung);
    // A deleted row brought back and deleted again has no grade, as the delete left it.
    zeile.zelleSetzen(Spalte::Note, zeile.leer() ? QString() : zahlAlsText(note));
}

} // namespace

qsizetype listeRueckgaengigMachen(Vokabelliste& liste, bool nurMarkierte) {
    qsizetype zahl = 0;
    liste.alleZeilenAendern([&zahl, nurMarkierte](Listenzeile& zeile) {
        // Every row loses its mark, including the rows skipped below.
        zeile.zeilenmarkeSetzen(Zeilenmarke::Keine);
        // Skipped: an unmarked row when only marked rows count, a row with no old grade (no undo
        // record), and a row whose two triples match.
        if ((nurMarkierte && !zeile.markiert) || zeile.zelle(Spalte::VorherNote).isEmpty() ||
            gleicheTripel(zeile))
            return;
        if (zeile.aenderungsstand == Aenderungsstand::Neu) {
            zeile.zeilenmarkeSetzen(Zeilenmarke::Undo);
            zeile.zeilenfarbe = Zeilenfarbe::Schwarz;
            zeile.aenderungsstand = Aenderungsstand::Alt;
        } else {
            zeile.zeilenmarkeSetzen(Zeilenmarke::UndoRechts);
            zeile.zeilenfarbe = Zeilenfarbe::Blau;
            zeile.aenderungsstand = Aenderungsstand::Neu;
        }
        tauschen(zeile);
        ++zahl;
    });
    // The list is reported as changed only when some row swapped.
    if (zahl > 0)
        liste.alsVeraendertMelden(true, true);
    return zahl;
}

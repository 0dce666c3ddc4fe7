/*
 * Free functions behind the list menu's row commands. Most walk every row in order through
 * alleZeilenAendern, act on the marked ones and report the change with alsVeraendertMelden;
 * markierteZaehlen and loeschaufzaehlung only read the rows. The anonymous helpers map an
 * Entfernart or Notenziel to a mark and a grade, swap a row's two sides and shorten listings for
 * message boxes. kopierteEinfuegen also inserts rows and shifts the ranks of the rows around them.
 */
#include "bearbeiten/markiertezeilen.h"

#include "bearbeiten/zeilenbearbeitung.h"
#include "gemeinsam/fuehrendezahl.h"
#include "gemeinsam/kurztext.h"
#include "gemeinsam/textzeilen.h"
#include "vokabeln/vokabelliste.h"

#include <QStringList>

#include <algorithm>

namespace {

// Character cap of the delete listing; above it, kurztext keeps the half given below.
constexpr qsizetype kAufzaehlungHoechstens = 800;
constexpr int kAufzaehlungHaelfte = 400;
// A message box grows with its lines and has no scroll bar: beyond this many its buttons would
// leave the screen.
constexpr qsizetype kAufzaehlungZeilenHaelfte = 12;

// The first and last lines of `text` around a line "...", when it has too many for a box.
QString zeilenGekuerzt(const QString& text) {
    // A trailing line end is removed before splitting and added back, so it does not count as a
    // line. With the limit of 25 lines, 25 lines pass unchanged and 30 become 12, "..." and 12.
    const bool abgeschlossen = text.endsWith(kZeilenende);
    const QStringList zeilen =
        (abgeschlossen ? text.chopped(kZeilenende.size()) : text).split(kZeilenende);
    if (zeilen.size() <= 2 * kAufzaehlungZeilenHaelfte + 1)
        return text;
    return zeilen.first(kAufzaehlungZeilenHaelfte).join(kZeilenende) + kZeilenende +
           QStringLiteral("...") + kZeilenende +
           zeilen.last(kAufzaehlungZeilenHaelfte).join(kZeilenende) +
           (abgeschlossen ? kZeilenende : QString());
}

void seitenTauschen(Listenzeile& zeile) {
    const QString fremdsprache = zeile.fremdsprache();
    zeile.zelleSetzen(Spalte::Fremdsprache, zeile.uebersetzung());
    zeile.zelleSetzen(Spalte::Uebersetzung, fremdsprache);
}

const QString& entfernmarke(Entfernart art) {
    return art == Entfernart::Loeschen ? Zeilenmarke::MenuLoeschen : Zeilenmarke::MenuAusschneiden;
}

QString neueNote(const Listenzeile& zeile, Notenziel ziel) {
    switch (ziel) {
    case Notenziel::PlusEins:
        // Capped at 6: a grade of 4.5 becomes 5.5, and a grade of 5.5 becomes 6 rather than 6.5.
        return zahlAlsText(std::min(zeile.notenwert() + 1, 6.0));
    case Notenziel::Null:
        return QStringLiteral("0");
    // Sechs leaves the switch and gets "6" below, as notenmarke does with its mark.
    case Notenziel::Sechs:
        break;
    }
    return QStringLiteral("6");
}

const QString& notenmarke(Notenziel ziel) {
    switch (ziel) {
    case Notenziel::PlusEins:
        return Zeilenmarke::Plus;
    case Notenziel::Null:
        return Zeilenmarke::Null;
    case Notenziel::Sechs:
        break;
    }
    return Zeilenmarke::Sechs;
}

} // namespace

qsizetype markierteZaehlen(const Vokabelliste& liste) {
    qsizetype zahl = 0;
    // `markiert` adds 1 for a marked row and 0 for any other.
    for (qsizetype i = 0; i < liste.anzahl(); ++i)
        zahl += liste.zeile(i).markiert;
    return zahl;
}

QString loeschaufzaehlung(const Vokabelliste& liste) {
    QString text;
    bool mitText = false;
    for (qsizetype i = 0; i < liste.anzahl(); ++i) {
        const Listenzeile& zeile = liste.zeile(i);
        if (!zeile.markiert)
            continue;
        text += zeile.fremdsprache() + kZeilenende;
        // "Leer" is returned only when every marked row has an empty Fremdsprache, or when no row
        // is marked.
        mitText = mitText || !zeile.fremdsprache().isEmpty();
    }
    if (!mitText)
        return QStringLiteral("Leer");
    // Long listings are first cut by kurztext, with its "..." on a line of its own, before the
    // line limit.
    if (text.size() > kAufzaehlungHoechstens)
        text =
            kurztext(text, kAufzaehlungHaelfte)
                .replace(QStringLiteral("..."), kZeilenende + QStringLiteral("...") + kZeilenende);
    return zeilenGekuerzt(text);
}

qsizetype markierteEntfernen(Vokabelliste& liste, Entfernart art) {
    const QString& marke = entfernmarke(art);
    qsizetype zahl = 0;
    liste.alleZeilenAendern([&](Listenzeile& zeile) {
        // Every row, marked or not, loses its mark picture, so that only this command's marks
        // show.
        zeile.zeilenmarkeSetzen(Zeilenmarke::Keine);
        if (!zeile.markiert)
            return;
        ++zahl;
        // An empty row is not recorded, so its earlier record stays for undo.
        if (!zeile.leer())
            zeile.aenderungAufzeichnen();
        zeile.zelleSetzen(Spalte::Fremdsprache, QString());
        zeile.zelleSetzen(Spalte::Uebersetzung, QString());
        zeile.zelleSetzen(Spalte::Note, QString());
        zeile.zeilenmarkeSetzen(marke);
        zeile.zeilenfarbe = Zeilenfarbe::Blau;
    });
    if (zahl > 0)
        liste.alsVeraendertMelden(true, true);
    return zahl;
}

void markierteAlsBlockSortieren(Vokabelliste& liste) {
    // Marked rows get ranks from anzahl + 2 up, above every position 1..anzahl. Example: with five
    // rows and rows 2 and 4 marked, the descending sort gives 4 (rank 8), 2 (rank 7), then rows 5,
    // 3 and 1.
    qint64 naechster = liste.anzahl() + 2;
    qint64 position = 0;
    liste.alleZeilenAendern([&](Listenzeile& zeile) {
        ++position;
        zeile.suchrangSetzen(zeile.markiert ? naechster++ : position);
    });
    liste.sortieren({Spalte::Suchrang, Sortierreihenfolge::Absteigend, true, Pfeilrichtung::Unten});
}

qsizetype markierteUmkehren(Vokabelliste& liste) {
    qsizetype zahl = 0;
    liste.alleZeilenAendern([&zahl](Listenzeile& zeile) {
        // Empty rows are skipped, so the record of a deleted row is kept.
        if (!zeile.markiert || zeile.leer())
            return;
        zeile.aenderungAufzeichnen();
        seitenTauschen(zeile);
        zeile.zeilenmarkeSetzen(Zeilenmarke::MenuAendern);
        ++zahl;
    });
    // Rows count as changed even when no row swapped.
    liste.alsVeraendertMelden(true, false);
    return zahl;
}

void alleUmkehren(Vokabelliste& liste) {
    const QString titel1 = liste.titelSpalte1();
    // The titles swap as well.
    liste.titelSetzen(liste.titelSpalte2(), titel1);
    liste.alleZeilenAendern([](Listenzeile& zeile) {
        seitenTauschen(zeile);
        const QString vorherFremd = zeile.zelle(Spalte::VorherFremdsprache);
        const QString vorherUebersetzung = zeile.zelle(Spalte::VorherUebersetzung);
        // Rows that share their record (a pasted block) keep sharing it where nothing swaps.
        if (vorherFremd == vorherUebersetzung)
            return;
        zeile.zelleSetzen(Spalte::VorherFremdsprache, vorherUebersetzung);
        zeile.zelleSetzen(Spalte::VorherUebersetzung, vorherFremd);
    });
    liste.alsVeraendertMelden(true, false);
}

qsizetype markierteNotenSetzen(Vokabelliste& liste, Notenziel ziel) {
    qsizetype zahl = 0;
    const QString& marke = notenmarke(ziel);
    liste.alleZeilenAendern([&](Listenzeile& zeile) {
        zeile.zeilenmarkeSetzen(Zeilenmarke::Keine);
        // As in markierteNotenSetzen's header: empty rows keep their record, and unmarked rows
        // only lose their mark picture.
        if (!zeile.markiert || zeile.leer())
            return;
        zeile.aenderungAufzeichnen();
        zeile.zelleSetzen(Spalte::Note, neueNote(zeile, ziel));
        zeile.zeilenmarkeSetzen(marke);
        ++zahl;
    });
    if (zahl > 0)
        liste.alsVeraendertMelden(false, true);
    return zahl;
}

qsizetype kopierteEinfuegen(Vokabelliste& liste, std::vector<Listenzeile> neue,
                            std::optional<qsizetype> unter) {
    const auto k = qsizetype(neue.size());
    // -1 tells the caller that nothing was inserted.
    if (k == 0)
        return -1;
    // Without that row, for example an index past the end, the new rows go to the end.
    const bool darunter = unter && liste.zeileBei(*unter);
    const qsizetype erste = darunter ? *unter + 1 : liste.anzahl();
    const qint64 anfang =
        darunter ? ganzzahl(liste.zeile(*unter).eingangsrangZahl()) : hoechsterRang(liste);
    qint64 rang = anfang;
    for (Listenzeile& zeile : neue) {
        zeile.markiert = true;
        // The pre-increment gives E + 1, E + 2 and so on; the search rank takes the same numbers.
        zeile.eingangsrangSetzen(++rang);
        zeile.suchrangSetzen(rang);
    }
    // All old marks are cleared before the insert, so the new rows are the only marked ones.
    liste.alleZeilenAendern([](Listenzeile& zeile) { zeile.markiert = false; });
    liste.zeilenEinfuegen(erste, std::move(neue));
    // Below a row, its ranks are the bounds from which the rows after the new ones move up.
    const double grenzeEingang = darunter ? liste.zeile(*unter).eingangsrangZahl() : 0;
    const double grenzeSuche = darunter ? liste.zeile(*unter).suchrangZahl() : 0;
    qint64 position = 0;
    liste.alleZeilenAendern([&](Listenzeile& zeile) {
        // `index` is the 0-based place and `position` the 1-based one, which rows without a rank
        // get.
        const qsizetype index = position++;
        if (zeile.eingangsrangZahl() == 0)
            zeile.eingangsrangSetzen(position);
        if (zeile.suchrangZahl() == 0)
            zeile.suchrangSetzen(position);
        // The row at `unter` and the new rows stay. Example: unter 3 with E = 4 and k = 2 gives
        // the new rows 5 and 6, and another row with rank 5 becomes 7.
        if (!darunter || (index >= *unter && index < erste + k))
            return;
        if (zeile.eingangsrangZahl() >= grenzeEingang)
            zeile.eingangsrangSetzen(ganzzahl(zeile.eingangsrangZahl()) + k);
        if (zeile.suchrangZahl() >= grenzeSuche)
            zeile.suchrangSetzen(ganzzahl(zeile.suchrangZahl()) + k);
    });
    return erste;
}

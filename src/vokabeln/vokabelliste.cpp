/*
 * Holds the rows of the open list with its titles and attributes, and tells the view about each
 * change by signals around it: a ...Beginnt signal before the vector changes and a closing one
 * after. Edits also set two flags, one for the list and one for the grades, through
 * veraenderungSetzen, which signals only when the combined state flips. Sorting builds one key per
 * row, finds the new order by a stable sort and moves the rows in place cycle by cycle, while
 * zeilenstand is kept pointing at the same row.
 */
#include "vokabeln/vokabelliste.h"

#include "gemeinsam/fuehrendezahl.h"
#include "gemeinsam/textsortierung.h"

#include <algorithm>
#include <numeric>

namespace {

// Moves the rows into their new places: row i becomes the row that stood at `alt[i]`. One cycle
// of the permutation after the other, so no second copy of the list is needed.
void umstellen(std::vector<Listenzeile>& zeilen, const std::vector<qsizetype>& alt) {
    // fertig marks places already filled, so each cycle is walked only once.
    std::vector<bool> fertig(zeilen.size());
    for (size_t anfang = 0; anfang < zeilen.size(); ++anfang) {
        // Rows that keep their place and places filled by an earlier cycle are skipped.
        if (fertig[anfang] || size_t(alt[anfang]) == anfang)
            continue;
        // The cycle's first row is lifted out so its place can take the row from alt[anfang]; it
        // lands in the place whose source is anfang. With alt = {2, 0, 1}: place 0 takes row 2,
        // place 2 takes row 1, and place 1 takes the lifted row 0.
        Listenzeile erste = std::move(zeilen[anfang]);
        size_t ziel = anfang;
        for (;;) {
            fertig[ziel] = true;
            const auto herkunft = size_t(alt[ziel]);
            if (herkunft == anfang) {
                zeilen[ziel] = std::move(erste);
                break;
            }
            zeilen[ziel] = std::move(zeilen[herkunft]);
            ziel = herkunft;
        }
    }
}

// The order of `anzahl` rows sorted by `vor` (ascending unless `absteigend`), equal rows in
// their present order: for each new place the index of its row.
template <typename Vor>
std::vector<qsizetype> reihenfolgeNach(size_t anzahl, bool absteigend, const Vor& vor) {
    // It starts as the identity, so a list already in order yields 0, 1, 2 ... and umstellen moves
    // nothing.
    std::vector<qsizetype> alt(anzahl);
    std::iota(alt.begin(), alt.end(), qsizetype(0));
    // Descending swaps the arguments instead of negating the result, so equal rows are still not
    // before each other and the stable sort keeps their present order.
    const auto ordnung = [&vor, absteigend](qsizetype a, qsizetype b) {
        return absteigend ? vor(b, a) : vor(a, b);
    };
    // A list fresh from its file is usually in order already; checking costs one pass.
    if (!std::is_sorted(alt.begin(), alt.end(), ordnung))
        std::stable_sort(alt.begin(), alt.end(), ordnung);
    return alt;
}

bool istZahlenspalte(Spalte spalte) {
    return spalte == Spalte::Note || spalte == Spalte::Eingangsrang || spalte == Spalte::Suchrang ||
           spalte == Spalte::VorherNote;
}

double zahlenschluessel(const Listenzeile& zeile, Spalte spalte) {
    switch (spalte) {
    case Spalte::Note:
        return zeile.notenwert();
    case Spalte::Eingangsrang:
        return zeile.eingangsrangZahl();
    case Spalte::Suchrang:
        return zeile.suchrangZahl();
    default:
        // Only VorherNote reaches this, and its recorded text is parsed each time.
        return fuehrendeZahl(zeile.zelle(spalte));
    }
}

// Each key is made once, so a sort of 100 000 rows compares numbers or short texts.
std::vector<qsizetype> reihenfolgeFuer(const std::vector<Listenzeile>& zeilen, Spalte spalte,
                                       bool absteigend) {
    // Numeric columns sort by the leading number, so "10" comes after "9"; a cell without a number
    // counts as 0.
    if (istZahlenspalte(spalte)) {
        std::vector<double> zahlen;
        zahlen.reserve(zeilen.size());
        for (const Listenzeile& zeile : zeilen)
            zahlen.push_back(zahlenschluessel(zeile, spalte));
        return reihenfolgeNach(zahlen.size(), absteigend, [&zahlen](qsizetype a, qsizetype b) {
            return zahlen[size_t(a)] < zahlen[size_t(b)];
        });
    }
    // Text columns keep three keys per row: the cell text, its coarse key from Textsortierung, and
    // a prefix of that key.
    std::vector<QString> texte;
    std::vector<QString> grob;
    std::vector<Textsortierung::Praefix> praefixe;
    texte.reserve(zeilen.size());
    grob.reserve(zeilen.size());
    praefixe.reserve(zeilen.size());
    for (const Listenzeile& zeile : zeilen) {
        texte.push_back(zeile.zelle(spalte));
        grob.push_back(Textsortierung::grobschluessel(texte.back()));
        praefixe.push_back(Textsortierung::praefix(grob.back()));
    }
    const Textsortierung sortierung;
    return reihenfolgeNach(texte.size(), absteigend, [&](qsizetype a, qsizetype b) {
        const Textsortierung::Praefix& x = praefixe[size_t(a)];
        const Textsortierung::Praefix& y = praefixe[size_t(b)];
        // Differing prefixes decide at once; only rows with equal prefixes go on to the full
        // comparison.
        if (x != y)
            return x < y;
        return sortierung.vor(texte[size_t(a)], grob[size_t(a)], texte[size_t(b)], grob[size_t(b)]);
    });
}

} // namespace

Vokabelliste::Vokabelliste() = default;

const Listenzeile* Vokabelliste::zeileBei(qsizetype index) const {
    // An index outside the list gives nullptr rather than an invalid access.
    if (index < 0 || index >= anzahl())
        return nullptr;
    return &m_zeilen[size_t(index)];
}

qsizetype Vokabelliste::zeilenstandIndex() const {
    bool ok = false;
    const qlonglong stand = m_attribute.zeilenstand.toLongLong(&ok);
    // zeilenstand is 1-based text: "5" gives index 4; empty or non-numeric text, or values below
    // 1, give -1.
    return ok && stand >= 1 ? qsizetype(stand - 1) : -1;
}

void Vokabelliste::einrichten() {
    // Reading and "Neu" both start here: the sort arrow points up again and all rows go.
    m_sortierung.pfeil = Pfeilrichtung::Oben;
    alleEntfernen();
}

void Vokabelliste::einlesenBeginnt() {
    einrichten();
    // A read starts with no learning time and no remembered row.
    m_attribute.dauerSek = 0;
    m_attribute.zeilenstand.clear();
}

void Vokabelliste::zeilenAnfuegen(std::vector<Listenzeile> zeilen) {
    if (zeilen.empty())
        return;
    const qsizetype erste = anzahl();
    // Appended rows take the range from the current count: 3 rows added to 10 report 10 to 12.
    Q_EMIT zeilenEinfuegenBeginnt(erste, erste + qsizetype(zeilen.size()) - 1);
    // An empty list takes over the vector itself, so rows read from a file are moved rather than
    // copied element by element.
    if (m_zeilen.empty())
        m_zeilen = std::move(zeilen);
    else
        m_zeilen.insert(m_zeilen.end(), std::make_move_iterator(zeilen.begin()),
                        std::make_move_iterator(zeilen.end()));
    Q_EMIT zeilenEingefuegt();
}

void Vokabelliste::dateiEingefuegt() {
    // Rows from an inserted file set both flags and put dauerNeuSek back to 0.
    veraenderungSetzen(true, true);
    m_attribute.dauerNeuSek = 0;
}

void Vokabelliste::neu() {
    einrichten();
    unveraendertSetzen();
    m_attribute.zeilenstand.clear();
    m_attribute.dauerSek = 0;
}

void Vokabelliste::alleEntfernen() {
    Q_EMIT ersetzenBeginnt();
    m_zeilen.clear();
    // shrink_to_fit gives back the storage of a large list instead of keeping its capacity.
    m_zeilen.shrink_to_fit();
    Q_EMIT ersetzt();
}

void Vokabelliste::unveraendertSetzen() {
    veraenderungSetzen(false, false);
    m_attribute.dauerNeuSek = 0;
}

void Vokabelliste::zeilenaenderungenVergessen() {
    // Only the list flag is cleared; a grade change already recorded stays marked.
    veraenderungSetzen(false, m_attribute.notenVeraendert);
}

void Vokabelliste::zelleSetzen(qsizetype index, Spalte spalte, const QString& text) {
    Listenzeile& zeile = m_zeilen[size_t(index)];
    zeile.zelleSetzen(spalte, text);
    Q_EMIT zeilenGeaendert(index, index);
    // Grades set only the grade flag; the two sides and the initial rank set the list flag; the
    // search rank and undo cells leave both flags as they are.
    switch (spalte) {
    case Spalte::Note:
        veraenderungSetzen(m_attribute.listeVeraendert, true);
        break;
    case Spalte::Fremdsprache:
    case Spalte::Uebersetzung:
    case Spalte::Eingangsrang:
        veraenderungSetzen(true, m_attribute.notenVeraendert);
        break;
    case Spalte::Suchrang:
    case Spalte::VorherFremdsprache:
    case Spalte::VorherUebersetzung:
    case Spalte::VorherNote:
        break;
    }
}

void Vokabelliste::zeilenEinfuegen(qsizetype position, std::vector<Listenzeile> zeilen) {
    if (zeilen.empty())
        return;
    Q_EMIT zeilenEinfuegenBeginnt(position, position + qsizetype(zeilen.size()) - 1);
    const qsizetype stand = zeilenstandIndex();
    // A remembered row at or after the insert point moves down by the number of rows inserted,
    // still 1-based: index 4 with 2 rows inserted at 3 becomes "7".
    if (stand >= position && stand < anzahl())
        m_attribute.zeilenstand = QString::number(stand + qsizetype(zeilen.size()) + 1);
    m_zeilen.insert(m_zeilen.begin() + position, std::make_move_iterator(zeilen.begin()),
                    std::make_move_iterator(zeilen.end()));
    Q_EMIT zeilenEingefuegt();
    veraenderungSetzen(true, m_attribute.notenVeraendert);
}

void Vokabelliste::zeilenEntfernen(qsizetype erste, qsizetype zahl) {
    // A count of zero or less does nothing and sends no signal.
    if (zahl <= 0)
        return;
    Q_EMIT zeilenEntfernenBeginnt(erste, erste + zahl - 1);
    m_zeilen.erase(m_zeilen.begin() + erste, m_zeilen.begin() + erste + zahl);
    Q_EMIT zeilenEntfernt();
    veraenderungSetzen(true, m_attribute.notenVeraendert);
}

void Vokabelliste::alleZeilenAendern(const std::function<void(Listenzeile&)>& aenderung) {
    // An empty list sends no zeilenGeaendert, whose range would be 0 to -1.
    if (m_zeilen.empty())
        return;
    for (Listenzeile& zeile : m_zeilen)
        aenderung(zeile);
    Q_EMIT zeilenGeaendert(0, anzahl() - 1);
}

void Vokabelliste::zeileAendern(qsizetype index,
                                const std::function<void(Listenzeile&)>& aenderung) {
    // No flag is set here; alsVeraendertMelden sets them separately.
    aenderung(m_zeilen[size_t(index)]);
    Q_EMIT zeilenGeaendert(index, index);
}

void Vokabelliste::alsVeraendertMelden(bool zeilen, bool noten) {
    // Flags are only raised: one already set stays set when false is passed.
    veraenderungSetzen(m_attribute.listeVeraendert || zeilen, m_attribute.notenVeraendert || noten);
}

void Vokabelliste::alleNotenAendern(const std::function<void(Listenzeile&)>& aenderung) {
    alleZeilenAendern(aenderung);
    veraenderungSetzen(m_attribute.listeVeraendert, true);
}

void Vokabelliste::markierungSetzen(const std::vector<bool>& markiert) {
    for (size_t i = 0; i < m_zeilen.size(); ++i)
        m_zeilen[i].markiert = i < markiert.size() && markiert[i];
}

void Vokabelliste::zeilenMarkieren(const std::vector<qsizetype>& indexe, const QString& marke) {
    if (indexe.empty())
        return;
    for (const qsizetype index : indexe)
        m_zeilen[size_t(index)].zeilenmarkeSetzen(marke);
    // The range runs from the first to the last given index, so it covers every changed row only
    // when `indexe` is ascending.
    Q_EMIT zeilenGeaendert(indexe.front(), indexe.back());
}

std::vector<qsizetype> Vokabelliste::sortieren(const Sortierzustand& zustand) {
    // `alt` gives for each new place the old index of its row; it is both returned and sent with
    // zeilenUmgestellt.
    std::vector<qsizetype> alt = reihenfolgeFuer(
        m_zeilen, zustand.schluessel, zustand.reihenfolge == Sortierreihenfolge::Absteigend);
    umordnen(alt, zustand);
    return alt;
}

void Vokabelliste::umordnen(const std::vector<qsizetype>& alt, const Sortierzustand& zustand) {
    m_sortierung = zustand;
    Q_EMIT umordnenBeginnt();
    // The remembered row is looked up before the rows move: its new 1-based place is where its old
    // index stands in `alt`. With alt = {2, 0, 1} and zeilenstand "1" (index 0), index 0 stands at
    // place 1, so zeilenstand becomes "2".
    const qsizetype stand = zeilenstandIndex();
    if (stand >= 0 && stand < anzahl()) {
        const auto neu = std::find(alt.begin(), alt.end(), stand);
        if (neu != alt.end())
            m_attribute.zeilenstand = QString::number(neu - alt.begin() + 1);
    }
    umstellen(m_zeilen, alt);
    Q_EMIT zeilenUmgestellt(alt);
    Q_EMIT umgeordnet();
}

std::vector<qsizetype> Vokabelliste::anfangssortierung() {
    // Ascending by the initial rank, whose 12-digit texts keep the file's order.
    return sortieren(
        {Spalte::Eingangsrang, Sortierreihenfolge::Aufsteigend, true, Pfeilrichtung::Oben});
}

void Vokabelliste::titelSetzen(const QString& spalte1, const QString& spalte2) {
    m_titel1 = spalte1;
    m_titel2 = spalte2;
    Q_EMIT titelGeaendert();
}

void Vokabelliste::titelAendern(const QString& spalte1, const QString& spalte2) {
    // Unchanged titles neither signal nor set a flag; titelSetzen itself always signals and sets
    // no flag.
    if (spalte1 == m_titel1 && spalte2 == m_titel2)
        return;
    titelSetzen(spalte1, spalte2);
    veraenderungSetzen(true, m_attribute.notenVeraendert);
}

void Vokabelliste::zeilenstandSetzen(const QString& zeilenstand) {
    m_attribute.zeilenstand = zeilenstand;
}

void Vokabelliste::dauerSekSetzen(double sekunden) {
    m_attribute.dauerSek = sekunden;
}

void Vokabelliste::lernsekundeZaehlen() {
    // Each counted second raises both the total and dauerNeuSek, and neither sets a change flag.
    m_attribute.dauerSek += 1;
    m_attribute.dauerNeuSek += 1;
}

void Vokabelliste::trennzeichenInSpalteSetzen(const QString& trennzeichen) {
    m_attribute.trennzeichenInSpalte = trennzeichen;
}

void Vokabelliste::veraenderungSetzen(bool liste, bool noten) {
    // `vorher` and `jetzt` join both flags, so going from a list change to a grade change sends
    // nothing: the signal only says whether either flag is set.
    const bool vorher = m_attribute.listeVeraendert || m_attribute.notenVeraendert;
    m_attribute.listeVeraendert = liste;
    m_attribute.notenVeraendert = noten;
    const bool jetzt = liste || noten;
    if (jetzt != vorher)
        Q_EMIT veraenderungGeaendert(jetzt);
}

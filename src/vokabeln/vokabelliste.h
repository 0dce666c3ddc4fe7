#pragma once

#include "vokabeln/listenzeile.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

// The state that belongs to the open list as a whole. Read by everyone, written only through the
// list's own operations, which keep the pieces that belong together in step.
struct Listenattribute {
    bool listeVeraendert = false; // rows, texts or order changed since open/new/full save
    bool notenVeraendert = false; // a grade changed since open/new/full save
    QString zeilenstand;          // position (from 1) of the current row as text; empty: none
    double dauerSek = 0;          // learning time over all runs, kept in the title row
    double dauerNeuSek = 0;       // since the last open, save or new list
    QString trennzeichenProSpalte = QStringLiteral("\t");
    QString trennzeichenInSpalte = QStringLiteral(", ");
};

enum class Sortierreihenfolge { Aufsteigend, Absteigend };

// The arrow on column 1's header. It does not follow the order alone: restoring the initial
// order shows the up arrow, a header click the arrow of the order it left (up after ascending,
// down after descending). Which picture stands for it is the view's business.
enum class Pfeilrichtung { Oben, Unten };

struct Sortierzustand {
    Spalte schluessel = Spalte::Fremdsprache;
    Sortierreihenfolge reihenfolge = Sortierreihenfolge::Aufsteigend;
    bool automatisch = false;
    Pfeilrichtung pfeil = Pfeilrichtung::Oben;
};

// The open list: its rows in view order and its attributes. Which file it is belongs to
// `Listendokument`; the list itself never looks at a disk. Rows are addressed by index from 0;
// the program's positions (`Zeilenstand`) are index + 1. Views follow the signals.
class Vokabelliste : public QObject {
    Q_OBJECT
public:
    Vokabelliste();

    qsizetype anzahl() const { return qsizetype(m_zeilen.size()); }
    const Listenzeile& zeile(qsizetype index) const { return m_zeilen[size_t(index)]; }
    // The row at `index`, or nullptr where no row is: for positions kept elsewhere, which may
    // point anywhere.
    const Listenzeile* zeileBei(qsizetype index) const;
    // The index that `Zeilenstand` names: its whole number less one, -1 when it names no
    // position. It may still lie beyond the last row; `zeileBei` tells.
    qsizetype zeilenstandIndex() const;

    const Listenattribute& attribute() const { return m_attribute; }
    const Sortierzustand& sortierung() const { return m_sortierung; }
    const QString& titelSpalte1() const { return m_titel1; }
    const QString& titelSpalte2() const { return m_titel2; }

    // Opening, in the order the open command takes the steps. First the list is emptied for
    // a file: no rows, the up arrow, no learning time, no current row.
    void einlesenBeginnt();
    // Rows as a file holds them, at the end. Reading is no change.
    void zeilenAnfuegen(std::vector<Listenzeile> zeilen);
    // The rows of another file were inserted ("+Datei"): rows and grades count as changed, and
    // the time since the last read starts again.
    void dateiEingefuegt();

    // "Neu...": an empty list, unchanged, without learning time or a current row.
    void neu();
    // No rows left; the list that was is gone.
    void alleEntfernen();

    // Unchanged from now on: both flags cleared, the time since the last open or save restarts.
    void unveraendertSetzen();
    // The user gave up the row changes; changed grades still count, to be saved quietly.
    void zeilenaenderungenVergessen();

    // Sets one cell. A grade makes the grades changed, the texts and the initial position the
    // rows; the search rank and the undo cells never reach a file and change nothing.
    void zelleSetzen(qsizetype index, Spalte spalte, const QString& text);
    // New rows before `position` (anzahl(): at the end); the rows count as changed.
    void zeilenEinfuegen(qsizetype position, std::vector<Listenzeile> zeilen);
    // Removes `zahl` rows from `erste` on; the rows count as changed.
    void zeilenEntfernen(qsizetype erste, qsizetype zahl);
    void alleZeilenAendern(const std::function<void(Listenzeile&)>& aenderung);
    // Changes the row at `index` as `aenderung` says; the caller reports what changed.
    void zeileAendern(qsizetype index, const std::function<void(Listenzeile&)>& aenderung);
    // Rows (`zeilen`) or grades (`noten`) changed; what was changed before stays so.
    void alsVeraendertMelden(bool zeilen, bool noten);
    // Changes the grades of many rows at once, with the undo cells and marks that go with them;
    // the grades count as changed.
    void alleNotenAendern(const std::function<void(Listenzeile&)>& aenderung);
    // The learner's marking: row i is marked when `markiert[i]`. The view shows it already.
    void markierungSetzen(const std::vector<bool>& markiert);
    // Gives the rows at `indexe` (ascending) the mark `marke`.
    void zeilenMarkieren(const std::vector<qsizetype>& indexe, const QString& marke);

    // Sorts the rows on the key of `zustand` in its order, equal keys keeping their order, and
    // takes `zustand` as the list's sort state: the grade and the ranks as the numbers they
    // begin with (ranks may be negative or longer than 12 digits), the texts as a German
    // reader orders them. Returns for each new index the index the row had before. A sort
    // changes no flag; the command decides whether it was a change.
    std::vector<qsizetype> sortieren(const Sortierzustand& zustand);
    // Puts the row that stood at `alt[i]` at index i, under the sort state `zustand`. The
    // current row (`Zeilenstand`) follows its row.
    void umordnen(const std::vector<qsizetype>& alt, const Sortierzustand& zustand);
    // Rows back into the order of their initial positions, as the file had them, under the up
    // arrow.
    std::vector<qsizetype> anfangssortierung();

    void titelSetzen(const QString& spalte1, const QString& spalte2);
    // The learner renamed a column: a title that differs makes the rows changed, so that the
    // new name reaches the file.
    void titelAendern(const QString& spalte1, const QString& spalte2);
    void zeilenstandSetzen(const QString& zeilenstand);
    void dauerSekSetzen(double sekunden);
    // One second more of learning time, over all runs and since the last open or save.
    void lernsekundeZaehlen();
    void trennzeichenInSpalteSetzen(const QString& trennzeichen);

Q_SIGNALS:
    // Another list takes this one's place (read, new, emptied).
    void ersetzenBeginnt();
    void ersetzt();
    // The same rows in another order.
    void umordnenBeginnt();
    // Just before `umgeordnet`: row i is the row that stood at `alt[i]`, for those who keep
    // something per row beside the list.
    void zeilenUmgestellt(const std::vector<qsizetype>& alt);
    void umgeordnet();
    void zeilenEinfuegenBeginnt(qsizetype erste, qsizetype letzte);
    void zeilenEingefuegt();
    void zeilenEntfernenBeginnt(qsizetype erste, qsizetype letzte);
    void zeilenEntfernt();
    void zeilenGeaendert(qsizetype erste, qsizetype letzte);
    void titelGeaendert();
    // From unchanged to changed (true) or back (false), rows and grades taken together.
    void veraenderungGeaendert(bool veraendert);

private:
    void einrichten();
    void veraenderungSetzen(bool liste, bool noten);

    std::vector<Listenzeile> m_zeilen;
    Listenattribute m_attribute;
    Sortierzustand m_sortierung;
    QString m_titel1 = QStringLiteral("Englisch");
    QString m_titel2 = QStringLiteral("Deutsch");
};

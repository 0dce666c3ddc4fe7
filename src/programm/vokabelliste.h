#pragma once

#include "gemeinsam/textkodierung.h"
#include "programm/listenzeile.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

// The state that belongs to the open list as a whole.
struct Listenattribute {
    QString buch;                 // path of the open list file; empty for a new list
    bool listeVeraendert = false; // rows, texts or order changed since open/new/full save
    bool notenVeraendert = false; // a grade changed since open/new/full save
    QString zeilenstand;          // position (from 1) of the current row as text; empty: none
    double dauerSek = 0;          // learning time over all runs, kept in the title row
    double dauerNeuSek = 0;       // since the last open, save or new list
    QString dateikennung;         // file last opened or fully saved
    // Time and size of that file as the program left it, to notice another program's change.
    QDateTime dateizeit;
    qint64 dateigroesse = -1;
    QString abgebrocheneDatei; // where the copy of an abandoned session goes
    Textkodierung kodierung = Textkodierung::Windows1252; // how `buch` was read
    QString trennzeichenProSpalte = QStringLiteral("\t");
    QString trennzeichenInSpalte = QStringLiteral(", ");
};

// Notes the time and size of the file `dateikennung` names as it is now.
void dateistempelSetzen(Listenattribute& attribute);

enum class Sortierreihenfolge { Aufsteigend, Absteigend };

struct Sortierzustand {
    Spalte schluessel = Spalte::Fremdsprache;
    Sortierreihenfolge reihenfolge = Sortierreihenfolge::Aufsteigend;
    bool automatisch = false;
    // The picture on column 1's header. It does not follow the order alone: restoring the
    // initial order shows the up arrow, a header click the arrow of the order it left.
    QString pfeil = QStringLiteral("PFEILOBEN");
};

// The open list: its rows in view order and its attributes. Rows are addressed by index from 0;
// the program's positions (`Zeilenstand`) are index + 1. Views follow the signals.
class Vokabelliste : public QObject {
    Q_OBJECT
public:
    Vokabelliste();

    qsizetype anzahl() const { return qsizetype(m_zeilen.size()); }
    const Listenzeile& zeile(qsizetype index) const { return m_zeilen[size_t(index)]; }

    void zeilenAnfuegen(std::vector<Listenzeile> zeilen);
    void alleEntfernen();
    // Empties the list for a file to be read or a new list: no rows, the initial sort state.
    void einrichten();
    void alleZeilenAendern(const std::function<void(Listenzeile&)>& aenderung);
    // Gives the rows at `indexe` (ascending) the mark `marke`.
    void zeilenMarkieren(const std::vector<qsizetype>& indexe, const QString& marke);

    // Rows back into the order of their initial positions, as the file had them.
    void anfangssortierung();
    const Sortierzustand& sortierung() const { return m_sortierung; }

    const QString& titelSpalte1() const { return m_titel1; }
    const QString& titelSpalte2() const { return m_titel2; }
    void titelSetzen(const QString& spalte1, const QString& spalte2);

    Listenattribute attribute;

Q_SIGNALS:
    void zuruecksetzenBeginnt();
    void zurueckgesetzt();
    void zeilenEinfuegenBeginnt(qsizetype erste, qsizetype letzte);
    void zeilenEingefuegt();
    void zeilenGeaendert(qsizetype erste, qsizetype letzte);
    void titelGeaendert();

private:
    std::vector<Listenzeile> m_zeilen;
    Sortierzustand m_sortierung;
    QString m_titel1 = QStringLiteral("Englisch");
    QString m_titel2 = QStringLiteral("Deutsch");
};

#pragma once

#include "bearbeiten/markiertezeilen.h"

#include <QObject>

#include <functional>

class Statusleiste;
struct Programm;
struct Listenfeld;

// The list menu's commands on the marked rows: copy, cut, delete and paste through the
// clipboard, mark all, the block sort, the language swaps and the grades of the marked rows.
// Each asks first and leaves the focus in the list.
class Markierbefehle : public QObject {
    Q_OBJECT
public:
    // `lernzeileZeigen` shows the drill's current row again, after the whole list swapped.
    Markierbefehle(Programm& programm, Listenfeld& listenfeld, Statusleiste& status,
                   std::function<void()> lernzeileZeigen, QObject* eltern = nullptr);

    // "Markierte Zeilen kopieren...". False when the learner cancelled.
    bool kopieren();
    // "Markierte Zeilen ausschneiden...": the copy, and only when it was made, the rows emptied.
    void ausschneiden();
    // "Markierte Zeilen löschen...".
    void loeschen();
    // "Einfügen...": the clipboard's lines as new rows below the picked row or at the end.
    void einfuegen();
    // "Alle Zeilen markieren...         Ein/Aus".
    void alleMarkieren();
    // "Markierte Zeilen als Block sortieren...".
    void blockSortieren();
    // "Markierte Zeilen mit Sprachumkehrung A-B > B-A...".
    void markierteUmkehren();
    // "Sprachumkehrung A-B > B-A..." (Bearbeiten): all rows and the titles.
    void alleUmkehren();
    // "Markierte Zeilen eine Notenstufe zurücksetzen (+1)...", "... auf Stufe 0 setzen...",
    // "... auf Stufe 6  setzen...".
    void notenSetzen(Notenziel ziel);

    static QString kopierfrage();
    static QString loeschfrage(const QString& aufzaehlung, qsizetype anzahl);
    static QString einfuegefrage(const QString& fremdsprache, qsizetype zeilen);
    static QString markierfrage();
    static QString blockfrage();
    static QString umkehrfrage(qsizetype zeilen);
    static QString alleUmkehrenFrage(const QString& titel1, const QString& titel2);
    static QString notenfrage(Notenziel ziel, qsizetype zeilen);

private:
    void entfernen(Entfernart art);
    void listeFokussieren();

    Programm& m_programm;
    Listenfeld& m_listenfeld;
    Statusleiste& m_status;
    std::function<void()> m_lernzeileZeigen;
};

#pragma once

#include <QObject>

class Seitensteuerung;
class Statusleiste;
struct Programm;
struct Listenfeld;

// The list's commands that act on all rows: undo, the change view, the header sort and the
// initial order. After each the list view shows the marked rows and the current row again.
class Listenbefehle : public QObject {
    Q_OBJECT
public:
    Listenbefehle(Programm& programm, Listenfeld& listenfeld, Seitensteuerung& seiten,
                  QObject* eltern = nullptr);

    // "Rückgängig machen... ": marked rows (Ja) or all rows (Nein).
    void rueckgaengigMachen();
    // "Liste rückgängigmachen": the same, on the list page when no list is in sight.
    void listeRueckgaengigMachen();
    // "Sortieren nach Veränderungen".
    void nachVeraenderungenSortieren();
    // "Anfangssortierung (1, 2, 3...)".
    void anfangssortierung();
    // "Anfangssortierung neu schreiben... (Spalte 1,2,3...)".
    void anfangssortierungNeuSchreiben();
    // A click on the header of column `spalte` (0 = Fremdsprache).
    void kopfGeklickt(int spalte);

private:
    // The view's selection and current row after the rows moved.
    void markierungZeigen();
    // The learner's selection becomes the rows' marks.
    void auswahlUebernehmen();

    Programm& m_programm;
    Listenfeld& m_listenfeld;
    Seitensteuerung& m_seiten;
    bool m_zeigtMarkierung = false;
};

#pragma once

#include <QString>

#include <functional>

class Sekundentakt;
struct Programm;

// The drill's figures that the statistics read (the learning subsystem keeps them).
struct Lernstand {
    qint64 richtige = 0;
    qint64 gelernte = 0;
    int sitzungsschnitt = 60; // tenths
};

// The statistics the learner asks for: the row statistics box, the status bar's boxes about
// the learning time and the date, the statistics page's text and the weekday table with its
// erase command.
class Statistikbefehle {
public:
    Statistikbefehle(Programm& programm, Sekundentakt& takt, std::function<Lernstand()> lernstand);

    // "Zeilen-Statistik".
    void zeilenstatistikZeigen();
    // A click on panel 1, 2 or 3 of the status bar; `dauer` is panel 2's text.
    void statusfeldGeklickt(int feld, const QString& dauer);
    // `Statistiktext` with the list average `listenschnitt` (tenths) just drawn.
    QString statistiktext(int listenschnitt) const;
    // "&?" > "Statistik" > "Öffnen-Liste...": the table, three questions, then the entries go.
    void statistiklisteOeffnen();

private:
    QString markierteTabelle() const;

    Programm& m_programm;
    Sekundentakt& m_takt;
    std::function<Lernstand()> m_lernstand;
};

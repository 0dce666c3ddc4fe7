#pragma once

#include <QString>

#include <random>

class Listenoeffner;
class Seitensteuerung;
struct Programm;

// The sample-list commands of the help menu: each asks, writes its list into the temporary
// folder and opens it on the list page.
class Beispielbefehle {
public:
    Beispielbefehle(Programm& programm, Listenoeffner& oeffner, Seitensteuerung& seiten);

    // Sample `art` (0 to 5, the menu's order).
    void erstellen(int art);

private:
    // The number range of the plus and minus sample, or 0 when the user cancelled.
    int grenzeFragen(const QString& titel, const QString& frage);

    Programm& m_programm;
    Listenoeffner& m_oeffner;
    Seitensteuerung& m_seiten;
    std::mt19937 m_zufall;
};

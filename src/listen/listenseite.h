#pragma once

#include "seiten/seitenrolle.h"

class Listenoeffner;
class Seitensteuerung;
class Speicherbefehle;
struct Programm;
struct Eingabefelder;
struct Listenfeld;

// The list page, and the commands that lead to the list: the menu "Liste" and "Neu...".
class Listenseite : public Seitenrolle {
public:
    // The page elements it works on.
    struct Teile {
        Eingabefelder& eingabe;
        Listenfeld& listenfeld;
    };

    Listenseite(Programm& programm, const Teile& teile, Seitensteuerung& seiten,
                Listenoeffner& oeffner, Speicherbefehle& speicher);

    void einrichten(Seite seite) override;

    // The menu "Liste": the list page, the open file read again when the list is empty, and
    // the current row marked.
    void listeZeigen();
    // "Neu...": an empty list, ready for its first rows on the insert page.
    void neueListe();

private:
    Programm& m_programm;
    Teile m_e;
    Seitensteuerung& m_seiten;
    Listenoeffner& m_oeffner;
    Speicherbefehle& m_speicher;
};

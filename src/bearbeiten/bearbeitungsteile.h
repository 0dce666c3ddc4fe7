#pragma once

#include <functional>

class Listenbefehle;
class Listenmodell;
class Listenoeffner;
class Listensuche;
class Markierbefehle;
class QObject;
class Seitensteuerung;
class Statusleiste;
class Zeilenbefehle;
struct Eingabefelder;
struct Listenfeld;
struct Loeschsymbole;
struct Programm;

// Editing the list: rows, the whole list, marks, the search, and the title and clear fields of
// the editor pages. All of them belong to `eltern`.
struct Bearbeitungsteile {
    // The page elements it works on.
    struct Teile {
        Eingabefelder& eingabe;
        Listenfeld& listenfeld;
        Loeschsymbole& loeschsymbole;
    };

    Zeilenbefehle* zeilen = nullptr;
    Listenbefehle* liste = nullptr;
    Listensuche* suche = nullptr;
    Markierbefehle* markierungen = nullptr;
};

// `lernzeileZeigen` shows the drill's row again after marks changed what it may show.
Bearbeitungsteile bearbeitungsteileBauen(Programm& programm, const Bearbeitungsteile::Teile& teile,
                                         Statusleiste& status, Listenmodell& modell,
                                         Listenoeffner& oeffner, Seitensteuerung& seiten,
                                         std::function<void()> lernzeileZeigen, QObject* eltern);

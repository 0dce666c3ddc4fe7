#pragma once

#include "listen/listenoeffner.h"

#include <memory>

class Adressliste;
class Merkbefehle;
class QWidget;
class Speicherbefehle;

// Opening and saving lists, with the remembered files and the address line's roll list they
// keep up to date.
struct Listenteile {
    std::unique_ptr<Merkbefehle> merkbefehle;
    Adressliste* rollliste = nullptr;
    std::unique_ptr<Speicherbefehle> speicher;
    std::unique_ptr<Listenoeffner> oeffner;

    Listenteile();
    Listenteile(Listenteile&&) noexcept;
    Listenteile& operator=(Listenteile&&) noexcept;
    ~Listenteile();
};

// The roll list lies on `flaeche` under the address line of `ui`; `lernen` hears of every open.
Listenteile listenteileBauen(Programm& programm, const Listenoberflaeche& ui, QWidget* flaeche,
                             Lernanschluss lernen);

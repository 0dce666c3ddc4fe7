#pragma once

#include <memory>

class Auswahlhilfe;
class Lernbefehle;
class Lernsitzung;
class Lerntasten;
class Listenseite;
class QWidget;
struct Eingabefelder;
struct Navigation;
struct Notenskala;
struct Programm;

// What the learner drills with beside the session itself: the choice list, the drill's
// commands and its keys.
struct Lernbedienung {
    // The page elements it works on.
    struct Teile {
        Eingabefelder& eingabe;
        Navigation& navigation;
        Notenskala& notenskala;
        QWidget* sonderzeichen;
    };

    std::unique_ptr<Auswahlhilfe> auswahlhilfe;
    std::unique_ptr<Lernbefehle> befehle;
    Lerntasten* tasten = nullptr;

    Lernbedienung();
    Lernbedienung(Lernbedienung&&) noexcept;
    Lernbedienung& operator=(Lernbedienung&&) noexcept;
    ~Lernbedienung();
};

// The keys act in `fenster` and on `flaeche`; the list page takes the drill's list commands.
Lernbedienung lernbedienungBauen(Programm& programm, const Lernbedienung::Teile& teile,
                                 Lernsitzung& sitzung, Listenseite& listenseite, QWidget* fenster,
                                 QWidget* flaeche);

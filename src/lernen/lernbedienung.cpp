/*
 * Assembles the drill controls: the choice list first, since both the commands and the keys are
 * built with a reference to it.
 */
#include "lernen/lernbedienung.h"

#include "lernen/auswahlhilfe.h"
#include "lernen/lernbefehle.h"
#include "lernen/lerntasten.h"

// Defined here, where the owned types are complete, as std::unique_ptr's deleter needs.
Lernbedienung::Lernbedienung() = default;
Lernbedienung::Lernbedienung(Lernbedienung&&) noexcept = default;
Lernbedienung& Lernbedienung::operator=(Lernbedienung&&) noexcept = default;
Lernbedienung::~Lernbedienung() = default;

Lernbedienung lernbedienungBauen(Programm& programm, const Lernbedienung::Teile& teile,
                                 Lernsitzung& sitzung, Listenseite& listenseite, QWidget* fenster,
                                 QWidget* flaeche) {
    Lernbedienung t;
    t.auswahlhilfe = std::make_unique<Auswahlhilfe>(
        programm, Auswahlhilfe::Teile{teile.eingabe, teile.sonderzeichen}, sitzung);
    t.befehle =
        std::make_unique<Lernbefehle>(programm, Lernbefehle::Teile{teile.eingabe, teile.notenskala},
                                      sitzung, *t.auswahlhilfe, listenseite);
    // Unlike the other two, the keys are held by a plain pointer.
    t.tasten = new Lerntasten(
        programm, Lerntasten::Teile{teile.eingabe, teile.navigation, teile.sonderzeichen}, sitzung,
        *t.auswahlhilfe, fenster, flaeche);
    return t;
}

#pragma once

#include "oberflaeche/befehl.h"
#include "programm/seite.h"

#include <functional>

// What a group of pages does when the page switch reaches it. The switch keeps the order of a
// change of page; a role decides what its pages show and whether they may be left.
class Seitenrolle {
public:
    virtual ~Seitenrolle() = default;

    // Shows and captions what page `seite` needs, on elements the switch has just reset.
    virtual void einrichten(Seite seite) = 0;
    // Page `seite` is to be left: may ask the user and keep it (false); true lets it go.
    virtual bool verlassen([[maybe_unused]] Seite seite) { return true; }
    // The shared save button's command on `seite`; without one the button is disabled.
    virtual std::function<void()> speicherbefehl([[maybe_unused]] Seite seite) { return {}; }
    // The back button's command on `seite`; without one it leads to the previous page.
    virtual std::function<void()> zurueckbefehl([[maybe_unused]] Seite seite) { return {}; }
    // What a shared command of the menus and the toolbar does on `seite`, when the page gives it
    // a meaning of its own; without one the command does what it does everywhere.
    virtual std::function<void()> eigenerBefehl([[maybe_unused]] Befehl befehl,
                                                [[maybe_unused]] Seite seite) {
        return {};
    }
};

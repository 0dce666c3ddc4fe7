#pragma once

#include "seiten/seitenrolle.h"

#include <QString>

#include <functional>

struct Notenskala;
struct Textbereich;

// The statistics page: the statistics text in the text box, beside the grade scale with its
// average, and the button that writes the table as HTML.
class Statistikseite : public Seitenrolle {
public:
    // The page elements it works on.
    struct Teile {
        Notenskala& notenskala;
        Textbereich& textbereich;
    };

    // What the page asks of the drill and the statistics.
    struct Dienste {
        // Draws the grade scale's average, rising, and returns it in tenths.
        std::function<int()> notenschnitt;
        // The page's text for that average.
        std::function<QString(int schnitt)> text;
        // Writes the table.
        std::function<void()> tabelleSpeichern;
    };

    Statistikseite(const Teile& teile, Dienste dienste);

    void einrichten(Seite seite) override;
    std::function<void()> speicherbefehl(Seite seite) override;

private:
    Teile m_e;
    Dienste m_dienste;
};

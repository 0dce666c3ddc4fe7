#pragma once

#include "seiten/seitenrolle.h"

class Seitensteuerung;
class Statusleiste;
struct Programm;
struct Notenskala;
struct Textbereich;

// The print page: the rows to print in the text box, where the learner may still edit them,
// and the button "&Drucken...", which shows the pages and prints them.
class Druckseite : public Seitenrolle {
public:
    // The page elements it works on.
    struct Teile {
        Notenskala& notenskala;
        Textbereich& textbereich;
    };

    Druckseite(Programm& programm, const Teile& teile, Seitensteuerung& seiten,
               Statusleiste& status);

    void einrichten(Seite seite) override;
    std::function<void()> speicherbefehl(Seite seite) override;

    // "Drucken...": asks whether all rows or the marked ones, and shows them on this page. A key
    // or a click while they come in ends the rows there; at some 5 000 pages they end with a
    // notice.
    void vorschauAufbauen();
    // "&Drucken...": the pages of the text box into the preview and to the printer. A key or a
    // click while the preview's pages are painted or while the pages go out stops them.
    void drucken();

private:
    Programm& m_programm;
    Teile m_e;
    Seitensteuerung& m_seiten;
    Statusleiste& m_status;
};

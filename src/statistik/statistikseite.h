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

    explicit Statistikseite(const Teile& teile);

    void einrichten(Seite seite) override;
    std::function<void()> speicherbefehl(Seite seite) override;

    // What writes the table; without it the button stays disabled.
    void speicherbefehlSetzen(std::function<void()> befehl) { m_speichern = std::move(befehl); }
    // What draws the grade scale's average, rising, when the page is shown, and returns it in
    // tenths.
    void notenschnittSetzen(std::function<int()> zeichnen) { m_notenschnitt = std::move(zeichnen); }
    // What writes the page's text for that average.
    void textSetzen(std::function<QString(int)> text) { m_text = std::move(text); }

private:
    Teile m_e;
    std::function<void()> m_speichern;
    std::function<int()> m_notenschnitt;
    std::function<QString(int)> m_text;
};

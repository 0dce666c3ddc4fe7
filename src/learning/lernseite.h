#pragma once

#include "seiten/seitenrolle.h"

class Einstellungsspeicher;
struct Seitenelemente;

// The learn page in its two modes: "Lesen" shows question and answer together, "Lernen" asks.
class Lernseite : public Seitenrolle {
public:
    Lernseite(const Einstellungsspeicher& einstellungen, Seitenelemente& elemente);

    void einrichten(int seite) override;

private:
    const Einstellungsspeicher& m_einstellungen;
    Seitenelemente& m_e;
};

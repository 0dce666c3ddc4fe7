#pragma once

#include "seiten/seitenrolle.h"

class Einstellungsspeicher;
class Lernsitzung;
class Listendokument;
struct Seitenelemente;

// The learn page in its two modes: "Lesen" shows question and answer together, "Lernen" asks.
class Lernseite : public Seitenrolle {
public:
    Lernseite(const Einstellungsspeicher& einstellungen, const Listendokument& dokument,
              Seitenelemente& elemente, Lernsitzung& sitzung);

    void einrichten(int seite) override;
    bool verlassen(int seite) override;
    // Until a list is opened or made, the question label reads "-Leere Liste-" and the empty
    // answer field tells how to get one; called when the list's origin changes.
    void ersterStartHinweisZeigen();

private:
    const Einstellungsspeicher& m_einstellungen;
    const Listendokument& m_dokument;
    Seitenelemente& m_e;
    Lernsitzung& m_sitzung;
};

#pragma once

#include "seiten/seitenrolle.h"

class Einstellungsspeicher;
class Listendokument;
class Lernsitzung;
struct Eingabefelder;
struct Navigation;
struct Notenskala;
struct Seitentitel;

// The learn page in its two modes: "Lesen" shows question and answer together, "Lernen" asks.
class Lernseite : public Seitenrolle {
public:
    // The page elements it works on.
    struct Teile {
        Eingabefelder& eingabe;
        Navigation& navigation;
        Notenskala& notenskala;
        Seitentitel& seitentitel;
    };

    Lernseite(const Einstellungsspeicher& einstellungen, const Listendokument& dokument,
              const Teile& teile, Lernsitzung& sitzung);

    void einrichten(Seite seite) override;
    bool verlassen(Seite seite) override;
    // Until a list is opened or made, the question label reads "-Leere Liste-" and the empty
    // answer field tells how to get one; called when the list's origin changes.
    void ersterStartHinweisZeigen();

private:
    const Einstellungsspeicher& m_einstellungen;
    const Listendokument& m_dokument;
    Teile m_e;
    Lernsitzung& m_sitzung;
};

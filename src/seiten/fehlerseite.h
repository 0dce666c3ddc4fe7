#pragma once

#include "seiten/seitenrolle.h"

class Fehlerliste;
struct Seitenelemente;

// The error page: the error list's messages in the text box, in the look of a panel.
class Fehlerseite : public Seitenrolle {
public:
    Fehlerseite(const Fehlerliste& fehlerliste, Seitenelemente& elemente);

    void einrichten(Seite seite) override;

private:
    const Fehlerliste& m_fehlerliste;
    Seitenelemente& m_e;
};

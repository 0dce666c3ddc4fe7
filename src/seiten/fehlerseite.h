#pragma once

#include "seiten/seitenrolle.h"

class Fehlerliste;
struct Listenfeld;
struct Textbereich;

// The error page: the error list's messages in the text box, in the look of a panel.
class Fehlerseite : public Seitenrolle {
public:
    // The page elements it works on.
    struct Teile {
        Listenfeld& listenfeld;
        Textbereich& textbereich;
    };

    Fehlerseite(const Fehlerliste& fehlerliste, const Teile& teile);

    void einrichten(Seite seite) override;

private:
    const Fehlerliste& m_fehlerliste;
    Teile m_e;
};

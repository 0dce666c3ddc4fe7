#pragma once

#include "seiten/seitenrolle.h"

struct Seitenelemente;

// The print page: the text box with the text to print and the button "&Drucken...".
class Druckseite : public Seitenrolle {
public:
    explicit Druckseite(Seitenelemente& elemente);

    void einrichten(int seite) override;

private:
    Seitenelemente& m_e;
};

#pragma once

#include "seiten/seitenrolle.h"

#include <QObject>

struct Seitenelemente;

// The help page: the program's help text in the text box, its table of contents leading to its
// own headings.
class Hilfeseite : public QObject, public Seitenrolle {
    Q_OBJECT
public:
    explicit Hilfeseite(Seitenelemente& elemente);

    void einrichten(Seite seite) override;

private:
    Seitenelemente& m_e;
};

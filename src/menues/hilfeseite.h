#pragma once

#include "seiten/seitenrolle.h"

#include <QObject>

struct Notenskala;
struct Textbereich;

// The help page: the program's help text in the text box, its table of contents leading to its
// own headings.
class Hilfeseite : public QObject, public Seitenrolle {
    Q_OBJECT
public:
    // The page elements it works on.
    struct Teile {
        Notenskala& notenskala;
        Textbereich& textbereich;
    };

    explicit Hilfeseite(const Teile& teile);

    void einrichten(Seite seite) override;

private:
    Teile m_e;
};

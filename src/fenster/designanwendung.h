#pragma once

#include "seiten/seitenelemente.h"

#include <QColor>
#include <QImage>
#include <QList>

class Fehlerbericht;
class Fehlerliste;
class Hintergrund;
class QAbstractButton;
class QMainWindow;
class Statusleiste;
struct Programm;

// A picture file of the learner's, read for the background: refused (null, with the notice in the
// error list) when it is larger than 2 000 000 bytes or 8192 pixels either way, which is checked
// before it is decoded; scaled down to `groesse` while it is read. A missing file also notes its
// failure in `bericht`.
QImage bilddateiLesen(const QString& pfad, const QSize& groesse, Fehlerliste& fehlerliste,
                      Fehlerbericht& bericht);

// The window's colours for a background: the given colour behind the controls, text in black or
// white, whichever reads better on it; input fields stay white with black text.
QPalette designpalette(const QColor& grund);

// Dresses the window in a design.
class Designanwendung {
public:
    struct Teile {
        QMainWindow& fenster;
        QWidget* flaeche;
        Statusleiste& status;
        QList<QAbstractButton*> pfeile;
        Eingabefelder eingabe;
        Navigation navigation;
        Notenskala notenskala;
    };

    Designanwendung(Programm& programm, const Teile& teile);

    // Applies design `nummer` (1 to 23; any other number applies 1) and answers whether every
    // step went well. A failure empties the setting "Design", so the next start falls back to
    // design 1, and is recorded under "Design-Auswahl".
    bool anwenden(int nummer);
    bool bildGezeigt() const;
    // The colour behind the controls.
    QColor fensterfarbe() const { return m_farbe; }

private:
    QImage bildFuer(int nummer, Fehlerbericht& bericht) const;
    void farbenSetzen(const QColor& grund, bool bild);
    void navigationZeigen(bool knoepfe) const;

    Programm& m_programm;
    Teile m_teile;
    Hintergrund* m_hintergrund;
    QColor m_farbe;
};

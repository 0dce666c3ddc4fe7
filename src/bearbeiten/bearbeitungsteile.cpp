/*
 * Creates the editing objects in one place and returns pointers to the four that callers use;
 * Loeschknoepfe and Titelfelder are created with the same parent, but no pointer to them is
 * returned. Listensuche has to exist before Loeschknoepfe, because the clear buttons take a
 * reference to it.
 */
#include "bearbeiten/bearbeitungsteile.h"

#include "bearbeiten/listenbefehle.h"
#include "bearbeiten/listensuche.h"
#include "bearbeiten/loeschknoepfe.h"
#include "bearbeiten/markierbefehle.h"
#include "bearbeiten/titelfelder.h"
#include "bearbeiten/zeilenbefehle.h"
#include "programm/programm.h"

Bearbeitungsteile bearbeitungsteileBauen(Programm& programm, const Bearbeitungsteile::Teile& teile,
                                         Statusleiste& status, Listenmodell& modell,
                                         Listenoeffner& oeffner, Seitensteuerung& seiten,
                                         std::function<void()> lernzeileZeigen, QObject* eltern) {
    Bearbeitungsteile t;
    t.zeilen = new Zeilenbefehle(programm, Zeilenbefehle::Teile{teile.eingabe, teile.listenfeld},
                                 status, oeffner, eltern);
    t.liste = new Listenbefehle(programm, teile.listenfeld, seiten, eltern);
    t.suche = new Listensuche(programm, teile.listenfeld, status, modell, eltern);
    new Loeschknoepfe(programm,
                      Loeschknoepfe::Teile{teile.eingabe, teile.listenfeld, teile.loeschsymbole},
                      *t.suche, eltern);
    t.markierungen =
        new Markierbefehle(programm, teile.listenfeld, status, std::move(lernzeileZeigen), eltern);
    new Titelfelder(programm.liste, teile.eingabe, eltern);
    return t;
}

#pragma once

#include "stilleports.h"

#include "fenster/hauptfenster.h"
#include "programm/programm.h"

#include <QCoreApplication>

// The real main window over ports that never wait for anyone, shown offscreen. `UhrTyp` is the
// clock, the real one unless a measurement moves time by hand.
template <class UhrTyp = Echtzeituhr> struct Stillesfenster {
    StilleRueckfrage rueckfrage;
    LeereDateiwahl dateiwahl;
    RuhigerEingabewaechter eingabewaechter;
    UhrTyp uhr;
    UntaetigeSchale schale;
    Stille klang;
    KeinDrucker druckdialog;
    Programm programm{
        Plattform{rueckfrage, dateiwahl, eingabewaechter, uhr, schale, klang, druckdialog}};
    Hauptfenster fenster{programm};

    Stillesfenster() {
        fenster.show();
        QCoreApplication::processEvents();
    }
};

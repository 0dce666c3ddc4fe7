#pragma once

#include "einstellungen/einstellungsdateiformat.h"
#include "einstellungen/einstellungsspeicher.h"
#include "einstellungen/gemerktedateien.h"
#include "gemeinsam/fehlerliste.h"
#include "klaenge/klangnamen.h"
#include "programm/seite.h"
#include "vokabeln/listendokument.h"
#include "vokabeln/vokabelliste.h"

class Dateiwahl;
class Druckdialog;
class Eingabewaechter;
class Klang;
class Rueckfrage;
class Schale;
class Uhr;

// What the program takes from its platform; real in the program, scripted in tests.
struct Plattform {
    Rueckfrage& rueckfrage;
    Dateiwahl& dateiwahl;
    Eingabewaechter& eingabewaechter;
    Uhr& uhr;
    Schale& schale;
    Klang& klang;
    Druckdialog& druckdialog;
};

// The program's state that commands share: handed to them by reference, never global.
struct Programm {
    explicit Programm(const Plattform& p) : plattform(p) {}

    Plattform plattform;
    Vokabelliste liste;
    // Which file the list is; the open and save commands keep it.
    Listendokument dokument;
    Fehlerliste fehlerliste;
    Einstellungsspeicher einstellungen{Einstellungsspeicher::standardDatei(), &fehlerliste};
    GemerkteDateien gemerkte{einstellungen, &fehlerliste};
    // The settings file the learner takes along, read and written on request.
    QString einstellungsdatei = einstellungsdateiStandard();
    Seite seiteaktuell = Seite::Lesen;
    // Where "back" leads; never a page of the file panel's own lists.
    Seite seitevorher = Seite::Lernen;

    // A switch sound, when the user has them on.
    void ton(Schalterton klang);
};

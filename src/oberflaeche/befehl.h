#pragma once

#include <QString>

// The user's commands. Menus, the toolbar and the page roles name a command by its id; the
// command registry keeps one action for each, and `befehlsangabe` says how it is captioned.
enum class Befehl {
    // "&Datei"
    Neu,
    Oeffnen,
    NeuEinlesen,
    Speichern,
    SpeichernUnter,
    ExternOeffnen,
    Drucken,
    HtmlSeite,
    Sicherungsordner,
    DateiMerken,
    OrdnerMerken,
    DateienListeLeeren,
    OrdnerListeLeeren,
    ZuletztLeeren,
    Schaltertoene,
    ProgrammstartMitDatei,
    Beenden,
    // "&Datei" > "Einstellungen"
    EinstellungenEinlesen,
    EinstellungenSpeichern,
    EinstellungsdateiOeffnen,
    // "&Bearbeiten"
    Einfuegen,
    Loeschen,
    Aendern,
    PlusDatei,
    Listesperren,
    ListeRueckgaengig,
    Sprachumkehrung,
    Eingabehilfe,
    EingabehilfeListe,
    NotenZuruecksetzen,
    HtmlLernen,
    Sonderzeichen,
    // "&Ansicht"
    Liste,
    Lesen,
    Lernen,
    Statistik,
    Textseite,
    Notenskala,
    Einstellungen,
    Konvertieren,
    Symbolleiste,
    SymbolleisteAnpassen,
    Adressleiste,
    Reiterleiste,
    FensterpositionSpeichern,
    GeheZuFensterposition,
    FensterpositionEinschalten,
    // "&Sonderzeichen"
    SonderzeichenEinAus,
    SonderzeichenAuswaehlen,
    SonderzeichenLeeren,
    SonderzeichenAbbrechen,
    // "&?"
    Hilfetext,
    Fehlermeldungen,
    StatistikOeffnenListe,
    ProgrammOrdner,
    DateiOrdner,
    Ueber,
    // The list's context menu
    ZeilenRueckgaengig,
    ZeilenAusschneiden,
    ZeilenKopieren,
    ZeilenLoeschen,
    ZeilenEinfuegen,
    AlleMarkieren,
    Anfangssortierung,
    AnfangssortierungNeuSchreiben,
    BlockSortieren,
    ZeilenUmkehren,
    Zeilenstatistik,
    NachVeraenderungen,
    NotePlusEins,
    NoteNull,
    NoteSechs,
    ListenmenueAbbrechen,
    // Only on the toolbar
    Suchin,
    Papierkorb,
    Suchen,
    Notizen,
    FeldLoeschen,
    FeldKopieren,
    FeldEinfuegen,
    FeldAusschneiden,
    FeldRueckgaengig,
};

// How a command shows in the menus: its caption, the object name that code, tests and the
// documentation know it by (empty for a command no menu shows), and its shortcut.
struct Befehlsangabe {
    QString beschriftung;
    QString name;
    QString taste;
};

Befehlsangabe befehlsangabe(Befehl befehl);

/*
 * Holds the fixed table of menu commands: for a Befehl, befehlsangabe gives back the caption
 * shown, the object name of the menu entry and the shortcut text, each as a QString. Captions keep
 * the & that marks a mnemonic letter and the trailing dots of commands that ask something first;
 * entries with no name or key get empty strings from the helper's defaults.
 */
#include "oberflaeche/befehl.h"

namespace {

// Name and key default to empty literals, so entries for fields and buttons can give only a
// caption and still yield all three strings.
Befehlsangabe angabe(const char16_t* beschriftung, const char16_t* name = u"",
                     const char16_t* taste = u"") {
    // Each literal is a null-terminated UTF-16 array, so QString::fromUtf16 reads up to its
    // terminator and umlauts such as the one in Öffnen come through unchanged.
    return {QString::fromUtf16(beschriftung), QString::fromUtf16(name), QString::fromUtf16(taste)};
}

} // namespace

// The switch has no default branch, so every Befehl needs its own case; a value matching no case
// falls through to the empty result at the end.
Befehlsangabe befehlsangabe(Befehl befehl) {
    switch (befehl) {
    case Befehl::Neu:
        // The & in the caption makes N the mnemonic letter of the menu entry, while the key text
        // Ctrl+N is a separate way to the same command.
        return angabe(u"&Neu...", u"mnuNeu", u"Ctrl+N");
    case Befehl::Oeffnen:
        return angabe(u"Öffnen...", u"mnuOeffnen", u"Ctrl+O");
    case Befehl::NeuEinlesen:
        // With no third argument this entry carries an empty shortcut string, as do most of the
        // entries below that give only caption and name.
        return angabe(u"Neu einlesen...", u"mnuNeuEinlesen");
    case Befehl::Speichern:
        return angabe(u"&Speichern...", u"mnuSpeichern", u"Ctrl+S");
    case Befehl::SpeichernUnter:
        return angabe(u"Speichern &unter...", u"mnuSpeichernUnter");
    case Befehl::ExternOeffnen:
        return angabe(u"Textdatei extern öffnen...", u"mnuExternOeffnen");
    case Befehl::Drucken:
        return angabe(u"Drucken...", u"mnuDrucken");
    case Befehl::HtmlSeite:
        return angabe(u"HTML-Seite erstellen...", u"mnuHtmlSeite");
    case Befehl::Sicherungsordner:
        // The run of spaces keeps the bracketed hint apart from the caption in the menu, and the
        // object name ends in _5 rather than in the command's own word.
        return angabe(u"Ordner...     (umbenennen, verschieben, löschen)", u"mnuSicherungskopie_5");
    case Befehl::DateiMerken:
        return angabe(u"Datei merken", u"mnuDateiMerken", u"Ctrl+M");
    case Befehl::OrdnerMerken:
        return angabe(u"Ordner merken", u"mnuOrdnerMerken");
    case Befehl::DateienListeLeeren:
        // These three, and the entries for Sonderzeichen and Statistik further down, share the
        // caption Öffnen-Liste...; only the object name tells them apart.
        return angabe(u"Öffnen-Liste...", u"mnuDateienListeLeeren");
    case Befehl::OrdnerListeLeeren:
        return angabe(u"Öffnen-Liste...", u"mnuOrdnerListeLeeren");
    case Befehl::ZuletztLeeren:
        return angabe(u"Öffnen-Liste...", u"mnuRecentLeeren");
    case Befehl::Schaltertoene:
        return angabe(u"Schaltertöne Ein/Aus", u"mnuSchaltertoene");
    case Befehl::ProgrammstartMitDatei:
        return angabe(u"Programmstart mit Datei...", u"mnuProgrammstartMitDatei");
    case Befehl::Beenden:
        return angabe(u"Beenden", u"mnuBeenden");
    case Befehl::EinstellungenEinlesen:
        return angabe(u"Einstellungen aus Datei einlesen...", u"mnuEinstellungenEinlesen");
    case Befehl::EinstellungenSpeichern:
        return angabe(u"Einstellungen als Datei speichern...", u"mnuEinstellungenSpeichern");
    case Befehl::EinstellungsdateiOeffnen:
        return angabe(u"Datei extern öffnen...", u"mnuEinstellungsdateiOeffnen");
    case Befehl::Einfuegen:
        // Ctrl+4 to Ctrl+7 go to the four list edits, leaving Ctrl+1 to Ctrl+3 for the pages below
        // and Ctrl+8 and Ctrl+9 for statistics and help.
        return angabe(u"Einfügen", u"mnuEinfuegen", u"Ctrl+4");
    case Befehl::Loeschen:
        return angabe(u"Löschen", u"mnuLoeschen", u"Ctrl+5");
    case Befehl::Aendern:
        return angabe(u"Ändern", u"mnuAendern", u"Ctrl+6");
    case Befehl::PlusDatei:
        return angabe(u"+Datei einfügen", u"mnuPlusDatei", u"Ctrl+7");
    case Befehl::Listesperren:
        return angabe(u"Liste sperren...", u"mnuListesperren");
    case Befehl::ListeRueckgaengig:
        // Object names here and for ZeilenRueckgaengig hold umlauts, and the two names differ only
        // by the final 2.
        return angabe(u"Liste rückgängigmachen", u"mnuListerückgängigmachen2");
    case Befehl::Sprachumkehrung:
        return angabe(u"Sprachumkehrung A-B > B-A...", u"mnuUmkehrenSprache");
    case Befehl::Eingabehilfe:
        return angabe(u"Eingabehilfe (x)", u"mnuEingabehilfe");
    case Befehl::EingabehilfeListe:
        return angabe(u"Eingabehilfe (Vorgabenliste)", u"mnuEingabehilfeListe");
    case Befehl::NotenZuruecksetzen:
        return angabe(u"Vokabelnoten zurücksetzen", u"mnuNotenZuruecksetzen");
    case Befehl::HtmlLernen:
        return angabe(u"Lernen mit HTML-Seite...", u"mnuHtmlLernen");
    case Befehl::Sonderzeichen:
        return angabe(u"Sonder-Zeichen", u"mnuSonderzeichen");
    case Befehl::Liste:
        return angabe(u"Liste", u"mnuListe", u"Ctrl+1");
    case Befehl::Lesen:
        return angabe(u"Lesen", u"mnuLesen", u"Ctrl+2");
    case Befehl::Lernen:
        return angabe(u"Lernen", u"mnuLernen", u"Ctrl+3");
    case Befehl::Statistik:
        return angabe(u"Statistik", u"mnuStatistik", u"Ctrl+8");
    case Befehl::Textseite:
        return angabe(u"Textseite", u"mnuTextseite");
    case Befehl::Notenskala:
        // The spaces inside the caption are part of the returned text and push Ein/Aus further
        // right; nothing trims them.
        return angabe(u"Notenskala      Ein/Aus", u"mnuNotenskala");
    case Befehl::Einstellungen:
        return angabe(u"Einstellungen bearbeiten...", u"mnuEinstellungen");
    case Befehl::Konvertieren:
        return angabe(u"Einstellungen, Konvertieren", u"mnuKonvertieren");
    case Befehl::Symbolleiste:
        return angabe(u"Symbolleiste Ein/Aus", u"mnuSymbolleiste");
    case Befehl::SymbolleisteAnpassen:
        return angabe(u"Symbolleiste anpassen", u"mnuSymbolleisteAnpassen");
    case Befehl::Adressleiste:
        return angabe(u"Adressleiste Ein/Aus", u"mnuAdressleiste");
    case Befehl::Reiterleiste:
        return angabe(u"Reiterleiste Ein/Aus", u"mnuReiterleiste");
    case Befehl::FensterpositionSpeichern:
        return angabe(u"Fensterposition speichern", u"mnuFensterpositionSpeichern");
    case Befehl::GeheZuFensterposition:
        return angabe(u"Gehe zu Fensterposition", u"mnuGeheZuFensterposition");
    case Befehl::FensterpositionEinschalten:
        return angabe(u"Fensterposition einschalten", u"mnuFensterpositionEinschalten");
    case Befehl::SonderzeichenEinAus:
        return angabe(u"Sonder-Zeichen Ein/Aus", u"mnuSonderzeichen2");
    case Befehl::SonderzeichenAuswaehlen:
        return angabe(u"Auswählen...", u"mnuSonderzeichenauswaehlen");
    case Befehl::SonderzeichenLeeren:
        return angabe(u"Öffnen-Liste...", u"mnuSonderzeichen_4");
    case Befehl::SonderzeichenAbbrechen:
        return angabe(u"[Abbrechen]", u"mnuSonderzeichenAbbrechen");
    case Befehl::Hilfetext:
        return angabe(u"Hilfetext", u"mnuHilfetext", u"Ctrl+9");
    case Befehl::Fehlermeldungen:
        return angabe(u"Fehlermeldungen", u"mnuFehlermeldungen");
    case Befehl::StatistikOeffnenListe:
        return angabe(u"Öffnen-Liste...", u"mnuStatistikOeffnenListe");
    case Befehl::ProgrammOrdner:
        return angabe(u"Programm-Ordner...", u"mnuProgrammOrdner");
    case Befehl::DateiOrdner:
        return angabe(u"Datei-Ordner...", u"mnuDateiOrdner");
    case Befehl::Ueber:
        return angabe(u"Über Kartuma...", u"mnuUeber");
    case Befehl::ZeilenRueckgaengig:
        // The caption ends in a space, which is kept in the returned text.
        return angabe(u"Rückgängig machen... ", u"mnuListerückgängigmachen");
    case Befehl::ZeilenAusschneiden:
        return angabe(u"Markierte Zeilen ausschneiden...", u"mnuMarkierteZeilenAusschneiden");
    case Befehl::ZeilenKopieren:
        return angabe(u"Markierte Zeilen kopieren...", u"mnuMarkierteZeilenkopieren");
    case Befehl::ZeilenLoeschen:
        return angabe(u"Markierte Zeilen löschen...", u"mnuMarkierteZeilenlöschen");
    case Befehl::ZeilenEinfuegen:
        return angabe(u"Einfügen...", u"mnuEinfügeninListe");
    case Befehl::AlleMarkieren:
        return angabe(u"Alle Zeilen markieren...         Ein/Aus", u"mnuMarkiereAlleZeilenEinAus");
    case Befehl::Anfangssortierung:
        return angabe(u"Anfangssortierung (1, 2, 3...)", u"mnuAnfangssortierung");
    case Befehl::AnfangssortierungNeuSchreiben:
        return angabe(u"Anfangssortierung neu schreiben... (Spalte 1,2,3...)",
                      u"mnuAnfangssortierungprüfen");
    case Befehl::BlockSortieren:
        // Long captions are only wrapped in the source; caption and name each stay one literal.
        return angabe(u"Markierte Zeilen als Block sortieren...",
                      u"mnuMarkierteZeilenImBlocksortieren");
    case Befehl::ZeilenUmkehren:
        return angabe(u"Markierte Zeilen mit Sprachumkehrung A-B > B-A...",
                      u"mnuMarkierteZeilenSprachumkehrung");
    case Befehl::Zeilenstatistik:
        return angabe(u"Zeilen-Statistik", u"mnuZeilenStatstik");
    case Befehl::NachVeraenderungen:
        return angabe(u"Sortieren nach Veränderungen", u"mnuSortierenÄnderungen");
    case Befehl::NotePlusEins:
        return angabe(u"Markierte Zeilen eine Notenstufe zurücksetzen (+1)...",
                      u"mnuMarkierteZeilenruntersetzen");
    case Befehl::NoteNull:
        return angabe(u"Markierte Zeilen auf Stufe 0 setzen...",
                      u"mnuMarkierteZeilenaufNullsetzen");
    case Befehl::NoteSechs:
        // The double space in the caption is kept as written.
        return angabe(u"Markierte Zeilen auf Stufe 6  setzen...",
                      u"mnuMarkierteZeilenaufSechssetzen");
    case Befehl::ListenmenueAbbrechen:
        return angabe(u"[ Abbrechen ]", u"mnuListeMenuAbbrechen");
    // The last nine commands give a caption alone: their name and key are empty strings, so their
    // Befehlsangabe values carry no object name to find an entry by.
    case Befehl::Suchin:
        return angabe(u"Suchin");
    case Befehl::Papierkorb:
        return angabe(u"Papierkorb");
    case Befehl::Suchen:
        return angabe(u"Suchen");
    case Befehl::Notizen:
        return angabe(u"Notizen");
    case Befehl::FeldLoeschen:
        // FeldLoeschen and FeldEinfuegen share the captions Löschen and Einfügen with Loeschen and
        // Einfuegen above, but without their names or keys.
        return angabe(u"Löschen");
    case Befehl::FeldKopieren:
        return angabe(u"Kopieren");
    case Befehl::FeldEinfuegen:
        return angabe(u"Einfügen");
    case Befehl::FeldAusschneiden:
        return angabe(u"Ausschneiden");
    case Befehl::FeldRueckgaengig:
        return angabe(u"Rückgängig");
    }
    // Reached only for a value outside the listed enumerators, as after a cast; all three strings
    // are then empty.
    return {};
}

/*
 * Builds the edit and the view menus. Each function first registers its commands with the
 * Befehlsregister: an id, the action and optional functions for the entry's state. einreihen then
 * lists those ids in a new menu-bar menu, and kTrenner marks a separator. The helpers cover the
 * two common shapes: a command that switches to a page, and a switch state read from an option.
 */
#include "menues/ansichtmenue.h"

#include "bearbeiten/listenbefehle.h"
#include "bearbeiten/markierbefehle.h"
#include "bearbeiten/zeilenbefehle.h"
#include "einstellungen/optionen.h"
#include "export/htmlexport.h"
#include "lernen/lernbefehle.h"
#include "listen/listenseite.h"
#include "oberflaeche/befehlsregister.h"
#include "programm/programm.h"
#include "seiten/seitensteuerung.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// Adds the titled menu to the window's menu bar and gives it a fixed object name.
QMenu* menue(QMainWindow& fenster, const QString& text, const QString& name) {
    QMenu* m = fenster.menuBar()->addMenu(text);
    m->setObjectName(name);
    return m;
}

// Both are captured by reference, so the option is read again each time the state is asked for and
// follows changes made elsewhere. programm and option must outlive the command.
std::function<bool()> eingeschaltet(Programm& programm, const Option& option) {
    return [&programm, &option] {
        return programm.einstellungen.ein(option);
    };
}

// The page number is copied into the action; the page control is held by reference.
std::function<void()> seite(Seitensteuerung& seiten, Seite nummer) {
    return [&seiten, nummer] {
        seiten.umschalten(nummer);
    };
}

} // namespace

QMenu* bearbeitenmenueAufbauen(QMainWindow& fenster, Programm& programm, Befehlsregister& befehle,
                               Seitensteuerung& seiten, Lernbefehle& lernbefehle,
                               Zeilenbefehle& zeilenbefehle, Listenbefehle& listenbefehle,
                               Markierbefehle& markierbefehle) {
    // An entry is an id and an action, plus an optional third function that reads a switch's state
    // from its option.
    befehle.anmelden({
        {Befehl::Einfuegen, seite(seiten, Seite::Einfuegen)},
        {Befehl::Loeschen, seite(seiten, Seite::Loeschen)},
        {Befehl::Aendern, seite(seiten, Seite::Aendern)},
        {Befehl::PlusDatei, seite(seiten, Seite::PlusDatei)},
        {Befehl::Listesperren, [&zeilenbefehle] { zeilenbefehle.listeSperren(); },
         eingeschaltet(programm, Optionen::Listesperren)},
        {Befehl::ListeRueckgaengig,
         [&listenbefehle] {
             listenbefehle.listeRueckgaengigMachen();
         }},
        {Befehl::Sprachumkehrung,
         [&markierbefehle] {
             markierbefehle.alleUmkehren();
         }},
        {Befehl::Eingabehilfe, [&lernbefehle] { lernbefehle.eingabehilfeUmschalten(); },
         eingeschaltet(programm, Optionen::Eingabehilfex)},
        {Befehl::EingabehilfeListe, [&lernbefehle] { lernbefehle.auswahllisteUmschalten(); },
         eingeschaltet(programm, Optionen::EingabehilfeListe)},
        {Befehl::NotenZuruecksetzen,
         [&lernbefehle] {
             lernbefehle.vokabelnotenZuruecksetzen();
         }},
        {Befehl::HtmlLernen,
         [&programm] {
             htmlLernseiteErstellen(programm, true);
         }},
    });
    QMenu* m = menue(fenster, QStringLiteral("&Bearbeiten"), QStringLiteral("mnuBearbeiten"));
    // The page commands come first, then the list switches, then the learning aids, with
    // separators between the groups.
    befehle.einreihen(m, {Befehl::Einfuegen, Befehl::Loeschen, Befehl::Aendern, Befehl::PlusDatei,
                          kTrenner, Befehl::Listesperren, Befehl::ListeRueckgaengig,
                          Befehl::Sprachumkehrung, kTrenner, Befehl::Eingabehilfe,
                          Befehl::EingabehilfeListe, Befehl::NotenZuruecksetzen, kTrenner,
                          Befehl::HtmlLernen});
    return m;
}

QMenu* ansichtmenueAufbauen(QMainWindow& fenster, Programm& programm, Befehlsregister& befehle,
                            Seitensteuerung& seiten, Listenseite& listenseite,
                            const Leistenbefehle& leisten, Lernbefehle& lernbefehle) {
    befehle.anmelden({
        {Befehl::Liste,
         [&listenseite] {
             // The list is shown through the list page, not through a page switch.
             listenseite.listeZeigen();
         }},
        {Befehl::Lesen, seite(seiten, Seite::Lesen)},
        {Befehl::Lernen, seite(seiten, Seite::Lernen)},
        {Befehl::Statistik, seite(seiten, Seite::Statistik)},
        {Befehl::Textseite, seite(seiten, Seite::Text)},
        {Befehl::Notenskala, [&lernbefehle] { lernbefehle.notenskalaUmschalten(); },
         eingeschaltet(programm, Optionen::NotenskalaEinAus)},
        {Befehl::Einstellungen, seite(seiten, Seite::Einstellungen)},
        {Befehl::Konvertieren, seite(seiten, Seite::Konvertieren)},
        {Befehl::Symbolleiste,
         [&programm, leisten] {
             // The toolbar is loaded only when umlegen returns true and the window supplied a
             // loader. The bars are laid out again either way.
             if (programm.einstellungen.umlegen(Optionen::Symbolleiste) &&
                 leisten.symbolleisteLaden)
                 leisten.symbolleisteLaden();
             leisten.anordnen();
         },
         eingeschaltet(programm, Optionen::Symbolleiste)},
        {Befehl::SymbolleisteAnpassen,
         [leisten] {
             // The window may supply no customiser. The command then only lays out the bars, and
             // the fourth function below reports false for it.
             if (leisten.symbolleisteAnpassen)
                 leisten.symbolleisteAnpassen();
             leisten.anordnen();
         },
         {},
         [leisten] {
             return bool(leisten.symbolleisteAnpassen);
         }},
        {Befehl::Adressleiste,
         [&programm, leisten] {
             programm.einstellungen.umlegen(Optionen::Adressleiste);
             leisten.anordnen();
         },
         eingeschaltet(programm, Optionen::Adressleiste)},
        {Befehl::Reiterleiste,
         [&programm, &seiten] {
             programm.einstellungen.umlegen(Optionen::Reiterleiste);
             // Switching to the page already shown lets the page control act on the changed
             // tab-bar option.
             seiten.umschalten(programm.seiteaktuell);
         },
         eingeschaltet(programm, Optionen::Reiterleiste)},
    });
    QMenu* m = menue(fenster, QStringLiteral("&Ansicht"), QStringLiteral("mnuAnsicht"));
    befehle.einreihen(m,
                      {Befehl::Liste, Befehl::Lesen, Befehl::Lernen, Befehl::Statistik,
                       Befehl::Textseite, Befehl::Notenskala, kTrenner, Befehl::Einstellungen,
                       Befehl::Konvertieren, kTrenner, Befehl::Symbolleiste,
                       Befehl::SymbolleisteAnpassen, Befehl::Adressleiste, Befehl::Reiterleiste});
    return m;
}

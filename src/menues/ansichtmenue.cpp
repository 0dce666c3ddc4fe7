#include "menues/ansichtmenue.h"

#include "bearbeiten/listenbefehle.h"
#include "bearbeiten/markierbefehle.h"
#include "bearbeiten/zeilenbefehle.h"
#include "einstellungen/optionen.h"
#include "export/htmlexport.h"
#include "lernen/lernbefehle.h"
#include "listen/listenseite.h"
#include "menues/menuetabelle.h"
#include "programm/programm.h"
#include "seiten/seitensteuerung.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

QMenu* menue(QMainWindow& fenster, const QString& text, const QString& name) {
    QMenu* m = fenster.menuBar()->addMenu(text);
    m->setObjectName(name);
    return m;
}

std::function<bool()> eingeschaltet(Programm& programm, const Option& option) {
    return [&programm, &option] {
        return programm.einstellungen.ein(option);
    };
}

} // namespace

QMenu* bearbeitenmenueAufbauen(QMainWindow& fenster, Programm& programm, Seitensteuerung& seiten,
                               Lernbefehle& lernbefehle, Zeilenbefehle& zeilenbefehle,
                               Listenbefehle& listenbefehle, Markierbefehle& markierbefehle) {
    QMenu* m = menue(fenster, QStringLiteral("&Bearbeiten"), QStringLiteral("mnuBearbeiten"));
    eintraegeAnfuegen(
        m,
        {
            {QStringLiteral("Einfügen"), QStringLiteral("mnuEinfuegen"), QStringLiteral("Ctrl+4"),
             [&seiten] {
                 seiten.umschalten(Seite::Einfuegen);
             }},
            {QStringLiteral("Löschen"), QStringLiteral("mnuLoeschen"), QStringLiteral("Ctrl+5"),
             [&seiten] {
                 seiten.umschalten(Seite::Loeschen);
             }},
            {QStringLiteral("Ändern"), QStringLiteral("mnuAendern"), QStringLiteral("Ctrl+6"),
             [&seiten] {
                 seiten.umschalten(Seite::Aendern);
             }},
            {QStringLiteral("+Datei einfügen"), QStringLiteral("mnuPlusDatei"),
             QStringLiteral("Ctrl+7"),
             [&seiten] {
                 seiten.umschalten(Seite::PlusDatei);
             }},
            {},
            {QStringLiteral("Liste sperren..."), QStringLiteral("mnuListesperren"), QString(),
             [&zeilenbefehle] { zeilenbefehle.listeSperren(); },
             eingeschaltet(programm, Optionen::Listesperren)},
            {QStringLiteral("Liste rückgängigmachen"), QStringLiteral("mnuListerückgängigmachen2"),
             QString(),
             [&listenbefehle] {
                 listenbefehle.listeRueckgaengigMachen();
             }},
            {QStringLiteral("Sprachumkehrung A-B > B-A..."), QStringLiteral("mnuUmkehrenSprache"),
             QString(),
             [&markierbefehle] {
                 markierbefehle.alleUmkehren();
             }},
            {},
            {QStringLiteral("Eingabehilfe (x)"), QStringLiteral("mnuEingabehilfe"), QString(),
             [&lernbefehle] { lernbefehle.eingabehilfeUmschalten(); },
             eingeschaltet(programm, Optionen::Eingabehilfex)},
            {QStringLiteral("Eingabehilfe (Vorgabenliste)"), QStringLiteral("mnuEingabehilfeListe"),
             QString(), [&lernbefehle] { lernbefehle.auswahllisteUmschalten(); },
             eingeschaltet(programm, Optionen::EingabehilfeListe)},
            {QStringLiteral("Vokabelnoten zurücksetzen"), QStringLiteral("mnuNotenZuruecksetzen"),
             QString(),
             [&lernbefehle] {
                 lernbefehle.vokabelnotenZuruecksetzen();
             }},
            {},
            {QStringLiteral("Lernen mit HTML-Seite..."), QStringLiteral("mnuHtmlLernen"), QString(),
             [&programm] {
                 htmlLernseiteErstellen(programm, true);
             }},
        });
    return m;
}

QMenu* ansichtmenueAufbauen(QMainWindow& fenster, Programm& programm, Seitensteuerung& seiten,
                            Listenseite& listenseite, const Leistenbefehle& leisten,
                            Lernbefehle& lernbefehle) {
    QMenu* m = menue(fenster, QStringLiteral("&Ansicht"), QStringLiteral("mnuAnsicht"));
    const auto seite = [&seiten](Seite ziel) {
        return [&seiten, ziel] {
            seiten.umschalten(ziel);
        };
    };
    eintraegeAnfuegen(
        m,
        {
            {QStringLiteral("Liste"), QStringLiteral("mnuListe"), QStringLiteral("Ctrl+1"),
             [&listenseite] {
                 listenseite.listeZeigen();
             }},
            {QStringLiteral("Lesen"), QStringLiteral("mnuLesen"), QStringLiteral("Ctrl+2"),
             seite(Seite::Lesen)},
            {QStringLiteral("Lernen"), QStringLiteral("mnuLernen"), QStringLiteral("Ctrl+3"),
             seite(Seite::Lernen)},
            {QStringLiteral("Statistik"), QStringLiteral("mnuStatistik"), QStringLiteral("Ctrl+8"),
             seite(Seite::Statistik)},
            {QStringLiteral("Textseite"), QStringLiteral("mnuTextseite"), QString(),
             seite(Seite::Text)},
            {QStringLiteral("Notenskala      Ein/Aus"), QStringLiteral("mnuNotenskala"), QString(),
             [&lernbefehle] { lernbefehle.notenskalaUmschalten(); },
             eingeschaltet(programm, Optionen::NotenskalaEinAus)},
            {},
            {QStringLiteral("Einstellungen bearbeiten..."), QStringLiteral("mnuEinstellungen"),
             QString(), seite(Seite::Einstellungen)},
            {QStringLiteral("Einstellungen, Konvertieren"), QStringLiteral("mnuKonvertieren"),
             QString(), seite(Seite::Konvertieren)},
            {},
            {QStringLiteral("Symbolleiste Ein/Aus"), QStringLiteral("mnuSymbolleiste"), QString(),
             [&programm, leisten] {
                 if (programm.einstellungen.umlegen(Optionen::Symbolleiste) &&
                     leisten.symbolleisteLaden)
                     leisten.symbolleisteLaden();
                 leisten.anordnen();
             },
             eingeschaltet(programm, Optionen::Symbolleiste)},
            {QStringLiteral("Symbolleiste anpassen"),
             QStringLiteral("mnuSymbolleisteAnpassen"),
             QString(),
             [leisten] {
                 if (leisten.symbolleisteAnpassen)
                     leisten.symbolleisteAnpassen();
                 leisten.anordnen();
             },
             {},
             [leisten] {
                 return bool(leisten.symbolleisteAnpassen);
             }},
            {QStringLiteral("Adressleiste Ein/Aus"), QStringLiteral("mnuAdressleiste"), QString(),
             [&programm, leisten] {
                 programm.einstellungen.umlegen(Optionen::Adressleiste);
                 leisten.anordnen();
             },
             eingeschaltet(programm, Optionen::Adressleiste)},
            {QStringLiteral("Reiterleiste Ein/Aus"), QStringLiteral("mnuReiterleiste"), QString(),
             [&programm, &seiten] {
                 programm.einstellungen.umlegen(Optionen::Reiterleiste);
                 seiten.umschalten(programm.seiteaktuell);
             },
             eingeschaltet(programm, Optionen::Reiterleiste)},
        });
    return m;
}

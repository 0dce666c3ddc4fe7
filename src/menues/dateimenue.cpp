/*
 * Builds the file menu from registered commands and adds parts not tied to one command. A backup
 * submenu holds four fixed entries that are labelled again each time the file menu opens. Three
 * Recentmenue lists cover the remembered files, the remembered folders and the recent lists, and
 * each ends in its clear command. A chosen entry goes to the Listenoeffner, which either reads the
 * list at once or opens the file dialog. dateimenueAufbauen registers all commands through
 * dateibefehleAnmelden before any einreihen call, and the remembered entries are read in whenever
 * the file menu opens with them empty.
 */
#include "menues/dateimenue.h"

#include "einstellungen/optionen.h"
#include "einstellungsdatei/einstellungsdatei.h"
#include "export/htmlexport.h"
#include "gemeinsam/dateizeit.h"
#include "listen/externoeffnen.h"
#include "listen/listenoeffner.h"
#include "listen/listenseite.h"
#include "listen/speicherbefehle.h"
#include "merken/merkbefehle.h"
#include "merken/recentmenue.h"
#include "oberflaeche/befehlsregister.h"
#include "plattform/schale.h"
#include "programm/programm.h"
#include "sicherung/sicherungsmenue.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// A list's entries followed by the command that empties it.
Recentmenue* merklistenteil(QMenu* menue, Programm& programm, Befehlsregister& befehle,
                            Befehl leeren, Merkliste liste, const QString& name) {
    // The clear command goes in first, so the separator has a fixed action to stand before.
    // Recentmenue is handed both the menu and that separator.
    befehle.einreihen(menue, {leeren});
    QAction* trenner = menue->insertSeparator(menue->actions().constLast());
    return new Recentmenue(programm.gemerkte, liste, menue, trenner, name);
}

// The three backup copies and the abandoned-session copy, labelled anew whenever the file menu
// opens, since saving and the minute's copy change them all the time.
void sicherungsmenueAufbauen(QMenu* datei, Programm& programm, Befehlsregister& befehle,
                             Listenoeffner& oeffner) {
    QMenu* menue = datei->addMenu(QStringLiteral("Sicherungskopie"));
    menue->setObjectName(QStringLiteral("mnuSicherungskopie"));
    QList<QAction*> eintraege;
    // Four actions are made once and only relabelled later. Each one opens the path held in its
    // data at the moment it is triggered, so a relabel changes its target without a new
    // connection.
    for (int i = 0; i < 4; ++i) {
        QAction* aktion = menue->addAction(QString());
        aktion->setObjectName(QStringLiteral("mnuSicherungskopie_") + QString::number(i));
        QObject::connect(aktion, &QAction::triggered, menue,
                         [&oeffner, aktion] { oeffner.listeEinlesen(aktion->data().toString()); });
        eintraege << aktion;
    }
    // The list of action pointers is copied into the lambda; the actions themselves belong to the
    // submenu.
    const auto beschriften = [&programm, eintraege] {
        // The loop reads entries 0 to 3, so sicherungseintraege must yield at least four.
        const auto neu = sicherungseintraege(
            programm.dokument.buch(), programm.einstellungen.lesen(Optionen::AbgebrocheneDatei),
            programm.gemerkte.liegengebliebeneKopie(), dateizeit);
        for (int i = 0; i < 4; ++i) {
            QString text = neu[size_t(i)].text;
            // A single & in a menu text marks a shortcut letter; doubling it shows a name such as
            // A&B literally.
            eintraege[i]->setText(text.replace(u'&', QStringLiteral("&&")));
            eintraege[i]->setData(neu[size_t(i)].pfad);
            eintraege[i]->setEnabled(neu[size_t(i)].aktiv);
        }
    };
    // The entries are labelled once now, then on each opening of the file menu, the parent. Their
    // texts are therefore current before the submenu can be seen. The submenu is the connection's
    // context, so the connection ends with it.
    beschriften();
    QObject::connect(datei, &QMenu::aboutToShow, menue, beschriften);
    befehle.einreihen(menue, {kTrenner, Befehl::Sicherungsordner});
}

void dateibefehleAnmelden(QMainWindow& fenster, Programm& programm, Befehlsregister& befehle,
                          const Dateibefehle& dateibefehle) {
    // These are local references, so the lambdas below that capture them by reference bind the
    // referred objects. Those captures stay valid after the Dateibefehle argument is gone.
    Listenoeffner& oeffner = dateibefehle.oeffner;
    Speicherbefehle& speicher = dateibefehle.speicher;
    Merkbefehle& merken = dateibefehle.merken;
    Einstellungsdatei& einstellungsdatei = dateibefehle.einstellungsdatei;
    // Saving is offered only while the list-lock option is off; the option is read each time the
    // state is asked for.
    const auto entsperrt = [&programm] {
        return !programm.einstellungen.ein(Optionen::Listesperren);
    };
    befehle.anmelden({
        {Befehl::Neu,
         [&listenseite = dateibefehle.listenseite] {
             listenseite.neueListe();
         }},
        {Befehl::Oeffnen,
         [&oeffner] {
             oeffner.oeffnendialog(QString());
         }},
        {Befehl::NeuEinlesen,
         [&oeffner] {
             oeffner.neuEinlesen();
         }},
        // Saving the list; the text page saves its text instead.
        {Befehl::Speichern, [&speicher] { speicher.speichern(); }, {}, entsperrt},
        {Befehl::SpeichernUnter, [&speicher] { speicher.speichernUnter(); }, {}, entsperrt},
        {Befehl::ExternOeffnen,
         [&programm, &speicher, &oeffner] {
             externOeffnen(programm, speicher, oeffner);
         }},
        {Befehl::Drucken, dateibefehle.drucken},
        {Befehl::HtmlSeite,
         [&programm] {
             htmlLernseiteErstellen(programm, false);
         }},
        {Befehl::Sicherungsordner,
         [&programm] {
             programm.plattform.schale.imOrdnerZeigen(programm.dokument.buch());
         }},
        {Befehl::DateiMerken,
         [&merken] {
             merken.dateiMerken();
         }},
        {Befehl::OrdnerMerken,
         [&merken] {
             merken.ordnerMerken();
         }},
        {Befehl::DateienListeLeeren,
         [&merken] {
             merken.listeLeeren(Merkliste::Dateien);
         }},
        {Befehl::OrdnerListeLeeren,
         [&merken] {
             merken.listeLeeren(Merkliste::Ordner);
         }},
        {Befehl::ZuletztLeeren,
         [&merken] {
             merken.listeLeeren(Merkliste::Liste);
         }},
        {Befehl::Schaltertoene,
         [&programm] {
             // The option is flipped before the sound is asked for, so ton sees the new state.
             programm.einstellungen.umlegen(Optionen::Schaltertoene);
             // Heard only when the sounds are now on.
             programm.ton(Schalterton::Blubb);
         },
         [&programm] {
             return programm.einstellungen.ein(Optionen::Schaltertoene);
         }},
        {Befehl::ProgrammstartMitDatei, dateibefehle.programmstartMitDateiFragen,
         [&programm] {
             return programm.einstellungen.ein(Optionen::ProgammstartmitletzterDatei);
         }},
        {Befehl::Beenden,
         [&fenster] {
             // The command closes the window instead of ending the application, so the window's
             // own close handling runs.
             fenster.close();
         }},
        {Befehl::EinstellungenEinlesen,
         [&einstellungsdatei] {
             einstellungsdatei.verarbeiten(QString(), Einstellungsmodus::Einlesen);
         }},
        {Befehl::EinstellungenSpeichern,
         [&einstellungsdatei] {
             einstellungsdatei.verarbeiten(QString(), Einstellungsmodus::Speichern);
         }},
        {Befehl::EinstellungsdateiOeffnen,
         [&einstellungsdatei] {
             einstellungsdatei.externOeffnen();
         }},
    });
}

} // namespace

QMenu* dateimenueAufbauen(QMainWindow& fenster, Programm& programm, Befehlsregister& befehle,
                          const Dateibefehle& dateibefehle) {
    // Every command is registered before any of them is listed in a menu.
    dateibefehleAnmelden(fenster, programm, befehle, dateibefehle);
    Listenoeffner& oeffner = dateibefehle.oeffner;
    QMenu* datei = fenster.menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("mnuDatei"));
    befehle.einreihen(datei, {Befehl::Neu, Befehl::Oeffnen, Befehl::NeuEinlesen, Befehl::Speichern,
                              Befehl::SpeichernUnter, Befehl::ExternOeffnen, Befehl::Drucken,
                              Befehl::HtmlSeite});
    // The backup submenu follows the save and print block.
    sicherungsmenueAufbauen(datei, programm, befehle, oeffner);
    befehle.einreihen(datei, {kTrenner, Befehl::DateiMerken, Befehl::OrdnerMerken});

    QMenu* dateien = datei->addMenu(QStringLiteral("Dateien-Liste"));
    dateien->setObjectName(QStringLiteral("mnuDateienListe"));
    const Recentmenue* gemerkteDateien =
        merklistenteil(dateien, programm, befehle, Befehl::DateienListeLeeren, Merkliste::Dateien,
                       QStringLiteral("mnuRecentMerken"));
    // A remembered file is read directly as a list.
    QObject::connect(gemerkteDateien, &Recentmenue::gewaehlt, datei,
                     [&oeffner](const QString& pfad) { oeffner.listeEinlesen(pfad); });

    QMenu* ordner = datei->addMenu(QStringLiteral("Ordner-Liste"));
    ordner->setObjectName(QStringLiteral("mnuOrdnerListe"));
    const Recentmenue* gemerkteOrdner =
        merklistenteil(ordner, programm, befehle, Befehl::OrdnerListeLeeren, Merkliste::Ordner,
                       QStringLiteral("mnuRecentOrdner"));
    // The dialog starts in the folder; the file name is only a placeholder.
    QObject::connect(gemerkteOrdner, &Recentmenue::gewaehlt, datei, [&oeffner](QString pfad) {
        // A trailing slash is dropped so the placeholder follows exactly one separator: "/a/b/"
        // becomes "/a/b/Datei auswählen".
        if (pfad.endsWith(u'/'))
            pfad.chop(1);
        oeffner.oeffnendialog(pfad + QStringLiteral("/Datei auswählen"));
    });

    datei->addSeparator();
    // The recent lists sit directly in the file menu, between two separators, instead of in a
    // submenu.
    const Recentmenue* zuletzt = merklistenteil(datei, programm, befehle, Befehl::ZuletztLeeren,
                                                Merkliste::Liste, QStringLiteral("mnuRecent"));
    QObject::connect(zuletzt, &Recentmenue::gewaehlt, datei,
                     [&oeffner](const QString& pfad) { oeffner.listeEinlesen(pfad); });
    datei->addSeparator();
    QMenu* einstellungen = datei->addMenu(QStringLiteral("Einstellungen"));
    einstellungen->setObjectName(QStringLiteral("mnuEinstellungen"));
    befehle.einreihen(einstellungen, {Befehl::EinstellungenEinlesen, Befehl::EinstellungenSpeichern,
                                      Befehl::EinstellungsdateiOeffnen});
    befehle.einreihen(datei,
                      {Befehl::Schaltertoene, Befehl::ProgrammstartMitDatei, Befehl::Beenden});

    // The remembered lists are read in when the file menu opens and they are empty, not while the
    // menu is being built.
    QObject::connect(datei, &QMenu::aboutToShow, datei,
                     [&programm] { programm.gemerkte.einlesenWennLeer(); });
    return datei;
}

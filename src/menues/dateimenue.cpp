#include "menues/dateimenue.h"

#include "einstellungen/optionen.h"
#include "export/htmlexport.h"
#include "gemeinsam/dateizeit.h"
#include "listen/externoeffnen.h"
#include "listen/listenoeffner.h"
#include "listen/listenseite.h"
#include "listen/speicherbefehle.h"
#include "listen/textseite.h"
#include "menues/menuetabelle.h"
#include "merken/merkbefehle.h"
#include "merken/recentmenue.h"
#include "plattform/schale.h"
#include "programm/programm.h"
#include "seiten/seitensteuerung.h"
#include "sicherung/sicherungsmenue.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// A list's entries followed by the command that empties it.
Recentmenue* merklistenteil(QMenu* menue, Programm& programm, Merkbefehle& befehle, Merkliste liste,
                            const QString& name, const QString& leerenName) {
    eintraegeAnfuegen(
        menue, {{QStringLiteral("Öffnen-Liste..."), leerenName, QString(), [&befehle, liste] {
                     befehle.listeLeeren(liste);
                 }}});
    QAction* trenner = menue->insertSeparator(menue->actions().constLast());
    return new Recentmenue(programm.gemerkte, liste, menue, trenner, name);
}

// The three backup copies and the abandoned-session copy, labelled anew whenever the file menu
// opens, since saving and the minute's copy change them all the time.
void sicherungsmenueAufbauen(QMenu* datei, Programm& programm, Listenoeffner& oeffner) {
    QMenu* menue = datei->addMenu(QStringLiteral("Sicherungskopie"));
    menue->setObjectName(QStringLiteral("mnuSicherungskopie"));
    QList<QAction*> eintraege;
    for (int i = 0; i < 4; ++i) {
        QAction* aktion = menue->addAction(QString());
        aktion->setObjectName(QStringLiteral("mnuSicherungskopie_") + QString::number(i));
        QObject::connect(aktion, &QAction::triggered, menue,
                         [&oeffner, aktion] { oeffner.listeEinlesen(aktion->data().toString()); });
        eintraege << aktion;
    }
    const auto beschriften = [&programm, eintraege] {
        const auto neu = sicherungseintraege(
            programm.dokument.buch(), programm.einstellungen.lesen(Optionen::AbgebrocheneDatei),
            programm.gemerkte.liegengebliebeneKopie(), dateizeit);
        for (int i = 0; i < 4; ++i) {
            QString text = neu[size_t(i)].text;
            eintraege[i]->setText(text.replace(u'&', QStringLiteral("&&")));
            eintraege[i]->setData(neu[size_t(i)].pfad);
            eintraege[i]->setEnabled(neu[size_t(i)].aktiv);
        }
    };
    beschriften();
    QObject::connect(datei, &QMenu::aboutToShow, menue, beschriften);
    menue->addSeparator();
    QAction* ordner =
        menue->addAction(QStringLiteral("Ordner...     (umbenennen, verschieben, löschen)"));
    ordner->setObjectName(QStringLiteral("mnuSicherungskopie_5"));
    QObject::connect(ordner, &QAction::triggered, menue, [&programm] {
        programm.plattform.schale.imOrdnerZeigen(programm.dokument.buch());
    });
}

} // namespace

QMenu* dateimenueAufbauen(QMainWindow& fenster, Programm& programm, const Dateibefehle& befehle) {
    Listenoeffner& oeffner = befehle.oeffner;
    Speicherbefehle& speicher = befehle.speicher;
    Merkbefehle& merken = befehle.merken;
    QMenu* datei = fenster.menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("mnuDatei"));
    const auto entsperrt = [&programm] {
        return !programm.einstellungen.ein(Optionen::Listesperren);
    };
    eintraegeAnfuegen(
        datei,
        {
            {QStringLiteral("&Neu..."), QStringLiteral("mnuNeu"), QStringLiteral("Ctrl+N"),
             [&listenseite = befehle.listenseite] {
                 listenseite.neueListe();
             }},
            {QStringLiteral("Öffnen..."), QStringLiteral("mnuOeffnen"), QStringLiteral("Ctrl+O"),
             [&oeffner] {
                 oeffner.oeffnendialog(QString());
             }},
            {QStringLiteral("Neu einlesen..."), QStringLiteral("mnuNeuEinlesen"), QString(),
             [&oeffner] {
                 oeffner.neuEinlesen();
             }},
            {QStringLiteral("&Speichern..."),
             QStringLiteral("mnuSpeichern"),
             QStringLiteral("Ctrl+S"),
             [&programm, &speicher, &textseite = befehle.textseite] {
                 if (programm.seiteaktuell == SeiteText)
                     textseite.speichern();
                 else
                     speicher.speichern();
             },
             {},
             entsperrt},
            {QStringLiteral("Speichern &unter..."),
             QStringLiteral("mnuSpeichernUnter"),
             QString(),
             [&programm, &speicher, &textseite = befehle.textseite] {
                 if (programm.seiteaktuell == SeiteText)
                     textseite.speichern();
                 else
                     speicher.speichernUnter();
             },
             {},
             entsperrt},
            {QStringLiteral("Textdatei extern öffnen..."), QStringLiteral("mnuExternOeffnen"),
             QString(),
             [&programm, &speicher, &oeffner] {
                 externOeffnen(programm, speicher, oeffner);
             }},
            {QStringLiteral("Drucken..."), QStringLiteral("mnuDrucken"), QString(),
             befehle.drucken},
            {QStringLiteral("HTML-Seite erstellen..."), QStringLiteral("mnuHtmlSeite"), QString(),
             [&programm] {
                 htmlLernseiteErstellen(programm, false);
             }},
        });
    sicherungsmenueAufbauen(datei, programm, oeffner);
    datei->addSeparator();
    eintraegeAnfuegen(
        datei, {
                   {QStringLiteral("Datei merken"), QStringLiteral("mnuDateiMerken"),
                    QStringLiteral("Ctrl+M"),
                    [&merken] {
                        merken.dateiMerken();
                    }},
                   {QStringLiteral("Ordner merken"), QStringLiteral("mnuOrdnerMerken"), QString(),
                    [&merken] {
                        merken.ordnerMerken();
                    }},
               });

    QMenu* dateien = datei->addMenu(QStringLiteral("Dateien-Liste"));
    dateien->setObjectName(QStringLiteral("mnuDateienListe"));
    const Recentmenue* gemerkteDateien =
        merklistenteil(dateien, programm, merken, Merkliste::Dateien,
                       QStringLiteral("mnuRecentMerken"), QStringLiteral("mnuDateienListeLeeren"));
    QObject::connect(gemerkteDateien, &Recentmenue::gewaehlt, datei,
                     [&oeffner](const QString& pfad) { oeffner.listeEinlesen(pfad); });

    QMenu* ordner = datei->addMenu(QStringLiteral("Ordner-Liste"));
    ordner->setObjectName(QStringLiteral("mnuOrdnerListe"));
    const Recentmenue* gemerkteOrdner =
        merklistenteil(ordner, programm, merken, Merkliste::Ordner,
                       QStringLiteral("mnuRecentOrdner"), QStringLiteral("mnuOrdnerListeLeeren"));
    // The dialog starts in the folder; the file name is only a placeholder.
    QObject::connect(gemerkteOrdner, &Recentmenue::gewaehlt, datei, [&oeffner](QString pfad) {
        if (pfad.endsWith(u'/'))
            pfad.chop(1);
        oeffner.oeffnendialog(pfad + QStringLiteral("/Datei auswählen"));
    });

    datei->addSeparator();
    const Recentmenue* zuletzt =
        merklistenteil(datei, programm, merken, Merkliste::Liste, QStringLiteral("mnuRecent"),
                       QStringLiteral("mnuRecentLeeren"));
    QObject::connect(zuletzt, &Recentmenue::gewaehlt, datei,
                     [&oeffner](const QString& pfad) { oeffner.listeEinlesen(pfad); });
    datei->addSeparator();
    eintraegeAnfuegen(
        datei,
        {
            {QStringLiteral("Schaltertöne Ein/Aus"), QStringLiteral("mnuSchaltertoene"), QString(),
             [&programm] {
                 programm.einstellungen.umlegen(Optionen::Schaltertoene);
                 // Heard only when the sounds are now on.
                 programm.ton(Schalterton::Blubb);
             },
             [&programm] {
                 return programm.einstellungen.ein(Optionen::Schaltertoene);
             }},
            {QStringLiteral("Programmstart mit Datei..."),
             QStringLiteral("mnuProgrammstartMitDatei"), QString(),
             befehle.programmstartMitDateiFragen,
             [&programm] {
                 return programm.einstellungen.ein(Optionen::ProgammstartmitletzterDatei);
             }},
            {QStringLiteral("Beenden"), QStringLiteral("mnuBeenden"), QString(),
             [&fenster] {
                 fenster.close();
             }},
        });

    QObject::connect(datei, &QMenu::aboutToShow, datei,
                     [&programm] { programm.gemerkte.einlesenWennLeer(); });
    return datei;
}

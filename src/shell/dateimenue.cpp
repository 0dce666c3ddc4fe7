#include "shell/dateimenue.h"

#include "lists/listenoeffner.h"
#include "preferences/merkbefehle.h"
#include "preferences/recentmenue.h"
#include "shell/programm.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

QAction* eintrag(QMenu* menue, const QString& text, const QString& name,
                 const QString& taste = QString()) {
    QAction* aktion = menue->addAction(text);
    aktion->setObjectName(name);
    if (!taste.isEmpty())
        aktion->setShortcut(QKeySequence(taste));
    return aktion;
}

// A list's entries followed by the command that empties it.
Recentmenue* merklistenteil(QMenu* menue, Programm& programm, Merkbefehle& befehle, Merkliste liste,
                            const QString& name, const QString& leerenName) {
    QAction* leeren = eintrag(menue, QStringLiteral("Öffnen-Liste..."), leerenName);
    QObject::connect(leeren, &QAction::triggered, menue,
                     [&befehle, liste] { befehle.listeLeeren(liste); });
    QAction* trenner = menue->insertSeparator(leeren);
    return new Recentmenue(programm.gemerkte, liste, menue, trenner, name);
}

} // namespace

QMenu* dateimenueAufbauen(QMainWindow& fenster, Programm& programm, Listenoeffner& oeffner,
                          Merkbefehle& befehle) {
    QMenu* datei = fenster.menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("mnuDatei"));
    QObject::connect(eintrag(datei, QStringLiteral("Öffnen..."), QStringLiteral("mnuOeffnen"),
                             QStringLiteral("Ctrl+O")),
                     &QAction::triggered, datei, [&oeffner] { oeffner.oeffnendialog(QString()); });
    QObject::connect(
        eintrag(datei, QStringLiteral("Neu einlesen..."), QStringLiteral("mnuNeuEinlesen")),
        &QAction::triggered, datei, [&oeffner] { oeffner.neuEinlesen(); });
    datei->addSeparator();
    QObject::connect(eintrag(datei, QStringLiteral("Datei merken"),
                             QStringLiteral("mnuDateiMerken"), QStringLiteral("Ctrl+M")),
                     &QAction::triggered, datei, [&befehle] { befehle.dateiMerken(); });
    QObject::connect(
        eintrag(datei, QStringLiteral("Ordner merken"), QStringLiteral("mnuOrdnerMerken")),
        &QAction::triggered, datei, [&befehle] { befehle.ordnerMerken(); });

    QMenu* dateien = datei->addMenu(QStringLiteral("Dateien-Liste"));
    dateien->setObjectName(QStringLiteral("mnuDateienListe"));
    const Recentmenue* gemerkteDateien =
        merklistenteil(dateien, programm, befehle, Merkliste::Dateien,
                       QStringLiteral("mnuRecentMerken"), QStringLiteral("mnuDateienListeLeeren"));
    QObject::connect(gemerkteDateien, &Recentmenue::gewaehlt, datei,
                     [&oeffner](const QString& pfad) { oeffner.listeEinlesen(pfad); });

    QMenu* ordner = datei->addMenu(QStringLiteral("Ordner-Liste"));
    ordner->setObjectName(QStringLiteral("mnuOrdnerListe"));
    const Recentmenue* gemerkteOrdner =
        merklistenteil(ordner, programm, befehle, Merkliste::Ordner,
                       QStringLiteral("mnuRecentOrdner"), QStringLiteral("mnuOrdnerListeLeeren"));
    // The dialog starts in the folder; the file name is only a placeholder.
    QObject::connect(gemerkteOrdner, &Recentmenue::gewaehlt, datei, [&oeffner](QString pfad) {
        if (pfad.endsWith(u'/'))
            pfad.chop(1);
        oeffner.oeffnendialog(pfad + QStringLiteral("/Datei auswählen"));
    });

    datei->addSeparator();
    const Recentmenue* zuletzt =
        merklistenteil(datei, programm, befehle, Merkliste::Liste, QStringLiteral("mnuRecent"),
                       QStringLiteral("mnuRecentLeeren"));
    QObject::connect(zuletzt, &Recentmenue::gewaehlt, datei,
                     [&oeffner](const QString& pfad) { oeffner.listeEinlesen(pfad); });
    datei->addSeparator();
    QObject::connect(eintrag(datei, QStringLiteral("Beenden"), QStringLiteral("mnuBeenden")),
                     &QAction::triggered, &fenster, &QWidget::close);

    QObject::connect(datei, &QMenu::aboutToShow, datei,
                     [&programm] { programm.gemerkte.einlesenWennLeer(); });
    return datei;
}

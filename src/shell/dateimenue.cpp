/*
 * Builds the file menu in the main window's menu bar and wires each action to the opener, save,
 * remember or lifecycle commands from the Dateibefehle bundle. Every action gets an object name,
 * and a shortcut only where a key is given. The backup submenu is relabelled, and the remembered
 * lists are read if empty, each time the file menu is about to show. The lambdas capture the
 * command objects by reference, so those objects must outlive the menu.
 */
#include "shell/dateimenue.h"

#include "files/dateizeit.h"
#include "files/sicherungsmenue.h"
#include "lists/externoeffnen.h"
#include "lists/listenoeffner.h"
#include "lists/speicherbefehle.h"
#include "platform/schale.h"
#include "preferences/merkbefehle.h"
#include "preferences/recentmenue.h"
#include "shell/lebenslauf.h"
#include "shell/programm.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// With the default empty key, no shortcut is set.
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
    // The separator is inserted above the clear action and handed to Recentmenue along with the
    // menu and the list kind.
    QAction* leeren = eintrag(menue, QStringLiteral("Öffnen-Liste..."), leerenName);
    // The list kind is captured by value, the command object by reference.
    QObject::connect(leeren, &QAction::triggered, menue,
                     [&befehle, liste] { befehle.listeLeeren(liste); });
    QAction* trenner = menue->insertSeparator(leeren);
    return new Recentmenue(programm.gemerkte, liste, menue, trenner, name);
}

// The three backup copies and the abandoned-session copy, labelled anew whenever the file menu
// opens, since saving and the minute's copy change them all the time.
void sicherungsmenueAufbauen(QMenu* datei, Programm& programm, Listenoeffner& oeffner) {
    QMenu* menue = datei->addMenu(QStringLiteral("Sicherungskopie"));
    menue->setObjectName(QStringLiteral("mnuSicherungskopie"));
    QList<QAction*> eintraege;
    // Four fixed slots are created once and only relabelled later.
    for (int i = 0; i < 4; ++i) {
        QAction* aktion = menue->addAction(QString());
        aktion->setObjectName(QStringLiteral("mnuSicherungskopie_") + QString::number(i));
        QObject::connect(aktion, &QAction::triggered, menue,
                         [&oeffner, aktion] { oeffner.listeEinlesen(aktion->data().toString()); });
        eintraege << aktion;
    }
    // Captures the action pointers by value and programm by reference, so it can run again on
    // every menu opening.
    const auto beschriften = [&programm, eintraege] {
        const auto neu = sicherungseintraege(
            programm.liste.attribute.buch,
            programm.einstellungen.einstellungLesen(QStringLiteral("Optionen"),
                                                    QStringLiteral("AbgebrocheneDatei"), QString()),
            dateizeit);
        for (int i = 0; i < 4; ++i) {
            QString text = neu[size_t(i)].text;
            // A single '&' would turn the next letter into a mnemonic. Doubling it shows it
            // literally: "A&B" becomes "A&&B".
            eintraege[i]->setText(text.replace(u'&', QStringLiteral("&&")));
            eintraege[i]->setData(neu[size_t(i)].pfad);
            // A slot without a usable copy stays visible but cannot be chosen.
            eintraege[i]->setEnabled(neu[size_t(i)].aktiv);
        }
    };
    // Labelled once right away, so the slots carry text even before the first opening.
    beschriften();
    // Hooked to the parent file menu's opening, not the submenu's, so the labels are current
    // before the submenu can be reached.
    QObject::connect(datei, &QMenu::aboutToShow, menue, beschriften);
    menue->addSeparator();
    QAction* ordner =
        menue->addAction(QStringLiteral("Ordner...     (umbenennen, verschieben, löschen)"));
    ordner->setObjectName(QStringLiteral("mnuSicherungskopie_5"));
    QObject::connect(ordner, &QAction::triggered, menue, [&programm] {
        // Shows the current list file's place in its folder.
        programm.plattform.schale.imOrdnerZeigen(programm.liste.attribute.buch);
    });
}

} // namespace

QMenu* dateimenueAufbauen(QMainWindow& fenster, Programm& programm, const Dateibefehle& befehle) {
    Listenoeffner& oeffner = befehle.oeffner;
    Speicherbefehle& speicher = befehle.speicher;
    QMenu* datei = fenster.menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("mnuDatei"));
    QObject::connect(eintrag(datei, QStringLiteral("&Neu..."), QStringLiteral("mnuNeu"),
                             QStringLiteral("Ctrl+N")),
                     &QAction::triggered, datei, [&speicher] { speicher.neu(); });
    QObject::connect(eintrag(datei, QStringLiteral("Öffnen..."), QStringLiteral("mnuOeffnen"),
                             QStringLiteral("Ctrl+O")),
                     &QAction::triggered, datei, [&oeffner] { oeffner.oeffnendialog(QString()); });
    QObject::connect(
        eintrag(datei, QStringLiteral("Neu einlesen..."), QStringLiteral("mnuNeuEinlesen")),
        &QAction::triggered, datei, [&oeffner] { oeffner.neuEinlesen(); });
    QObject::connect(eintrag(datei, QStringLiteral("&Speichern..."), QStringLiteral("mnuSpeichern"),
                             QStringLiteral("Ctrl+S")),
                     &QAction::triggered, datei, [&speicher] { speicher.speichern(); });
    QObject::connect(
        eintrag(datei, QStringLiteral("Speichern &unter..."), QStringLiteral("mnuSpeichernUnter")),
        &QAction::triggered, datei, [&speicher] { speicher.speichernUnter(); });
    QObject::connect(eintrag(datei, QStringLiteral("Textdatei extern öffnen..."),
                             QStringLiteral("mnuExternOeffnen")),
                     &QAction::triggered, datei, [&programm, &speicher, &oeffner] {
                         externOeffnen(programm, speicher, oeffner);
                     });
    sicherungsmenueAufbauen(datei, programm, oeffner);
    datei->addSeparator();
    Merkbefehle& merken = befehle.merken;
    QObject::connect(eintrag(datei, QStringLiteral("Datei merken"),
                             QStringLiteral("mnuDateiMerken"), QStringLiteral("Ctrl+M")),
                     &QAction::triggered, datei, [&merken] { merken.dateiMerken(); });
    QObject::connect(
        eintrag(datei, QStringLiteral("Ordner merken"), QStringLiteral("mnuOrdnerMerken")),
        &QAction::triggered, datei, [&merken] { merken.ordnerMerken(); });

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
        // Strips one trailing slash before appending. Example: "/daten/" becomes "/daten/Datei
        // auswählen", not "/daten//Datei auswählen".
        if (pfad.endsWith(u'/'))
            pfad.chop(1);
        oeffner.oeffnendialog(pfad + QStringLiteral("/Datei auswählen"));
    });

    datei->addSeparator();
    // The recent list sits directly in the file menu, between two separators, not in a submenu.
    const Recentmenue* zuletzt =
        merklistenteil(datei, programm, merken, Merkliste::Liste, QStringLiteral("mnuRecent"),
                       QStringLiteral("mnuRecentLeeren"));
    QObject::connect(zuletzt, &Recentmenue::gewaehlt, datei,
                     [&oeffner](const QString& pfad) { oeffner.listeEinlesen(pfad); });
    datei->addSeparator();
    Lebenslauf& lebenslauf = befehle.lebenslauf;
    QObject::connect(eintrag(datei, QStringLiteral("Programmstart mit Datei..."),
                             QStringLiteral("mnuProgrammstartMitDatei")),
                     &QAction::triggered, datei,
                     [&lebenslauf] { lebenslauf.programmstartMitDateiFragen(); });
    // close() goes through Hauptfenster::closeEvent, where Lebenslauf may refuse to quit.
    QObject::connect(eintrag(datei, QStringLiteral("Beenden"), QStringLiteral("mnuBeenden")),
                     &QAction::triggered, &fenster, &QWidget::close);

    // Runs each time the menu opens, so the remembered lists are read on first use rather than at
    // build time.
    QObject::connect(datei, &QMenu::aboutToShow, datei,
                     [&programm] { programm.gemerkte.einlesenWennLeer(); });
    return datei;
}

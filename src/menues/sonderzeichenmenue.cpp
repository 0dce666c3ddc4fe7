/*
 * Registers the special-character commands and builds their menu. The menu holds a submenu with
 * three slots for keeping the current selection, four checkable entries for the kept selections
 * (entry 0 stands for all characters) and eight function-key entries. Captions start as
 * placeholders and are rewritten each time the menu is about to show, from the active selection
 * number in the settings and the selections kept in the panel. The function-key entries are
 * enabled only while the focus is in a writable text field. The panel's signals pop up either the
 * whole menu or only the keep submenu at a given point.
 */
#include "menues/sonderzeichenmenue.h"

#include "einstellungen/optionen.h"
#include "oberflaeche/befehlsregister.h"
#include "oberflaeche/textfeldbefehle.h"
#include "programm/programm.h"
#include "sonderzeichen/sonderzeichen.h"
#include "sonderzeichen/sonderzeichenfeld.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// Shared by all three loops below. The caller adds checkability, the shortcut and the connection.
QAction* eintrag(QMenu* menue, const QString& text, const QString& name) {
    QAction* aktion = menue->addAction(text);
    aktion->setObjectName(name);
    return aktion;
}

// The kept selections as the menu shows them, the sub-entries of "Auswahl merken  in..." with
// the same captions.
void auswahlenBeschriften(const Sonderzeichenfeld& feld, int aktiv,
                          const QList<QAction*>& auswahlen, const QList<QAction*>& merken) {
    // Indices 0 to 3 match the four selection entries. The keep submenu has only slots 1 to 3, so
    // entry i goes to merken[i - 1] and selection 0 has no keep entry. For example, i = 2 gives
    // auswahlen[2] and merken[1] the same caption.
    for (int i = 0; i <= 3; ++i) {
        const QString beschriftung = auswahlbeschriftung(i, feld.auswahlGespeichert(i));
        auswahlen[i]->setText(beschriftung);
        // Only the entry whose index equals the active number is checked. An active value outside
        // 0 to 3 leaves all four unchecked.
        auswahlen[i]->setChecked(i == aktiv);
        if (i > 0)
            merken[i - 1]->setText(beschriftung);
    }
    // Overwrites the caption the loop set for entry 0, so selection 0 always reads as all
    // characters whatever auswahlbeschriftung returned.
    auswahlen[0]->setText(QStringLiteral("0. Auswahl: Alle Sonderzeichen"));
}

} // namespace

QMenu* sonderzeichenmenueAufbauen(QMainWindow& fenster, Programm& programm,
                                  Befehlsregister& befehle, Sonderzeichenfeld& feld) {
    const auto umschalten = [&feld] {
        feld.umschalten();
    };
    const auto gezeigt = [&feld] {
        return feld.gezeigt();
    };
    // The menu command and the on/off command share one toggle and one shown-state rule. The
    // cancel command's function is empty, so choosing it does nothing beyond closing the menu.
    befehle.anmelden({
        {Befehl::Sonderzeichen, umschalten, gezeigt},
        {Befehl::SonderzeichenEinAus, umschalten, gezeigt},
        {Befehl::SonderzeichenAuswaehlen,
         [&feld] {
             feld.auswaehlen();
         }},
        {Befehl::SonderzeichenLeeren,
         [&feld] {
             feld.gemerkteLoeschen();
         }},
        {Befehl::SonderzeichenAbbrechen,
         [] {
         }},
    });
    // The special-character line is added to the edit menu only when the window has a menu with
    // that object name. Otherwise it is left out there.
    if (auto* bearbeiten = fenster.findChild<QMenu*>(QStringLiteral("mnuBearbeiten")))
        befehle.einreihen(bearbeiten, {kTrenner, Befehl::Sonderzeichen});

    QMenu* menue = fenster.menuBar()->addMenu(QStringLiteral("&Sonderzeichen"));
    menue->setObjectName(QStringLiteral("mnuMenuZeichen"));
    befehle.einreihen(menue,
                      {Befehl::SonderzeichenEinAus, kTrenner, Befehl::SonderzeichenAuswaehlen});
    QMenu* merkmenue = menue->addMenu(QStringLiteral("Auswahl merken  in..."));
    merkmenue->setObjectName(QStringLiteral("mnuSonderzeichenmerken"));
    QList<QAction*> merken;
    // k runs from 1 to 3, so no slot can overwrite selection 0. k is captured by value, so each
    // action keeps its own slot number.
    for (int k = 1; k <= 3; ++k) {
        QAction* aktion = eintrag(merkmenue, QString::number(k),
                                  QStringLiteral("mnuSonderzeichenmerkenin_") + QString::number(k));
        QObject::connect(aktion, &QAction::triggered, menue, [&feld, k] { feld.merkenIn(k); });
        merken << aktion;
    }
    menue->addSeparator();
    QList<QAction*> auswahlen;
    // Placeholder captions, replaced by auswahlenBeschriften the first time the menu is about to
    // show.
    const QStringList anfang{QStringLiteral("Auswahl0: Alle Sonderzeichen"),
                             QStringLiteral("Auswahl1: Leer"), QStringLiteral("Auswahl2: Leer"),
                             QStringLiteral("Auswahl3: Leer")};
    for (int i = 0; i <= 3; ++i) {
        QAction* aktion =
            eintrag(menue, anfang[i], QStringLiteral("mnuSonderzeichen_") + QString::number(i));
        // Checkable so that the active selection can carry the check mark.
        aktion->setCheckable(true);
        QObject::connect(aktion, &QAction::triggered, menue,
                         [&feld, i] { feld.auswahlAktivieren(i); });
        auswahlen << aktion;
    }
    befehle.einreihen(menue, {Befehl::SonderzeichenLeeren, kTrenner});
    QList<QAction*> tasten;
    // Qt's function-key codes run in order, so Qt::Key_F1 + j for j from 0 to 7 gives F1 to F8.
    // funktionstaste receives the key number counted from 1.
    for (int j = 0; j < 8; ++j) {
        QAction* aktion = eintrag(menue, QStringLiteral("Leer"),
                                  QStringLiteral("mnuSonderBuchstaben_") + QString::number(j));
        aktion->setShortcut(QKeySequence(Qt::Key_F1 + j));
        // F1 is help elsewhere: the keys type only while a text field has the focus.
        aktion->setEnabled(false);
        QObject::connect(aktion, &QAction::triggered, menue,
                         [&feld, j] { feld.funktionstaste(j + 1); });
        tasten << aktion;
    }
    // Runs on every focus change in the application. The list of key actions is copied into the
    // lambda, which outlives this function.
    QObject::connect(qApp, &QApplication::focusChanged, menue, [tasten](QWidget*, QWidget* neu) {
        const bool textfeld = beschreibbaresTextfeld(neu);
        for (QAction* aktion : tasten)
            aktion->setEnabled(textfeld);
    });
    befehle.einreihen(menue, {kTrenner, Befehl::SonderzeichenAbbrechen});

    // Before each showing, the active selection number is read from the settings. The selection
    // and keep entries are then relabelled, and F1 to F8 are captioned with the characters of the
    // active kept selection.
    QObject::connect(
        menue, &QMenu::aboutToShow, menue, [&programm, &feld, auswahlen, merken, tasten] {
            const int aktiv = int(programm.einstellungen.zahl(Optionen::SonderzeichenX));
            auswahlenBeschriften(feld, aktiv, auswahlen, merken);
            const QString wert =
                aktiv >= 1 && aktiv <= 3 ? auswahlwert(feld.auswahlGespeichert(aktiv)) : QString();
            for (int j = 0; j < 8; ++j) {
                const QString zeichen = funktionstastenzeichen(wert, j + 1);
                tasten[j]->setText(zeichen.isEmpty() ? QStringLiteral("Leer") : zeichen);
            }
        });
    // A right click on the panel pops up the whole menu at the given point.
    QObject::connect(&feld, &Sonderzeichenfeld::menueGewuenscht, menue,
                     [menue](const QPoint& ort) { menue->popup(ort); });
    QObject::connect(&feld, &Sonderzeichenfeld::merkmenueGewuenscht, merkmenue,
                     [merkmenue, menue](const QPoint& ort) {
                         // The submenu's captions are set only in the main menu's aboutToShow
                         // handler, so that signal is emitted by hand before the submenu pops up
                         // alone. Without it the keep slots would show their placeholders or stale
                         // captions.
                         Q_EMIT menue->aboutToShow();
                         merkmenue->popup(ort);
                     });
    return menue;
}

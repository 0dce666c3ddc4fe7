/*
 * Times three list-menu commands in a silent main window on the list page. They are pasting 10 000
 * lines from the clipboard under the picked row, marking all rows, and deleting all marked rows.
 * Markierfenster reads the generated list once and keeps its rows. neuLaden puts them back into
 * the program's list whenever a run must start from that state. Every command goes through
 * ausfuehren, so pending layout and painting fall inside the time.
 */
#include "markierungsmessung.h"

#include "fensterzugang.h"
#include "listengenerator.h"
#include "messung.h"
#include "stillesfenster.h"

#include "bearbeiten/markierbefehle.h"
#include "fenster/hauptfenster.h"
#include "gemeinsam/textkodierung.h"
#include "listen/listenleser.h"
#include "oberflaeche/listenansicht.h"
#include "programm/programm.h"
#include "seiten/seitensteuerung.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QItemSelectionModel>

namespace {

constexpr int kZeilen = 100000;
constexpr int kEinfuegezeilen = 10000;
constexpr double kZielEinfuegenS = 0.3;
constexpr double kZielLoeschenS = 0.2;

// The real main window on the list page, over ports that say yes to every question.
struct Markierfenster : Stillesfenster<> {
    // The rows as read, kept for each refill without reading the file again.
    std::vector<Listenzeile> zeilen;

    Markierfenster() {
        rueckfrage.zustimmen(true);
        int doppelte = 0;
        // Seed 4711 is also the seed generierteListeLaden uses.
        DekodierterText text = textDekodieren(listentextErzeugen(kZeilen, 4711, &doppelte));
        zeilen = listeLesen(std::move(text.text), Lesemodus::Normal, {}, {[] { return true; }, {}})
                     .zeilen;
        Fensterzugang(fenster).seiten().umschalten(Seite::Liste);
        neuLaden();
    }

    // The list as read, in initial order, nothing marked, the middle row picked.
    void neuLaden() {
        Vokabelliste& liste = programm.liste;
        liste.einlesenBeginnt();
        liste.zeilenAnfuegen(zeilen);
        liste.anfangssortierung();
        // The middle row is picked: with 99 010 rows, for example, the row state becomes "49505".
        liste.zeilenstandSetzen(QString::number(liste.anzahl() / 2));
        // Pending events are handled here so the view has caught up before any clock starts.
        QCoreApplication::processEvents();
    }

    // A command as the menu starts it, until the view has laid out and painted.
    void ausfuehren(const std::function<void()>& befehl) {
        befehl();
        QCoreApplication::processEvents();
    }
};

// Lines look like "neu 3\tNeues Wort 3, Bedeutung\t3", with the note cycling 0 to 6.
QString einfuegetext() {
    QString text;
    for (int i = 0; i < kEinfuegezeilen; ++i)
        text += QStringLiteral("neu %1\tNeues Wort %1, Bedeutung\t%2\r\n").arg(i).arg(i % 7);
    return text;
}

} // namespace

void markierungMessen(Bericht& bericht) {
    Markierfenster m;
    Markierbefehle& befehle = Fensterzugang(m.fenster).markierbefehle();
    Vokabelliste& liste = m.programm.liste;
    QGuiApplication::clipboard()->setText(einfuegetext());
    // The generator repeats about one line in a hundred, which the reader leaves out.
    const qsizetype grundzahl = liste.anzahl();
    const qsizetype unter = liste.zeilenstandIndex();
    // Runs untimed before each paste and removes the 10 000 rows just under the picked row. It
    // does so only if the list grew, so every paste starts from grundzahl rows.
    const auto eingefuegteEntfernen = [&] {
        if (liste.anzahl() > grundzahl)
            liste.zeilenEntfernen(unter + 1, kEinfuegezeilen);
    };
    const double einfuegen = medianSekunden(7, eingefuegteEntfernen,
                                            [&] { m.ausfuehren([&] { befehle.einfuegen(); }); });
    bericht.hoechstens(QStringLiteral("%1 Zeilen einfuegen unter einer Zeile, %2 Zeilen")
                           .arg(kEinfuegezeilen)
                           .arg(grundzahl),
                       einfuegen, 3, QStringLiteral("s"), kZielEinfuegenS);

    // The last timed paste left its rows in the list, so they are removed before marking.
    eingefuegteEntfernen();
    Listenansicht* ansicht = Fensterzugang(m.fenster).listenansicht();
    // The selection is cleared before each run, so marking always starts from nothing marked. The
    // number of selection ranges after the last run is reported with the time.
    const double markieren = medianSekunden(
        7, [&] { ansicht->selectionModel()->clearSelection(); },
        [&] { m.ausfuehren([&] { befehle.alleMarkieren(); }); });
    bericht.hinweis(QStringLiteral("Alle Zeilen markieren, %1 Zeilen, ein Bereich (ohne Ziel): "
                                   "%2 s, Bereiche %3")
                        .arg(liste.anzahl())
                        .arg(markieren, 0, 'f', 3)
                        .arg(ansicht->selectionModel()->selection().size()));

    // A delete empties the list, so each run first reloads it and marks all rows again, both
    // outside the clock.
    const double loeschen = medianSekunden(
        5,
        [&] {
            m.neuLaden();
            befehle.alleMarkieren();
        },
        [&] { m.ausfuehren([&] { befehle.loeschen(); }); });
    bericht.hoechstens(
        QStringLiteral("Markierte Zeilen loeschen, alle %1 Zeilen markiert").arg(grundzahl),
        loeschen, 3, QStringLiteral("s"), kZielLoeschenS);
}

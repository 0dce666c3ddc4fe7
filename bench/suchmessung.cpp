/*
 * Times one search keystroke over 100 000 generated rows in two ways. First it runs directly on a
 * Suchlauf over a Vokabelliste, where the very first search is reported alone without a target.
 * Then it runs through the real window's search box, with events handled after each text so the
 * view's update is counted too. Both ways take the median of 13 keystrokes that cycle through
 * kTasten.
 */
#include "suchmessung.h"

#include "fensterzugang.h"
#include "listengenerator.h"
#include "messung.h"
#include "stillesfenster.h"

#include "bearbeiten/suchlauf.h"
#include "fenster/hauptfenster.h"
#include "gemeinsam/textkodierung.h"
#include "listen/listenleser.h"
#include "programm/programm.h"
#include "seiten/seitensteuerung.h"
#include "vokabeln/vokabelliste.h"

#include <QComboBox>
#include <QCoreApplication>

namespace {

constexpr int kZeilen = 100000;
constexpr double kZielTasteMs = 50;
// Each text differs from the one before, as the letters typed and taken back do.
const QStringList kTasten{QStringLiteral("e"),   QStringLiteral("er"), QStringLiteral("ere"),
                          QStringLiteral("er "), QStringLiteral("er"), QStringLiteral("\"e")};

// Runs `taste` with the next text each time, and the median of `laeufe` runs in ms.
double tasteMs(int laeufe, const std::function<void(const QString&)>& taste) {
    // `i` and `text` outlive the callbacks. Run n takes kTasten[n % 6], so the thirteen texts wrap
    // twice round the six.
    int i = 0;
    QString text;
    return medianSekunden(
               laeufe, [&] { text = kTasten[i++ % kTasten.size()]; }, [&] { taste(text); }) *
           1000;
}

void regelMessen(Bericht& bericht) {
    Vokabelliste liste;
    generierteListeLaden(liste, kZeilen);
    Suchlauf lauf(liste);
    // Timed once before the median, so the later keystrokes all follow a search that has already
    // run.
    const double erste = sekunden([&] { lauf.suchen(QStringLiteral("e")); }) * 1000;
    bericht.hinweis(
        QStringLiteral("Suche: erste Taste mit den Suchtexten aller Zeilen, %1 Zeilen (ohne "
                       "Ziel): %2 ms")
            .arg(kZeilen)
            .arg(erste, 0, 'f', 1));
    bericht.hoechstens(QStringLiteral("Suche: eine Taste mit Umordnen, %1 Zeilen").arg(kZeilen),
                       tasteMs(13, [&](const QString& text) { lauf.suchen(text); }), 1,
                       QStringLiteral("ms"), kZielTasteMs);
}

void fensterMessen(Bericht& bericht) {
    Stillesfenster<> w;
    Hauptfenster& fenster = w.fenster;
    Programm& programm = w.programm;
    // The list page is shown first, so the search box below is the one on the visible page.
    Fensterzugang(fenster).seiten().umschalten(Seite::Liste);
    generierteListeLaden(programm.liste, kZeilen);
    // Lets the window take up the loaded rows before the box is touched.
    QCoreApplication::processEvents();
    QComboBox* box = Fensterzugang(fenster).elemente().listenfeld.suche;
    box->setFocus();
    QCoreApplication::processEvents();
    const double ms = tasteMs(13, [&](const QString& text) {
        // Setting the text and then handling events puts the window's reaction into each timed
        // run, not only the change of text.
        box->setEditText(text);
        QCoreApplication::processEvents();
    });
    bericht.hoechstens(
        QStringLiteral("Suche im Fenster: eine Taste mit Umordnen und Ansicht, %1 Zeilen")
            .arg(kZeilen),
        ms, 1, QStringLiteral("ms"), kZielTasteMs);
    // A figure over an empty list says nothing about 100 000 rows, so the report warns.
    if (programm.liste.anzahl() == 0)
        bericht.hinweis(QStringLiteral("Warnung: die Liste ist leer"));
}

} // namespace

void suchenMessen(Bericht& bericht) {
    regelMessen(bericht);
    fensterMessen(bericht);
}

/*
 * Restores and saves the main window's place through the settings store, in twips. Applying reads
 * the stored edge and size into a Fensterangabe, converts the screen's available area to twips,
 * fits the window there with fensterEinpassen and converts the result back to pixels. Saving
 * writes the position and size in twips, or only −1 as the left edge for a maximised or minimised
 * window.
 */
#include "fenster/fensterposition.h"

#include "einstellungen/einstellungsspeicher.h"
#include "einstellungen/optionen.h"
#include "fenster/fensterlayout.h"
#include "fenster/fensterplatz.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

bool wayland() {
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

// Converts each field on its own, so width and height are scaled directly rather than from the
// edges as inPixel does.
QRect rechteckInTwips(const QRect& pixel, double tpp) {
    return {inTwips(pixel.x(), tpp), inTwips(pixel.y(), tpp), inTwips(pixel.width(), tpp),
            inTwips(pixel.height(), tpp)};
}

} // namespace

void fensterpositionAnwenden(QWidget& fenster, const Einstellungsspeicher& einstellungen) {
    Fensterangabe angabe;
    // With the restore off, angabe keeps its defaults (0, 0, 12000, 12000), which are fitted like
    // stored values.
    if (einstellungen.ein(Optionen::FensterPositionEinschalten)) {
        if (einstellungen.zahl(Optionen::FensterPosLinks) < 0) {
            fenster.showMaximized();
            return;
        }
        angabe = {einstellungen.zahl(Optionen::FensterPosLinks),
                  einstellungen.zahl(Optionen::FensterPosOben),
                  einstellungen.zahl(Optionen::FensterPosRechts),
                  einstellungen.zahl(Optionen::FensterPosUnten)};
    }
    // Returning to the normal state first makes the resize and move below act on the normal
    // geometry.
    if (fenster.isMaximized() || fenster.isMinimized())
        fenster.showNormal();
    const double tpp = twipsProPixel(fenster.logicalDpiX());
    const QScreen* schirm = fenster.screen() ? fenster.screen() : QGuiApplication::primaryScreen();
    if (!schirm)
        return;
    const QRect platz =
        inPixel(fensterEinpassen(angabe, rechteckInTwips(schirm->availableGeometry(), tpp)), tpp);
    fenster.resize(platz.size());
    if (!wayland())
        fenster.move(platz.topLeft());
}

void fensterpositionSpeichern(const QWidget& fenster, Einstellungsspeicher& einstellungen) {
    if (fenster.isMaximized() || fenster.isMinimized()) {
        // A later apply reads this −1 as a left edge below 0 and maximises, even for a window that
        // was minimised.
        einstellungen.schreiben(Optionen::FensterPosLinks, QStringLiteral("-1"));
        return;
    }
    const double tpp = twipsProPixel(fenster.logicalDpiX());
    const QRect platz(fenster.pos(), fenster.size());
    einstellungen.schreiben(Optionen::FensterPosLinks, QString::number(inTwips(platz.x(), tpp)));
    einstellungen.schreiben(Optionen::FensterPosOben, QString::number(inTwips(platz.y(), tpp)));
    einstellungen.schreiben(Optionen::FensterPosRechts,
                            QString::number(inTwips(platz.width(), tpp)));
    einstellungen.schreiben(Optionen::FensterPosUnten,
                            QString::number(inTwips(platz.height(), tpp)));
}

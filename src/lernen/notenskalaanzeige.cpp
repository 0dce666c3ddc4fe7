/*
 * Draws the score scale beside the learn page: a bar rising from the bottom to the list's average
 * note, a start marker at the average when the list was opened, and a strip at the `Lerngang`'s
 * small scale value, with seven level buttons above them. `zeichnen` places everything at once or
 * starts `m_animation`, whose `schritt` raises the bar step by step until it reaches the stored
 * average. Averages are kept in tenths of a note, and sizes given in twips are turned into pixels
 * from the field's logical DPI. `nachAnordnen` replaces the pieces after the layout changes the
 * field's size.
 */
#include "lernen/notenskalaanzeige.h"

#include "lernen/lerngang.h"
#include "lernen/notenstufen.h"
#include "programm/programm.h"
#include "seiten/seitenteile.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

// About the pace of the screen; each step raises the bar by 50 twips, so that a full scale
// takes about two seconds.
constexpr int kAnimationsschritt = 16;
constexpr double kTwipsProSchritt = 50;

const QString kBalkenfarbe = QStringLiteral("#9cc3ea");
const QString kStartfarbe = QStringLiteral("#1c4f8c");
const QString kStreifenfarbe = QStringLiteral("#2e9d3a");
const QString kAktuelleStufe = QStringLiteral("#7fd67f");

void farbe(QLabel* label, const QString& farbe) {
    label->setStyleSheet(QStringLiteral("background-color: %1;").arg(farbe));
}

} // namespace

Notenskalaanzeige::Notenskalaanzeige(Programm& programm, Notenskala& skala,
                                     const Lerngang& lerngang)
    : m_programm(programm), m_skala(skala), m_lerngang(lerngang) {
    m_animation.setInterval(kAnimationsschritt);
    // Each tick raises the bar by one step.
    connect(&m_animation, &QTimer::timeout, this, &Notenskalaanzeige::schritt);
    farbe(m_skala.schnitt, kBalkenfarbe);
    farbe(m_skala.startmarke, kStartfarbe);
    farbe(m_skala.fortschritt, kStreifenfarbe);
    // All seven levels send the same signal with only the button; left click and context-menu
    // request give left and right.
    for (int i = 0; i < 7; ++i) {
        QPushButton* stufe = m_skala.noten[size_t(i)];
        connect(stufe, &QPushButton::clicked, this,
                [this] { Q_EMIT stufeGeklickt(Qt::LeftButton); });
        stufe->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(stufe, &QWidget::customContextMenuRequested, this,
                [this] { Q_EMIT stufeGeklickt(Qt::RightButton); });
    }
}

double Notenskalaanzeige::twipsProPixel() const {
    // 1440 twips make an inch, so at 96 dpi one pixel is 15 twips; a DPI of at least 1 keeps the
    // division defined.
    return 1440.0 / std::max(1, m_skala.feld->logicalDpiY());
}

int Notenskalaanzeige::pixel(double twips) const {
    // Rounded to the nearest pixel: 50 twips at 96 dpi give 3.33, so 3.
    return int(std::lround(twips / twipsProPixel()));
}

int Notenskalaanzeige::stufenhoehe() const {
    // Integer division over seven levels: a 350-pixel field gives 50 pixels a level.
    return m_skala.feld->height() / 7;
}

int Notenskalaanzeige::hoeheFuer(double wert) const {
    // An average of 2.3 with 50-pixel levels puts the edge 115 pixels below the scale's top.
    return int(std::lround(wert * stufenhoehe()));
}

void Notenskalaanzeige::balkenSetzen(int oben) {
    QLabel* balken = m_skala.schnitt;
    // The bar reaches from `oben` to the bottom, with its height never below zero.
    balken->setGeometry(0, oben, m_skala.feld->width(), std::max(0, m_skala.feld->height() - oben));
}

void Notenskalaanzeige::startschnittSetzen(double startschnitt) {
    // Kept in tenths, so 2.34 becomes 23; the marker is placed again on the next draw.
    m_startschnitt = int(std::lround(startschnitt * 10));
    m_startGesetzt = false;
}

int Notenskalaanzeige::notendurchschnitt(bool langsam) {
    const int zehntel = listenschnittZehntel(m_programm.liste);
    zeichnen(zehntel, langsam);
    return zehntel;
}

void Notenskalaanzeige::zeichnen(int zehntel, bool langsam) {
    // Stored for the animation's target and for `nachAnordnen`.
    m_letzter = zehntel;
    QLabel* balken = m_skala.schnitt;
    balken->setToolTip(zehntelMitKomma(zehntel) +
                       QStringLiteral(" Notendurchschnitt. 0=Ziel/Ausgesondert, 1=Sehr gut, "
                                      "6=Anfang"));
    balken->show();
    // Level 0 says "almost there" in yellow once the average is below 1.
    m_gelb = zehntel < 10;
    stufenFaerben();
    balken->lower();
    // The bar starts with no height at the bottom, from where it rises or jumps.
    balkenSetzen(m_skala.feld->height());
    if (langsam) {
        m_skala.startmarke->hide();
        m_animation.start();
    } else {
        m_animation.stop();
        balkenSetzen(hoeheFuer(zehntel / 10.0));
    }
    QLabel* marke = m_skala.startmarke;
    // The marker is placed once per opened list, 50 twips in from the left and at least 2 pixels
    // high.
    if (!m_startGesetzt) {
        const int links = pixel(50);
        marke->setGeometry(links, hoeheFuer(m_startschnitt / 10.0),
                           std::max(1, m_skala.feld->width() - pixel(90)), std::max(2, pixel(45)));
        marke->show();
        m_startGesetzt = true;
    }
    if (!langsam)
        marke->show();
    QLabel* streifen = m_skala.fortschritt;
    // The strip is shown only while the marker is, which includes the whole of a slow draw.
    if (!marke->isHidden()) {
        const int oben = hoeheFuer(m_lerngang.kleineSkala());
        const int breite = std::max(3, pixel(70));
        streifen->setGeometry(m_skala.feld->width() - breite, oben, breite,
                              std::max(0, m_skala.feld->height() - oben));
        streifen->show();
    } else {
        streifen->hide();
    }
    // The levels lie over the bar; the marker and the strip stay in sight over the green level.
    for (QPushButton* stufe : m_skala.noten)
        stufe->raise();
    marke->raise();
    streifen->raise();
}

void Notenskalaanzeige::schritt() {
    QLabel* balken = m_skala.schnitt;
    // With no row or one row, the bar fills the whole scale at once.
    if (m_programm.liste.anzahl() <= 1) {
        balkenSetzen(0);
        m_animation.stop();
        return;
    }
    const int ziel = hoeheFuer(m_letzter.value_or(0) / 10.0);
    // Each tick moves the top up by at least one pixel, however high the DPI.
    const int oben = balken->y() - std::max(1, pixel(kTwipsProSchritt));
    // Passing the target snaps the bar onto it, stops the timer and plays the sound.
    if (oben < ziel) {
        balkenSetzen(ziel);
        m_animation.stop();
        m_programm.ton(Schalterton::Standard);
        return;
    }
    balkenSetzen(oben);
}

void Notenskalaanzeige::stufeHervorheben(double note) {
    m_hervorgehoben.reset();
    // Only notes from 0 up to below 7 highlight a level, truncated: 3.7 marks level 3, and -1
    // marks none.
    if (note >= 0 && note < 7)
        m_hervorgehoben = int(note);
    stufenFaerben();
}

void Notenskalaanzeige::stufenFaerben() {
    for (int i = 0; i < 7; ++i) {
        // A flat button draws a background only without its frame.
        QString stil = QStringLiteral("QPushButton { border: none; ");
        if (m_hervorgehoben == i)
            stil += QStringLiteral("background-color: %1; ").arg(kAktuelleStufe);
        // Level 0 shows in bold dark gold while the average is below 1.
        if (i == 0 && m_gelb)
            stil += QStringLiteral("color: #b8860b; font-weight: bold; ");
        m_skala.noten[size_t(i)]->setStyleSheet(stil + u'}');
    }
}

void Notenskalaanzeige::nachAnordnen() {
    // Before the first draw there is nothing to place, and a running animation reaches its target
    // by itself.
    if (!m_letzter || m_animation.isActive())
        return;
    balkenSetzen(hoeheFuer(*m_letzter / 10.0));
    if (!m_skala.startmarke->isHidden()) {
        // The marker keeps its height and the strip its width; only positions and lengths follow
        // the new size.
        m_skala.startmarke->setGeometry(pixel(50), hoeheFuer(m_startschnitt / 10.0),
                                        std::max(1, m_skala.feld->width() - pixel(90)),
                                        m_skala.startmarke->height());
        const int oben = hoeheFuer(m_lerngang.kleineSkala());
        const int breite = m_skala.fortschritt->width();
        m_skala.fortschritt->setGeometry(m_skala.feld->width() - breite, oben, breite,
                                         std::max(0, m_skala.feld->height() - oben));
    }
}

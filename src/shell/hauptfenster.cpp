/*
 * Builds the main window: an address bar, a page title and a list view over a model of
 * programm.liste, stacked in a vertical layout above the status bar. The command objects are
 * created in order of need: opener and save commands share one Listenoberflaeche, the opener is
 * given the save commands, and Lebenslauf receives both. The menus are built only after all of
 * these exist, since the menu lambdas keep references to them. The address roll list is realigned
 * on every resize, and closing and activation are handed to Lebenslauf.
 */
#include "shell/hauptfenster.h"

#include "lists/adressliste.h"
#include "lists/adresszeile.h"
#include "lists/listenansicht.h"
#include "lists/listenmodell.h"
#include "lists/listenoeffner.h"
#include "lists/speicherbefehle.h"
#include "platform/klang.h"
#include "preferences/merkbefehle.h"
#include "shell/dateimenue.h"
#include "shell/hilfemenue.h"
#include "shell/lebenslauf.h"
#include "shell/programm.h"
#include "shell/statusleiste.h"
#include "shell/symbole.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QVBoxLayout>

Hauptfenster::Hauptfenster(Programm& programm, QWidget* eltern)
    : QMainWindow(eltern), m_programm(programm) {
    setObjectName(QStringLiteral("Hauptfenster"));
    setWindowTitle(QStringLiteral("Kartuma - Leer"));
    setWindowIcon(symbol(QStringLiteral("kartuma")));
    resize(960, 680);

    auto* mitte = new QWidget(this);
    auto* layout = new QVBoxLayout(mitte);
    layout->setContentsMargins(6, 4, 6, 0);
    layout->setSpacing(4);
    m_adresse = new Adresszeile(mitte);
    m_seitentitel = new QLabel(QStringLiteral("Liste"), mitte);
    m_seitentitel->setObjectName(QStringLiteral("Label4"));
    m_seitentitel->setAccessibleName(QStringLiteral("Seitentitel"));
    QFont titelschrift = m_seitentitel->font();
    // The title is 1.4 times the default size, e.g. 10 pt becomes 14 pt, and bold.
    titelschrift.setPointSizeF(titelschrift.pointSizeF() * 1.4);
    titelschrift.setBold(true);
    m_seitentitel->setFont(titelschrift);
    m_seitentitel->setContentsMargins(2, 4, 2, 2);
    m_ansicht = new Listenansicht(mitte);
    m_modell = new Listenmodell(programm.liste, this);
    m_ansicht->setModel(m_modell);
    layout->addWidget(m_adresse);
    layout->addWidget(m_seitentitel);
    layout->addWidget(m_ansicht, 1);
    setCentralWidget(mitte);

    m_status = new Statusleiste(this);
    setStatusBar(m_status);
    // Covers errors reported before the window existed; the connection below covers later ones.
    if (programm.fehlerliste.gemeldet())
        m_status->lampeSetzen(QStringLiteral("ICONLEDGELB"));
    connect(&programm.fehlerliste, &Fehlerliste::eingetragen, m_status,
            [this] { m_status->lampeSetzen(QStringLiteral("ICONLEDGELB")); });

    const Listenoberflaeche ui{this, m_seitentitel, m_adresse, m_ansicht, m_status};
    m_oeffner = std::make_unique<Listenoeffner>(programm, ui);
    m_speicher = std::make_unique<Speicherbefehle>(programm, ui);
    // Must be set before the opener is used, since the opener receives the save commands only
    // through this call.
    m_oeffner->speicherbefehleSetzen(m_speicher.get());
    m_merkbefehle = std::make_unique<Merkbefehle>(programm);
    m_lebenslauf = std::make_unique<Lebenslauf>(programm, *this, *m_oeffner, *m_speicher);
    connect(m_adresse, &Adresszeile::lichtGeklickt, this,
            [this] { m_oeffner->oeffnendialog(QString()); });
    connect(m_adresse, &Adresszeile::eingabeBestaetigt, this, [this] { m_oeffner->neuEinlesen(); });
    connect(m_adresse, &Adresszeile::textGeaendert, this,
            [this] { m_adresse->lichtAktualisieren(m_programm.liste.attribute.buch); });
    // Sets the light once for the current path, since textGeaendert only fires on later edits.
    m_adresse->lichtAktualisieren(programm.liste.attribute.buch);
    connect(m_adresse, &Adresszeile::ganzeZeileWirdGezeigt, this,
            [this] { m_oeffner->dateinameReparieren(); });
    m_adressliste = new Adressliste(programm, mitte);
    adresslisteVerbinden();
    menuesAufbauen();
    // Escape stops sound from anywhere in the window.
    auto* stille = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(stille, &QShortcut::activated, this, [this] { m_programm.plattform.klang.anhalten(); });
}

Hauptfenster::~Hauptfenster() = default;

void Hauptfenster::menuesAufbauen() {
    // The recent list is read before the menu is built, so its entries exist when the menu first
    // appears.
    m_programm.gemerkte.einlesen(Merkliste::Liste);
    dateimenueAufbauen(*this, m_programm, {*m_oeffner, *m_speicher, *m_merkbefehle, *m_lebenslauf});
    hilfemenueAufbauen(*this, m_programm);
}

void Hauptfenster::adresslisteVerbinden() {
    m_adressliste->vorbildSetzen(m_adresse->eingabefeld());
    connect(m_adresse, &Adresszeile::grosserPfeilGeklickt, this, [this] {
        adresslisteAusrichten();
        m_adressliste->pfeilGeklickt();
    });
    connect(m_adressliste, &Adressliste::dateiOeffnen, this,
            [this](const QString& pfad) { m_oeffner->listeEinlesen(pfad); });
    connect(m_adressliste, &Adressliste::abgebrochen, this, [this] {
        m_status->textSetzen(QStringLiteral("Abgebrochen..."));
        m_status->fortschrittsanzeige(10, false);
    });
}

void Hauptfenster::adresslisteAusrichten() {
    // A twip is 1/1440 inch. At 96 dpi one twip is about 0.0667 px, so pixel(1000) = 67, pixel(80)
    // = 5 and pixel(40) = 3.
    const double pixelProTwip = logicalDpiX() / 1440.0;
    const auto pixel = [pixelProTwip](double twips) {
        return qRound(twips * pixelProTwip);
    };
    const QRect leiste = m_adresse->geometry();
    // The roll list starts on the first pixel row below the address bar.
    const int oben = leiste.bottom() + 1;
    const int innenhoehe = centralWidget()->height() - oben;
    // Margins are 2% of the bar's width and of the space below it, e.g. a 900 px wide bar gives hm
    // = 18.
    const int hm = qRound(leiste.width() * 0.02);
    const int vm = qRound(innenhoehe * 0.02);
    const int volleHoehe = qMax(0, innenhoehe - vm);
    m_adressliste->rollbereichSetzen(oben, volleHoehe, pixel(1000));
    // Never negative. Subtracting 80 twips and then shifting left by 40 twips keeps the list
    // centred under the bar.
    const int breite = qMax(0, leiste.width() - 2 * hm - pixel(80));
    // When rollrichtung() is a null point the list takes the full height; otherwise its current
    // height is kept.
    const int hoehe = m_adressliste->rollrichtung().isNull() ? volleHoehe : m_adressliste->height();
    m_adressliste->setGeometry(leiste.left() + hm + pixel(40), oben, breite, hoehe);
}

void Hauptfenster::resizeEvent(QResizeEvent* ereignis) {
    // The base class runs first, so the central widget already has its new size when the list is
    // realigned.
    QMainWindow::resizeEvent(ereignis);
    adresslisteAusrichten();
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis) {
    // Lebenslauf decides; ignoring the event keeps the window open.
    if (m_lebenslauf->beenden())
        ereignis->accept();
    else
        ereignis->ignore();
}

void Hauptfenster::changeEvent(QEvent* ereignis) {
    QMainWindow::changeEvent(ereignis);
    // Fires only when the window gains activation, not when it loses it.
    if (ereignis->type() == QEvent::ActivationChange && isActiveWindow())
        m_lebenslauf->aktiviert();
}

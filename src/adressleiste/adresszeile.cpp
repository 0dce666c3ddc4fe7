/*
 * Builds the address bar in one row: a clickable light, the line edit, two arrow buttons and the
 * settings switch. It also builds a Ganzezeile that shows the field's whole text over the form.
 * The bar does no file work itself; the constructor wires the buttons and the field to its
 * members. The overlay belongs to the bar's parent when there is one, so it can reach beyond the
 * bar. The bar places it over the field again on every resize and move, and deletes it in its
 * destructor.
 */
#include "adressleiste/adresszeile.h"

#include "adressleiste/adresslicht.h"
#include "adressleiste/ganzezeile.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/symbole.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace {

// A picture with its highlighted twin, which Qt shows while the mouse is over the button.
QIcon mitHervorhebung(const QString& normal, const QString& hell) {
    QIcon icon;
    icon.addFile(symboldatei(normal), QSize(), QIcon::Normal);
    icon.addFile(symboldatei(hell), QSize(), QIcon::Active);
    return icon;
}

} // namespace

Adresszeile::Adresszeile(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Adressleiste"));
    m_lichtfeld = new Klickfeld(this);
    m_lichtfeld->setObjectName(QStringLiteral("Picture6"));
    m_lichtfeld->setToolTip(QStringLiteral("Datei auswählen..."));
    m_lichtfeld->setAccessibleName(QStringLiteral("Dateilampe"));
    m_lichtfeld->setAccessibleDescription(QStringLiteral("Datei auswählen..."));
    m_lichtfeld->setCursor(Qt::PointingHandCursor);
    connect(m_lichtfeld, &Klickfeld::geklickt, this, &Adresszeile::lichtGeklickt);
    m_feld = new QLineEdit(this);
    m_feld->setObjectName(QStringLiteral("Eingabefeld"));
    m_feld->setAccessibleName(QStringLiteral("Adresszeile"));
    m_feld->setAccessibleDescription(
        QStringLiteral("Pfad der offenen Liste; Eingabetaste liest die Datei neu ein"));
    m_feld->setClearButtonEnabled(false);

    m_kleinerPfeil = knopf(QStringLiteral("KleinerPfeil"), QStringLiteral("Ganze Zeile"),
                           QStringLiteral("Ganze Zeile zeigen"));
    m_kleinerPfeil->setIcon(
        mitHervorhebung(QStringLiteral("PFEILKLEIN"), QStringLiteral("PFEILKLEINHELL")));
    connect(m_kleinerPfeil, &QToolButton::clicked, this, &Adresszeile::ganzeZeileUmschalten);
    m_grosserPfeil = knopf(QStringLiteral("GrosserPfeil"), QStringLiteral("Liste"),
                           QStringLiteral("Liste der zuletzt geöffneten Dateien"));
    m_grosserPfeil->setIcon(
        mitHervorhebung(QStringLiteral("PFEILGROSS"), QStringLiteral("PFEILGROSSHELL")));
    connect(m_grosserPfeil, &QToolButton::clicked, this, &Adresszeile::grosserPfeilGeklickt);
    m_schliessen =
        knopf(QStringLiteral("AdresseAus"), QStringLiteral("Einstellungen Liste Ein/Aus"),
              QStringLiteral("Einstellungen ein- und ausblenden"));
    connect(m_schliessen, &QToolButton::clicked, this, &Adresszeile::schliessenGeklickt);
    // Sets the closed picture; this must come after m_schliessen is built.
    einstellungenOffenSetzen(false);

    // The overlay goes to the bar's parent when there is one, so it is not clipped to the bar's
    // own area.
    m_ganzeZeile = new Ganzezeile(*m_feld, eltern ? eltern : this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 5, 2);
    layout->setSpacing(0);
    layout->addWidget(m_lichtfeld);
    layout->addSpacing(7);
    layout->addWidget(m_feld, 1);
    layout->addWidget(m_kleinerPfeil);
    layout->addWidget(m_grosserPfeil);
    layout->addSpacing(5);
    // Top-aligned, so the switch does not centre itself in the taller row.
    layout->addWidget(m_schliessen, 0, Qt::AlignTop);
    connect(m_feld, &QLineEdit::returnPressed, this, &Adresszeile::eingabeBestaetigt);
    connect(m_feld, &QLineEdit::textChanged, this, &Adresszeile::textGeaendert);
}

Adresszeile::~Adresszeile() {
    // The overlay usually belongs to the parent, not to the bar, so the bar deletes it itself
    // rather than leaving it to outlive the field it was built on.
    delete m_ganzeZeile;
}

QToolButton* Adresszeile::knopf(const QString& name, const QString& tipp,
                                const QString& zugangsname) {
    auto* schalter = new QToolButton(this);
    schalter->setObjectName(name);
    schalter->setToolTip(tipp);
    schalter->setAccessibleName(zugangsname);
    schalter->setAccessibleDescription(tipp);
    // Flat until the mouse is over it; then Qt shows the highlighted picture on a raised panel.
    schalter->setAutoRaise(true);
    // Clicking a button leaves the keyboard focus in the field.
    schalter->setFocusPolicy(Qt::NoFocus);
    schalter->setIconSize(QSize(16, 16));
    return schalter;
}

QString Adresszeile::text() const {
    return m_feld->text();
}

void Adresszeile::textSetzen(const QString& text) {
    m_feld->setText(text);
}

void Adresszeile::lichtAktualisieren(const QString& buch) {
    m_licht = adresslicht(m_feld->text(), buch);
    // The picture is square and fits the field's height less 6, so a height hint of 24 gives 18 ×
    // 18 pixels.
    const int seite = m_feld->sizeHint().height() - 6;
    m_lichtfeld->setPixmap(symbol(m_licht).pixmap(seite, seite));
}

void Adresszeile::ganzeZeileUmschalten() {
    if (m_ganzeZeile->isVisible()) {
        m_ganzeZeile->hide();
        return;
    }
    QWidget* ziel = parentWidget() ? parentWidget() : this;
    // Moves the overlay if the bar's parent has changed since construction.
    if (m_ganzeZeile->parentWidget() != ziel)
        m_ganzeZeile->setParent(ziel);
    m_ganzeZeile->ueberFeldLegen();
    m_ganzeZeile->raise();
    // Sent before the overlay shows, so listeners act before it appears.
    Q_EMIT ganzeZeileWirdGezeigt();
    // Shown first, so that the text wraps at the form's own width at once.
    m_ganzeZeile->show();
    // Set after showing; the comment above gives the reason.
    m_ganzeZeile->setPlainText(m_feld->text());
    m_ganzeZeile->setFocus();
}

Ganzezeile* Adresszeile::ganzeZeile() const {
    return m_ganzeZeile;
}

void Adresszeile::ganzeZeileSchliessen() {
    m_ganzeZeile->hide();
}

void Adresszeile::einstellungenOffenSetzen(bool offen) {
    m_einstellungenOffen = offen;
    m_schliessen->setIcon(
        symbol(offen ? QStringLiteral("ADRESSEAUSOFFEN") : QStringLiteral("ADRESSEAUSZU")));
}

void Adresszeile::ganzeZeileAusrichten() {
    // Also checks for null; a hidden overlay is placed when it is next shown.
    if (m_ganzeZeile && m_ganzeZeile->isVisible())
        m_ganzeZeile->ueberFeldLegen();
}

void Adresszeile::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    // A change in the bar's size or place moves the field, so the overlay follows it here and in
    // moveEvent.
    ganzeZeileAusrichten();
}

void Adresszeile::moveEvent(QMoveEvent* ereignis) {
    QWidget::moveEvent(ereignis);
    ganzeZeileAusrichten();
}

/*
 * Builds the address bar: a clickable lamp to the left of a line edit that holds the open list's
 * path. Lamp clicks, Enter and text edits are passed on to lichtGeklickt, eingabeBestaetigt and
 * textGeaendert. lichtAktualisieren sets the lamp from adresslicht, applied to the field's text
 * and the open book.
 */
#include "lists/adresszeile.h"

#include "lists/adresslicht.h"
#include "shell/klickfeld.h"
#include "shell/symbole.h"

#include <QHBoxLayout>
#include <QLineEdit>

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
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(6);
    layout->addWidget(m_lichtfeld);
    // Stretch 1 gives all spare width to the field.
    layout->addWidget(m_feld, 1);
    connect(m_feld, &QLineEdit::returnPressed, this, &Adresszeile::eingabeBestaetigt);
    connect(m_feld, &QLineEdit::textChanged, this, &Adresszeile::textGeaendert);
}

QString Adresszeile::text() const {
    return m_feld->text();
}

void Adresszeile::textSetzen(const QString& text) {
    m_feld->setText(text);
}

void Adresszeile::lichtAktualisieren(const QString& buch) {
    m_licht = adresslicht(m_feld->text(), buch);
    // The lamp follows the field's height: a size hint of 26 pixels gives a 20 by 20 icon.
    const int seite = m_feld->sizeHint().height() - 6;
    m_lichtfeld->setPixmap(symbol(m_licht).pixmap(seite, seite));
}

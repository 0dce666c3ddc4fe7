/*
 * Helper methods on the element structs that apply a look in one call: the list's background, the
 * page light's picture, the text box brought to the front, and the frame around it.
 */
#include "seiten/seitenteile.h"

#include "oberflaeche/bildform.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/listenansicht.h"
#include "oberflaeche/sichtbarkeit.h"
#include "oberflaeche/symbole.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

void Listenfeld::hintergrundSetzen(const QString& farbe) const {
    QPalette palette = liste->palette();
    palette.setColor(QPalette::Base, QColor(farbe));
    // darker(104) divides the colour's value by 1.04, giving alternating rows a faint contrast.
    palette.setColor(QPalette::AlternateBase, QColor(farbe).darker(104));
    liste->setPalette(palette);
}

void Eingabefelder::lampeSetzen(const QString& schluessel) const {
    // The key is stored as a property so the light's current picture can be read back by name.
    lampe->setProperty("schluessel", schluessel);
    lampe->setPixmap(symbol(schluessel).pixmap(16, 16));
    bildFormen(lampe);
}

void Textbereich::textboxZeigen(bool beschreibbar) const {
    textbox->setStyleSheet(QStringLiteral("QTextBrowser { background: white; color: black; }"));
    textbox->setReadOnly(!beschreibbar);
    textbox->raise();
    textbox->show();
}

void Textbereich::rahmenZeigen(const Notenskala& notenskala) const {
    zeigen({zurueck, notenskala.feld});
    zeigen({notenskala.schnitt, notenskala.startmarke, notenskala.fortschritt}, false);
}

/*
 * Fehlerseite::einrichten shows the back button and turns the shared text box into a read-only
 * page that holds the error list's text. The list and the elements are held by reference, so both
 * must outlive the role.
 */
#include "seiten/fehlerseite.h"

#include "gemeinsam/fehlerliste.h"
#include "seiten/seitenteile.h"

#include <QComboBox>
#include <QPushButton>
#include <QTextBrowser>

Fehlerseite::Fehlerseite(const Fehlerliste& fehlerliste, const Teile& teile)
    : m_fehlerliste(fehlerliste), m_e(teile) {}

void Fehlerseite::einrichten(Seite) {
    m_e.textbereich.zurueck->show();
    QTextBrowser* box = m_e.textbereich.textbox;
    box->setReadOnly(true);
    box->setFont(m_e.listenfeld.suche->font());
    box->setStyleSheet(QStringLiteral("QTextBrowser { background: palette(button); }"));
    box->raise();
    box->show();
    box->setPlainText(m_fehlerliste.seitentext());
}

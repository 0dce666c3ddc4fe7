#include "seiten/fehlerseite.h"

#include "gemeinsam/fehlerliste.h"
#include "seiten/seitenelemente.h"

#include <QComboBox>
#include <QPushButton>
#include <QTextBrowser>

Fehlerseite::Fehlerseite(const Fehlerliste& fehlerliste, Seitenelemente& elemente)
    : m_fehlerliste(fehlerliste), m_e(elemente) {}

void Fehlerseite::einrichten(Seite) {
    m_e.zurueck->show();
    QTextBrowser* box = m_e.textbox;
    box->setReadOnly(true);
    box->setFont(m_e.listenfeld.suche->font());
    box->setStyleSheet(QStringLiteral("QTextBrowser { background: palette(button); }"));
    box->raise();
    box->show();
    box->setPlainText(m_fehlerliste.seitentext());
}

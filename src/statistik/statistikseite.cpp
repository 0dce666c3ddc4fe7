#include "statistik/statistikseite.h"

#include "oberflaeche/sichtbarkeit.h"
#include "seiten/seitenteile.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

Statistikseite::Statistikseite(const Teile& teile) : m_e(teile) {}

void Statistikseite::einrichten(Seite) {
    m_e.textbereich.speichern->setText(QStringLiteral("&Tabelle in HTML"));
    zeigen({m_e.textbereich.speichern, m_e.textbereich.zurueck, m_e.notenskala.feld});
    m_e.textbereich.textboxZeigen(false);
    const int schnitt = m_notenschnitt ? m_notenschnitt() : 0;
    m_e.textbereich.textbox->setPlainText(m_text ? m_text(schnitt) : QString());
}

std::function<void()> Statistikseite::speicherbefehl(Seite) {
    return m_speichern;
}

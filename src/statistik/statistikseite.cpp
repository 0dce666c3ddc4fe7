#include "statistik/statistikseite.h"

#include "oberflaeche/sichtbarkeit.h"
#include "seiten/seitenelemente.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

Statistikseite::Statistikseite(Seitenelemente& elemente) : m_e(elemente) {}

void Statistikseite::einrichten(Seite) {
    m_e.textspeichern->setText(QStringLiteral("&Tabelle in HTML"));
    zeigen({m_e.textspeichern, m_e.zurueck, m_e.notenskala.feld});
    m_e.textboxZeigen(false);
    const int schnitt = m_notenschnitt ? m_notenschnitt() : 0;
    m_e.textbox->setPlainText(m_text ? m_text(schnitt) : QString());
}

std::function<void()> Statistikseite::speicherbefehl(Seite) {
    return m_speichern;
}

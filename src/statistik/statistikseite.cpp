/*
 * Sets up the statistics page: it relabels the save button, shows it with the back button and the
 * grade scale, and fills the text box.
 */
#include "statistik/statistikseite.h"

#include "oberflaeche/sichtbarkeit.h"
#include "seiten/seitenteile.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

Statistikseite::Statistikseite(const Teile& teile, Dienste dienste)
    : m_e(teile), m_dienste(std::move(dienste)) {}

void Statistikseite::einrichten(Seite) {
    m_e.textbereich.speichern->setText(QStringLiteral("&Tabelle in HTML"));
    zeigen({m_e.textbereich.speichern, m_e.textbereich.zurueck, m_e.notenskala.feld});
    m_e.textbereich.textboxZeigen(false);
    // notenschnitt runs first, and its average in tenths is passed to text.
    m_e.textbereich.textbox->setPlainText(m_dienste.text(m_dienste.notenschnitt()));
}

std::function<void()> Statistikseite::speicherbefehl(Seite) {
    return m_dienste.tabelleSpeichern;
}

#include "oberflaeche/arbeitsrahmen.h"

#include "oberflaeche/statusleiste.h"

#include <QLabel>

Arbeitsrahmen::Arbeitsrahmen(QLabel& seitentitel, Statusleiste& status)
    : m_seitentitel(seitentitel), m_status(status), m_titelVorher(seitentitel.text()),
      m_breiteVorher(seitentitel.width()) {}

Arbeitsrahmen::Arbeitsrahmen(QLabel& seitentitel, Statusleiste& status, const QString& text,
                             int fortschritt)
    : Arbeitsrahmen(seitentitel, status) {
    zeigen(text, fortschritt);
}

Arbeitsrahmen::~Arbeitsrahmen() {
    beenden();
}

void Arbeitsrahmen::zeigen(const QString& text, int fortschritt) {
    m_seitentitel.setText(text);
    // The title was laid out for the page's own caption; a longer one grows it rather than
    // being cut ("Sicher" for "Sichern...").
    const int breite = m_seitentitel.sizeHint().width();
    if (m_seitentitel.width() < breite)
        m_seitentitel.resize(breite, m_seitentitel.height());
    m_status.fortschrittsanzeige(fortschritt);
}

void Arbeitsrahmen::beenden() {
    m_seitentitel.setText(m_titelVorher);
    m_seitentitel.resize(m_breiteVorher, m_seitentitel.height());
    m_status.fortschrittsanzeige(0, false);
}

#include "oberflaeche/arbeitsrahmen.h"

#include "oberflaeche/statusleiste.h"

#include <QLabel>

Arbeitsrahmen::Arbeitsrahmen(QLabel& seitentitel, Statusleiste& status)
    : m_seitentitel(seitentitel), m_status(status), m_titelVorher(seitentitel.text()) {}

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
    m_status.fortschrittsanzeige(fortschritt);
}

void Arbeitsrahmen::beenden() {
    m_seitentitel.setText(m_titelVorher);
    m_status.fortschrittsanzeige(0, false);
}

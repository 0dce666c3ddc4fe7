#include "export/druckseite.h"

#include "seiten/seitenelemente.h"

#include <QPushButton>

Druckseite::Druckseite(Seitenelemente& elemente) : m_e(elemente) {}

void Druckseite::einrichten(int) {
    m_e.textboxZeigen(false);
    m_e.textspeichern->setText(QStringLiteral("&Drucken..."));
    m_e.textspeichern->show();
    m_e.textboxRahmenZeigen();
}

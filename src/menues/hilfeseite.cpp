#include "menues/hilfeseite.h"

#include "menues/hilfetext.h"
#include "seiten/seitenelemente.h"

#include <QTextBrowser>
#include <QUrl>

Hilfeseite::Hilfeseite(Seitenelemente& elemente) : m_e(elemente) {
    connect(m_e.textbox, &QTextBrowser::anchorClicked, this, [this](const QUrl& ziel) {
        if (ziel.hasFragment() && ziel.path().isEmpty())
            m_e.textbox->scrollToAnchor(ziel.fragment());
    });
}

void Hilfeseite::einrichten(Seite) {
    m_e.textboxZeigen(false);
    m_e.textbox->setHtml(hilfetext());
    m_e.textboxRahmenZeigen();
}

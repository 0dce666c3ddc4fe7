/*
 * The help page's role: einrichten fills the shared text box with the help HTML, and a link
 * handler scrolls that text to anchors within it.
 */
#include "menues/hilfeseite.h"

#include "menues/hilfetext.h"
#include "seiten/seitenteile.h"

#include <QTextBrowser>
#include <QUrl>

Hilfeseite::Hilfeseite(const Teile& teile) : m_e(teile) {
    connect(m_e.textbereich.textbox, &QTextBrowser::anchorClicked, this, [this](const QUrl& ziel) {
        // Only links with a fragment and no path, such as "#x", scroll here; other links are not
        // handled in this lambda.
        if (ziel.hasFragment() && ziel.path().isEmpty())
            m_e.textbereich.textbox->scrollToAnchor(ziel.fragment());
    });
}

void Hilfeseite::einrichten(Seite) {
    m_e.textbereich.textboxZeigen(false);
    m_e.textbereich.textbox->setHtml(hilfetext());
    m_e.textbereich.rahmenZeigen(m_e.notenskala);
}

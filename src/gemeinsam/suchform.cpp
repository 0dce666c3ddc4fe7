#include "gemeinsam/suchform.h"

Suchmuster::Suchmuster(const QString& eingabe) {
    // The quotes win: a quoted text that ends with a blank is still a whole cell.
    if (eingabe.contains(u'"')) {
        m_form = Suchform::GanzeZelle;
        m_nadel = (u'@' + QString(eingabe).remove(u'"') + u'@').toLower();
    } else if (eingabe.endsWith(u' ')) {
        m_form = Suchform::Zellende;
        m_nadel = (eingabe.chopped(1) + u'@').toLower();
    } else {
        m_nadel = eingabe.toLower();
    }
}

bool Suchmuster::trifft(QStringView text) const {
    return m_nadel.isEmpty() || text.contains(m_nadel);
}

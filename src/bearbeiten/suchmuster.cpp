/*
 * Builds a row's lower-case search text, each cell framed by '@' signs.
 */
#include "bearbeiten/suchmuster.h"

#include "vokabeln/listenzeile.h"

#include <QStringBuilder>

QString suchtext(const Listenzeile& zeile) {
    QString text = u'@' % zeile.fremdsprache() % u'@' % zeile.uebersetzung() % u'@' % u'@' %
                   zeile.note() % u'@';
    return std::move(text).toLower();
}

/*
 * Keeps a long text's first and last n characters around "...".
 */
#include "lists/kurztext.h"

QString kurztext(const QString& text, int n) {
    if (n < 0 || text.size() <= 2 * qsizetype(n))
        return text;
    return text.left(n) + QStringLiteral("...") + text.right(n);
}

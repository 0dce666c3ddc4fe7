/*
 * Builds the dialog's filter list in a fixed order: three text-file entries, one entry per
 * non-empty word, and then all files.
 */
#include "listen/dateitypen.h"

QList<Dateifilter> dateitypen(const QStringList& woerter) {
    QList<Dateifilter> filter = {
        {QStringLiteral("Textdatei (*.txt)"), QStringLiteral("*.txt")},
        {QStringLiteral("Vokabel-Datei (*Vokabel*.txt)"), QStringLiteral("*Vokabel*.txt")},
        {QStringLiteral("Sicherungskopie (*.txt)"), QStringLiteral("*Sicherungskopie*.txt")},
    };
    for (const QString& wort : woerter) {
        // Empty words are skipped. The word "Latein" gives the caption "Latein (*Latein*.*)" and
        // the pattern "*Latein*.*".
        if (!wort.isEmpty())
            filter.append({wort + QStringLiteral(" (*") + wort + QStringLiteral("*.*)"),
                           u'*' + wort + QStringLiteral("*.*")});
    }
    filter.append({QStringLiteral("Alle Dateien (*.*)"), QStringLiteral("*.*")});
    return filter;
}

/*
 * Finds a free name for a copy beside a file, and renames a file within its own folder without
 * replacing anything; both count a name as taken through belegt().
 */
#include "einstellungen/freiername.h"

#include "gemeinsam/dateiersetzen.h"
#include "gemeinsam/pfadteile.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kHoechstversuche = 1000000;

// QFileInfo::exists() follows links, so isSymLink() is needed to count a link that leads nowhere
// as taken.
bool belegt(const QString& pfad) {
    const QFileInfo info(pfad);
    return info.exists() || info.isSymLink();
}

} // namespace

QString freierName(const QString& pfad, const QString& vorsatz) {
    const QString ordner = ordnerteil(pfad);
    const QString datei = dateiteil(pfad);
    const QString erster = ordner + vorsatz + datei;
    if (!belegt(erster))
        return erster;
    // With "Sicherungskopie von " the first blank splits off wort "Sicherungskopie " and rest "von
    // "; without a blank, wort gets one added and rest stays empty.
    const qsizetype blank = vorsatz.indexOf(u' ');
    const QString wort = blank < 0 ? vorsatz + u' ' : vorsatz.left(blank + 1);
    const QString rest = blank < 0 ? QString() : vorsatz.mid(blank + 1);
    for (int n = 1; n <= kHoechstversuche; ++n) {
        const QString name =
            ordner + wort + u'(' + QString::number(n) + QStringLiteral(") ") + rest + u' ' + datei;
        if (!belegt(name))
            return name;
    }
    return {};
}

QString dateiVerschieben(const QString& quelle, const QString& ziel, Fehlschlag* fehlschlag) {
    const QFileInfo von(quelle);
    const QFileInfo nach(ziel);
    if (!von.exists() || belegt(ziel) ||
        QDir::cleanPath(von.absolutePath()) != QDir::cleanPath(nach.absolutePath()))
        return QFileInfo::exists(ziel) ? ziel : QString();
    umbenennenOhneErsetzen(quelle, ziel, fehlschlag);
    return QFileInfo::exists(ziel) ? ziel : QString();
}

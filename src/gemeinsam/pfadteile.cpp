#include "gemeinsam/pfadteile.h"

#include <QFileInfo>

namespace {

// Wildcards and NUL never name one file; the file system would treat them differently from the
// user's intent, so such text is never asked about.
bool brauchbar(const QString& pfad) {
    return !pfad.isEmpty() && !pfad.contains(u'*') && !pfad.contains(u'?') &&
           !pfad.contains(QChar(0));
}

} // namespace

QString ordnerteil(const QString& pfad) {
    return pfad.left(pfad.lastIndexOf(u'/') + 1);
}

QString dateiteil(const QString& pfad) {
    return pfad.mid(pfad.lastIndexOf(u'/') + 1);
}

QString namensteil(const QString& pfad) {
    const QString datei = dateiteil(pfad);
    const qsizetype punkt = datei.lastIndexOf(u'.');
    return punkt < 0 ? datei : datei.left(punkt);
}

QString endungsteil(const QString& pfad) {
    if (!dateiteil(pfad).contains(u'.'))
        return {};
    return pfad.mid(pfad.lastIndexOf(u'.') + 1);
}

bool dateiVorhanden(const QString& pfad) {
    if (!brauchbar(pfad) || !pfad.contains(u'/'))
        return false;
    // Only regular files: a device or a pipe would never end or never answer.
    return QFileInfo(pfad).isFile();
}

bool ordnerVorhanden(const QString& pfad) {
    if (!brauchbar(pfad))
        return false;
    const QString ordner = ordnerteil(pfad);
    return !ordner.isEmpty() && QFileInfo(ordner).isDir();
}

#include "sicherung/abgebrochenedatei.h"

#include "gemeinsam/pfadteile.h"

#include <QFileInfo>
#include <QUuid>

namespace {

// Seconds from `kopie` to `buch`, each cut to the whole second first, so that the fractions a
// file system keeps do not decide which file is newer.
qint64 sekundenAbstand(const QDateTime& buch, const QDateTime& kopie) {
    return buch.toSecsSinceEpoch() - kopie.toSecsSinceEpoch();
}

bool belegt(const QString& pfad) {
    const QFileInfo info(pfad);
    return info.exists() || info.isSymLink();
}

} // namespace

QString abgebrocheneDateiVon(const QString& listenpfad) {
    return listenpfad + kAbgebrochenEndung;
}

QString neueAbgebrocheneDatei(const QString& tempOrdner) {
    if (tempOrdner.isEmpty())
        return {};
    QString ordner = tempOrdner;
    if (!ordner.endsWith(u'/'))
        ordner += u'/';
    // 122 bits from the system's own random source: no other list, in this run or any other copy
    // of the program, gets the same name, so no file needs to be made to claim it. A claimed file
    // would be found at the next start and announced as an abandoned copy.
    const QString name = QUuid::createUuid().toString(QUuid::Id128);
    return ordner + QStringLiteral("Neu_") + name + kAbgebrochenEndung;
}

QString abgebrocheneDateiIn(const QString& ordner, const QString& listenpfad) {
    QString basis = ordner;
    if (!basis.endsWith(u'/'))
        basis += u'/';
    QString name = dateiteil(listenpfad);
    if (name.endsWith(kAbgebrochenEndung))
        name.chop(kAbgebrochenEndung.size());
    QString pfad = basis + name + kAbgebrochenEndung;
    for (int nummer = 2; belegt(pfad); ++nummer)
        pfad = basis + name + QStringLiteral(" (%1)").arg(nummer) + kAbgebrochenEndung;
    return pfad;
}

bool abgebrocheneKopieLoeschen(const std::optional<QDateTime>& buchZeit,
                               const std::optional<QDateTime>& kopieZeit) {
    if (!kopieZeit || !kopieZeit->isValid())
        return false;
    if (!buchZeit || !buchZeit->isValid())
        return true;
    return sekundenAbstand(*buchZeit, *kopieZeit) > 0;
}

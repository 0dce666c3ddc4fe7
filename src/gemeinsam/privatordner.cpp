#include "gemeinsam/privatordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kNurFuerDenBesitzer = 0700;

} // namespace

QString privatordnerPfad() {
    const QString laufzeit = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (laufzeit.isEmpty())
        return {};
    return QDir::cleanPath(laufzeit) + QStringLiteral("/Kartuma");
}

QString privatordner(Fehlschlag* fehlschlag) {
    const QString ordner = privatordnerPfad();
    if (ordner.isEmpty()) {
        fehlschlagMelden(fehlschlag, fehlschlagVon(Fehlerart::PfadNichtGefunden));
        return {};
    }
    const QByteArray name = QFile::encodeName(ordner);
    const bool neu = ::mkdir(name.constData(), kNurFuerDenBesitzer) == 0;
    if (!neu && errno != EEXIST) {
        fehlschlagMelden(fehlschlag, fehlschlagAusErrno(errno));
        return {};
    }
    // The umask may take rights from a new folder, never add any: the owner's own are given back.
    if (neu)
        ::fchmodat(AT_FDCWD, name.constData(), kNurFuerDenBesitzer, AT_SYMLINK_NOFOLLOW);
    // lstat(): what is checked is the name itself, not where a link there would lead.
    struct stat stand {};
    const bool privat = ::lstat(name.constData(), &stand) == 0 && S_ISDIR(stand.st_mode) &&
                        stand.st_uid == ::geteuid() &&
                        (stand.st_mode & 07777) == kNurFuerDenBesitzer;
    if (!privat) {
        fehlschlagMelden(fehlschlag, fehlschlagVon(Fehlerart::OrdnerNichtPrivat));
        return {};
    }
    return ordner + u'/';
}

bool imPrivatordner(const QString& pfad) {
    const QString ordner = privatordnerPfad();
    return !pfad.isEmpty() && !ordner.isEmpty() &&
           QDir::cleanPath(QFileInfo(pfad).absolutePath()) == ordner;
}

#include "gemeinsam/dateiersetzen.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As deep as the system itself follows links before it gives up.
constexpr int kVerknuepfungstiefe = 40;

// The name that finally holds the file a chain of links leads to; "" for a chain that does not
// end. A link that leads nowhere yet gives the name the new file is to take.
QString verknuepfungsziel(const QString& pfad) {
    QFileInfo info(pfad);
    for (int tiefe = 0; tiefe < kVerknuepfungstiefe && info.isSymLink(); ++tiefe)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? QString() : info.filePath();
}

// The new file takes the old one's owner, group and permissions before it replaces it, as far
// as the system lets the writer give them: a list in a folder shared by a group stays writable
// for the group. Only root may give a file to another owner; the group alone is kept then, and
// where even that is not allowed (a group the writer is no member of) the file is the writer's.
void besitzUebernehmen(int neu, const struct stat& alt) {
    if (::fchown(neu, alt.st_uid, alt.st_gid) != 0 && errno == EPERM)
        ::fchown(neu, uid_t(-1), alt.st_gid);
    // A change of owner clears the set-group-ID bit; the mode is set after it.
    ::fchmod(neu, alt.st_mode & 07777);
}

// A new file under a fresh hidden name in `ordner`. O_EXCL with O_NOFOLLOW: whatever already
// has the name, a link planted there included, makes the open fail, and another name is drawn.
int zwischendateiOeffnen(const QString& ordner, QByteArray* name) {
    for (int versuch = 0; versuch < 100; ++versuch) {
        *name = QFile::encodeName(ordner + QStringLiteral("/.kartuma-") +
                                  QString::number(QRandomGenerator::global()->generate64(), 16) +
                                  QStringLiteral(".tmp"));
        const int fd =
            ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// 0, or the errno of the failing step. A short write is how a full disk first shows; the next
// attempt tells why.
int allesSchreiben(int fd, std::initializer_list<QByteArrayView> stuecke) {
    for (QByteArrayView stueck : stuecke) {
        while (!stueck.isEmpty()) {
            const ssize_t geschrieben = ::write(fd, stueck.data(), size_t(stueck.size()));
            if (geschrieben > 0)
                stueck = stueck.sliced(geschrieben);
            else if (geschrieben == 0)
                return ENOSPC;
            else if (errno != EINTR)
                return errno;
        }
    }
    return 0;
}

// Writes, syncs and closes the new file; 0 or the errno of the failing step. Close errors are
// write errors on some file systems (NFS).
int fertigSchreiben(int fd, std::initializer_list<QByteArrayView> stuecke) {
    int fehler = allesSchreiben(fd, stuecke);
    if (fehler == 0 && ::fsync(fd) != 0)
        fehler = errno;
    if (::close(fd) != 0 && fehler == 0)
        fehler = errno;
    return fehler;
}

// Judging the open of the new file: a folder that is not there is a path not found, whatever
// the system calls it.
Fehlschlag oeffnenFehlschlag(int fehler) {
    return fehlschlagAusErrno(fehler == ENOENT ? ENOTDIR : fehler);
}

} // namespace

bool istVerknuepfung(const QString& pfad) {
    struct stat stand {};
    return ::lstat(QFile::encodeName(pfad).constData(), &stand) == 0 && S_ISLNK(stand.st_mode);
}

bool dateiErsetzen(const QString& pfad, std::initializer_list<QByteArrayView> stuecke,
                   Verknuepfung verknuepfung, Fehlschlag* fehlschlag) {
    const QString name = verknuepfung == Verknuepfung::Folgen ? verknuepfungsziel(pfad) : pfad;
    if (name.isEmpty()) {
        fehlschlagMelden(fehlschlag, fehlschlagAusErrno(ELOOP));
        return false;
    }
    const QByteArray ziel = QFile::encodeName(name);
    struct stat alt {};
    const bool vorhanden = ::lstat(ziel.constData(), &alt) == 0;
    if (!vorhanden && errno != ENOENT) {
        fehlschlagMelden(fehlschlag, oeffnenFehlschlag(errno));
        return false;
    }
    if (vorhanden && S_ISLNK(alt.st_mode)) {
        fehlschlagMelden(fehlschlag, fehlschlagVon(Fehlerart::VerknuepfungVorhanden));
        return false;
    }
    if (vorhanden && S_ISDIR(alt.st_mode)) {
        fehlschlagMelden(fehlschlag, fehlschlagAusErrno(EISDIR));
        return false;
    }
    if (vorhanden && ::access(ziel.constData(), W_OK) != 0) {
        fehlschlagMelden(fehlschlag, fehlschlagAusErrno(errno));
        return false;
    }

    QByteArray zwischen;
    const int fd = zwischendateiOeffnen(QFileInfo(name).absolutePath(), &zwischen);
    if (fd < 0) {
        fehlschlagMelden(fehlschlag, oeffnenFehlschlag(errno));
        return false;
    }
    if (vorhanden)
        besitzUebernehmen(fd, alt);
    int fehler = fertigSchreiben(fd, stuecke);
    // A link put in the target's place while the file was written: rename() would only replace
    // the link, but the learner is told, as when it was there before.
    const bool verknuepft = fehler == 0 && istVerknuepfung(name);
    if (fehler == 0 && !verknuepft && ::rename(zwischen.constData(), ziel.constData()) != 0)
        fehler = errno;
    if (fehler == 0 && !verknuepft)
        return true;
    ::unlink(zwischen.constData());
    fehlschlagMelden(fehlschlag, verknuepft ? fehlschlagVon(Fehlerart::VerknuepfungVorhanden)
                                            : fehlschlagAusErrno(fehler));
    return false;
}

bool dateiKopieren(const QString& quelle, const QString& ziel, Fehlschlag* fehlschlag) {
    QFile datei(quelle);
    if (!datei.open(QIODevice::ReadOnly)) {
        fehlschlagMelden(fehlschlag, dateiFehlschlag(quelle, datei.error()));
        return false;
    }
    const QByteArray inhalt = datei.readAll();
    if (datei.error() != QFileDevice::NoError) {
        fehlschlagMelden(fehlschlag, dateiFehlschlag(quelle, datei.error()));
        return false;
    }
    return dateiErsetzen(ziel, {inhalt}, Verknuepfung::Ablehnen, fehlschlag);
}

bool umbenennenOhneErsetzen(const QString& von, const QString& nach, Fehlschlag* fehlschlag) {
    const QByteArray alt = QFile::encodeName(von);
    const QByteArray neu = QFile::encodeName(nach);
    int ergebnis =
        ::renameat2(AT_FDCWD, alt.constData(), AT_FDCWD, neu.constData(), RENAME_NOREPLACE);
    if (ergebnis != 0 && errno == EINVAL) {
        // A file system without the no-replace rename: a second name fails just as well when
        // the name is taken.
        ergebnis = ::link(alt.constData(), neu.constData());
        if (ergebnis == 0)
            ::unlink(alt.constData());
    }
    if (ergebnis != 0)
        fehlschlagMelden(fehlschlag, fehlschlagAusErrno(errno));
    return ergebnis == 0;
}

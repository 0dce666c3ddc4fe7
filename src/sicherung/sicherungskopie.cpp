#include "sicherung/sicherungskopie.h"

#include "gemeinsam/dateiersetzen.h"
#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/pfadteile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTimeZone>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QDateTime aufDerUhrVon(const QDateTime& zeit, const QDateTime& bezug) {
    switch (bezug.timeSpec()) {
    case Qt::LocalTime:
        return zeit.toLocalTime();
    case Qt::UTC:
        return zeit.toUTC();
    case Qt::OffsetFromUTC:
        return zeit.toOffsetFromUtc(bezug.offsetFromUtc());
    case Qt::TimeZone:
        return zeit.toTimeZone(bezug.timeZone());
    }
    return zeit;
}

QDateTime aufMinuteGekuerzt(QDateTime zeit) {
    zeit.setTime(QTime(zeit.time().hour(), zeit.time().minute()));
    return zeit;
}

QDateTime aufStundeGekuerzt(QDateTime zeit) {
    zeit.setTime(QTime(zeit.time().hour(), 0));
    return zeit;
}

// Errors of link() that only say this file system, or this file, takes no further hard link;
// a copy still works then.
bool ohneHardlink(int fehler) {
    return fehler == EXDEV || fehler == EPERM || fehler == EMLINK || fehler == ENOTSUP ||
           fehler == EOPNOTSUPP || fehler == ENOSYS;
}

// A hidden name in the backup's folder, so the later rename stays within one file system and
// a file manager does not show the half-made copy.
QByteArray zwischenname(const QString& ordner) {
    const QString zufall = QString::number(QRandomGenerator::global()->generate(), 16);
    return QFile::encodeName(ordner + QStringLiteral(".Sicherungskopie_") + zufall +
                             QStringLiteral(".tmp"));
}

class Deskriptor {
public:
    explicit Deskriptor(int fd) : m_fd(fd) {}
    ~Deskriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    int fd() const { return m_fd; }
    bool offen() const { return m_fd >= 0; }
    void ersetzen(int fd) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Close errors are write errors on some file systems (NFS), so they are reported.
    bool schliessen() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool allesSchreiben(int fd, const char* daten, ssize_t anzahl) {
    while (anzahl > 0) {
        const ssize_t geschrieben = ::write(fd, daten, static_cast<size_t>(anzahl));
        if (geschrieben < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        daten += geschrieben;
        anzahl -= geschrieben;
    }
    return true;
}

// A file without a name in `ordner`, which a crash removes with the process; -1 with errno where
// the file system has no such files.
int namenloseDatei(const QByteArray& ordner, mode_t modus) {
    return ::open(ordner.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, modus);
}

// Gives the nameless file `fd` the name `ziel`, once it is whole.
int benennen(int fd, const QByteArray& ziel) {
    const QByteArray eigen = "/proc/self/fd/" + QByteArray::number(fd);
    return ::linkat(AT_FDCWD, eigen.constData(), AT_FDCWD, ziel.constData(), AT_SYMLINK_FOLLOW) == 0
               ? 0
               : errno;
}

// Copies `quelle` to the new file `ziel` in `ordner` with the source's permissions and
// modification time, so the backup menu shows when this version was saved, as it does for a hard
// link. The copy is made nameless and named when it is whole, so a program killed while it copies
// leaves no half copy behind; only where the file system has no nameless files is it written
// under its name. 0 on success, else the errno of the failing step.
int kopieren(const QByteArray& quelle, const QByteArray& ordner, const QByteArray& ziel) {
    Deskriptor ein(::open(quelle.constData(), O_RDONLY | O_CLOEXEC));
    if (!ein.offen())
        return errno;
    struct stat stand {};
    if (::fstat(ein.fd(), &stand) != 0)
        return errno;
    const mode_t modus = stand.st_mode & 07777;
    Deskriptor aus(namenloseDatei(ordner, modus));
    const bool namenlos = aus.offen();
    if (!namenlos)
        aus.ersetzen(::open(ziel.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modus));
    if (!aus.offen())
        return errno;
    char puffer[65536];
    for (;;) {
        const ssize_t gelesen = ::read(ein.fd(), puffer, sizeof puffer);
        if (gelesen == 0)
            break;
        if (gelesen < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (!allesSchreiben(aus.fd(), puffer, gelesen))
            return errno;
    }
    const timespec zeiten[2] = {stand.st_atim, stand.st_mtim};
    ::futimens(aus.fd(), zeiten); // without the time the copy is still a good backup
    if (::fsync(aus.fd()) != 0)
        return errno;
    if (namenlos) {
        if (const int fehler = benennen(aus.fd(), ziel); fehler != 0)
            return fehler;
    }
    if (!aus.schliessen())
        return errno;
    return 0;
}

// The old content under a fresh hidden name beside the backup, as a hard link or, with
// `alsKopie`, as a copy. 0 on success, else an errno.
int zwischenkopieAnlegen(const QByteArray& quelle, const QString& ordner, bool alsKopie,
                         QByteArray* ziel) {
    for (int versuch = 0; versuch < 100; ++versuch) {
        *ziel = zwischenname(ordner);
        if (!alsKopie) {
            // AT_SYMLINK_FOLLOW: a list reached through a symbolic link is backed up by its
            // content, not by a second link to the link.
            if (::linkat(AT_FDCWD, quelle.constData(), AT_FDCWD, ziel->constData(),
                         AT_SYMLINK_FOLLOW) == 0)
                return 0;
            const int fehler = errno;
            if (fehler == EEXIST)
                continue;
            if (!ohneHardlink(fehler))
                return fehler;
        }
        const int kopierfehler = kopieren(quelle, QFile::encodeName(ordner), *ziel);
        if (kopierfehler == EEXIST)
            continue;
        if (kopierfehler != 0)
            ::unlink(ziel->constData());
        return kopierfehler;
    }
    return EEXIST;
}

} // namespace

QString sicherungspraefix(Sicherungsslot slot) {
    switch (slot) {
    case Sicherungsslot::Minuten:
        return QStringLiteral("Sicherungskopie3_von ");
    case Sicherungsslot::Stunde:
        return QStringLiteral("Sicherungskopie2_von ");
    case Sicherungsslot::Tag:
        return QStringLiteral("Sicherungskopie1_von ");
    }
    return {};
}

Sicherungsslot sicherungsslot(const QDateTime& geaendert, const QDateTime& jetzt) {
    if (!geaendert.isValid() || !jetzt.isValid() || geaendert > jetzt)
        return Sicherungsslot::Minuten;
    const QDateTime vorher = aufDerUhrVon(geaendert, jetzt);
    const qint64 stunden = aufStundeGekuerzt(vorher).secsTo(aufStundeGekuerzt(jetzt)) / 3600;
    const qint64 minuten = aufMinuteGekuerzt(vorher).secsTo(aufMinuteGekuerzt(jetzt)) / 60;
    Sicherungsslot slot = stunden >= 24 ? Sicherungsslot::Tag : Sicherungsslot::Stunde;
    if (minuten < 5)
        slot = Sicherungsslot::Minuten;
    return slot;
}

QString sicherungspfad(const QString& listenpfad, Sicherungsslot slot) {
    return ordnerteil(listenpfad) + sicherungspraefix(slot) + dateiteil(listenpfad);
}

QString sicherungskopieErstellen(const QString& pfad, const QDateTime& jetzt,
                                 Fehlerbericht& bericht, bool alsKopie) {
    if (!dateiVorhanden(pfad))
        return {};
    const QString ziel =
        sicherungspfad(pfad, sicherungsslot(QFileInfo(pfad).lastModified(), jetzt));
    // rename() would replace a link in the backup's place rather than write through it; but a
    // link there was planted, not made by the program, and the learner is told.
    if (istVerknuepfung(ziel)) {
        bericht.fehlschlag(Fehlerart::VerknuepfungVorhanden);
        return {};
    }
    QByteArray zwischen;
    const int fehler =
        zwischenkopieAnlegen(QFile::encodeName(pfad), ordnerteil(ziel), alsKopie, &zwischen);
    if (fehler != 0) {
        bericht.fehlschlag(fehlschlagAusErrno(fehler));
        return {};
    }
    if (::rename(zwischen.constData(), QFile::encodeName(ziel).constData()) != 0) {
        bericht.fehlschlag(fehlschlagAusErrno(errno));
        ::unlink(zwischen.constData());
        return {};
    }
    // When the old backup already was a link to this very file, rename() succeeds without
    // doing anything and the temporary name is left behind.
    ::unlink(zwischen.constData());
    return ziel;
}

bool mitAnderenNamenGeteilt(const QString& pfad) {
    struct stat datei {};
    if (::stat(QFile::encodeName(pfad).constData(), &datei) != 0 || !S_ISREG(datei.st_mode))
        return false;
    nlink_t namen = datei.st_nlink;
    // A backup that is still a link to this very version (its save failed after the backup was
    // taken) is one of the file's own names.
    for (const Sicherungsslot slot :
         {Sicherungsslot::Minuten, Sicherungsslot::Stunde, Sicherungsslot::Tag}) {
        struct stat kopie {};
        if (::stat(QFile::encodeName(sicherungspfad(pfad, slot)).constData(), &kopie) == 0 &&
            kopie.st_dev == datei.st_dev && kopie.st_ino == datei.st_ino)
            --namen;
    }
    return namen > 1;
}

#include "lists/textdatei.h"

#include "gemeinsam/dateizeit.h"
#include "gemeinsam/ganzschreiben.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void melden(Fehlschlag* fehlschlag, const Fehlschlag& was) {
    if (fehlschlag)
        *fehlschlag = was;
}

// The folder of `pfad`, made when it is missing and its own folder exists.
bool ordnerBereitstellen(const QString& pfad, Fehlschlag* fehlschlag) {
    const QFileInfo ordner(QFileInfo(pfad).absolutePath());
    if (ordner.isDir())
        return true;
    // A regular file where the folder should be cannot be turned into one.
    if (!ordner.exists() && QDir().mkdir(ordner.filePath()))
        return true;
    // A folder that could not be made where it might have been is an access failure; a path
    // that leads nowhere is a path not found.
    melden(fehlschlag,
           fehlschlagVon(ordner.dir().exists() && !ordner.exists() ? Fehlerart::PfadZugriffsfehler
                                                                   : Fehlerart::PfadNichtGefunden));
    return false;
}

// Judging a write, not a read: a target that does not exist yet is no failure of its own, so an
// open that fails in an existing folder is a matter of rights, whether the temporary file could
// not be made there or the old file may not be replaced.
Fehlschlag oeffnenFehlschlag(const QString& pfad, QFileDevice::FileError fehler) {
    const QFileInfo info(pfad);
    if (fehler == QFileDevice::ResourceError || !info.dir().exists() || info.isDir())
        return dateiFehlschlag(pfad, fehler);
    return fehlschlagVon(Fehlerart::ZugriffVerweigert);
}

// Judging a write too: a new file that is not there because its write failed was not "not
// found"; the write itself is what broke.
Fehlschlag schreibFehlschlag(const QString& pfad, QFileDevice::FileError fehler) {
    if (fehler == QFileDevice::NoError)
        fehler = QFileDevice::WriteError;
    const QFileInfo info(pfad);
    if (fehler != QFileDevice::ResourceError && !info.exists() && info.dir().exists())
        return fehlschlagVon(fehler == QFileDevice::PermissionsError ? Fehlerart::ZugriffVerweigert
                                                                     : Fehlerart::GeraeteFehler);
    return dateiFehlschlag(pfad, fehler);
}

// The new file takes the old one's owner, group and permissions before it replaces it, as far
// as the system lets the saver give them: a list in a folder shared by a group stays writable
// for the group. Only root may give a file to another owner; the group alone is kept then, and
// where even that is not allowed (a group the saver is no member of) the file is the saver's.
void besitzUebernehmen(int neu, const QString& alt) {
    struct stat stand {};
    if (::stat(QFile::encodeName(alt).constData(), &stand) != 0)
        return;
    if (::fchown(neu, stand.st_uid, stand.st_gid) != 0 && errno == EPERM)
        ::fchown(neu, uid_t(-1), stand.st_gid);
    // A change of owner clears the set-group-ID bit; the mode is set after it.
    ::fchmod(neu, stand.st_mode & 07777);
}

// The safe write behind both kinds of content: `stuecke` one after the other.
QString schreiben(const QString& pfad, std::initializer_list<QByteArrayView> stuecke,
                  Fehlschlag* fehlschlag) {
    if (pfad.isEmpty() || QFileInfo(pfad).fileName().isEmpty()) {
        melden(fehlschlag, fehlschlagVon(Fehlerart::DateinameFalsch));
        return QString();
    }
    if (!ordnerBereitstellen(pfad, fehlschlag))
        return QString();
    QSaveFile datei(pfad);
    // Writing straight into the old file would give up the whole point: a read-only folder
    // fails instead.
    datei.setDirectWriteFallback(false);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        melden(fehlschlag, oeffnenFehlschlag(pfad, datei.error()));
        return QString();
    }
    besitzUebernehmen(int(datei.handle()), pfad);
    if (!ganzSchreiben(datei, stuecke) || !datei.commit()) {
        // An uncommitted QSaveFile removes its temporary file; the target was never touched.
        melden(fehlschlag, schreibFehlschlag(pfad, datei.error()));
        return QString();
    }
    return pfad;
}

} // namespace

QString textdateiSchreiben(const QString& pfad, const QString& text, Textkodierung gelesenAls,
                           Fehlschlag* fehlschlag) {
    // CR LF is the same byte pair in Windows-1252 and UTF-8, and it never changes the choice
    // between them, so it is appended without copying the whole text; UTF-16 has its own.
    if (gelesenAls == Textkodierung::Utf16LE || gelesenAls == Textkodierung::Utf16BE)
        return schreiben(pfad, {textKodieren(text + QStringLiteral("\r\n"), gelesenAls)},
                         fehlschlag);
    return schreiben(pfad, {textKodieren(text, gelesenAls), "\r\n"}, fehlschlag);
}

QString kodierteDateiSchreiben(const QString& pfad, QByteArrayView bytes, Fehlschlag* fehlschlag) {
    return schreiben(pfad, {bytes}, fehlschlag);
}

QString kodierteDateiAnOrtSchreiben(const QString& pfad, QByteArrayView bytes,
                                    Fehlschlag* fehlschlag) {
    // Read access too: where the file system cannot reserve room itself, the C library does it
    // by reading each block first.
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        melden(fehlschlag, fehlschlagAusErrno(errno));
        return QString();
    }
    // The room for the new content is taken before the old content is touched: a full disk
    // stops the write while the file is still whole. A file system that cannot say so in advance
    // is written all the same.
    int fehler = bytes.isEmpty() ? 0 : ::posix_fallocate(fd, 0, off_t(bytes.size()));
    if (fehler == EOPNOTSUPP || fehler == EINVAL)
        fehler = 0;
    qsizetype geschrieben = 0;
    while (fehler == 0 && geschrieben < bytes.size()) {
        const ssize_t stueck = ::pwrite(fd, bytes.data() + geschrieben,
                                        size_t(bytes.size() - geschrieben), off_t(geschrieben));
        if (stueck > 0)
            geschrieben += stueck;
        else if (stueck == 0)
            fehler = EIO;
        else if (errno != EINTR)
            fehler = errno;
    }
    if (fehler == 0 && ::ftruncate(fd, off_t(bytes.size())) != 0)
        fehler = errno;
    if (fehler == 0 && ::fsync(fd) != 0)
        fehler = errno;
    // Close errors are write errors on some file systems (NFS).
    if (::close(fd) != 0 && fehler == 0)
        fehler = errno;
    if (fehler != 0) {
        melden(fehlschlag, fehlschlagAusErrno(fehler));
        return QString();
    }
    return pfad;
}

QString dateidatum(const QString& pfad) {
    const std::optional<QDateTime> geaendert = dateizeit(pfad);
    return geaendert ? geaendert->toString(u"dd.MM.yyyy hh:mm:ss") : QString();
}

#include "listen/textdatei.h"

#include "gemeinsam/dateizeit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace {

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
    fehlschlagMelden(fehlschlag, fehlschlagVon(ordner.dir().exists() && !ordner.exists()
                                                   ? Fehlerart::PfadZugriffsfehler
                                                   : Fehlerart::PfadNichtGefunden));
    return false;
}

// The safe write behind both kinds of content: `stuecke` one after the other.
QString schreiben(const QString& pfad, std::initializer_list<QByteArrayView> stuecke,
                  Verknuepfung verknuepfung, Fehlschlag* fehlschlag) {
    if (pfad.isEmpty() || QFileInfo(pfad).fileName().isEmpty()) {
        fehlschlagMelden(fehlschlag, fehlschlagVon(Fehlerart::DateinameFalsch));
        return QString();
    }
    if (!ordnerBereitstellen(pfad, fehlschlag))
        return QString();
    return dateiErsetzen(pfad, stuecke, verknuepfung, fehlschlag) ? pfad : QString();
}

} // namespace

QString textdateiSchreiben(const QString& pfad, const QString& text, Textkodierung gelesenAls,
                           Fehlschlag* fehlschlag, Verknuepfung verknuepfung) {
    // CR LF is the same byte pair in Windows-1252 and UTF-8, and it never changes the choice
    // between them, so it is appended without copying the whole text; UTF-16 has its own.
    if (gelesenAls == Textkodierung::Utf16LE || gelesenAls == Textkodierung::Utf16BE)
        return schreiben(pfad, {textKodieren(text + QStringLiteral("\r\n"), gelesenAls)},
                         verknuepfung, fehlschlag);
    return schreiben(pfad, {textKodieren(text, gelesenAls), "\r\n"}, verknuepfung, fehlschlag);
}

QString kodierteDateiSchreiben(const QString& pfad, QByteArrayView bytes, Fehlschlag* fehlschlag,
                               Verknuepfung verknuepfung) {
    return schreiben(pfad, {bytes}, verknuepfung, fehlschlag);
}

QString kodierteDateiAnOrtSchreiben(const QString& pfad, QByteArrayView bytes,
                                    Fehlschlag* fehlschlag, Verknuepfung verknuepfung) {
    // Read access too: where the file system cannot reserve room itself, the C library does it
    // by reading each block first.
    const int folgen = verknuepfung == Verknuepfung::Folgen ? 0 : O_NOFOLLOW;
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDWR | O_CLOEXEC | folgen);
    if (fd < 0) {
        fehlschlagMelden(fehlschlag, errno == ELOOP && folgen != 0
                                         ? fehlschlagVon(Fehlerart::VerknuepfungVorhanden)
                                         : fehlschlagAusErrno(errno));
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
        fehlschlagMelden(fehlschlag, fehlschlagAusErrno(fehler));
        return QString();
    }
    return pfad;
}

QString dateidatum(const QString& pfad) {
    const std::optional<QDateTime> geaendert = dateizeit(pfad);
    return geaendert ? geaendert->toString(u"dd.MM.yyyy hh:mm:ss") : QString();
}

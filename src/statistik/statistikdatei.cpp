/*
 * Opens the statistics file through a raw descriptor so that its kind can be checked before any
 * byte is read, then hands the descriptor to QFile for reading. A missing file yields vorhanden
 * false with no failure, and every other outcome sets vorhanden.
 */
#include "statistik/statistikdatei.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Statistiklesung statistikdateiLesen(const QString& pfad, bool verknuepfungFolgen) {
    Statistiklesung lesung;
    // Not blocking: opening a pipe would otherwise wait for a writer before fstat() can tell.
    const int schalter = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (verknuepfungFolgen ? 0 : O_NOFOLLOW);
    const int deskriptor = ::open(QFile::encodeName(pfad).constData(), schalter);
    if (deskriptor < 0) {
        const int fehler = errno;
        if (fehler == ENOENT)
            return lesung;
        lesung.vorhanden = true;
        // With O_NOFOLLOW a link at the path makes open fail with ELOOP, which is reported as
        // refused access with a reason text.
        if (fehler == ELOOP && !verknuepfungFolgen) {
            lesung.fehlschlag = fehlschlagVon(Fehlerart::ZugriffVerweigert);
            lesung.grund = QStringLiteral("symbolische Verknüpfung");
        } else {
            lesung.fehlschlag = fehlschlagAusErrno(fehler);
        }
        return lesung;
    }
    lesung.vorhanden = true;
    struct stat st {};
    if (::fstat(deskriptor, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(deskriptor);
        lesung.fehlschlag = fehlschlagVon(Fehlerart::PfadZugriffsfehler);
        lesung.grund = QStringLiteral("keine gewöhnliche Datei");
        return lesung;
    }
    QFile datei;
    // On success QFile owns the descriptor and closes it. On failure it is closed here.
    if (!datei.open(deskriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(deskriptor);
        lesung.fehlschlag = dateiFehlschlag(pfad, datei.error());
        return lesung;
    }
    lesung.bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError) {
        lesung.fehlschlag = dateiFehlschlag(pfad, datei.error());
        // A read error drops any partial bytes, so bytes holds either the whole file or nothing.
        lesung.bytes.clear();
    }
    return lesung;
}

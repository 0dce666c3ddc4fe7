/*
 * Deals with a file name whose bytes are not valid UTF-8. It shows the name readably, offers to
 * rename the file to that readable form, and then opens the renamed list. A folder part that is
 * not UTF-8 only gets a warning. The rename never overwrites an existing file, and a failed rename
 * is reported with a German reason.
 */
#include "fenster/unlesbarername.h"

#include "listen/listenoeffner.h"
#include "plattform/rueckfrage.h"
#include "programm/programm.h"

#include <QByteArrayList>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kTitel = kProgrammtitel + QStringLiteral(" - Öffnen");
const QString kTipp = QStringLiteral(
    "Tipp: Die Datei im Dateimanager umbenennen (z. B. die Umlaute neu eingeben) und dann öffnen.");

QString einleitung(const QString& anzeige) {
    return QStringLiteral("Der Datei-Name ist nicht in UTF-8 geschrieben:") + kZeilenende +
           anzeige + kZeilenende + kZeilenende +
           QStringLiteral("Unter diesem Namen kann Kartuma die Datei nicht öffnen.") + kZeilenende +
           kZeilenende;
}

// Renames without ever replacing a file that has the new name; the reason in German, or empty.
QString umbenennen(const QByteArray& von, const QByteArray& nach, const QString& neuerName) {
    // With RENAME_NOREPLACE the call fails with EEXIST instead of overwriting; file systems
    // without the flag answer EINVAL.
    int ergebnis =
        ::renameat2(AT_FDCWD, von.constData(), AT_FDCWD, nach.constData(), RENAME_NOREPLACE);
    if (ergebnis != 0 && errno == EINVAL) {
        // A file system without the no-replace rename: a second link fails just as well when
        // the name is taken.
        ergebnis = ::link(von.constData(), nach.constData());
        // The old name goes only once the new link exists, so a failed link leaves the file
        // untouched.
        if (ergebnis == 0)
            ::unlink(von.constData());
    }
    if (ergebnis == 0)
        return {};
    // errno holds the code of the call that failed last, renameat2 or the fallback link.
    switch (errno) {
    case EEXIST:
    case ENOTEMPTY:
        return QStringLiteral("Eine Datei namens \"") + neuerName +
               QStringLiteral("\" ist dort schon vorhanden.");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("Der Ordner ist schreibgeschützt.");
    case ENOENT:
        return QStringLiteral("Die Datei ist nicht vorhanden.");
    default:
        return QStringLiteral("Das System meldet den Fehler ") + QString::number(errno) + u'.';
    }
}

} // namespace

bool istUtf8(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return !utf8.hasError();
}

QString unlesbarerNameAnzeige(const QByteArray& roh) {
    QStringList teile;
    for (const QByteArray& teil : roh.split('/'))
        teile << (istUtf8(teil) ? QString::fromUtf8(teil) : QString::fromLatin1(teil));
    return teile.join(u'/');
}

void unlesbarenNamenOeffnen(Programm& programm, Listenoeffner& oeffner, const QByteArray& roh) {
    Rueckfrage& rueckfrage = programm.plattform.rueckfrage;
    const QString anzeige = unlesbarerNameAnzeige(roh);
    programm.ton(Schalterton::Abgebrochen);
    // Only the file's own name is offered a new form: renaming the user's folders is beyond
    // what opening a list may do.
    if (!istUtf8(roh.left(roh.lastIndexOf('/')))) {
        rueckfrage.fragen(
            hinweis(einleitung(anzeige) + kTipp + kZeilenende, kTitel, Symbol::Warnung));
        return;
    }
    // The offered name is the last segment of the readable form, which is what the rename
    // produces.
    const QString neuerName = QFileInfo(anzeige).fileName();
    const Antwort antwort =
        rueckfrage.fragen({einleitung(anzeige) + QStringLiteral("Die Datei in \"") + neuerName +
                               QStringLiteral("\" umbenennen und öffnen?") + kZeilenende,
                           kTitel, Symbol::Frage, Knoepfe::JaNein, Antwort::Ja});
    if (antwort != Antwort::Ja)
        return;
    const QString grund = umbenennen(roh, QFile::encodeName(anzeige), neuerName);
    if (!grund.isEmpty()) {
        rueckfrage.fragen(hinweis(QStringLiteral("Die Datei konnte nicht umbenannt werden:") +
                                      kZeilenende + anzeige + kZeilenende + kZeilenende + grund +
                                      kZeilenende + kZeilenende + kTipp + kZeilenende,
                                  kTitel, Symbol::Warnung));
        return;
    }
    oeffner.listeEinlesen(anzeige);
}

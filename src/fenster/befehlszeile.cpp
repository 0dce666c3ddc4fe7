/*
 * Splits the command line at the first lone "--" and takes the list file's name from what follows
 * it, or, without a separator, from what Qt left. The name's bytes decide the way out: as UTF-8
 * they become an absolute path string, otherwise the raw bytes go out as an absolute path.
 */
#include "fenster/befehlszeile.h"

#include "fenster/unlesbarername.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

Befehlszeile::Befehlszeile(int argc, const char* const* argv) : m_qtAnzahl(argc) {
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) != "--")
            continue;
        // For "kartuma -reverse -- a b", Qt sees 2 arguments and `m_nachTrenner` holds "a" and
        // "b"; without "--", `m_qtAnzahl` stays `argc`.
        m_qtAnzahl = i;
        for (int j = i + 1; j < argc; ++j)
            m_nachTrenner.append(QByteArray(argv[j]));
        break;
    }
}

QByteArray Befehlszeile::name(const QList<QByteArray>& qtUebrig) const {
    if (!m_nachTrenner.isEmpty())
        return m_nachTrenner.constFirst();
    // Index 1 skips the program name; `value` gives an empty array when Qt left nothing else.
    return qtUebrig.value(1);
}

QString Befehlszeile::startdatei(const QList<QByteArray>& qtUebrig) const {
    const QByteArray bytes = name(qtUebrig);
    if (bytes.isEmpty() || !istUtf8(bytes))
        return {};
    // The bytes as the file system holds them, not as the locale would read them.
    return QFileInfo(QFile::decodeName(bytes)).absoluteFilePath();
}

QByteArray Befehlszeile::unlesbarerName(const QList<QByteArray>& qtUebrig) const {
    const QByteArray bytes = name(qtUebrig);
    if (bytes.isEmpty() || istUtf8(bytes))
        return {};
    // A relative name is joined to the current folder in the file system's encoding, so its bytes
    // stay untouched.
    return bytes.startsWith('/') ? bytes : QFile::encodeName(QDir::currentPath()) + '/' + bytes;
}

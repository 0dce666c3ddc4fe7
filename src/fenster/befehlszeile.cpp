#include "fenster/befehlszeile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

Befehlszeile::Befehlszeile(int argc, const char* const* argv) : m_qtAnzahl(argc) {
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) != "--")
            continue;
        m_qtAnzahl = i;
        for (int j = i + 1; j < argc; ++j)
            m_nachTrenner.append(QByteArray(argv[j]));
        break;
    }
}

namespace {

bool istUtf8(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return !utf8.hasError();
}

} // namespace

QByteArray Befehlszeile::name(const QList<QByteArray>& qtUebrig) const {
    if (!m_nachTrenner.isEmpty())
        return m_nachTrenner.constFirst();
    return qtUebrig.value(1);
}

QString Befehlszeile::startdatei(const QList<QByteArray>& qtUebrig) const {
    const QByteArray bytes = name(qtUebrig);
    if (bytes.isEmpty() || !istUtf8(bytes))
        return {};
    // The bytes as the file system holds them, not as the locale would read them.
    return QFileInfo(QFile::decodeName(bytes)).absoluteFilePath();
}

QString Befehlszeile::unlesbarerName(const QList<QByteArray>& qtUebrig) const {
    const QByteArray bytes = name(qtUebrig);
    if (bytes.isEmpty() || istUtf8(bytes))
        return {};
    QStringList teile;
    for (const QByteArray& teil : bytes.split('/'))
        teile << (istUtf8(teil) ? QString::fromUtf8(teil) : QString::fromLatin1(teil));
    const QString pfad = teile.join(u'/');
    return bytes.startsWith('/') ? pfad : QDir::currentPath() + u'/' + pfad;
}

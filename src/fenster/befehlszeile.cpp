#include "fenster/befehlszeile.h"

#include <QFile>
#include <QFileInfo>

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

QString Befehlszeile::startdatei(const QList<QByteArray>& qtUebrig) const {
    QByteArray name;
    if (!m_nachTrenner.isEmpty())
        name = m_nachTrenner.constFirst();
    else if (qtUebrig.size() > 1)
        name = qtUebrig.at(1);
    if (name.isEmpty())
        return {};
    // The bytes as the file system holds them, not as the locale would read them.
    return QFileInfo(QFile::decodeName(name)).absoluteFilePath();
}

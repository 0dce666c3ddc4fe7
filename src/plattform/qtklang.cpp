#include "plattform/qtklang.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

// ":/sounds/x.wav" → "qrc:/sounds/x.wav", the form QSoundEffect understands.
QUrl alsUrl(const QString& ressource) {
    if (ressource.startsWith(QLatin1Char(':')))
        return QUrl(QStringLiteral("qrc") + ressource);
    return QUrl::fromLocalFile(ressource);
}

} // namespace

QtKlang::QtKlang(QObject* eltern) : QObject(eltern) {}

QtKlang::~QtKlang() = default;

void QtKlang::abspielen(const QString& ressource) {
    anhalten();
    // Without a device or with a missing resource stay silent at once, rather than letting every
    // sound complain on the terminal.
    if (QMediaDevices::defaultAudioOutput().isNull() || !QFile::exists(ressource))
        return;
    m_aktuell = effekt(ressource);
    m_aktuell->play();
}

void QtKlang::anhalten() {
    if (m_aktuell)
        m_aktuell->stop();
    m_aktuell = nullptr;
}

QSoundEffect* QtKlang::effekt(const QString& ressource) {
    QSoundEffect*& effekt = m_effekte[ressource];
    if (!effekt) {
        effekt = new QSoundEffect(this);
        effekt->setSource(alsUrl(ressource));
    }
    return effekt;
}

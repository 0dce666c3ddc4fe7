#include "plattform/qtschale.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace {

// Long enough for a file manager that D-Bus has to start first; the call runs asynchronously,
// so the window never waits for it.
constexpr int kDateimanagerFrist = 5000;

bool ordnerOeffnen(const QString& pfad) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(pfad).absolutePath()));
}

} // namespace

bool QtSchale::dateiOeffnen(const QString& datei) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(datei));
}

bool QtSchale::imOrdnerZeigen(const QString& pfad) {
    const QString absolut = QFileInfo(pfad).absoluteFilePath();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return ordnerOeffnen(absolut);
    // The freedesktop file-manager interface is the one way to get the file selected that
    // Nautilus, Dolphin, Nemo, Caja and Thunar all understand.
    QDBusMessage aufruf = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    aufruf << QStringList{QUrl::fromLocalFile(absolut).toString()} << QString();
    auto* waechter =
        new QDBusPendingCallWatcher(bus.asyncCall(aufruf, kDateimanagerFrist), nullptr);
    QObject::connect(waechter, &QDBusPendingCallWatcher::finished, waechter,
                     [absolut](QDBusPendingCallWatcher* beendet) {
                         if (beendet->isError())
                             ordnerOeffnen(absolut);
                         beendet->deleteLater();
                     });
    return true;
}

bool QtSchale::programmStarten(const QString& programm, const QStringList& argumente) {
    return QProcess::startDetached(programm, argumente);
}

bool QtSchale::adresseOeffnen(const QUrl& adresse) {
    return QDesktopServices::openUrl(adresse);
}

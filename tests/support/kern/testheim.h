#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Every test program gets a home of its own: settings, data and runtime folders in a fresh
// temporary folder, so no test touches or depends on the real home.
class TestHeim {
public:
    TestHeim() {
        const QString basis = m_ordner.path();
        for (const char* unterordner : {"home", "config", "data", "runtime"})
            QDir(basis).mkpath(QString::fromLatin1(unterordner));
        QFile::setPermissions(basis + QStringLiteral("/runtime"), QFileDevice::ReadOwner |
                                                                      QFileDevice::WriteOwner |
                                                                      QFileDevice::ExeOwner);
        qputenv("HOME", (basis + QStringLiteral("/home")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (basis + QStringLiteral("/config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", (basis + QStringLiteral("/data")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", (basis + QStringLiteral("/runtime")).toLocal8Bit());
    }
    QString pfad() const { return m_ordner.path(); }

private:
    QTemporaryDir m_ordner;
};

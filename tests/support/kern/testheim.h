#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>

// A home of one's own: settings, data and runtime folders in a fresh temporary folder, so no test
// touches or depends on the real home or on what another test left behind. The environment it
// replaced comes back when it goes.
class TestHeim {
public:
    TestHeim() {
        for (size_t i = 0; i < kVariablen.size(); ++i)
            m_vorher[i] = qgetenv(kVariablen[i]);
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
    ~TestHeim() {
        for (size_t i = 0; i < kVariablen.size(); ++i) {
            if (m_vorher[i].isNull())
                qunsetenv(kVariablen[i]);
            else
                qputenv(kVariablen[i], m_vorher[i]);
        }
    }
    TestHeim(const TestHeim&) = delete;
    TestHeim& operator=(const TestHeim&) = delete;

private:
    static constexpr std::array<const char*, 4> kVariablen = {"HOME", "XDG_CONFIG_HOME",
                                                              "XDG_DATA_HOME", "XDG_RUNTIME_DIR"};
    std::array<QByteArray, 4> m_vorher;
    QTemporaryDir m_ordner;
};

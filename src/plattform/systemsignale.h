#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGHUP (logout, shutdown, a closed terminal) reach the program as a Qt signal on
// its own thread, where it can still end in order; a signal handler itself may do almost nothing.
// One object per process.
class Systemsignale : public QObject {
    Q_OBJECT
public:
    explicit Systemsignale(QObject* eltern = nullptr);
    ~Systemsignale() override;
    Systemsignale(const Systemsignale&) = delete;
    Systemsignale& operator=(const Systemsignale&) = delete;

Q_SIGNALS:
    // The system asks the program to end now.
    void beendenVerlangt();

private:
    QSocketNotifier* m_melder = nullptr;
};

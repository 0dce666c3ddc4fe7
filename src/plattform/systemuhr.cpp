#include "plattform/systemuhr.h"

Systemuhr::Systemuhr() {
    // CLOCK_MONOTONIC on Linux: set back by no one, and paused during suspend.
    m_seitStart.start();
}

QDateTime Systemuhr::jetzt() const {
    return QDateTime::currentDateTime();
}

qint64 Systemuhr::monotonMs() const {
    return m_seitStart.elapsed();
}

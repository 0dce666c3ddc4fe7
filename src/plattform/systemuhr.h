/*
 * Real clock: system time of day, milliseconds since construction.
 */
#pragma once

#include "plattform/uhr.h"

#include <QElapsedTimer>

class Systemuhr : public Uhr {
public:
    Systemuhr();
    QDateTime jetzt() const override;
    qint64 monotonMs() const override;

private:
    QElapsedTimer m_seitStart;
};

/*
 * The clock used outside tests, reading the system's local time.
 */
#pragma once

#include "platform/uhr.h"

class Systemuhr : public Uhr {
public:
    QDateTime jetzt() const override;
};

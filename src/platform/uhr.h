#pragma once

#include <QDateTime>

// The time of day. Tests set it to cross day changes and reminders.
class Uhr {
public:
    virtual ~Uhr() = default;
    virtual QDateTime jetzt() const = 0;
};

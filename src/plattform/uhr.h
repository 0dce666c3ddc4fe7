#pragma once

#include <QDateTime>

// The time of day, and a clock for spans. Tests set both to cross day changes and reminders.
class Uhr {
public:
    virtual ~Uhr() = default;
    virtual QDateTime jetzt() const = 0;
    // Milliseconds on a clock that only runs forward and stands still while the computer
    // sleeps: run and learning time are measured on it, never on the wall clock.
    virtual qint64 monotonMs() const = 0;
};

/*
 * The real clock: the system's current local date and time.
 */
#include "platform/systemuhr.h"

QDateTime Systemuhr::jetzt() const {
    return QDateTime::currentDateTime();
}

// Builds behind the wall: a rule header and QtCore, both ways Qt spells its includes.
#include "listen/listenleser.h"

#include <QString>
#include <QtCore/QObject>

qsizetype probe() {
    return QString().size();
}

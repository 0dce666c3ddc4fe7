#include "programm/programm.h"

#include "sounds/schaltertoene.h"

void Programm::ton(int nummer) {
    schalterton(einstellungen, plattform.klang, nummer);
}

void Programm::ton(const QString& name) {
    schalterton(einstellungen, plattform.klang, name);
}

#include "programm/programm.h"

#include "sounds/schaltertoene.h"

void Programm::ton(Schalterton klang) {
    schalterton(einstellungen, plattform.klang, int(klang));
}

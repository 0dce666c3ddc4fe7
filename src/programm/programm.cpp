/*
 * Passes the sound to schalterton with the settings and the platform's sound output.
 */
#include "programm/programm.h"

#include "klaenge/schaltertoene.h"

void Programm::ton(Schalterton klang) {
    schalterton(einstellungen, plattform.klang, int(klang));
}

/*
 * Sends both overloads through the name form: a number becomes a name, the name is checked against
 * the list, and the sound plays only while the setting is on.
 */
#include "klaenge/schaltertoene.h"

#include "einstellungen/einstellungsspeicher.h"
#include "einstellungen/optionen.h"
#include "klaenge/klangnamen.h"
#include "plattform/klang.h"

bool schaltertoeneEin(const Einstellungsspeicher& speicher) {
    return speicher.ein(Optionen::Schaltertoene);
}

bool schalterton(const Einstellungsspeicher& speicher, Klang& klang, int nummer) {
    return schalterton(speicher, klang, klangName(nummer));
}

bool schalterton(const Einstellungsspeicher& speicher, Klang& klang, const QString& name) {
    // When sounds are off nothing is played, and the caller gets false.
    if (!schaltertoeneEin(speicher))
        return false;
    klang.abspielen(klangRessource(klangName(name)));
    return true;
}

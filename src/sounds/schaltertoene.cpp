/*
 * Plays a button sound unless the "Schaltertöne" setting in kOptionen reads other than "1", a
 * missing setting counting as on; both overloads return whether the sound went to abspielen, the
 * number one mapping through klangName first.
 */
#include "sounds/schaltertoene.h"

#include "einstellungen/einstellungsspeicher.h"
#include "platform/klang.h"
#include "sounds/klangnamen.h"

namespace {

const QString kEin = QStringLiteral("1");

} // namespace

bool schaltertoeneEin(const Einstellungsspeicher& speicher) {
    return speicher.einstellungLesen(kOptionen, QStringLiteral("Schaltertöne"), kEin) == kEin;
}

bool schalterton(const Einstellungsspeicher& speicher, Klang& klang, int nummer) {
    return schalterton(speicher, klang, klangName(nummer));
}

bool schalterton(const Einstellungsspeicher& speicher, Klang& klang, const QString& name) {
    if (!schaltertoeneEin(speicher))
        return false;
    klang.abspielen(klangRessource(klangName(name)));
    return true;
}

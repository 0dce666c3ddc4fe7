/*
 * Turns the result of stat() on a path or fstat() on a descriptor into a Dateistand, so that two
 * looks at one file can be compared. When either call fails, the result is the default state, with
 * vorhanden false.
 */
#include "einstellungen/dateistand.h"

#include <sys/stat.h>

namespace {

Dateistand standVon(const struct stat& st) {
    Dateistand stand;
    stand.vorhanden = true;
    stand.regulaer = S_ISREG(st.st_mode);
    stand.geraet = st.st_dev;
    stand.knoten = st.st_ino;
    stand.groesse = st.st_size;
    stand.geaendert = st.st_mtim;
    stand.statusGeaendert = st.st_ctim;
    return stand;
}

bool gleich(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

// Two missing states are equal whatever else they hold. Present ones must agree on file type,
// device, inode, size and both times, down to the nanosecond.
bool Dateistand::operator==(const Dateistand& anderer) const {
    if (vorhanden != anderer.vorhanden)
        return false;
    return !vorhanden ||
           (regulaer == anderer.regulaer && geraet == anderer.geraet && knoten == anderer.knoten &&
            groesse == anderer.groesse && gleich(geaendert, anderer.geaendert) &&
            gleich(statusGeaendert, anderer.statusGeaendert));
}

Dateistand dateistandDesPfads(const QByteArray& pfad) {
    struct stat st {};
    return ::stat(pfad.constData(), &st) == 0 ? standVon(st) : Dateistand();
}

Dateistand dateistandDerDatei(int deskriptor) {
    struct stat st {};
    return ::fstat(deskriptor, &st) == 0 ? standVon(st) : Dateistand();
}

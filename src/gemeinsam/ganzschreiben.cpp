#include "gemeinsam/ganzschreiben.h"

bool ganzSchreiben(QFileDevice& datei, std::initializer_list<QByteArrayView> stuecke) {
    qint64 gesamt = 0;
    for (QByteArrayView stueck : stuecke) {
        gesamt += stueck.size();
        // A full disk first shows as a short write without an error; only the next attempt
        // fails and tells why.
        while (!stueck.isEmpty()) {
            const qint64 geschrieben = datei.write(stueck.data(), stueck.size());
            if (geschrieben <= 0)
                return false;
            stueck = stueck.sliced(geschrieben);
        }
    }
    return datei.size() == gesamt;
}

/*
 * Builds file rows for the panel: a row gets name, path, date and a zero-padded running number,
 * copies its first three cells into the undo cells and into gelesen, and gets a lower-case search
 * text.
 */
#include "merken/panelzeile.h"

#include "gemeinsam/dateizeit.h"
#include "gemeinsam/pfadteile.h"

#include <QStringBuilder>

void Panelzeile::vorherMerken() {
    // Cells 0 to 2 go to kNameVorher to kPfadVorher, 5 to 7, in the same order.
    for (int i = 0; i < 3; ++i)
        zellen[size_t(kNameVorher + i)] = zellen[size_t(i)];
}

bool Panelzeile::voll() const {
    return !zellen[kName].isEmpty() && !zellen[kVerzeichnis].isEmpty() && !zellen[kPfad].isEmpty();
}

QString rangtext(qint64 nummer) {
    // Example: 42 gives 000000000042; padding only fills up, so a number with more than twelve
    // digits is not cut.
    return QStringLiteral("%1").arg(nummer, 12, 10, QLatin1Char('0'));
}

QString paneldatum(const std::optional<QDateTime>& zeit) {
    // A missing time gives an empty cell, which sorts before every dated cell.
    if (!zeit)
        return {};
    return zeit->toString(QStringLiteral("yyyy-MM-dd hh.mm.ss ")) + wochentagKurz(zeit->date());
}

Panelzeile dateizeile(const QString& pfad, qint64 nummer, bool mitDatum) {
    Panelzeile z;
    z.zelle(kName) = dateiteil(pfad);
    z.zelle(kVerzeichnis) = pfad;
    z.zelle(kPfad) = pfad;
    z.zelle(kDatum) = paneldatum(dateizeit(pfad));
    z.zelle(kRang) = rangtext(nummer);
    z.vorherMerken();
    z.gelesen = {z.zellen[0], z.zellen[1], z.zellen[2]};
    z.suchtext = QString(z.zelle(kName) % u'.' % z.zelle(kVerzeichnis) % u'.' %
                         (mitDatum ? z.zelle(kDatum) : z.zelle(kPfad)))
                     .toLower();
    return z;
}

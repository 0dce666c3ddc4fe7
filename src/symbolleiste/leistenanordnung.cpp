/*
 * Builds, repairs, encodes and decodes toolbar arrangements. Every arrangement made from a list of
 * places or from stored text goes through bereinigt, which keeps each known button once in the
 * order first seen, collapses separators, appends the missing buttons and ends with the shown menu
 * button.
 */
#include "symbolleiste/leistenanordnung.h"

#include "symbolleiste/leistenknoepfe.h"

#include <QSet>
#include <QStringList>

namespace {

const QChar kTrennzeichen = u',';
const QString kTrenner = QStringLiteral("|");
const QChar kAusgeblendet = u'!';

} // namespace

Anordnung Anordnung::standard() {
    Anordnung anordnung;
    for (const Leistenknopf& knopf : leistenknoepfe())
        anordnung.m_plaetze.append({knopf.schluessel, false});
    return anordnung;
}

Anordnung Anordnung::bereinigt(const QList<Leistenplatz>& plaetze) {
    Anordnung anordnung;
    QSet<QString> gesehen;
    for (const Leistenplatz& platz : plaetze) {
        if (platz.istTrenner()) {
            // A separator at the start or beside another separates nothing.
            if (!anordnung.m_plaetze.isEmpty() && !anordnung.m_plaetze.constLast().istTrenner())
                anordnung.m_plaetze.append(Leistenplatz::trenner());
            continue;
        }
        // A menu button in the input is skipped, hidden or not, since it is always appended shown.
        if (platz.schluessel == kMenueKnopf || !istLeistenknopf(platz.schluessel) ||
            gesehen.contains(platz.schluessel))
            continue;
        gesehen.insert(platz.schluessel);
        anordnung.m_plaetze.append(platz);
    }
    // Only separators or unknown keys: the standard arrangement, not a lone menu button.
    if (gesehen.isEmpty())
        return standard();
    for (const Leistenknopf& knopf : leistenknoepfe())
        if (knopf.schluessel != kMenueKnopf && !gesehen.contains(knopf.schluessel))
            anordnung.m_plaetze.append({knopf.schluessel, false});
    anordnung.m_plaetze.append({kMenueKnopf, false});
    return anordnung;
}

QString Anordnung::kodieren() const {
    QStringList teile;
    for (const Leistenplatz& platz : m_plaetze) {
        if (platz.istTrenner())
            teile << kTrenner;
        else
            teile << (platz.ausgeblendet ? kAusgeblendet + platz.schluessel : platz.schluessel);
    }
    return teile.join(kTrennzeichen);
}

Anordnung Anordnung::dekodieren(const QString& text) {
    QList<Leistenplatz> plaetze;
    // Empty parts from doubled commas are skipped and spaces around each part are ignored: " !Neu
    // , |,," gives a hidden Neu and a separator.
    for (const QString& roh : text.split(kTrennzeichen, Qt::SkipEmptyParts)) {
        const QString teil = roh.trimmed();
        if (teil == kTrenner) {
            plaetze.append(Leistenplatz::trenner());
            continue;
        }
        const bool ausgeblendet = teil.startsWith(kAusgeblendet);
        const QString schluessel = ausgeblendet ? teil.mid(1) : teil;
        // A lone "!" gives an empty key and is dropped, as an empty key would mean a separator.
        if (!schluessel.isEmpty())
            plaetze.append({schluessel, ausgeblendet});
    }
    return bereinigt(plaetze);
}

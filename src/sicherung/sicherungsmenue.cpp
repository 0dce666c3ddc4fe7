#include "sicherung/sicherungsmenue.h"

#include "gemeinsam/dateizeit.h"
#include "gemeinsam/kurztext.h"
#include "gemeinsam/pfadteile.h"
#include "sicherung/abgebrochenedatei.h"
#include "sicherung/sicherungskopie.h"

namespace {

constexpr qsizetype kLangeBeschriftung = 50;
constexpr int kKurzHaelfte = 25;
const QString kZeitAbstand = QStringLiteral("   ");

// Characters as the user sees them: a character outside the BMP counts once, as in kurztext().
qsizetype zeichenzahl(const QString& text) {
    return text.toUcs4().size();
}

// `name` is the file name as shown, `zusatz` what follows it and survives the shortening.
QString beschriftung(int nummer, const QString& name, const QString& zusatz,
                     const QDateTime& zeit) {
    QString ohneZeit = QString::number(nummer) + QStringLiteral(". ") + name + zusatz;
    if (zeichenzahl(ohneZeit) > kLangeBeschriftung)
        ohneZeit = kurztext(name, kKurzHaelfte) + zusatz;
    return ohneZeit + kZeitAbstand + sicherungszeitText(zeit);
}

// The time of the copy the start announced; none when there is none, or when it is the list
// that is open now.
std::optional<QDateTime> startkopieZeit(const QString& kopie, const QString& listenpfad,
                                        const Dateizeitabfrage& zeitVon) {
    if (kopie.isEmpty() || kopie == listenpfad || !zeitVon)
        return std::nullopt;
    return zeitVon(kopie);
}

} // namespace

QString sicherungszeitText(const QDateTime& zeit) {
    return wochentagKurz(zeit.date()) + u' ' + zeit.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

std::array<Sicherungseintrag, 4> sicherungseintraege(const QString& listenpfad,
                                                     const QString& abgebrocheneDatei,
                                                     const QString& liegengebliebeneKopie,
                                                     const Dateizeitabfrage& zeitVon) {
    // Without a list file there is nothing beside it to look for.
    const auto zeit = [&](const QString& pfad) -> std::optional<QDateTime> {
        if (listenpfad.isEmpty() || !zeitVon)
            return std::nullopt;
        return zeitVon(pfad);
    };
    const QString name = dateiteil(listenpfad);

    std::array<Sicherungseintrag, 4> eintraege;
    const Sicherungsslot slots[3] = {Sicherungsslot::Minuten, Sicherungsslot::Stunde,
                                     Sicherungsslot::Tag};
    for (int i = 0; i < 3; ++i) {
        const QString kopie = sicherungspfad(listenpfad, slots[i]);
        if (const auto geaendert = zeit(kopie))
            eintraege[i] = {beschriftung(i + 1, name, QString(), *geaendert), kopie, true};
        else
            eintraege[i] = {sicherungspraefix(slots[i]), QString(), false};
    }

    const QString eigeneKopie = abgebrocheneDateiVon(listenpfad);
    if (const auto geaendert = zeit(eigeneKopie)) {
        // An empty setting would open nothing; the copy that was found is the one meant then.
        const QString ziel = abgebrocheneDatei.isEmpty() ? eigeneKopie : abgebrocheneDatei;
        eintraege[3] = {beschriftung(4, name, kAbgebrochenEndung, *geaendert), ziel, true};
    } else if (const auto gefunden = startkopieZeit(liegengebliebeneKopie, listenpfad, zeitVon)) {
        QString kopiename = dateiteil(liegengebliebeneKopie);
        if (kopiename.endsWith(kAbgebrochenEndung))
            kopiename.chop(kAbgebrochenEndung.size());
        eintraege[3] = {beschriftung(4, kopiename, kAbgebrochenEndung, *gefunden),
                        liegengebliebeneKopie, true};
    } else {
        eintraege[3] = {QStringLiteral("Abgebrochene Datei"), QString(), false};
    }
    return eintraege;
}

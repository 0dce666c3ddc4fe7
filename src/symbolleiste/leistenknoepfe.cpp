#include "symbolleiste/leistenknoepfe.h"

#include "programm/seite.h"

namespace {

constexpr qsizetype kBeschriftungslaenge = 9;

} // namespace

const QList<Leistenknopf>& leistenknoepfe() {
    static const QList<Leistenknopf> knoepfe{
        {QStringLiteral("Drucken"), QStringLiteral("leiste_drucken")},
        {QStringLiteral("Speichern"), QStringLiteral("leiste_speichern")},
        {QStringLiteral("Neu"), QStringLiteral("leiste_neu")},
        {QStringLiteral("Lesen"), QStringLiteral("leiste_lesen")},
        {QStringLiteral("Lernen"), QStringLiteral("leiste_lernen")},
        {QStringLiteral("Liste"), QStringLiteral("leiste_liste")},
        {QStringLiteral("Loeschen-"), QStringLiteral("leiste_zeileloeschen")},
        {QStringLiteral("Aendern"), QStringLiteral("leiste_aendern")},
        {QStringLiteral("Einfuegen+"), QStringLiteral("leiste_zeileeinfuegen")},
        {QStringLiteral("+Datei"), QStringLiteral("leiste_plusdatei")},
        {QStringLiteral("Zeichen"), QStringLiteral("leiste_zeichen")},
        {QStringLiteral("Statistik"), QStringLiteral("leiste_statistik")},
        {QStringLiteral("Loeschen"), QStringLiteral("leiste_loeschen")},
        {QStringLiteral("Suchin"), QStringLiteral("leiste_suchin")},
        {QStringLiteral("Papierkorb"), QStringLiteral("leiste_papierkorb")},
        {QStringLiteral("Suchen"), QStringLiteral("leiste_suchen")},
        {QStringLiteral("Rueckgaengig"), QStringLiteral("leiste_rueckgaengig")},
        {QStringLiteral("Kopieren"), QStringLiteral("leiste_kopieren")},
        {QStringLiteral("Einfuegen"), QStringLiteral("leiste_einfuegen")},
        {QStringLiteral("Notizen"), QStringLiteral("leiste_notizen")},
        {QStringLiteral("Text"), QStringLiteral("leiste_text")},
        {kMenueKnopf, QStringLiteral("leiste_menue")},
    };
    return knoepfe;
}

bool istLeistenknopf(const QString& schluessel) {
    for (const Leistenknopf& knopf : leistenknoepfe())
        if (knopf.schluessel == schluessel)
            return true;
    return false;
}

QString knopfbeschriftung(const QString& schluessel, bool mitText) {
    return mitText ? schluessel.left(kBeschriftungslaenge) : QString();
}

bool knopfGedrueckt(const QString& schluessel, Seite seite, bool zeichenpanel) {
    static const QList<std::pair<QString, Seite>> kSeitenknoepfe = {
        {QStringLiteral("Lernen"), Seite::Lernen},
        {QStringLiteral("Korrigieren"), Seite::Aendern},
        {QStringLiteral("Zeile+"), Seite::Einfuegen},
        {QStringLiteral("Zeile-"), Seite::Loeschen},
        {QStringLiteral("PlusDatei"), Seite::PlusDatei},
        {QStringLiteral("Liste"), Seite::Liste},
        {QStringLiteral("Lesen"), Seite::Lesen},
    };
    if (schluessel == QStringLiteral("Zeichen"))
        return zeichenpanel;
    for (const auto& [knopf, knopfseite] : kSeitenknoepfe)
        if (knopf == schluessel)
            return knopfseite == seite;
    return false;
}

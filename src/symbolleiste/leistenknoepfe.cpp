/*
 * Holds the fixed table of toolbar buttons and answers questions about keys against it: whether a
 * key is a button, which command it runs, its caption and whether it stands pressed. The table is
 * built once on first call and shared by every caller. Its order is the standard order. Each
 * lookup scans it linearly by key, so the first match wins.
 */
#include "symbolleiste/leistenknoepfe.h"

#include "programm/seite.h"

namespace {

// Example: "Papierkorb" becomes "Papierkor" and "Rueckgaengig" becomes "Rueckgaen", while
// "Einfuegen+" loses its plus and reads the same as "Einfuegen".
constexpr qsizetype kBeschriftungslaenge = 9;

} // namespace

const QList<Leistenknopf>& leistenknoepfe() {
    // The "Menue" entry alone has no command, which is how knopfbefehl and the toolbar tell it
    // apart from the others.
    static const QList<Leistenknopf> knoepfe{
        {QStringLiteral("Drucken"), QStringLiteral("leiste_drucken"), Befehl::Drucken},
        {QStringLiteral("Speichern"), QStringLiteral("leiste_speichern"), Befehl::Speichern},
        {QStringLiteral("Neu"), QStringLiteral("leiste_neu"), Befehl::Neu},
        {QStringLiteral("Lesen"), QStringLiteral("leiste_lesen"), Befehl::Lesen},
        {QStringLiteral("Lernen"), QStringLiteral("leiste_lernen"), Befehl::Lernen},
        {QStringLiteral("Liste"), QStringLiteral("leiste_liste"), Befehl::Liste},
        {QStringLiteral("Loeschen-"), QStringLiteral("leiste_zeileloeschen"), Befehl::Loeschen},
        {QStringLiteral("Aendern"), QStringLiteral("leiste_aendern"), Befehl::Aendern},
        {QStringLiteral("Einfuegen+"), QStringLiteral("leiste_zeileeinfuegen"), Befehl::Einfuegen},
        {QStringLiteral("+Datei"), QStringLiteral("leiste_plusdatei"), Befehl::PlusDatei},
        {QStringLiteral("Zeichen"), QStringLiteral("leiste_zeichen"), Befehl::Sonderzeichen},
        {QStringLiteral("Statistik"), QStringLiteral("leiste_statistik"), Befehl::Statistik},
        {QStringLiteral("Loeschen"), QStringLiteral("leiste_loeschen"), Befehl::FeldLoeschen},
        {QStringLiteral("Suchin"), QStringLiteral("leiste_suchin"), Befehl::Suchin},
        {QStringLiteral("Papierkorb"), QStringLiteral("leiste_papierkorb"), Befehl::Papierkorb},
        {QStringLiteral("Suchen"), QStringLiteral("leiste_suchen"), Befehl::Suchen},
        {QStringLiteral("Rueckgaengig"), QStringLiteral("leiste_rueckgaengig"),
         Befehl::FeldRueckgaengig},
        {QStringLiteral("Kopieren"), QStringLiteral("leiste_kopieren"), Befehl::FeldKopieren},
        {QStringLiteral("Einfuegen"), QStringLiteral("leiste_einfuegen"), Befehl::FeldEinfuegen},
        {QStringLiteral("Notizen"), QStringLiteral("leiste_notizen"), Befehl::Notizen},
        {QStringLiteral("Text"), QStringLiteral("leiste_text"), Befehl::Textseite},
        {kMenueKnopf, QStringLiteral("leiste_menue")},
    };
    return knoepfe;
}

bool istLeistenknopf(const QString& schluessel) {
    // Compares keys exactly, with case, so "menue" is not a button.
    for (const Leistenknopf& knopf : leistenknoepfe())
        if (knopf.schluessel == schluessel)
            return true;
    return false;
}

std::optional<Befehl> knopfbefehl(const QString& schluessel) {
    // Checked before the table because "Ausschneiden" has no row there, so the loop below could
    // never find its command.
    if (schluessel == QStringLiteral("Ausschneiden"))
        return Befehl::FeldAusschneiden;
    for (const Leistenknopf& knopf : leistenknoepfe())
        if (knopf.schluessel == schluessel)
            return knopf.befehl;
    return std::nullopt;
}

QString knopfbeschriftung(const QString& schluessel, bool mitText) {
    return mitText ? schluessel.left(kBeschriftungslaenge) : QString();
}

bool knopfGedrueckt(const QString& schluessel, Seite seite, bool zeichenpanel) {
    // Only keys listed here, plus "Zeichen", can ever stand pressed; every other key gives false
    // whatever the page.
    static const QList<std::pair<QString, Seite>> kSeitenknoepfe = {
        {QStringLiteral("Lernen"), Seite::Lernen},
        {QStringLiteral("Korrigieren"), Seite::Aendern},
        {QStringLiteral("Zeile+"), Seite::Einfuegen},
        {QStringLiteral("Zeile-"), Seite::Loeschen},
        {QStringLiteral("PlusDatei"), Seite::PlusDatei},
        {QStringLiteral("Liste"), Seite::Liste},
        {QStringLiteral("Lesen"), Seite::Lesen},
    };
    // Decided by the panel alone, independent of the page shown.
    if (schluessel == QStringLiteral("Zeichen"))
        return zeichenpanel;
    // A key found here is pressed exactly when its page is the one shown; for example "Lernen"
    // with Seite::Lernen gives true, with any other page false.
    for (const auto& [knopf, knopfseite] : kSeitenknoepfe)
        if (knopf == schluessel)
            return knopfseite == seite;
    return false;
}

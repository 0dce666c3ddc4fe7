#include "symbolleiste/leisteneinpassung.h"

#include "symbolleiste/leistenknoepfe.h"

Einpassung leisteEinpassen(const Anordnung& anordnung, const Leistenmasse& masse) {
    Einpassung einpassung;
    // Room for "Menue" itself, a separator before it and the right margin: a smaller reserve
    // lets the last fitting button push "Menue" partly out of the window.
    const int reserve = masse.menuebreite + masse.trennerbreite + masse.rand;
    int x = masse.rand;
    bool trennerOffen = false;
    const auto setzen = [&](const QString& schluessel, int breite) {
        const int links = x + (trennerOffen ? masse.trennerbreite : 0);
        if (trennerOffen)
            einpassung.trenner << x + masse.trennerbreite / 2;
        einpassung.knoepfe.append({schluessel, links, true});
        x = links + breite;
        trennerOffen = false;
    };
    for (const Leistenplatz& platz : anordnung.plaetze()) {
        if (platz.istTrenner()) {
            trennerOffen = x > masse.rand;
            continue;
        }
        if (platz.schluessel == kMenueKnopf)
            continue;
        const int rechtsMitReserve =
            x + (trennerOffen ? masse.trennerbreite : 0) + masse.knopfbreite + reserve;
        if (platz.ausgeblendet || rechtsMitReserve > masse.leistenbreite)
            einpassung.knoepfe.append({platz.schluessel, 0, false});
        else
            setzen(platz.schluessel, masse.knopfbreite);
    }
    setzen(kMenueKnopf, masse.menuebreite);
    return einpassung;
}

/*
 * Computes every rectangle of the main window from measured sizes, all in twips, without touching
 * a widget. `fensterlayout` runs its steps in a fixed order because each reads rectangles set by
 * earlier ones: bars and margins, text area, list field, inputs, learn buttons, small symbols,
 * info fields, columns, then the file panel. Rectangles are built with `rechteck`, which turns
 * negative sizes into zero, and are mostly moved into the content area with `einpassen`, so
 * nothing reaches under the status bar or off the right edge. The last three functions convert
 * between twips and pixels at 1440 twips per inch.
 */
#include "fenster/fensterlayout.h"

#include <QtGlobal>

#include <algorithm>
#include <initializer_list>

namespace {

// Page numbers as `seitennummer` gives them, compared with `Layoutmasse::seite`.
constexpr int kListenseite = 1;
constexpr int kAendern = 4;
constexpr int kLoeschen = 5;
constexpr int kDateiEinfuegen = 6;
constexpr int kKonvertieren = 15;
// Below this inner height the learn and read pages have no room for a list panel.
constexpr int kMindesthoeheListe = 5500;
// Below this inner width the title fields narrow to make room for the buttons.
constexpr int kSchmalesFenster = 5000;

// Exclusive right edge, x plus width, unlike QRect::right(), which is one less.
int rechts(const QRect& r) {
    return r.x() + r.width();
}
int unten(const QRect& r) {
    return r.y() + r.height();
}

// Sizes come from differences of measured values; on a tiny window they collapse to nothing
// instead of turning negative.
QRect rechteck(int x, int y, int breite, int hoehe) {
    return QRect(x, y, std::max(0, breite), std::max(0, hoehe));
}

// Integer percent that truncates: prozent(9999, 2) is 199.
int prozent(int wert, int anteil) {
    return wert * anteil / 100;
}

// Moves a rectangle into an area and shrinks it only where it is larger than the area, so that
// a control that would run under the status bar or off the right edge stays whole and usable.
QRect einpassen(const QRect& r, const QRect& bereich) {
    // E.g. r = (900, 0, 300, 50) in the area (0, 0, 1000, 100): the width stays 300 and x is
    // clamped to 700, giving (700, 0, 300, 50).
    const int breite = std::clamp(r.width(), 0, bereich.width());
    const int hoehe = std::clamp(r.height(), 0, bereich.height());
    return QRect(std::clamp(r.x(), bereich.x(), rechts(bereich) - breite),
                 std::clamp(r.y(), bereich.y(), unten(bereich) - hoehe), breite, hoehe);
}

// Cuts a rectangle down to an area; what lies outside is lost, an empty rest stays on the edge.
QRect abschneiden(const QRect& r, const QRect& bereich) {
    // E.g. r = (0, 80, 100, 50) in (0, 0, 100, 100) becomes (0, 80, 100, 20); a rectangle wholly
    // below the area becomes height 0 at its bottom edge.
    const int links = std::clamp(r.x(), bereich.x(), rechts(bereich));
    const int oben = std::clamp(r.y(), bereich.y(), unten(bereich));
    return rechteck(links, oben, std::min(rechts(r), rechts(bereich)) - links,
                    std::min(unten(r), unten(bereich)) - oben);
}

void allesEinpassen(std::initializer_list<QRect*> rechtecke, const QRect& bereich) {
    for (QRect* r : rechtecke)
        *r = einpassen(*r, bereich);
}

int statusOben(const Layoutmasse& m) {
    // The status bar's top within the inner area, kept between 0 and the inner height.
    return std::clamp(m.innenHoehe - m.statusleisteHoehe, 0, std::max(0, m.innenHoehe));
}

// A bar at the running top edge over the full width; it never reaches into the status bar.
QRect leisteAnfuegen(bool sichtbar, int hoehe, int& oben, int grenze, int breite) {
    // A hidden bar gets height 0 and leaves `oben` as it is; a shown one is cut to the room left
    // above `grenze`, e.g. 400 asked with 250 left gives 250.
    const int h = sichtbar ? std::clamp(hoehe, 0, grenze - oben) : 0;
    const QRect leiste(0, oben, breite, h);
    oben += h;
    return leiste;
}

void randSetzen(const Layoutmasse& m, int obenUnterLeisten, Fensterlayout& l) {
    // hm is 2% of the inner width and vm 2% of the height between the bars and the status bar,
    // both tripled for the wooden frame; u is 1% of the width and never tripled. With width 9000,
    // hm is 180, or 540 with the frame.
    const int faktor = m.holzrahmen ? 3 : 1;
    l.hm = faktor * prozent(m.innenBreite, 2);
    l.vm = faktor * prozent(statusOben(m) - obenUnterLeisten, 2);
    l.u = prozent(m.innenBreite, 1);
}

void adressleisteFuellen(const Layoutmasse& m, Fensterlayout& l) {
    const QRect& leiste = l.adressleiste;
    const int oben = leiste.y();
    // Left to right: file picture, address field, small arrow, big arrow. The address field takes
    // what the width leaves after the others, the close symbol and 70 plus 100 twips; both arrows
    // follow its right edge.
    l.dateiwahlbild = rechteck(0, oben, m.dateiwahlBreite, leiste.height());
    l.adressfeld = rechteck(m.dateiwahlBreite + 100, oben,
                            leiste.width() - m.dateiwahlBreite - m.kleinerPfeilBreite -
                                m.grosserPfeilBreite - m.schliessenBreite - 70 - 100,
                            m.adressfeldHoehe);
    l.kleinerPfeil = rechteck(rechts(l.adressfeld), oben, m.kleinerPfeilBreite, leiste.height());
    l.grosserPfeil = rechteck(rechts(l.kleinerPfeil), oben, m.grosserPfeilBreite, leiste.height());
    // The close symbol is placed from the bar's right edge, 20 twips lower and 20 shorter than the
    // bar.
    l.schliessensymbol = rechteck(rechts(leiste) - 70 - m.schliessenBreite, oben + 20,
                                  m.schliessenBreite, leiste.height() - 20);
    // Fitting into the bar keeps every part inside even when the address field's width came out as
    // 0.
    allesEinpassen(
        {&l.dateiwahlbild, &l.adressfeld, &l.kleinerPfeil, &l.grosserPfeil, &l.schliessensymbol},
        leiste);
    // The multi-line form opens downwards over the content, but never over the status bar.
    l.adressfeldMehrzeilig = einpassen(rechteck(l.adressfeld.x(), l.adressfeld.y(),
                                                l.adressfeld.width(), 5 * l.adressfeld.height()),
                                       rechteck(0, oben, m.innenBreite, statusOben(m) - oben));
}

void leistenStapeln(const Layoutmasse& m, Fensterlayout& l) {
    const int grenze = statusOben(m);
    int oben = 0;
    l.symbolleiste =
        leisteAnfuegen(m.symbolleiste, m.symbolleisteHoehe, oben, grenze, m.innenBreite);
    l.reiterleiste =
        leisteAnfuegen(m.reiterleiste, m.reiterleisteHoehe, oben, grenze, m.innenBreite);
    // Margins are set before the address bar is added, so its height does not enter vm.
    randSetzen(m, oben, l);
    l.adressleiste =
        leisteAnfuegen(m.adressleiste, m.grosserPfeilHoehe - 70, oben, grenze, m.innenBreite);
    adressleisteFuellen(m, l);

    // The content area is what lies between the stacked bars and the status bar.
    l.inhalt = rechteck(0, oben, m.innenBreite, grenze - oben);
    l.rolladeMin = l.inhalt.y();
    // This is the content's height, not its bottom edge.
    l.rolladeMax = l.inhalt.height();
    l.adressliste = einpassen(
        rechteck(l.hm + 40, oben, m.innenBreite - 2 * l.hm - 80, l.inhalt.height() - l.vm),
        l.inhalt);
    // The progress bar sits in the first status field, 40 twips below the status bar's top, and is
    // fitted into the status bar's strip.
    l.fortschritt =
        einpassen(rechteck(0, grenze + 40, m.statusfeld1Breite - 20, m.statusleisteHoehe - 40),
                  rechteck(0, grenze, m.innenBreite, m.innenHoehe - grenze));
}

void textbereichSetzen(const Layoutmasse& m, Fensterlayout& l) {
    // The text area keeps vm above and below and one button row beneath; the grade column takes
    // `notenspalteBreite` at its right.
    const int oben = l.inhalt.y() + l.vm;
    const int hoehe = l.inhalt.height() - 2 * l.vm - m.knopfHoehe;
    l.textbereich = einpassen(
        rechteck(l.hm, oben, l.inhalt.width() - 2 * l.hm - m.notenspalteBreite, hoehe), l.inhalt);
    l.notenspalte =
        einpassen(rechteck(rechts(l.textbereich), oben, m.notenspalteBreite, hoehe), l.inhalt);
    // Equal steps, so that a value v on the scale lies at v times one label's height.
    const int stufe = l.notenspalte.height() / 7;
    // A column of 3503 twips gives steps of 500; the seven labels fill 3500 and 3 twips stay empty
    // below the last.
    for (int i = 0; i < 7; ++i)
        l.noten[i] =
            QRect(l.notenspalte.x(), l.notenspalte.y() + i * stufe, l.notenspalte.width(), stufe);

    // Button row under the text area: the status picture as a square, the save button over the
    // rest of the left half, the back button over the right half.
    const int zeile = unten(l.textbereich);
    const int halb = l.textbereich.width() / 2;
    l.statusbild = rechteck(l.hm, zeile, m.knopfHoehe, m.knopfHoehe);
    l.speichernKnopf = rechteck(rechts(l.statusbild), zeile, halb - m.knopfHoehe, m.knopfHoehe);
    l.zurueckKnopf = rechteck(l.hm + halb, zeile, halb, m.knopfHoehe);
    allesEinpassen({&l.statusbild, &l.speichernKnopf, &l.zurueckKnopf}, l.inhalt);
}

int listenfeldHoehe(const Layoutmasse& m, const Fensterlayout& l) {
    // The list page uses the whole content less margins; pages 3 to 6 half the content plus the
    // address bar's height less vm; other pages a sixth plus that height, or 0 below
    // kMindesthoeheListe. With content 6000, address bar 300 and vm 100, page 4 gets 3200 and page
    // 2 gets 1300.
    const int inhalt = l.inhalt.height();
    if (m.seite == kListenseite)
        return inhalt - 2 * l.vm;
    if (m.seite >= 3 && m.seite <= kDateiEinfuegen)
        return inhalt / 2 + l.adressleiste.height() - l.vm;
    if (m.innenHoehe < kMindesthoeheListe)
        return 0;
    return inhalt / 6 + l.adressleiste.height();
}

void listenfeldSetzen(const Layoutmasse& m, Fensterlayout& l) {
    l.listenfeld = einpassen(
        rechteck(l.hm, l.inhalt.y() + l.vm, l.inhalt.width() - 2 * l.hm, listenfeldHoehe(m, l)),
        l.inhalt);
    // The parts are placed relative to the list field: the list ends 70 twips above a row of
    // search field, learn button and cancel button, each a third, with the m button cut from the
    // cancel third.
    const int breite = l.listenfeld.width();
    const int hoehe = l.listenfeld.height();
    const int reihe = hoehe - m.knopfHoehe;
    const int drittel = breite / 3;
    l.liste = rechteck(0, 0, breite, reihe - 70);
    l.suchfeld = rechteck(0, reihe, drittel, m.suchfeldHoehe);
    l.lernenKnopf = rechteck(drittel, reihe, drittel, m.knopfHoehe);
    l.listeAbbrechen = rechteck(2 * drittel, reihe, drittel - m.mKnopfBreite, m.knopfHoehe);
    l.mKnopf = rechteck(rechts(l.listeAbbrechen), reihe, m.mKnopfBreite, m.knopfHoehe);
    allesEinpassen({&l.liste, &l.suchfeld, &l.lernenKnopf, &l.listeAbbrechen, &l.mKnopf},
                   QRect(0, 0, breite, hoehe));
}

void eingabenSetzen(const Layoutmasse& m, Fensterlayout& l) {
    // Titles and the first input take 30% of the inner width on windows narrower than
    // kSchmalesFenster, 40% otherwise: 4800 gives 1440, 6000 gives 2400.
    const int breite1 = prozent(m.innenBreite, m.innenBreite < kSchmalesFenster ? 30 : 40);
    l.titel1 = rechteck(l.listenfeld.x() + m.aktionsbild.width() + 100, unten(l.listenfeld) + 50,
                        breite1, m.suchfeldHoehe);
    l.eingabe0 = rechteck(l.titel1.x(), unten(l.titel1) + 100, breite1, m.eingabeHoehe);
    // The action picture stands left of the first input, in the room kept by adding its width to
    // the title's x.
    l.aktionsbild = rechteck(l.eingabe0.x() - m.aktionsbild.width(),
                             l.eingabe0.y() + m.aktionsbild.height() / 2, m.aktionsbild.width(),
                             m.aktionsbild.height());
    l.titel2 = rechteck(rechts(l.titel1) + 50, l.titel1.y(), prozent(m.innenBreite, 30),
                        l.titel1.height());
    l.eingabe1 = rechteck(l.titel2.x(), l.eingabe0.y(), l.titel2.width(), l.eingabe0.height());
    // The page title stands near the bottom, two vm above the status bar.
    l.seitentitel = rechteck(l.eingabe0.x(),
                             m.innenHoehe - m.statusleisteHoehe - 2 * l.vm - m.seitentitel.height(),
                             m.seitentitel.width(), m.seitentitel.height());
    allesEinpassen({&l.titel1, &l.eingabe0, &l.aktionsbild, &l.titel2, &l.eingabe1, &l.seitentitel},
                   l.inhalt);
    l.seitentitelSchatten = einpassen(l.seitentitel.translated(-20, 20), l.inhalt);
    // The display runs from the first input's top down to the page title.
    l.anzeige = einpassen(rechteck(l.eingabe0.x(), l.eingabe0.y(), l.eingabe0.width(),
                                   l.seitentitel.y() - l.eingabe0.y()),
                          l.inhalt);
}

void knoepfeSetzen(const Layoutmasse& m, Fensterlayout& l) {
    // Learn buttons are the caption's height plus 180 twips.
    const int lernknopfHoehe = m.beschriftungHoehe + 180;
    const int nachEingabe = rechts(l.eingabe1);
    // The action button takes the room right of the second input and the comma symbol up to the
    // right margin. The forward button takes its half less 50; the back button follows 50 further
    // and is as wide less the grade column and 30 more.
    l.aktionsknopf = rechteck(nachEingabe + m.komma.width(), l.eingabe1.y(),
                              m.innenBreite - nachEingabe - l.hm - m.komma.width(), lernknopfHoehe);
    l.vorKnopf = rechteck(l.aktionsknopf.x(), l.aktionsknopf.y(), l.aktionsknopf.width() / 2 - 50,
                          lernknopfHoehe);
    l.zurueckLernen = rechteck(rechts(l.vorKnopf) + 50, l.vorKnopf.y(),
                               l.vorKnopf.width() - m.notenspalteBreite - 30, lernknopfHoehe);
    allesEinpassen({&l.aktionsknopf, &l.vorKnopf, &l.zurueckLernen}, l.inhalt);
    // Halfway down to the window's bottom edge runs into the status bar on a low window: the end
    // button then moves up, but never onto the forward button, and gets lower only where even
    // that leaves too little room.
    const QRect unterVor =
        rechteck(0, unten(l.vorKnopf), m.innenBreite, unten(l.inhalt) - unten(l.vorKnopf));
    // With an inner height of 8000 and a forward button at 5000, 400 high, the end button asks for
    // y 6500; if the content ends at 6700 it moves up to 6300. It never rises above 5400, the
    // forward button's bottom.
    l.endeKnopf =
        einpassen(rechteck(l.vorKnopf.x(), l.vorKnopf.y() + (m.innenHoehe - l.vorKnopf.y()) / 2,
                           rechts(l.zurueckLernen) - l.vorKnopf.x(), lernknopfHoehe),
                  unterVor);
    const int luecke = l.endeKnopf.y() - unten(l.vorKnopf);
    l.zustandssymbol =
        einpassen(rechteck(l.endeKnopf.x(), unten(l.vorKnopf) + (luecke - l.endeKnopf.height()) / 2,
                           l.endeKnopf.width(), l.endeKnopf.height()),
                  l.inhalt);
    // Shadows are offset 25 twips left and down.
    l.vorSchatten = einpassen(l.vorKnopf.translated(-25, 25), l.inhalt);
    l.zurueckSchatten = einpassen(l.zurueckLernen.translated(-25, 25), l.inhalt);
    l.endeSchatten = einpassen(l.endeKnopf.translated(-25, 25), l.inhalt);
    // Room for the end symbol means the end button lies wholly below the state symbol and at least
    // vm above the content's bottom.
    l.endeSymbolFrei =
        l.endeKnopf.y() >= unten(l.zustandssymbol) && unten(l.inhalt) - unten(l.endeKnopf) >= l.vm;
}

void symboleSetzen(const Layoutmasse& m, Fensterlayout& l) {
    // The comma symbol sits right of the second input, its bottom level with a forward-button
    // height below the input's top.
    l.komma = rechteck(rechts(l.eingabe1), l.eingabe1.y() + l.vorKnopf.height() - m.komma.height(),
                       m.komma.width(), m.komma.height());
    // The speaker overlaps the back button's right end by two thirds of its width and sits right
    // above the forward row.
    l.lautsprecher = rechteck(rechts(l.zurueckLernen) - 2 * m.lautsprecher.width() / 3,
                              l.vorKnopf.y() - m.lautsprecher.height(), m.lautsprecher.width(),
                              m.lautsprecher.height());
    // "C" 0 stands right above "C" 1; both take the title field's height.
    const int hoehe = l.titel1.height();
    l.loeschC[0] = rechteck(0, l.titel1.y() - hoehe, l.hm, hoehe);
    l.loeschC[1] = rechteck(0, l.titel1.y(), l.hm, hoehe);
    l.loeschC[2] = rechteck(0, l.eingabe0.y(), l.hm, hoehe);
    l.hinweis = rechteck(l.eingabe1.x(), unten(l.eingabe1), l.eingabe1.width(), m.hinweisHoehe);
    // The "z" and the "P" stand in the margin right of the grade column, in its middle: flush
    // with the window's edge a letter reads as cut off.
    const auto imRechtenRand = [&m, &l](const QSize& symbol, int oben) {
        return rechteck(m.innenBreite - l.hm + (l.hm - symbol.width()) / 2, oben, symbol.width(),
                        symbol.height());
    };
    l.sonderzeichenSymbol = imRechtenRand(m.sonderzeichenSymbol, l.inhalt.y() + 2 * l.vm);
    // The "¿" room is at the left edge, one vm below the content's top.
    l.fragezeichenSymbol = rechteck(0, l.inhalt.y() + l.vm, m.fragezeichenSymbol.width(),
                                    m.fragezeichenSymbol.height());
    l.pausenSymbol = imRechtenRand(m.pausenSymbol, l.vorKnopf.y());
    allesEinpassen({&l.komma, &l.lautsprecher, &l.loeschC[0], &l.loeschC[1], &l.loeschC[2],
                    &l.hinweis, &l.sonderzeichenSymbol, &l.fragezeichenSymbol, &l.pausenSymbol},
                   l.inhalt);
}

void infofelderSetzen(const Layoutmasse& m, Fensterlayout& l) {
    const QRect& feld = l.listenfeld;
    // On the insert-file page the info field fills the room left of the forward button down to the
    // page title; elsewhere it is one text line at the list field's foot, 100 twips above the
    // search row.
    if (m.seite == kDateiEinfuegen)
        l.infofeld = rechteck(feld.x(), l.vorKnopf.y(), l.vorKnopf.x() - feld.x(),
                              l.seitentitel.y() - l.vorKnopf.y());
    else
        l.infofeld = rechteck(feld.x(), unten(feld) - m.suchfeldHoehe - m.infoTextHoehe - 100,
                              feld.width(), m.infoTextHoehe);
    l.auswahlliste =
        rechteck(l.eingabe1.x(), feld.y(), l.eingabe1.width(), l.eingabe1.y() - feld.y());
    allesEinpassen({&l.infofeld, &l.auswahlliste}, l.inhalt);
    // There the info field stands at the foot of the list: the list ends above it, so that its
    // last row stays in sight.
    if (m.seite == kAendern || m.seite == kLoeschen)
        l.liste.setHeight(
            std::clamp(l.infofeld.y() - 30 - feld.y() - l.liste.y(), 0, l.liste.height()));
}

void spaltenSetzen(Fensterlayout& l) {
    // Half the list less 500, at least 0, for the first two columns: a list of 4000 gives 1500,
    // 1500, 700, 0.
    const int halb = std::max(0, l.liste.width() / 2 - 500);
    l.spalten = {halb, halb, 700, 0};
}

// The conversion tab stacks its file field, preview and result list below the tabs; on a low
// panel they are cut off above the bottom bar rather than pushed under it. Returns the top of
// the panel list.
int konvertierungStapeln(const Layoutmasse& m, Fensterlayout& l, const QRect& oberhalbLeiste) {
    // Rows relative to the panel: file field and open button under the tabs, then preview and
    // second list, each a quarter of the panel's height.
    const int breite = oberhalbLeiste.width();
    const int viertel = l.dateipanel.height() / 4;
    const int oben = unten(l.panelReiter);
    l.konvertierDatei = rechteck(0, oben, breite - m.oeffnenKnopfBreite, m.adressfeldHoehe);
    l.konvertierOeffnen =
        rechteck(rechts(l.konvertierDatei), oben, m.oeffnenKnopfBreite, m.adressfeldHoehe);
    l.vorschau = rechteck(0, unten(l.konvertierDatei), breite, viertel);
    l.zweiteListe = rechteck(0, unten(l.vorschau), breite, viertel);
    for (QRect* r : {&l.konvertierDatei, &l.konvertierOeffnen, &l.vorschau, &l.zweiteListe})
        *r = abschneiden(*r, oberhalbLeiste);
    // After cutting, the second list never ends below the bottom bar's top, so the panel list
    // starting here stays above it.
    return unten(l.zweiteListe);
}

// The buttons stand in the order of their table: the one beside the value field takes
// `nebenWert`, the others share the second row `reihe`, where the rest goes to the wide ones.
void panelknoepfeSetzen(const Layoutmasse& m, const QRect& nebenWert, const QRect& reihe,
                        Fensterlayout& l) {
    // Quadrat buttons are as wide as the row is high, Sechstel a sixth of the row, Schmal the m
    // button's width; NebenWert and Rest count 0 here.
    const auto breiteVon = [&](Panelplatz platz) {
        switch (platz) {
        case Panelplatz::Quadrat:
            return reihe.height();
        case Panelplatz::Sechstel:
            return reihe.width() / 6;
        case Panelplatz::Schmal:
            return m.mKnopfBreite;
        case Panelplatz::NebenWert:
        case Panelplatz::Rest:
            break;
        }
        return 0;
    };
    int fest = 0;
    int weite = 0;
    for (const Panelknopf art : kAllePanelknoepfe) {
        const Panelplatz platz = panelknopfangabe(art).platz;
        fest += breiteVon(platz);
        weite += platz == Panelplatz::Rest ? 1 : 0;
    }
    // Rest buttons share what the fixed ones leave: row 6000, fixed 2600 and two Rest buttons give
    // 1700 each; with none the share is 0.
    const int rest = weite > 0 ? (reihe.width() - fest) / weite : 0;
    int x = reihe.x();
    for (const Panelknopf art : kAllePanelknoepfe) {
        const Panelplatz platz = panelknopfangabe(art).platz;
        if (platz == Panelplatz::NebenWert) {
            l.panelknoepfe[art] = nebenWert;
            continue;
        }
        const int w = platz == Panelplatz::Rest ? rest : breiteVon(platz);
        l.panelknoepfe[art] = rechteck(x, reihe.y(), w, reihe.height());
        x += w;
    }
}

void dateipanelSetzen(const Layoutmasse& m, Fensterlayout& l) {
    l.dateipanel = einpassen(rechteck(l.hm, l.inhalt.y() + l.vm, l.inhalt.width() - 2 * l.hm,
                                      l.inhalt.height() - 2 * l.vm),
                             l.inhalt);
    const int breite = l.dateipanel.width();
    const int hoehe = l.dateipanel.height();
    // One row is the search field's height; the bottom bar holds two rows.
    const int zeile = m.suchfeldHoehe;
    l.panelReiter = rechteck(0, 0, breite, m.panelReiterHoehe);
    l.panelUntereLeiste = rechteck(0, hoehe - 2 * zeile, breite, 2 * zeile);

    const int oben = l.panelUntereLeiste.y();
    // First row: the value field over four sixths, the NebenWert button over the fifth sixth, the
    // panel search over the last.
    const int vierSechstel = breite * 4 / 6;
    const int fuenfSechstel = breite * 5 / 6;
    l.wertfeld = rechteck(0, oben, vierSechstel, zeile);
    l.panelSuche = rechteck(fuenfSechstel, oben, breite - fuenfSechstel, zeile);
    const int zweite = oben + zeile;
    panelknoepfeSetzen(m, QRect(vierSechstel, oben, fuenfSechstel - vierSechstel, zeile),
                       QRect(0, zweite, breite, unten(l.panelUntereLeiste) - zweite), l);

    // Only the conversion page stacks its extra parts; elsewhere they are not set here, and the
    // list starts right under the tabs.
    const int listeOben = m.seite == kKonvertieren
                              ? konvertierungStapeln(m, l, QRect(0, 0, breite, oben))
                              : unten(l.panelReiter);
    l.panelListe = rechteck(0, listeOben, breite, oben - listeOben);
    allesEinpassen({&l.panelReiter, &l.panelUntereLeiste, &l.wertfeld, &l.panelSuche,
                    &l.konvertierDatei, &l.konvertierOeffnen, &l.vorschau, &l.zweiteListe,
                    &l.panelListe},
                   QRect(0, 0, breite, hoehe));
    // Each panel button is fitted into the panel as well.
    for (QRect& knopf : l.panelknoepfe.werte)
        knopf = einpassen(knopf, QRect(0, 0, breite, hoehe));
}

} // namespace

Fensterlayout fensterlayout(const Layoutmasse& m) {
    Fensterlayout l;
    leistenStapeln(m, l);
    textbereichSetzen(m, l);
    listenfeldSetzen(m, l);
    eingabenSetzen(m, l);
    knoepfeSetzen(m, l);
    symboleSetzen(m, l);
    infofelderSetzen(m, l);
    spaltenSetzen(l);
    dateipanelSetzen(m, l);
    return l;
}

double twipsProPixel(double logischeDpi) {
    // 1440 twips per inch: at 96 dpi one pixel is 15 twips, at 144 dpi 10.
    return 1440.0 / logischeDpi;
}

QRect inPixel(const QRect& twips, double faktor) {
    // Both corners are converted and their difference taken, so neighbouring rectangles stay flush
    // after rounding: at factor 15, x 100 and width 200 give pixel x 7 and right edge 20, width
    // 13.
    const int links = qRound(twips.x() / faktor);
    const int oben = qRound(twips.y() / faktor);
    return QRect(links, oben, qRound(rechts(twips) / faktor) - links,
                 qRound(unten(twips) / faktor) - oben);
}

int inTwips(int pixel, double faktor) {
    return qRound(pixel * faktor);
}

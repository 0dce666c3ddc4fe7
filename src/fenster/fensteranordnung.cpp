/*
 * Connects the layout arithmetic to the real widgets. `layoutmasseMessen` reads widget size hints,
 * font metrics and settings and turns them into twips; `fensterlayout` computes rectangles from
 * those numbers alone; `layoutAnwenden` converts the rectangles back to pixels and sets each
 * widget's geometry. Both functions here must get the same twips-per-pixel factor, or positions
 * drift against the measured sizes.
 */
#include "fenster/fensteranordnung.h"

#include "einstellungen/optionen.h"
#include "oberflaeche/designs.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/listenansicht.h"
#include "programm/programm.h"
#include "seiten/seitenelemente.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>

Layoutmasse layoutmasseMessen(const Fensterteile& teile, Programm& programm, double tpp) {
    // Each pixel value is rounded to twips with the given factor; at 96 dpi the factor is 15, so a
    // 20-pixel icon becomes 300 twips.
    const auto t = [tpp](int pixel) {
        return inTwips(pixel, tpp);
    };
    const auto groesse = [t](const QSize& s) {
        return QSize(t(s.width()), t(s.height()));
    };
    const Seitenelemente& e = teile.e;
    Layoutmasse m;
    m.innenBreite = t(teile.flaeche->width());
    m.statusleisteHoehe = t(teile.status->height());
    // The inner height includes the status bar; the layout takes it off again as the status bar's
    // top.
    m.innenHoehe = t(teile.flaeche->height()) + m.statusleisteHoehe;
    // The toolbar counts as shown only when it exists and its option is on; its height is measured
    // even when the option is off.
    m.symbolleiste = teile.symbolleiste && programm.einstellungen.ein(Optionen::Symbolleiste);
    m.symbolleisteHoehe = teile.symbolleiste ? t(teile.symbolleiste->sizeHint().height()) : 0;
    m.reiterleiste = programm.einstellungen.ein(Optionen::Reiterleiste);
    m.reiterleisteHoehe = t(e.reiterleiste->sizeHint().height());
    m.adressleiste = programm.einstellungen.ein(Optionen::Adressleiste);
    // 70 twips are added here; the layout subtracts the same 70 again for the address bar's
    // height.
    m.grosserPfeilHoehe = t(teile.adressleiste->sizeHint().height()) + 70;
    m.statusfeld1Breite = m.innenBreite / 2;
    // Only the design whose key is HOLZRAHMEN counts as a wooden frame, which triples the margins
    // in the layout.
    m.holzrahmen =
        design(gewaehltesDesign(programm.einstellungen)).schluessel == QStringLiteral("HOLZRAHMEN");
    m.seite = seitennummer(programm.seiteaktuell);
    m.knopfHoehe = t(e.textbereich.zurueck->sizeHint().height());
    m.suchfeldHoehe = t(e.listenfeld.suche->sizeHint().height());
    const QFontMetrics schrift = e.eingabe.fragefeld->fontMetrics();
    // Room for four digit widths plus 8 pixels: with a 7-pixel "0" that is 36 pixels, 540 twips at
    // factor 15.
    m.notenspalteBreite = t(schrift.horizontalAdvance(QStringLiteral("0")) * 4 + 8);
    // The m button is as wide as its own size hint is high, or as wide as an "m" plus 16 pixels
    // when that is more.
    m.mKnopfBreite = t(qMax(e.listenfeld.m->sizeHint().height(),
                            schrift.horizontalAdvance(QStringLiteral("m")) + 16));
    // Two lines of the question field's font plus 12 pixels.
    m.eingabeHoehe = t(schrift.lineSpacing() * 2 + 12);
    m.komma = groesse(e.eingabe.trennsymbol->sizeHint());
    m.sonderzeichenSymbol = groesse(e.sonderzeichensymbol->sizeHint());
    // No "¿" symbol stands beside the "z"; it keeps the room of one.
    m.fragezeichenSymbol = m.sonderzeichenSymbol;
    m.pausenSymbol = groesse(e.pausensymbol->sizeHint());
    // Speaker and action picture take a fixed 20×20 pixels, the size the speaker's pixmap is drawn
    // in.
    m.lautsprecher = groesse(QSize(20, 20));
    m.aktionsbild = groesse(QSize(20, 20));
    m.seitentitel = groesse(e.seitentitel.text->sizeHint());
    m.hinweisHoehe = t(schrift.lineSpacing());
    m.beschriftungHoehe = t(e.eingabe.editorknopf->fontMetrics().height());
    // One line of text in the info field, with its frame, the document's margin and a pixel
    // each side for rounding.
    m.infoTextHoehe =
        t(e.eingabe.info->fontMetrics().lineSpacing() + 2 * e.eingabe.info->frameWidth() +
          2 * qRound(e.eingabe.info->document()->documentMargin()) + 2);
    m.adressfeldHoehe = t(teile.adressleiste->sizeHint().height());
    m.panelReiterHoehe = t(e.panel.reiter->sizeHint().height());
    m.oeffnenKnopfBreite = t(e.panel.oeffnen->sizeHint().width());
    return m;
}

void layoutAnwenden(const Fensterlayout& l, const Fensterteile& teile, double tpp) {
    // Null widgets are skipped, so optional parts may be absent.
    const auto setzen = [tpp](QWidget* w, const QRect& twips) {
        if (w)
            w->setGeometry(inPixel(twips, tpp));
    };
    Seitenelemente& e = teile.e;
    // A bar is hidden when the layout gave it no height: its option is off or no room was left
    // above the status bar.
    if (teile.symbolleiste) {
        teile.symbolleiste->setVisible(l.symbolleiste.height() > 0);
        setzen(teile.symbolleiste, l.symbolleiste);
    }
    e.reiterleiste->setVisible(l.reiterleiste.height() > 0);
    setzen(e.reiterleiste, l.reiterleiste);
    teile.adressleiste->setVisible(l.adressleiste.height() > 0);
    setzen(teile.adressleiste, l.adressleiste);

    setzen(e.textbereich.textbox, l.textbereich);
    setzen(e.notenskala.feld, l.notenspalte);
    // The seven grade labels are placed relative to the grade column's top-left corner, so their
    // window rectangles are shifted by it.
    for (int i = 0; i < 7; ++i)
        setzen(e.notenskala.noten[size_t(i)],
               l.noten[size_t(i)].translated(-l.notenspalte.topLeft()));
    setzen(e.textbereich.textlampe, l.statusbild);
    setzen(e.textbereich.speichern, l.speichernKnopf);
    setzen(e.textbereich.zurueck, l.zurueckKnopf);

    const Listenfeld& lf = e.listenfeld;
    setzen(lf.feld, l.listenfeld);
    setzen(lf.liste, l.liste);
    setzen(lf.suche, l.suchfeld);
    setzen(lf.lernen, l.lernenKnopf);
    setzen(lf.abbrechen, l.listeAbbrechen);
    setzen(lf.m, l.mKnopf);

    setzen(e.eingabe.fragetitel, l.titel1);
    setzen(e.eingabe.fragefeld, l.eingabe0);
    setzen(e.eingabe.lampe, l.aktionsbild);
    setzen(e.eingabe.antworttitel, l.titel2);
    setzen(e.eingabe.antwortfeld, l.eingabe1);
    setzen(e.seitentitel.text, l.seitentitel);
    setzen(e.seitentitel.schatten, l.seitentitelSchatten);
    setzen(e.eingabe.frage, l.anzeige);
    setzen(e.eingabe.hinweis, l.hinweis);
    setzen(e.eingabe.editorknopf, l.aktionsknopf);
    // Each way has a button and a text at the same place, and a shadow rectangle of its own.
    const auto wegSetzen = [&setzen](const Navigationsweg& weg, const QRect& ort,
                                     const QRect& schatten) {
        setzen(weg.knopf, ort);
        setzen(weg.text, ort);
        setzen(weg.schatten, schatten);
    };
    wegSetzen(e.navigation.ende, l.endeKnopf, l.endeSchatten);
    wegSetzen(e.navigation.weiter, l.vorKnopf, l.vorSchatten);
    wegSetzen(e.navigation.rueckwaerts, l.zurueckLernen, l.zurueckSchatten);
    setzen(e.loeschsymbole.suche, l.loeschC[0]);
    setzen(e.loeschsymbole.titel, l.loeschC[1]);
    setzen(e.loeschsymbole.eingabe, l.loeschC[2]);
    // A caption wider than its button gets a smaller font rather than being cut.
    QFont knopfschrift = e.eingabe.antwortfeld->font();
    if (QFontMetrics(knopfschrift).horizontalAdvance(e.eingabe.editorknopf->text()) >
        e.eingabe.editorknopf->width())
        knopfschrift.setPointSize(10);
    e.eingabe.editorknopf->setFont(knopfschrift);
    // The end text is hidden when the layout found no room below the state symbol and above the
    // content's bottom.
    if (!l.endeSymbolFrei)
        e.navigation.ende.text->hide();
    setzen(e.eingabe.trennsymbol, l.komma);
    // The speaker stands beside the way back through the list, and with it.
    const Navigationsweg& zurueck = e.navigation.rueckwaerts;
    // Visibility is read from the back way's widgets, so their own visibility must be settled
    // before this runs.
    e.lautsprecher->setVisible(!zurueck.knopf->isHidden() || !zurueck.text->isHidden());
    setzen(e.lautsprecher, l.lautsprecher);
    setzen(e.sonderzeichensymbol, l.sonderzeichenSymbol);
    setzen(e.pausensymbol, l.pausenSymbol);
    setzen(e.eingabe.uebersetzungssymbol, l.zustandssymbol);
    setzen(e.eingabe.info, l.infofeld);
    setzen(e.eingabe.auswahlliste, l.auswahlliste);
    // The hide symbol takes the free corner below the grade column, beside the back button.
    setzen(e.textbereich.ausblenden, QRect(l.notenspalte.left(), l.zurueckKnopf.top(),
                                           l.notenspalte.width(), l.zurueckKnopf.height()));

    const Dateipanel& p = e.panel;
    setzen(p.feld, l.dateipanel);
    setzen(p.reiter, l.panelReiter);
    // Value field and its separator share one rectangle.
    setzen(p.wert, l.wertfeld);
    setzen(p.trenner, l.wertfeld);
    setzen(p.suche, l.panelSuche);
    for (const Panelknopf art : kAllePanelknoepfe)
        setzen(p.knoepfe[art], l.panelknoepfe[art]);
    setzen(p.datei, l.konvertierDatei);
    setzen(p.oeffnen, l.konvertierOeffnen);
    setzen(p.vorschau, l.vorschau);
    setzen(p.spalten, l.zweiteListe);
    setzen(p.liste, l.panelListe);
    // The guide and the preview share one rectangle.
    setzen(p.anleitung, l.vorschau);
}

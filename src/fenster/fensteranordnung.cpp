#include "fenster/fensteranordnung.h"

#include "einstellungen/optionen.h"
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
    m.innenHoehe = t(teile.flaeche->height()) + m.statusleisteHoehe;
    m.symbolleiste = teile.symbolleiste && programm.einstellungen.ein(Optionen::Symbolleiste);
    m.symbolleisteHoehe = teile.symbolleiste ? t(teile.symbolleiste->sizeHint().height()) : 0;
    m.reiterleiste = programm.einstellungen.ein(Optionen::Reiterleiste);
    m.reiterleisteHoehe = t(e.reiterleiste->sizeHint().height());
    m.adressleiste = programm.einstellungen.ein(Optionen::Adressleiste);
    m.grosserPfeilHoehe = t(teile.adressleiste->sizeHint().height()) + 70;
    m.statusfeld1Breite = m.innenBreite / 2;
    m.holzrahmen = false;
    m.seite = seitennummer(programm.seiteaktuell);
    m.knopfHoehe = t(e.zurueck->sizeHint().height());
    m.suchfeldHoehe = t(e.listenfeld.suche->sizeHint().height());
    const QFontMetrics schrift = e.eingabe[0]->fontMetrics();
    m.notenspalteBreite = t(schrift.horizontalAdvance(QStringLiteral("0")) * 4 + 8);
    m.mKnopfBreite = t(qMax(e.listenfeld.m->sizeHint().height(),
                            schrift.horizontalAdvance(QStringLiteral("m")) + 16));
    m.eingabeHoehe = t(schrift.lineSpacing() * 2 + 12);
    m.komma = groesse(e.trennsymbol->sizeHint());
    m.sonderzeichenSymbol = groesse(e.sonderzeichensymbol->sizeHint());
    // No "¿" symbol stands beside the "z"; it keeps the room of one.
    m.fragezeichenSymbol = m.sonderzeichenSymbol;
    m.pausenSymbol = groesse(e.pausensymbol->sizeHint());
    m.aktionsbild = groesse(QSize(20, 20));
    m.seitentitel = groesse(e.seitentitel->sizeHint());
    m.hinweisHoehe = t(schrift.lineSpacing());
    m.beschriftungHoehe = t(e.editorknopf->fontMetrics().height());
    // One line of text in the info field, with its frame, the document's margin and a pixel
    // each side for rounding.
    m.infoTextHoehe = t(e.info->fontMetrics().lineSpacing() + 2 * e.info->frameWidth() +
                        2 * qRound(e.info->document()->documentMargin()) + 2);
    m.adressfeldHoehe = t(teile.adressleiste->sizeHint().height());
    m.panelReiterHoehe = t(e.panel.reiter->sizeHint().height());
    m.oeffnenKnopfBreite = t(e.panel.oeffnen->sizeHint().width());
    return m;
}

void layoutAnwenden(const Fensterlayout& l, const Fensterteile& teile, double tpp) {
    const auto setzen = [tpp](QWidget* w, const QRect& twips) {
        if (w)
            w->setGeometry(inPixel(twips, tpp));
    };
    Seitenelemente& e = teile.e;
    if (teile.symbolleiste) {
        teile.symbolleiste->setVisible(l.symbolleiste.height() > 0);
        setzen(teile.symbolleiste, l.symbolleiste);
    }
    e.reiterleiste->setVisible(l.reiterleiste.height() > 0);
    setzen(e.reiterleiste, l.reiterleiste);
    teile.adressleiste->setVisible(l.adressleiste.height() > 0);
    setzen(teile.adressleiste, l.adressleiste);

    setzen(e.textbox, l.textbereich);
    setzen(e.notenskala.feld, l.notenspalte);
    for (int i = 0; i < 7; ++i)
        setzen(e.notenskala.noten[size_t(i)],
               l.noten[size_t(i)].translated(-l.notenspalte.topLeft()));
    setzen(e.textlampe, l.statusbild);
    setzen(e.textspeichern, l.speichernKnopf);
    setzen(e.zurueck, l.zurueckKnopf);

    const Listenfeld& lf = e.listenfeld;
    setzen(lf.feld, l.listenfeld);
    setzen(lf.liste, l.liste);
    setzen(lf.suche, l.suchfeld);
    setzen(lf.lernen, l.lernenKnopf);
    setzen(lf.abbrechen, l.listeAbbrechen);
    setzen(lf.m, l.mKnopf);

    setzen(e.titel[0], l.titel1);
    setzen(e.eingabe[0], l.eingabe0);
    setzen(e.lampe, l.aktionsbild);
    setzen(e.titel[1], l.titel2);
    setzen(e.eingabe[1], l.eingabe1);
    setzen(e.seitentitel, l.seitentitel);
    setzen(e.titelschatten, l.seitentitelSchatten);
    setzen(e.frage, l.anzeige);
    setzen(e.hinweis, l.hinweis);
    setzen(e.editorknopf, l.aktionsknopf);
    const std::array<QRect, 3> navigation{l.endeKnopf, l.vorKnopf, l.zurueckLernen};
    const std::array<QRect, 3> schatten{l.endeSchatten, l.vorSchatten, l.zurueckSchatten};
    for (int i = 0; i < 3; ++i) {
        setzen(e.navigation[size_t(i)], navigation[size_t(i)]);
        setzen(e.navigationstext[size_t(i)], navigation[size_t(i)]);
        setzen(e.navigationsschatten[size_t(i)], schatten[size_t(i)]);
        setzen(e.loeschsymbole[size_t(i)], l.loeschC[size_t(i)]);
    }
    // A caption wider than its button gets a smaller font rather than being cut.
    QFont knopfschrift = e.eingabe[1]->font();
    if (QFontMetrics(knopfschrift).horizontalAdvance(e.editorknopf->text()) >
        e.editorknopf->width())
        knopfschrift.setPointSize(10);
    e.editorknopf->setFont(knopfschrift);
    if (!l.endeSymbolFrei)
        e.navigationstext[0]->hide();
    setzen(e.trennsymbol, l.komma);
    setzen(e.sonderzeichensymbol, l.sonderzeichenSymbol);
    setzen(e.pausensymbol, l.pausenSymbol);
    setzen(e.uebersetzungssymbol, l.zustandssymbol);
    setzen(e.info, l.infofeld);
    setzen(e.auswahlliste, l.auswahlliste);
    // The hide symbol takes the free corner below the grade column, beside the back button.
    setzen(e.ausblenden, QRect(l.notenspalte.left(), l.zurueckKnopf.top(), l.notenspalte.width(),
                               l.zurueckKnopf.height()));

    const Dateipanel& p = e.panel;
    setzen(p.feld, l.dateipanel);
    setzen(p.reiter, l.panelReiter);
    setzen(p.wert, l.wertfeld);
    setzen(p.trenner, l.wertfeld);
    setzen(p.knoepfe[4], l.aendernKnopf);
    setzen(p.suche, l.panelSuche);
    setzen(p.knoepfe[0], l.markierteLoeschen);
    setzen(p.knoepfe[1], l.rueckgaengig);
    setzen(p.knoepfe[3], l.panelAbbrechen);
    setzen(p.knoepfe[2], l.panelSpeichern);
    setzen(p.knoepfe[5], l.panelM);
    setzen(p.datei, l.konvertierDatei);
    setzen(p.oeffnen, l.konvertierOeffnen);
    setzen(p.vorschau, l.vorschau);
    setzen(p.spalten, l.zweiteListe);
    setzen(p.liste, l.panelListe);
    setzen(p.anleitung, l.vorschau);
}

#include "export/druckmaler.h"

#include "gemeinsam/dateizeit.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>

namespace {

constexpr qreal kTwipsJeZoll = 1440.0;
constexpr qreal kPunkteJeZoll = 72.0;
constexpr qreal kZollJeMeter = 1 / 0.0254;
// Paragraphs copied in one step: a step takes a blink, and a thousand rows are few steps.
constexpr int kAbsaetzeJeSchritt = 2000;

struct Raender {
    qreal links = 1200;
    qreal oben = 1000;
    qreal rechts = 1000;
    qreal unten = 1000;
};

int anteil(qint64 getan, qint64 gesamt) {
    return gesamt > 0 ? int(getan * 100 / gesamt) : 100;
}

// What `text` gives all its paragraphs besides their own formats.
void rahmenUebernehmen(const QTextDocument& text, QTextDocument& kopie) {
    kopie.setDefaultFont(text.defaultFont());
    kopie.setDefaultTextOption(text.defaultTextOption());
    kopie.setIndentWidth(text.indentWidth());
    kopie.setBaseUrl(text.baseUrl());
    kopie.rootFrame()->setFrameFormat(text.rootFrame()->frameFormat());
    // Pictures pasted into the page are kept by the text itself.
    kopie.setResourceProvider([&text](const QUrl& adresse) {
        return text.resource(QTextDocument::ImageResource, adresse);
    });
}

// Copies `text` behind the end of `kopie` step by step: one copy of a long list takes seconds
// and could not be stopped. A step ends before a paragraph outside any list, so that a numbered
// list counts on; a text with a table, which a cut could split, goes over in one piece.
bool kopieren(const QTextDocument& text, QTextDocument& kopie, const Druckfortschritt& weiter) {
    QTextCursor ziel(&kopie);
    if (!text.rootFrame()->childFrames().isEmpty()) {
        ziel.insertFragment(QTextDocumentFragment(&text));
        return true;
    }
    const int absaetze = text.blockCount();
    int kopiert = 0;
    for (QTextBlock anfang = text.begin(); anfang.isValid();) {
        QTextBlock ende = anfang;
        for (int i = 0; ende.isValid() && (i < kAbsaetzeJeSchritt || ende.textList()); ++i) {
            ende = ende.next();
            ++kopiert;
        }
        QTextCursor auswahl(anfang);
        if (ende.isValid())
            auswahl.setPosition(ende.position(), QTextCursor::KeepAnchor);
        else
            auswahl.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        ziel.movePosition(QTextCursor::End);
        ziel.insertFragment(QTextDocumentFragment(auswahl));
        anfang = ende;
        if (weiter && !weiter(anteil(kopiert, absaetze) / 2))
            return false;
    }
    return true;
}

// Paints the part of the laid-out `dokument` that falls on page `nummer` of the size `seite`,
// starting the search at `block`, which is left at the first block reaching into the next page.
// Walking on from page to page keeps a long list's pages linear; drawing the whole document
// with a clip would visit every block above the page again for every page.
void seiteMalen(QPainter& maler, const QTextDocument& dokument, QTextBlock& block, int nummer,
                const QSizeF& seite) {
    const qreal oben = nummer * seite.height();
    const qreal unten = oben + seite.height();
    QAbstractTextDocumentLayout* layout = dokument.documentLayout();
    maler.save();
    maler.setClipRect(QRectF(QPointF(0, oben), seite));
    for (QTextBlock b = block; b.isValid(); b = b.next()) {
        const QRectF rahmen = layout->blockBoundingRect(b);
        if (rahmen.top() >= unten)
            break;
        if (rahmen.bottom() <= unten)
            block = b.next();
        b.layout()->draw(&maler, QPointF());
    }
    maler.restore();
}

} // namespace

QString druckfusszeile(const QDateTime& jetzt) {
    return wochentagKurz(jetzt.date()) + u' ' + jetzt.toString(QStringLiteral("dd.MM.yyyy ")) +
           jetzt.toString(QStringLiteral("hh:mm")) + u'h';
}

QSizeF druckkoerperA4() {
    const Raender r;
    const QSizeF papier = QPageSize(QPageSize::A4).size(QPageSize::Inch);
    return {papier.width() - (r.links + r.rechts) / kTwipsJeZoll,
            papier.height() - (r.oben + r.unten) / kTwipsJeZoll};
}

std::optional<int> druckseitenMalen(QPagedPaintDevice& geraet, const QTextDocument& text,
                                    const QDateTime& jetzt, const Druckfortschritt& weiter) {
    geraet.setPageMargins(QMarginsF());
    const qreal punkteX = geraet.logicalDpiX() / kTwipsJeZoll;
    const qreal punkteY = geraet.logicalDpiY() / kTwipsJeZoll;
    const Raender r;
    const QRectF seite(0, 0, geraet.width(), geraet.height());
    const QRectF koerper(r.links * punkteX, r.oben * punkteY,
                         seite.width() - (r.links + r.rechts) * punkteX,
                         seite.height() - (r.oben + r.unten) * punkteY);

    // The preview keeps its text: the pages are laid out in a copy. The copy counts in points and
    // is scaled onto the paper, since the layout's fixed-point coordinates would overflow with a
    // long list at a printer's 1200 dpi; design metrics keep the lines as wide as printed. Its
    // pages are set before the text comes in, so that every step lays out only its own part.
    QImage punkte(1, 1, QImage::Format_Mono);
    punkte.setDotsPerMeterX(qRound(kPunkteJeZoll * kZollJeMeter));
    punkte.setDotsPerMeterY(qRound(kPunkteJeZoll * kZollJeMeter));
    const qreal skalaX = geraet.logicalDpiX() / kPunkteJeZoll;
    const qreal skalaY = geraet.logicalDpiY() / kPunkteJeZoll;
    QTextDocument dokument;
    dokument.setUndoRedoEnabled(false);
    rahmenUebernehmen(text, dokument);
    dokument.setUseDesignMetrics(true);
    dokument.documentLayout()->setPaintDevice(&punkte);
    const QSizeF seitenmass(koerper.width() / skalaX, koerper.height() / skalaY);
    dokument.setPageSize(seitenmass);
    if (!kopieren(text, dokument, weiter))
        return std::nullopt;
    const int seiten = std::max(1, dokument.pageCount());

    // Paragraphs alone, as the print page fills it, are painted block by block; a table the
    // learner pasted in goes the document's own way.
    const bool einfach = dokument.rootFrame()->childFrames().isEmpty();
    QTextBlock block = dokument.begin();
    QPainter maler(&geraet);
    QFont fussschrift(QStringLiteral("Courier New"));
    fussschrift.setStyleHint(QFont::Monospace);
    fussschrift.setPointSizeF(11);
    const QString datum = druckfusszeile(jetzt);
    const QRectF fussband(0, koerper.bottom(), seite.width(), seite.bottom() - koerper.bottom());
    for (int nummer = 0; nummer < seiten; ++nummer) {
        if (weiter && !weiter(50 + anteil(nummer, seiten) / 2))
            return std::nullopt;
        if (nummer > 0)
            geraet.newPage();
        maler.save();
        maler.translate(koerper.topLeft());
        maler.scale(skalaX, skalaY);
        maler.translate(0, -nummer * seitenmass.height());
        if (einfach)
            seiteMalen(maler, dokument, block, nummer, seitenmass);
        else
            dokument.drawContents(&maler,
                                  QRectF(QPointF(0, nummer * seitenmass.height()), seitenmass));
        maler.restore();
        maler.setFont(fussschrift);
        maler.setPen(Qt::black);
        maler.drawText(fussband, Qt::AlignCenter, datum);
        // At the right margin rather than the paper's edge, which few printers reach.
        maler.drawText(QRectF(koerper.left(), fussband.top(), koerper.width(), fussband.height()),
                       Qt::AlignRight | Qt::AlignVCenter,
                       QStringLiteral("Seite ") + QString::number(nummer + 1));
    }
    return seiten;
}

#include "export/druckmaler.h"

#include "gemeinsam/dateizeit.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <memory>

namespace {

constexpr qreal kTwipsJeZoll = 1440.0;
constexpr qreal kPunkteJeZoll = 72.0;
constexpr qreal kZollJeMeter = 1 / 0.0254;

struct Raender {
    qreal links = 1200;
    qreal oben = 1000;
    qreal rechts = 1000;
    qreal unten = 1000;
};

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

std::optional<int> druckseitenMalen(QPagedPaintDevice& geraet, const QTextDocument& text,
                                    const QDateTime& jetzt,
                                    const std::function<bool()>& abbrechen) {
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
    // long list at a printer's 1200 dpi; design metrics keep the lines as wide as printed.
    QImage punkte(1, 1, QImage::Format_Mono);
    punkte.setDotsPerMeterX(qRound(kPunkteJeZoll * kZollJeMeter));
    punkte.setDotsPerMeterY(qRound(kPunkteJeZoll * kZollJeMeter));
    const qreal skalaX = geraet.logicalDpiX() / kPunkteJeZoll;
    const qreal skalaY = geraet.logicalDpiY() / kPunkteJeZoll;
    const std::unique_ptr<QTextDocument> dokument(text.clone());
    dokument->setUseDesignMetrics(true);
    dokument->documentLayout()->setPaintDevice(&punkte);
    const QSizeF seitenmass(koerper.width() / skalaX, koerper.height() / skalaY);
    dokument->setPageSize(seitenmass);
    const int seiten = std::max(1, dokument->pageCount());

    // Paragraphs alone, as the print page fills it, are painted block by block; a table or list
    // the learner pasted in goes the document's own way.
    const bool einfach = dokument->rootFrame()->childFrames().isEmpty();
    QTextBlock block = dokument->begin();
    QPainter maler(&geraet);
    QFont fussschrift(QStringLiteral("Courier New"));
    fussschrift.setStyleHint(QFont::Monospace);
    fussschrift.setPointSizeF(11);
    const QString datum = druckfusszeile(jetzt);
    const QRectF fussband(0, koerper.bottom(), seite.width(), seite.bottom() - koerper.bottom());
    for (int nummer = 0; nummer < seiten; ++nummer) {
        if (abbrechen && abbrechen())
            return std::nullopt;
        if (nummer > 0)
            geraet.newPage();
        maler.save();
        maler.translate(koerper.topLeft());
        maler.scale(skalaX, skalaY);
        maler.translate(0, -nummer * seitenmass.height());
        if (einfach)
            seiteMalen(maler, *dokument, block, nummer, seitenmass);
        else
            dokument->drawContents(&maler,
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

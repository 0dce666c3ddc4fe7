#include "export/druckmaler.h"

#include "gemeinsam/dateizeit.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

#include <memory>

namespace {

constexpr qreal kTwipsJeZoll = 1440.0;

struct Raender {
    qreal links = 1200;
    qreal oben = 1000;
    qreal rechts = 1000;
    qreal unten = 1000;
};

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

    // The preview keeps its text: the pages are laid out in a copy at the printer's resolution.
    const std::unique_ptr<QTextDocument> dokument(text.clone());
    dokument->documentLayout()->setPaintDevice(&geraet);
    dokument->setPageSize(koerper.size());
    const int seiten = std::max(1, dokument->pageCount());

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
        maler.translate(koerper.left(), koerper.top() - nummer * koerper.height());
        dokument->drawContents(
            &maler, QRectF(0, nummer * koerper.height(), koerper.width(), koerper.height()));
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

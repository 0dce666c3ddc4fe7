/*
 * Clips picture controls to the opaque part of their picture. `bildform` turns an image into a
 * region, `Formhalter` sits as an event-filter child of the control and reapplies the centred
 * region on each resize, and `formHalten` reuses a holder found by its object name so repeated
 * calls never stack filters; a reused holder keeps the picture source it was made with.
 */
#include "oberflaeche/bildform.h"

#include <QAbstractButton>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <functional>

namespace {

// Keeps a control clipped to its picture whenever its size changes; one per control.
class Formhalter : public QObject {
public:
    Formhalter(QWidget* w, std::function<QImage()> bild)
        : QObject(w), m_w(w), m_bild(std::move(bild)) {
        setObjectName(QStringLiteral("Bildform"));
        w->installEventFilter(this);
    }

    void anwenden() const {
        const QImage bild = m_bild();
        if (bild.isNull()) {
            m_w->clearMask();
            return;
        }
        // Centres the region like the shown picture: a control 100 wide with a picture 60 wide
        // gives an x offset of 20.
        const QPoint versatz((m_w->width() - bild.width()) / 2,
                             (m_w->height() - bild.height()) / 2);
        m_w->setMask(bildform(bild).translated(versatz));
        m_w->update();
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt == m_w && ereignis->type() == QEvent::Resize)
            anwenden();
        // False lets the resize go on to the control itself.
        return false;
    }

private:
    QWidget* m_w;
    std::function<QImage()> m_bild;
};

void formHalten(QWidget* w, std::function<QImage()> bild) {
    auto* halter =
        w->findChild<Formhalter*>(QStringLiteral("Bildform"), Qt::FindDirectChildrenOnly);
    if (!halter)
        halter = new Formhalter(w, std::move(bild));
    halter->anwenden();
}

} // namespace

QRegion bildform(const QImage& bild) {
    const QImage pixel = bild.convertToFormat(QImage::Format_ARGB32);
    QRegion form;
    if (pixel.isNull())
        return form;
    // Example row with top-left colour T: T A A T B gives the runs at x 1 width 2 and at x 4 width
    // 1.
    const QRgb durchsichtig = pixel.pixel(0, 0);
    for (int y = 0; y < pixel.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(pixel.constScanLine(y));
        int x = 0;
        while (x < pixel.width()) {
            if (zeile[x] == durchsichtig) {
                ++x;
                continue;
            }
            const int anfang = x;
            while (x < pixel.width() && zeile[x] != durchsichtig)
                ++x;
            form += QRect(anfang, y, x - anfang, 1);
        }
    }
    return form;
}

void bildFormen(QLabel* bild) {
    formHalten(bild, [bild] { return bild->pixmap().toImage(); });
}

void bildFormen(QAbstractButton* knopf) {
    formHalten(knopf, [knopf] { return knopf->icon().pixmap(knopf->iconSize()).toImage(); });
}

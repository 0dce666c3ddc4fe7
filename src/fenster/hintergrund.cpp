#include "fenster/hintergrund.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

Hintergrund::Hintergrund(QWidget* flaeche) : QWidget(flaeche) {
    setObjectName(QStringLiteral("Hintergrundbild"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    flaeche->installEventFilter(this);
    hide();
}

void Hintergrund::bildSetzen(const QImage& bild) {
    m_bild = bild;
    setVisible(!bild.isNull());
    if (bild.isNull())
        return;
    setGeometry(parentWidget()->rect());
    lower();
    update();
}

void Hintergrund::paintEvent(QPaintEvent* ereignis) {
    if (m_bild.isNull())
        return;
    // Stretched straight into the window, nearest pixels: no scaled copy to make at the start,
    // and on a quiet texture, or a picture read at the window's size, no eye tells the
    // difference from a smooth stretch.
    QPainter maler(this);
    maler.setClipRegion(ereignis->region());
    maler.drawImage(rect(), m_bild);
}

bool Hintergrund::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == parentWidget() && ereignis->type() == QEvent::Resize && gezeigt()) {
        setGeometry(parentWidget()->rect());
        lower();
    }
    return false;
}

#include "fenster/hintergrund.h"

#include <QEvent>
#include <QPainter>

Hintergrund::Hintergrund(QWidget* flaeche) : QWidget(flaeche) {
    setObjectName(QStringLiteral("Hintergrundbild"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    flaeche->installEventFilter(this);
    hide();
}

void Hintergrund::bildSetzen(const QImage& bild) {
    m_bild = bild;
    m_gestreckt = QPixmap();
    setVisible(!bild.isNull());
    if (bild.isNull())
        return;
    setGeometry(parentWidget()->rect());
    lower();
    update();
}

void Hintergrund::paintEvent(QPaintEvent*) {
    if (m_bild.isNull())
        return;
    // Nearest pixels: a tenth of the time of a smooth stretch, which a start would feel, and
    // on a quiet texture, or a picture read at the window's size, no eye tells the difference.
    if (m_gestreckt.size() != size())
        m_gestreckt = QPixmap::fromImage(
            m_bild.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    QPainter(this).drawPixmap(0, 0, m_gestreckt);
}

bool Hintergrund::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == parentWidget() && ereignis->type() == QEvent::Resize && gezeigt()) {
        setGeometry(parentWidget()->rect());
        lower();
    }
    return false;
}

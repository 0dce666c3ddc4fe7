/*
 * Turns mouse releases into signals only when the pointer is still inside the label, so dragging
 * off cancels a click; the base handlers always run.
 */
#include "oberflaeche/klickfeld.h"

#include <QMouseEvent>

void Klickfeld::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (rect().contains(ereignis->position().toPoint())) {
        if (ereignis->button() == Qt::LeftButton)
            Q_EMIT geklickt();
        Q_EMIT losgelassen(ereignis->button());
    }
    QLabel::mouseReleaseEvent(ereignis);
}

void Klickfeld::mouseMoveEvent(QMouseEvent* ereignis) {
    Q_EMIT ueberfahren();
    QLabel::mouseMoveEvent(ereignis);
}

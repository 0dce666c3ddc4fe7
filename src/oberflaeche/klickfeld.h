#pragma once

#include <QLabel>

// A picture or text that acts when a mouse button is released over it, like the status lamp,
// the address line's light and the learn page's question.
class Klickfeld : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    // The left button.
    void geklickt();
    // Any button, the left one included.
    void losgelassen(Qt::MouseButton taste);
    // The mouse moves over it (only with mouse tracking on).
    void ueberfahren();

protected:
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
};

#pragma once

#include <QLabel>

// A picture or text that acts when the left mouse button is released over it, like the status
// lamp and the address line's light.
class Klickfeld : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    void geklickt();

protected:
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
};

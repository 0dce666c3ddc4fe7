#pragma once

#include <QImage>
#include <QWidget>

// The picture of a picture design: it lies behind every control of the content area, fills it
// stretched, and lets every click through.
class Hintergrund : public QWidget {
    Q_OBJECT
public:
    explicit Hintergrund(QWidget* flaeche);

    // Shows `bild`, or hides and forgets it when it is null.
    void bildSetzen(const QImage& bild);
    bool gezeigt() const { return !m_bild.isNull(); }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QImage m_bild;
};

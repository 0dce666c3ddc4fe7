#pragma once

#include <QRegion>

class QAbstractButton;
class QImage;
class QLabel;

// The shape of a picture: the colour of its top-left pixel counts as transparent, every other
// pixel belongs to the shape, gathered row by row in runs one pixel high.
QRegion bildform(const QImage& bild);

// Clips a picture control to the shape of the picture it shows, where it shows it (centred), and
// keeps the clip when the control is resized. A control without a picture is not clipped.
void bildFormen(QLabel* bild);
// The same for a button that shows only its icon.
void bildFormen(QAbstractButton* knopf);

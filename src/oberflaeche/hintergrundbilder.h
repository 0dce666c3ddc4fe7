#pragma once

#include <QImage>
#include <QString>

// The background pictures of designs 2 to 13, painted by the program itself from a fixed seed:
// the same picture at every start, quiet enough that black text stays readable on it. `schluessel`
// is the design's key ("GELB", "JEANS" ...); an unknown key gives a null image. Each picture is
// painted once per run.
QImage hintergrundbild(const QString& schluessel);

// The mean colour of a picture, for the text colours that go with it.
QColor mittelfarbe(const QImage& bild);

#include "symbolleiste/leistenbild.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

constexpr int kAufhellung = 45;   // percent of the way to white
constexpr int kDeckkraftAus = 40; // percent of the opacity a disabled picture keeps

QImage gezeichnet(QSvgRenderer& svg, QSize groesse) {
    QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    svg.render(&maler);
    maler.end();
    return bild.convertToFormat(QImage::Format_ARGB32);
}

// Each pixel through `aendern`, on straight (not premultiplied) colours.
template <typename Funktion> QImage umgefaerbt(QImage bild, Funktion aendern) {
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            zeile[x] = aendern(zeile[x]);
    }
    return bild;
}

QRgb aufgehellt(QRgb farbe) {
    const auto heller = [](int wert) {
        return wert + (255 - wert) * kAufhellung / 100;
    };
    return qRgba(heller(qRed(farbe)), heller(qGreen(farbe)), heller(qBlue(farbe)), qAlpha(farbe));
}

QRgb ausgegraut(QRgb farbe) {
    // Lifted towards a light grey, so that even a black outline no longer reads as active.
    const int grau = 136 + qGray(farbe) * 7 / 16;
    return qRgba(grau, grau, grau, qAlpha(farbe) * kDeckkraftAus / 100);
}

} // namespace

QIcon leistenbild(const QString& datei, QSize groesse) {
    // Asked first, so that a missing picture does not also log a warning of the SVG reader.
    if (!QFile::exists(datei))
        return {};
    QSvgRenderer svg(datei);
    if (!svg.isValid() || groesse.isEmpty())
        return {};
    QIcon icon;
    for (const int faktor : {1, 2}) {
        const QImage normal = gezeichnet(svg, groesse * faktor);
        const auto hinzufuegen = [&icon, faktor](const QImage& bild, QIcon::Mode modus) {
            QPixmap pixmap = QPixmap::fromImage(bild);
            pixmap.setDevicePixelRatio(faktor);
            icon.addPixmap(pixmap, modus);
        };
        hinzufuegen(normal, QIcon::Normal);
        hinzufuegen(umgefaerbt(normal, aufgehellt), QIcon::Active);
        hinzufuegen(umgefaerbt(normal, ausgegraut), QIcon::Disabled);
    }
    return icon;
}

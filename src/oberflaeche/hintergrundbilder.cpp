#include "oberflaeche/hintergrundbilder.h"

#include <QColor>
#include <QHash>

#include <array>
#include <cmath>
#include <functional>
#include <random>

namespace {

constexpr int kBreite = 480;
constexpr int kHoehe = 320;
constexpr std::uint32_t kSaat = 20261214;

// Smooth noise in [-1, 1]: a grid of random values, blended between the grid points. Its grid
// wraps, so the picture has no seam where it is stretched.
class Rauschen {
public:
    Rauschen(std::uint32_t saat, int zellen) : m_zellen(zellen) {
        std::mt19937 zufall(saat);
        std::uniform_real_distribution<double> verteilung(-1.0, 1.0);
        m_werte.resize(size_t(zellen * zellen));
        for (double& w : m_werte)
            w = verteilung(zufall);
    }

    // Called for every pixel of a picture: no division by the grid's size, one wrap per axis.
    double operator()(double x, double y) const {
        const double gx = umlauf(x * m_proPixelX);
        const double gy = umlauf(y * m_proPixelY);
        const int x0 = int(gx);
        const int y0 = int(gy);
        const int x1 = x0 + 1 == m_zellen ? 0 : x0 + 1;
        const int y1 = y0 + 1 == m_zellen ? 0 : y0 + 1;
        const double fx = glatt(gx - x0);
        const double fy = glatt(gy - y0);
        const double* zeile0 = &m_werte[size_t(y0 * m_zellen)];
        const double* zeile1 = &m_werte[size_t(y1 * m_zellen)];
        const double oben = zeile0[x0] + (zeile0[x1] - zeile0[x0]) * fx;
        const double unten = zeile1[x0] + (zeile1[x1] - zeile1[x0]) * fx;
        return oben + (unten - oben) * fy;
    }

private:
    static double glatt(double t) { return t * t * (3 - 2 * t); }
    // Into [0, zellen): the patterns ask at points a little outside the picture too.
    double umlauf(double g) const {
        while (g >= m_zellen)
            g -= m_zellen;
        while (g < 0)
            g += m_zellen;
        return g;
    }

    int m_zellen;
    double m_proPixelX = double(m_zellen) / kBreite;
    double m_proPixelY = double(m_zellen) / kHoehe;
    std::vector<double> m_werte;
};

// How a picture is painted: its base colour, and how far each pixel strays from it (at most
// `staerke` levels, so the picture stays quiet).
struct Muster {
    QColor grund;
    double staerke;
    std::function<double(double x, double y, const Rauschen& grob, const Rauschen& fein)> form;
    // For the colourful picture: the hue wanders instead of the brightness.
    bool bunt = false;
};

double holzmaserung(double x, double y, const Rauschen& grob, const Rauschen& fein, double dichte) {
    return 0.7 * std::sin(y * dichte + 6 * grob(x, y)) + 0.3 * fein(x, y);
}

QHash<QString, Muster> muster() {
    const auto weich = [](double x, double y, const Rauschen& grob, const Rauschen& fein) {
        return 0.7 * grob(x, y) + 0.3 * fein(x, y);
    };
    const auto gebuerstet = [](double x, double y, const Rauschen& grob, const Rauschen& fein) {
        // Long streaks: the fine noise stretched along the rows.
        return 0.6 * fein(x / 40, y) + 0.4 * grob(x, y);
    };
    return {
        {QStringLiteral("GRAU"),
         {QColor(205, 206, 210), 14,
          [gebuerstet](double x, double y, const Rauschen& g, const Rauschen& f) {
              return 0.6 * gebuerstet(x, y, g, f) + 0.4 * (1 - 2 * y / kHoehe);
          }}},
        {QStringLiteral("GELB"), {QColor(250, 238, 170), 12, weich}},
        {QStringLiteral("ROSA"), {QColor(248, 214, 222), 12, weich}},
        {QStringLiteral("HERBST"),
         {QColor(236, 204, 160), 22,
          [](double x, double y, const Rauschen& g, const Rauschen& f) {
              return std::tanh(2.5 * g(x, y)) * 0.8 + 0.2 * f(x, y);
          }}},
        {QStringLiteral("JEANS"),
         {QColor(160, 182, 218), 16,
          [](double x, double y, const Rauschen& g, const Rauschen& f) {
              // A twill: fine diagonal ribs, faded in patches.
              const double rippe = std::sin((x + y) * 1.4);
              return 0.45 * rippe + 0.35 * g(x, y) + 0.2 * f(x, y);
          }}},
        {QStringLiteral("HOLZHELL"),
         {QColor(234, 208, 164), 16,
          [](double x, double y, const Rauschen& g, const Rauschen& f) {
              return holzmaserung(x, y, g, f, 0.09);
          }}},
        {QStringLiteral("HOLZRAHMEN"),
         {QColor(222, 190, 140), 20,
          [](double x, double y, const Rauschen& g, const Rauschen& f) {
              // A darker frame of wood around a lighter middle.
              const double rand = std::min({x, y, kBreite - x, kHoehe - y});
              const double rahmen = rand < 18 ? -1.0 : 0.3;
              return 0.5 * rahmen + 0.5 * holzmaserung(y, x, g, f, 0.12);
          }}},
        {QStringLiteral("HOLZBALKEN"),
         {QColor(218, 184, 134), 20,
          [](double x, double y, const Rauschen& g, const Rauschen& f) {
              // Beams 64 pixels high with a dark joint between them.
              const double fuge = std::fmod(y, 64.0) < 3 ? -1.0 : 0.2;
              return 0.5 * fuge + 0.5 * holzmaserung(y, x + 37 * std::floor(y / 64), g, f, 0.1);
          }}},
        {QStringLiteral("TAPETEBLAU"),
         {QColor(204, 218, 242), 12,
          [](double x, double y, const Rauschen& g, const Rauschen&) {
              // Small diamonds in rows.
              const double raute = std::abs(std::fmod(x + 1000, 24.0) - 12) +
                                   std::abs(std::fmod(y + 1000, 24.0) - 12);
              return (raute < 6 ? 0.8 : -0.2) + 0.3 * g(x, y);
          }}},
        {QStringLiteral("TAPETETON"),
         {QColor(228, 204, 180), 12,
          [](double x, double y, const Rauschen& g, const Rauschen& f) {
              // Upright stripes, as on a clay-coloured wallpaper.
              return 0.6 * std::sin(x * 0.2) + 0.25 * g(x, y) + 0.15 * f(x, y);
          }}},
        {QStringLiteral("BUNT"), {QColor(235, 225, 235), 60, weich, true}},
        {QStringLiteral("ALUMINIUM"), {QColor(214, 218, 224), 16, gebuerstet}},
    };
}

QImage malen(const Muster& m, std::uint32_t saat) {
    const Rauschen grob(saat, 6);
    const Rauschen fein(saat + 1, 64);
    QImage bild(kBreite, kHoehe, QImage::Format_RGB32);
    const int rot = m.grund.red();
    const int gruen = m.grund.green();
    const int blau = m.grund.blue();
    for (int y = 0; y < kHoehe; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < kBreite; ++x) {
            const double wert = std::clamp(m.form(x, y, grob, fein), -1.0, 1.0) * m.staerke;
            if (m.bunt)
                zeile[x] = QColor::fromHsv(
                               (int(m.grund.hsvHue() + 180 + 3 * wert) % 360 + 360) % 360, 60, 240)
                               .rgb();
            else
                zeile[x] =
                    qRgb(std::clamp(rot + int(wert), 0, 255), std::clamp(gruen + int(wert), 0, 255),
                         std::clamp(blau + int(wert), 0, 255));
        }
    }
    return bild;
}

} // namespace

QImage hintergrundbild(const QString& schluessel) {
    static QHash<QString, QImage> gemalt;
    if (const auto it = gemalt.constFind(schluessel); it != gemalt.constEnd())
        return *it;
    const QHash<QString, Muster> alle = muster();
    const auto it = alle.constFind(schluessel);
    if (it == alle.constEnd())
        return {};
    // Each picture its own seed, from its key's letters, so that no two look alike.
    std::uint32_t saat = kSaat;
    for (const QChar c : schluessel)
        saat = saat * 31 + c.unicode();
    const QImage bild = malen(*it, saat);
    gemalt.insert(schluessel, bild);
    return bild;
}

QColor mittelfarbe(const QImage& bild) {
    const QImage pixel = bild.convertToFormat(QImage::Format_RGB32);
    if (pixel.isNull())
        return {};
    double rot = 0, gruen = 0, blau = 0;
    for (int y = 0; y < pixel.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(pixel.constScanLine(y));
        for (int x = 0; x < pixel.width(); ++x) {
            rot += qRed(zeile[x]);
            gruen += qGreen(zeile[x]);
            blau += qBlue(zeile[x]);
        }
    }
    const double anzahl = double(pixel.width()) * pixel.height();
    return QColor(int(rot / anzahl), int(gruen / anzahl), int(blau / anzahl));
}

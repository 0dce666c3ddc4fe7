/*
 * Tests bildform, which turns an image into a QRegion. For a red circle on white the region is
 * exactly the red pixels, and a single-colour image gives an empty region. bildFormen is checked
 * to give a QLabel a mask placed where the label draws its pixmap, updated when the label is
 * resized. For every background key, hintergrundbild must return a non-null image whose mean
 * colour keeps black text readable. Equal calls must give equal images, and different keys
 * different ones.
 */
#include "testmain.h"

#include "oberflaeche/bildform.h"
#include "oberflaeche/hintergrundbilder.h"

#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {

// A red circle on white, 40 by 40 pixels, drawn without smoothing so every pixel is either.
QImage roterKreis() {
    QImage bild(40, 40, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setPen(Qt::NoPen);
    maler.setBrush(Qt::red);
    maler.drawEllipse(QRect(5, 5, 30, 30));
    return bild;
}

// Relative luminance as used for text contrast: each sRGB channel is linearised, then weighted
// with green strongest.
double leuchtdichte(const QColor& c) {
    const auto kanal = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
}

} // namespace

class TestBildform : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void kreisWirdAufDenKreisBeschnitten() {
        const QImage bild = roterKreis();
        const QRegion form = bildform(bild);
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                QVERIFY2(form.contains(QPoint(x, y)) == (bild.pixel(x, y) == QColor(Qt::red).rgb()),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        QVERIFY(QRect(5, 5, 30, 30).contains(form.boundingRect()));
    }

    void bildFeldBekommtDieFormDortWoEsDasBildZeigt() {
        QLabel feld;
        feld.setAlignment(Qt::AlignCenter);
        feld.resize(60, 50);
        feld.show();
        feld.setPixmap(QPixmap::fromImage(roterKreis()));
        bildFormen(&feld);
        const QRegion kreis = bildform(roterKreis());
        // The 40 by 40 picture sits centred in a 60 by 50 label, so its offset is ((60-40)/2,
        // (50-40)/2) = (10, 5).
        QCOMPARE(feld.mask(), kreis.translated(10, 5));
        // The shape follows the picture when the field grows.
        feld.resize(80, 50);
        // At width 80 the offset becomes (80-40)/2 = 20.
        QCOMPARE(feld.mask(), kreis.translated(20, 5));
        // (26, 11) is picture point (6, 6), outside the circle of radius 15 around (20, 20). (40,
        // 25) is that centre.
        QVERIFY(!feld.mask().contains(QPoint(26, 11)));
        QVERIFY(feld.mask().contains(QPoint(40, 25)));
    }

    void einfarbigesBildHatKeineForm() {
        QImage weiss(8, 8, QImage::Format_RGB32);
        weiss.fill(Qt::white);
        QVERIFY(bildform(weiss).isEmpty());
    }

    void hintergrundbilderSindRuhigGenugFuerSchwarzeSchrift_data() {
        QTest::addColumn<QString>("schluessel");
        for (const char* s : {"GRAU", "GELB", "ROSA", "HERBST", "JEANS", "HOLZHELL", "HOLZRAHMEN",
                              "HOLZBALKEN", "TAPETEBLAU", "TAPETETON", "BUNT", "ALUMINIUM"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }
    void hintergrundbilderSindRuhigGenugFuerSchwarzeSchrift() {
        QFETCH(QString, schluessel);
        const QImage bild = hintergrundbild(schluessel);
        QVERIFY(!bild.isNull());
        // The contrast of the mean colour against black is (L + 0.05) / 0.05, since black's
        // luminance is 0. 4.5 is the usual minimum for normal text.
        const double kontrast = (leuchtdichte(mittelfarbe(bild)) + 0.05) / 0.05;
        QVERIFY2(kontrast >= 4.5, qPrintable(QString::number(kontrast)));
        // Painted from a fixed seed: the same picture every time.
        QCOMPARE(bild, hintergrundbild(schluessel));
    }

    void jedesHintergrundbildSiehtAndersAus() {
        // An unknown key gives a null image.
        QCOMPARE(hintergrundbild(QStringLiteral("NICHTDA")), QImage());
        QVERIFY(hintergrundbild(QStringLiteral("GELB")) != hintergrundbild(QStringLiteral("ROSA")));
        QVERIFY(hintergrundbild(QStringLiteral("HOLZHELL")) !=
                hintergrundbild(QStringLiteral("HOLZBALKEN")));
    }
};

KARTUMA_TEST_MAIN(TestBildform)

#include "tst_bildform.moc"

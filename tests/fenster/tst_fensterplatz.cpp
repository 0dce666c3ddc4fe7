/*
 * Checks how fensterEinpassen fits a window rectangle given as four doubles into a screen area.
 * Each row expects a QRect that stays wholly inside kBereich: a window that sticks out is moved
 * in, a missing size gets a minimum of 3000, and a size larger than the area is cut to the area.
 * The last test uses an area smaller than that minimum.
 */
#include "kerntestmain.h"

#include "fenster/fensterplatz.h"

#include <QTest>

#include <limits>

// A screen of 1024 x 768 pixels at 96 dpi, in twips, with a panel of 30 pixels at the top.
const QRect kBereich(0, 450, 15360, 11070);

class TestFensterplatz : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void bleibtGanzAufDemSchirm_data() {
        QTest::addColumn<double>("links");
        QTest::addColumn<double>("oben");
        QTest::addColumn<double>("breite");
        QTest::addColumn<double>("hoehe");
        QTest::addColumn<QRect>("erwartet");
        // Row order is left, top, width, height, then the expected rectangle. The area's right
        // edge is 15360 and its bottom edge is 450 + 11070 = 11520.
        QTest::newRow("passt") << 1000.0 << 1500.0 << 9000.0 << 6000.0
                               << QRect(1000, 1500, 9000, 6000);
        // The window would end beyond the right edge: it moves left until it ends there.
        QTest::newRow("zu weit rechts")
            << 20000.0 << 450.0 << 9000.0 << 6000.0 << QRect(6360, 450, 9000, 6000);
        // The bottom edge 11520 minus the height 6000 gives the top 5520.
        QTest::newRow("zu weit unten")
            << 0.0 << 20000.0 << 9000.0 << 6000.0 << QRect(0, 5520, 9000, 6000);
        QTest::newRow("unter dem Panel")
            << 0.0 << 0.0 << 9000.0 << 6000.0 << QRect(0, 450, 9000, 6000);
        QTest::newRow("negativ") << -5000.0 << -300.0 << 9000.0 << 6000.0
                                 << QRect(0, 450, 9000, 6000);
        // Zero and negative sizes both become 3000 by 3000, and the position stays.
        QTest::newRow("Groesse null")
            << 100.0 << 500.0 << 0.0 << 0.0 << QRect(100, 500, 3000, 3000);
        QTest::newRow("Groesse negativ")
            << 100.0 << 500.0 << -9000.0 << -1.0 << QRect(100, 500, 3000, 3000);
        QTest::newRow("groesser als der Schirm")
            << 0.0 << 0.0 << 99999999.0 << 99999999.0 << kBereich;
        QTest::newRow("unsinnig gross")
            << double(std::numeric_limits<int>::max()) << double(std::numeric_limits<int>::max())
            << double(std::numeric_limits<int>::max()) << 12000.0 << QRect(0, 450, 15360, 11070);
        // A NaN left becomes the area's left of 0 and a NaN width becomes the minimum of 3000,
        // while the valid top 500 and height 6000 are kept.
        QTest::newRow("keine Zahl")
            << std::numeric_limits<double>::quiet_NaN() << 500.0
            << std::numeric_limits<double>::quiet_NaN() << 6000.0 << QRect(0, 500, 3000, 6000);
    }
    void bleibtGanzAufDemSchirm() {
        QFETCH(double, links);
        QFETCH(double, oben);
        QFETCH(double, breite);
        QFETCH(double, hoehe);
        QFETCH(QRect, erwartet);
        QCOMPARE(fensterEinpassen({links, oben, breite, hoehe}, kBereich), erwartet);
    }

    // The area is 2000 by 1000, below the 3000 minimum, so the window takes the whole area rather
    // than sticking out of it.
    void einSchirmKleinerAlsDasMindestmass() {
        QCOMPARE(fensterEinpassen({500, 500, 0, 0}, QRect(0, 0, 2000, 1000)),
                 QRect(0, 0, 2000, 1000));
    }
};

KARTUMA_KERNTEST_MAIN(TestFensterplatz)

#include "tst_fensterplatz.moc"

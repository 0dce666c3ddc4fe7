/*
 * Table test for the paste menu entry. Each row names a clipboard content and passes its summe and
 * rtfMitBild to einfuegeeintrag, then checks the returned label; it also checks what
 * einfuegenMoeglich returns for the same summe.
 */
#include "kerntestmain.h"

#include "bearbeiten/einfuegeart.h"

#include <QObject>
#include <QTest>

class TestEinfuegeart : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void art_data();
    void art();
};

void TestEinfuegeart::art_data() {
    QTest::addColumn<int>("summe");
    QTest::addColumn<bool>("rtfMitBild");
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<bool>("moeglich");

    // Only this plain text row allows pasting. Both summe 0 and the all-in row with 15 give
    // "(Leer)".
    QTest::newRow("Text") << 1 << false << "E&infügen... (Text)" << true;
    QTest::newRow("Bitmap") << 2 << false << "E&infügen... (Bild)" << false;
    QTest::newRow("DIB und Bitmap") << 6 << false << "E&infügen... (Bild)" << false;
    QTest::newRow("Text und Bild") << 5 << false << "E&infügen... (Text+Bild)" << false;
    QTest::newRow("nur RTF") << 8 << false << "E&infügen... (Text, RTF-Format)" << false;
    QTest::newRow("Text mit RTF") << 9 << false << "E&infügen... (Text, RTF-Format)" << false;
    QTest::newRow("RTF mit Bild") << 9 << true << "E&infügen... (Text+Bild, RTF-Format)" << false;
    QTest::newRow("leer") << 0 << false << "E&infügen... (Leer)" << false;
    QTest::newRow("alles") << 15 << true << "E&infügen... (Leer)" << false;
}

void TestEinfuegeart::art() {
    QFETCH(int, summe);
    QFETCH(bool, rtfMitBild);
    QFETCH(QString, eintrag);
    QFETCH(bool, moeglich);
    QCOMPARE(einfuegeeintrag(summe, rtfMitBild), eintrag);
    QCOMPARE(einfuegenMoeglich(summe), moeglich);
}

KARTUMA_KERNTEST_MAIN(TestEinfuegeart)
#include "tst_einfuegeart.moc"

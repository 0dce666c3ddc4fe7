#include "testdaten.h"

#include "programm/vokabelliste.h"

#include <QFile>
#include <QTest>

QString testdatei(const QString& name) {
    return QStringLiteral(KARTUMA_TESTDATEN) + u'/' + name;
}

void dateiSchreiben(const QString& pfad, const QByteArray& bytes) {
    QFile datei(pfad);
    QVERIFY2(datei.open(QIODevice::WriteOnly), qPrintable(pfad));
    QCOMPARE(datei.write(bytes), bytes.size());
}

QStringList notenDerListe(const Vokabelliste& liste) {
    QStringList noten;
    for (qsizetype i = 0; i < liste.anzahl(); ++i)
        noten << liste.zeile(i).note();
    return noten;
}

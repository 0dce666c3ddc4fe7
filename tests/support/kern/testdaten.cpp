/*
 * Helpers that write fixture files and build vocabulary lists for tests, and read lists back as
 * text. listeFuellen and zeilenDerListe share the pipe-separated row form, so a table of rows
 * written for one can be compared with the output of the other.
 */
#include "testdaten.h"

#include "vokabeln/vokabelliste.h"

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

void listeFuellen(Vokabelliste& liste, const QStringList& zeilen) {
    std::vector<Listenzeile> neu;
    for (const QString& text : zeilen) {
        const QStringList teile = text.split(u'|');
        Listenzeile zeile;
        // Parts map by position onto the three cells, and a fourth part is the entry rank. Parts
        // past the fourth are ignored. Example: "haus|house" sets two cells and leaves the grade
        // untouched.
        const Spalte spalten[] = {Spalte::Fremdsprache, Spalte::Uebersetzung, Spalte::Note};
        for (qsizetype i = 0; i < 3 && i < teile.size(); ++i)
            zeile.zelleSetzen(spalten[i], teile[i]);
        // A rank that is not a number reads as 0.
        if (teile.size() > 3)
            zeile.eingangsrangSetzen(teile[3].toLongLong());
        neu.push_back(zeile);
    }
    liste.einlesenBeginnt();
    liste.zeilenAnfuegen(std::move(neu));
}

QStringList zeilenDerListe(const Vokabelliste& liste) {
    QStringList zeilen;
    for (qsizetype i = 0; i < liste.anzahl(); ++i) {
        const Listenzeile& z = liste.zeile(i);
        zeilen << z.fremdsprache() + u'|' + z.uebersetzung() + u'|' + z.note() + u'|' +
                      QString::number(qint64(z.eingangsrangZahl()));
    }
    return zeilen;
}

/*
 * Checks the error log. eintragen appends each message plus the end mark " _" to text(), sets
 * gemeldet and emits eingetragen. seitentext shows a fixed header followed by the log, with each
 * mark turned into a line break. Once the log has grown past 10000 characters, the next entry
 * starts it afresh.
 */
#include "kerntestmain.h"

#include "gemeinsam/fehlerliste.h"

#include <QObject>
#include <QSignalSpy>
#include <QTest>

class TestFehlerliste : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void meldungenMitEndezeichen();
    void grenze_data();
    void grenze();
    void gemeldetBleibtNachDemLeeren();
    void gleicheMeldungenStehenZweimal();
    void seitentext();
    void endezeichenInDerMeldungTeiltDieZeile();
    void jedeMeldungWirdAngezeigt();
};

void TestFehlerliste::meldungenMitEndezeichen() {
    Fehlerliste liste;
    QVERIFY(!liste.gemeldet());
    QVERIFY(liste.text().isEmpty());
    liste.eintragen(QStringLiteral("A"));
    liste.eintragen(QStringLiteral("B"));
    QCOMPARE(liste.text(), QStringLiteral("A _B _"));
    QVERIFY(liste.gemeldet());
}

void TestFehlerliste::grenze_data() {
    QTest::addColumn<int>("laengeVorher");
    QTest::addColumn<bool>("geleert");
    // The stored text is the message plus " _", so a message of n - 2 characters fills n.
    QTest::newRow("9999 Zeichen") << 9999 << false;
    QTest::newRow("genau 10000 Zeichen") << 10000 << false;
    // 10000 is kept and 10001 is emptied, so the check is on the length before the new message,
    // not after it.
    QTest::newRow("10001 Zeichen") << 10001 << true;
    QTest::newRow("weit darueber") << 15000 << true;
}

void TestFehlerliste::grenze() {
    QFETCH(int, laengeVorher);
    QFETCH(bool, geleert);

    Fehlerliste liste;
    liste.eintragen(QString(laengeVorher - 2, u'x'));
    QCOMPARE(liste.text().size(), laengeVorher);
    liste.eintragen(QStringLiteral("neu"));
    if (geleert)
        QCOMPARE(liste.text(), QStringLiteral("neu _"));
    else
        QCOMPARE(liste.text(), QString(laengeVorher - 2, u'x') + QStringLiteral(" _neu _"));
}

void TestFehlerliste::gemeldetBleibtNachDemLeeren() {
    Fehlerliste liste;
    // Many messages of 1000 characters: the log is emptied whenever it has grown past the bound.
    const QString meldung(998, u'm');
    qsizetype laengste = 0;
    // Each entry adds 1000: the 11th brings 10000 to 11000, and the 12th finds more than 10000 and
    // starts again at 1000. After 25 entries the log holds 3000.
    for (int i = 0; i < 25; ++i) {
        liste.eintragen(meldung);
        laengste = std::max(laengste, liste.text().size());
        // gemeldet stays true across each emptying.
        QVERIFY(liste.gemeldet());
    }
    QCOMPARE(laengste, qsizetype(11000));
    QVERIFY(liste.text().size() < 11000);
    QVERIFY(liste.text().endsWith(meldung + QStringLiteral(" _")));
}

void TestFehlerliste::gleicheMeldungenStehenZweimal() {
    Fehlerliste liste;
    const QString meldung = QStringLiteral("53 = Datei nicht gefunden, Einlesen: /x");
    liste.eintragen(meldung);
    liste.eintragen(meldung);
    // Repeated messages are not merged; each keeps its own line.
    QVERIFY(liste.seitentext().endsWith(meldung + u'\n' + meldung + u'\n'));
}

void TestFehlerliste::seitentext() {
    Fehlerliste liste;
    QVERIFY(liste.seitentext().startsWith(
        QStringLiteral("Fehlermeldungen:\n...sind Hinweise auf Fehler im Programmablauf.")));
    QVERIFY(liste.seitentext().endsWith(
        QStringLiteral("wird mit einem LED-Lämpchen auf Fehler hingewiesen.\n\n")));
    const QString leer = liste.seitentext();
    liste.eintragen(QStringLiteral("A"));
    liste.eintragen(QStringLiteral("B"));
    // Entries follow the header unchanged, one per line.
    QCOMPARE(liste.seitentext(), leer + QStringLiteral("A\nB\n"));
}

void TestFehlerliste::endezeichenInDerMeldungTeiltDieZeile() {
    Fehlerliste liste;
    const QString leer = liste.seitentext();
    liste.eintragen(QStringLiteral("Datei _alt.txt fehlt"));
    // The split is on " _" wherever it stands, so a message that holds it spans two lines.
    QCOMPARE(liste.seitentext(), leer + QStringLiteral("Datei\nalt.txt fehlt\n"));
}

void TestFehlerliste::jedeMeldungWirdAngezeigt() {
    Fehlerliste liste;
    QSignalSpy eingetragen(&liste, &Fehlerliste::eingetragen);
    liste.eintragen(QStringLiteral("A"));
    // An empty message still counts: it emits the signal and stores a bare " _".
    liste.eintragen(QString());
    QCOMPARE(eingetragen.count(), 2);
    QCOMPARE(liste.text(), QStringLiteral("A _ _"));
}

KARTUMA_KERNTEST_MAIN(TestFehlerliste)
#include "tst_fehlerliste.moc"

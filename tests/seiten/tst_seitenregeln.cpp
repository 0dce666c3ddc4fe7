/*
 * Checks the page rules: which page is remembered as the previous one on a page change, how a tab
 * key is read back into a page, and the captions and keys of the tab bar and panel tabs. Pages are
 * given by number, and seiteAusNummer and seitennummer convert between numbers and pages.
 */
#include "kerntestmain.h"
#include "programm/seite.h"
#include "seiten/seitenregeln.h"

class TestSeitenregeln : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    // Leaving 1, 2, 8 or 15 records the page left. Leaving 4, 12, 13 or 14 records page 2 instead,
    // even when 4 goes to 4.
    void seitevorher_data() {
        QTest::addColumn<int>("aktuell");
        QTest::addColumn<int>("ziel");
        QTest::addColumn<int>("vorher");
        QTest::newRow("Lernen zur Liste") << 2 << 1 << 2;
        QTest::newRow("Liste zum Lernen") << 1 << 2 << 1;
        QTest::newRow("Liste zur Hilfe") << 1 << 7 << 1;
        QTest::newRow("Ordner zur Liste") << 13 << 1 << 2;
        QTest::newRow("Dateien zu Einstellungen") << 14 << 12 << 2;
        QTest::newRow("Einstellungen zur Hilfe") << 12 << 7 << 2;
        QTest::newRow("Konvertieren zur Liste") << 15 << 1 << 15;
        QTest::newRow("Ändern zu Ändern") << 4 << 4 << 2;
        QTest::newRow("Fehler zur Statistik") << 8 << 9 << 8;
    }
    void seitevorher() {
        QFETCH(int, aktuell);
        QFETCH(int, ziel);
        QFETCH(int, vorher);
        // seiteAusNummer is dereferenced, so each number in the data must name a page.
        QCOMPARE(seitennummer(seitevorherNach(*seiteAusNummer(aktuell), *seiteAusNummer(ziel))),
                 vorher);
    }

    void reiterschluessel_data() {
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<int>("seite");
        // A key is read with or without quotes. A non-number, a number with no page such as 16, or
        // an empty key gives no page, shown here as -1.
        QTest::newRow("in Anführungszeichen") << QStringLiteral("\"9\"") << 9;
        QTest::newRow("zweistellig") << QStringLiteral("\"15\"") << 15;
        QTest::newRow("ohne Anführungszeichen") << QStringLiteral("7") << 7;
        QTest::newRow("keine Zahl") << QStringLiteral("\"Liste\"") << -1;
        QTest::newRow("keine Seite") << QStringLiteral("\"16\"") << -1;
        QTest::newRow("leer") << QString() << -1;
    }
    void reiterschluessel() {
        QFETCH(QString, schluessel);
        QFETCH(int, seite);
        const std::optional<Seite> gelesen = seiteAusReiterschluessel(schluessel);
        QCOMPARE(gelesen ? seitennummer(*gelesen) : -1, seite);
    }

    void reiterTragenIhreSeiteAlsSchluessel() {
        QStringList beschriftungen;
        for (const Reiter& reiter : reiterleiste()) {
            beschriftungen << reiter.beschriftung;
            // Each tab's key must read back to that tab's own page.
            QCOMPARE(seiteAusReiterschluessel(::reiterschluessel(reiter.seite)), reiter.seite);
        }
        // The captions are checked in bar order.
        QCOMPARE(beschriftungen, QStringList({"Liste", "Lesen", "Lernen", "Einfügen", "Löschen",
                                              "Ändern", "+Datei", "Statistik", "Hilfe"}));
        QCOMPARE(::reiterschluessel(Seite::Statistik), QStringLiteral("\"9\""));
        QCOMPARE(panelreiter()[0].seite, Seite::Merkdateien);
        QCOMPARE(panelreiter()[3].tooltip, QStringLiteral("Spaltentrennung ändern"));
    }
};

KARTUMA_KERNTEST_MAIN(TestSeitenregeln)
#include "tst_seitenregeln.moc"

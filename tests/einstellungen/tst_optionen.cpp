/*
 * Checks how the store reads, turns over and bounds options through their table entries: lesen
 * gives the text, zahl the number and ein the on state. All slots share one Kartuma.ini in a
 * temporary folder that lives as long as the test object, so each slot first deletes or overwrites
 * the key it checks. Two rules for switches are compared. Adressleiste is on for any nonzero
 * number, and Listesperren only for a number equal to 1.
 */
#include "kerntestmain.h"

#include "einstellungen/einstellungsspeicher.h"
#include "einstellungen/optionen.h"

#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

// The options read by their table entry: one rule per key, whoever asks.
class TestOptionen : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void lesen_data();
    void lesen();
    void umlegen_data();
    void umlegen();
    void vorgabenDerTabelle();
    void zahlImBereich_data();
    void zahlImBereich();

private:
    // Same path in every slot. The folder is not emptied between rows.
    QString datei() const { return m_ordner.path() + QStringLiteral("/Kartuma.ini"); }
    QTemporaryDir m_ordner;
};

// A key that is missing reads as the entry's default; one that holds "" reads as "" and 0.
void TestOptionen::lesen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("vorhanden");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("zahl");
    QTest::addColumn<bool>("ein");

    const QString schalter = Optionen::Adressleiste.name;
    const QString genauEins = Optionen::Listesperren.name;
    // This switch defaults to 1, so a missing key reads as on and an empty value as off.
    QTest::newRow("Schalter fehlt") << schalter << false << QString() << "1" << 1.0 << true;
    QTest::newRow("Schalter leer") << schalter << true << QString() << "" << 0.0 << false;
    QTest::newRow("Schalter 0") << schalter << true << "0"
                                << "0" << 0.0 << false;
    QTest::newRow("Schalter 2") << schalter << true << "2"
                                << "2" << 2.0 << true;
    QTest::newRow("Schalter -1") << schalter << true << "-1"
                                 << "-1" << -1.0 << true;
    // Text that is not a number reads as 0 and is therefore off, yet lesen still returns the text.
    QTest::newRow("Schalter Text") << schalter << true << "ja"
                                   << "ja" << 0.0 << false;
    // This entry defaults to 0.
    QTest::newRow("genau 1 fehlt") << genauEins << false << QString() << "0" << 0.0 << false;
    QTest::newRow("genau 1: 1") << genauEins << true << "1"
                                << "1" << 1.0 << true;
    // 1.0 counts as 1 because the number is compared, not the text.
    QTest::newRow("genau 1: 1.0") << genauEins << true << "1.0"
                                  << "1.0" << 1.0 << true;
    // 2 is nonzero but not 1, so the switch is off.
    QTest::newRow("genau 1: 2") << genauEins << true << "2"
                                << "2" << 2.0 << false;
    QTest::newRow("genau 1: 1.5") << genauEins << true << "1.5"
                                  << "1.5" << 1.5 << false;
    QTest::newRow("genau 1: leer") << genauEins << true << QString() << "" << 0.0 << false;
}

void TestOptionen::lesen() {
    QFETCH(QString, name);
    QFETCH(bool, vorhanden);
    QFETCH(QString, wert);
    QFETCH(QString, text);
    QFETCH(double, zahl);
    QFETCH(bool, ein);

    // Only these two option names occur in the rows, so the name selects the entry.
    const Option& option =
        name == Optionen::Adressleiste.name ? Optionen::Adressleiste : Optionen::Listesperren;
    Einstellungsspeicher speicher(datei());
    // Removes whatever an earlier row left, so a row with vorhanden false really meets a missing
    // key.
    speicher.einstellungLoeschen(kOptionen, name);
    if (vorhanden)
        speicher.einstellungSchreiben(kOptionen, name, wert);
    QCOMPARE(speicher.lesen(option), text);
    QCOMPARE(speicher.zahl(option), zahl);
    QCOMPARE(speicher.ein(option), ein);
}

// Turning over follows the same rule as reading: a "2" in a key that must be exactly 1 is off,
// so it becomes "1".
void TestOptionen::umlegen_data() {
    QTest::addColumn<bool>("genauEins");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("nachher");

    QTest::newRow("Schalter 1") << false << "1"
                                << "0";
    // Any nonzero value counts as on, so 2 turns over to 0, just as 1 does.
    QTest::newRow("Schalter 2") << false << "2"
                                << "0";
    QTest::newRow("Schalter leer") << false << ""
                                   << "1";
    QTest::newRow("genau 1: 1") << true << "1"
                                << "0";
    // For an exactly-1 option, 2 is off, so turning over writes 1.
    QTest::newRow("genau 1: 2") << true << "2"
                                << "1";
    QTest::newRow("genau 1: 0") << true << "0"
                                << "1";
}

void TestOptionen::umlegen() {
    QFETCH(bool, genauEins);
    QFETCH(QString, vorher);
    QFETCH(QString, nachher);

    // Schaltertoene follows the exactly-1 rule, and Reiterleiste the nonzero rule.
    const Option& option = genauEins ? Optionen::Schaltertoene : Optionen::Reiterleiste;
    Einstellungsspeicher speicher(datei());
    // Overwrites the key in the shared file, so no earlier row's value carries over.
    speicher.schreiben(option, vorher);
    // umlegen returns the new state, which is true when it wrote 1.
    QCOMPARE(speicher.umlegen(option), nachher == QStringLiteral("1"));
    QCOMPARE(speicher.einstellungLesen(kOptionen, option.name, QString()), nachher);
}

void TestOptionen::vorgabenDerTabelle() {
    Einstellungsspeicher speicher(datei());
    // The store is emptied, so each read below shows the table's default.
    speicher.alleEinstellungenLoeschen();
    QCOMPARE(speicher.zahl(Optionen::RecentAnzahl), 12.0);
    QCOMPARE(speicher.lesen(Optionen::SymbolleisteIcongroesse), QStringLiteral("32x32"));
    QCOMPARE(speicher.lesen(Optionen::Zeitvergangene), QStringLiteral("0@0"));
    QCOMPARE(speicher.zahl(Optionen::FensterPosRechts), 12000.0);
    QVERIFY(speicher.ein(Optionen::Schaltertoene));
    QVERIFY(!speicher.ein(Optionen::Listesperren));
    QVERIFY(!speicher.ein(Optionen::EinstellungenimPCbeimBeendenLoeschen));
    // The name is the stored one, umlaut and all, and it reaches the same key by any case.
    speicher.einstellungSchreiben(kOptionen, QStringLiteral("SCHALTERTÖNE"), QStringLiteral("0"));
    QVERIFY(!speicher.ein(Optionen::Schaltertoene));
}

// A hand-edited number reads as the nearer end of what its use allows, and always fits an int.
void TestOptionen::zahlImBereich_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<double>("zahl");

    const QString recent = Optionen::RecentAnzahl.name;
    const QString auswahl = Optionen::SonderzeichenX.name;
    const double intMax = std::numeric_limits<int>::max();
    const double intMin = std::numeric_limits<int>::min();
    QTest::newRow("Recent 12") << recent << "12" << 12.0;
    // RecentAnzahl is bounded to 0 to 99, so 2000000000 reads as 99 and -3 reads as 0.
    QTest::newRow("Recent 2000000000") << recent << "2000000000" << 99.0;
    QTest::newRow("Recent -3") << recent << "-3" << 0.0;
    QTest::newRow("Recent 400 Stellen") << recent << QString(400, u'9') << 99.0;
    QTest::newRow("Auswahl 2") << auswahl << "2" << 2.0;
    // SonderzeichenX reads 2 unchanged, while values beyond int are cut to the largest or smallest
    // int.
    QTest::newRow("Auswahl 1e10") << auswahl << "10000000000" << intMax;
    QTest::newRow("Auswahl -1e10") << auswahl << "-10000000000" << intMin;
    QTest::newRow("Auswahl 400 Stellen") << auswahl << QString(400, u'9') << intMax;
}

void TestOptionen::zahlImBereich() {
    QFETCH(QString, name);
    QFETCH(QString, wert);
    QFETCH(double, zahl);

    const Option& option =
        name == Optionen::RecentAnzahl.name ? Optionen::RecentAnzahl : Optionen::SonderzeichenX;
    Einstellungsspeicher speicher(datei());
    speicher.schreiben(option, wert);
    QCOMPARE(speicher.zahl(option), zahl);
}

KARTUMA_KERNTEST_MAIN(TestOptionen)
#include "tst_optionen.moc"

/*
 * Checks how Fehlerbericht turns a recorded failure into a line of a Fehlerliste, and how
 * dateiFehlschlag picks a failure for a file error. A failure is recorded with fehlschlag and
 * stays pending until melden or meldenDirekt writes it, together with the place where it was
 * noticed. A report with nothing pending writes nothing. Each slot builds its own list and report,
 * so no pending failure crosses slots.
 */
#include "kerntestmain.h"
#include "testdaten.h"

#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/fehlerliste.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

class TestFehlerbericht : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void meldung();
    void direkteVerbindung();
    void ohneFehlschlagKeineMeldung();
    void letzterFehlschlagZaehlt();
    void nachDemMeldenNichtsAnstehend();
    void pruefpunkte();
    void eigenerFehlschlag();
    void dateiFehlschlag_data();
    void dateiFehlschlag();
};

void TestFehlerbericht::meldung() {
    Fehlerliste liste;
    Fehlerbericht bericht(liste);
    bericht.fehlschlag(Fehlerart::DateiNichtGefunden);
    QVERIFY(bericht.anstehend());
    bericht.melden(QStringLiteral("Einlesen: /x"));
    // The line is the number, " = ", the description, ", ", the place, and then the list's " _"
    // end mark.
    QCOMPARE(liste.text(), QStringLiteral("53 = Datei nicht gefunden, Einlesen: /x _"));
    QVERIFY(liste.gemeldet());
}

void TestFehlerbericht::direkteVerbindung() {
    Fehlerliste liste;
    Fehlerbericht bericht(liste);
    bericht.fehlschlag(Fehlerart::IndexAusserhalb);
    // meldenDirekt adds no comma, so the caller brings its own separator, here a leading space.
    bericht.meldenDirekt(QStringLiteral(" Programmstart Menuladen"));
    QCOMPARE(liste.text(),
             QStringLiteral("9 = Index außerhalb des gültigen Bereichs Programmstart Menuladen _"));
}

void TestFehlerbericht::ohneFehlschlagKeineMeldung() {
    Fehlerliste liste;
    Fehlerbericht bericht(liste);
    QVERIFY(!bericht.anstehend());
    bericht.melden(QStringLiteral("Liste speichern"));
    bericht.meldenDirekt(QStringLiteral(". Einstellungen löschen"));
    QVERIFY(liste.text().isEmpty());
    QVERIFY(!liste.gemeldet());
}

void TestFehlerbericht::letzterFehlschlagZaehlt() {
    Fehlerliste liste;
    Fehlerbericht bericht(liste);
    bericht.fehlschlag(Fehlerart::DateiNichtGefunden);
    // A second failure before reporting replaces the first, so only 70 is written.
    bericht.fehlschlag(Fehlerart::ZugriffVerweigert);
    bericht.melden(QStringLiteral("Sicherungskopie"));
    QCOMPARE(liste.text(), QStringLiteral("70 = Zugriff verweigert, Sicherungskopie _"));
}

void TestFehlerbericht::nachDemMeldenNichtsAnstehend() {
    Fehlerliste liste;
    Fehlerbericht bericht(liste);
    bericht.fehlschlag(Fehlerart::DatentraegerVoll);
    bericht.melden(QStringLiteral("Liste speichern"));
    QVERIFY(!bericht.anstehend());
    // Reporting clears the pending failure, so repeating the checkpoint adds no second line.
    bericht.melden(QStringLiteral("Liste speichern"));
    QCOMPARE(liste.text(), QStringLiteral("61 = Datenträger voll, Liste speichern _"));
}

void TestFehlerbericht::pruefpunkte() {
    // Each checkpoint reports only what failed since the one before.
    Fehlerliste liste;
    Fehlerbericht bericht(liste);
    bericht.fehlschlag(Fehlerart::PfadNichtGefunden);
    bericht.melden(QStringLiteral("Seiten-Aufbau -1"));
    // Nothing failed since -1, so -02 leaves no line.
    bericht.melden(QStringLiteral("Seiten-Aufbau -02"));
    bericht.fehlschlag(Fehlerart::UngueltigesArgument);
    bericht.melden(QStringLiteral("Seiten-Aufbau -03"));
    QCOMPARE(liste.text(),
             QStringLiteral("76 = Pfad nicht gefunden, Seiten-Aufbau -1 _"
                            "5 = Unzulässiger Prozeduraufruf oder ungültiges Argument, "
                            "Seiten-Aufbau -03 _"));
}

void TestFehlerbericht::eigenerFehlschlag() {
    Fehlerliste liste;
    Fehlerbericht bericht(liste);
    // A Fehlschlag with its own number and text is reported just as a Fehlerart is.
    bericht.fehlschlag(Fehlschlag{75, QStringLiteral("Fehler beim Zugriff auf Pfad/Datei")});
    bericht.melden(QStringLiteral("Datei suchen"));
    QCOMPARE(liste.text(),
             QStringLiteral("75 = Fehler beim Zugriff auf Pfad/Datei, Datei suchen _"));
}

void TestFehlerbericht::dateiFehlschlag_data() {
    // "%T" stands for a temporary folder that holds the file "da.txt" and the folder "ordner".
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<int>("fehler");
    QTest::addColumn<int>("nummer");
    const int oeffnen = int(QFileDevice::OpenError);
    // For OpenError the number depends on what is on disk at the path: a missing file gives 53, a
    // missing folder 76, a folder 75, and a file that exists 70.
    QTest::newRow("Datei fehlt") << QStringLiteral("%T/fehlt.txt") << oeffnen << 53;
    QTest::newRow("Ordner fehlt") << QStringLiteral("%T/fehlt/liste.txt") << oeffnen << 76;
    QTest::newRow("Ordner statt Datei") << QStringLiteral("%T/ordner") << oeffnen << 75;
    QTest::newRow("Datei nicht zu oeffnen") << QStringLiteral("%T/da.txt") << oeffnen << 70;
    // The other codes are tried on an existing file and map to a number of their own: permissions
    // to 70, resource to 61, read to 57.
    QTest::newRow("keine Berechtigung")
        << QStringLiteral("%T/da.txt") << int(QFileDevice::PermissionsError) << 70;
    QTest::newRow("Datentraeger voll")
        << QStringLiteral("%T/da.txt") << int(QFileDevice::ResourceError) << 61;
    QTest::newRow("Lesefehler") << QStringLiteral("%T/da.txt") << int(QFileDevice::ReadError) << 57;
}

void TestFehlerbericht::dateiFehlschlag() {
    QFETCH(QString, pfad);
    QFETCH(int, fehler);
    QFETCH(int, nummer);

    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    dateiSchreiben(ordner.filePath(QStringLiteral("da.txt")), "x");
    QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("ordner")));
    // QFETCH gives a local copy, so the placeholder can be replaced in place with this slot's
    // folder.
    pfad.replace(QStringLiteral("%T"), ordner.path());

    const Fehlschlag fehlschlag = ::dateiFehlschlag(pfad, QFileDevice::FileError(fehler));
    QCOMPARE(fehlschlag.nummer, nummer);
    // The description must match the one fehlschlagVon gives for the same number taken as a
    // Fehlerart.
    QCOMPARE(fehlschlag.beschreibung, fehlschlagVon(Fehlerart(nummer)).beschreibung);
    QVERIFY(!fehlschlag.beschreibung.isEmpty());
}

KARTUMA_KERNTEST_MAIN(TestFehlerbericht)
#include "tst_fehlerbericht.moc"

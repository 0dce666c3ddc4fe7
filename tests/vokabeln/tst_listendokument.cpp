/*
 * Tests how a list document tracks the file it was read from and the file it belongs to.
 * einlesenBeginnt records the name being read (buch), the encoding and the origin. geoeffnet then
 * makes the file the document's own, with its stamp and abgebrochene file. gespeichert and
 * geschrieben move the identity and stamp to a written file, and neu starts an unnamed list.
 * herkunftGeaendert fires only when the origin actually changes. wieHinterlassen compares a
 * handed-in stamp with the one the document recorded.
 */
#include "kerntestmain.h"
#include "testdaten.h"

#include "gemeinsam/dateizeit.h"
#include "gemeinsam/privatordner.h"
#include "sicherung/abgebrochenedatei.h"
#include "vokabeln/listendokument.h"

#include <QDateTime>
#include <QFileInfo>
#include <QObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Lets Dateistempel be used as a QTest data column.
Q_DECLARE_METATYPE(Dateistempel)

class TestListendokument : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void einlesenUndOeffnen();
    void speichernMachtDieDateiZurEigenen();
    void geschriebeneDateiNurAlsEigeneGestempelt();
    void neuBehaeltDieDateikennung();
    void herkunftGemeldet();
    void wieHinterlassen_data();
    void wieHinterlassen();
};

namespace {

// This path is never created. Tests that use it pass stamps built by stempel instead of reading
// the disk.
const QString kListe = QStringLiteral("/ordner/liste.txt");

// The day and time are fixed, so rows differ only in the second and the size.
Dateistempel stempel(int sekunde, qint64 groesse) {
    return {QDateTime(QDate(2025, 2, 3), QTime(17, 45, sekunde)), groesse};
}

} // namespace

void TestListendokument::einlesenUndOeffnen() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("liste.txt"));
    // 18 bytes: "Englisch" (8), a tab (1), "Deutsch" (7) and CR LF (2).
    dateiSchreiben(pfad, "Englisch\tDeutsch\r\n");
    Listendokument dokument;

    dokument.einlesenBeginnt(pfad, Textkodierung::Utf8MitBom);
    QCOMPARE(dokument.buch(), pfad);
    QCOMPARE(dokument.kodierung(), Textkodierung::Utf8MitBom);
    QCOMPARE(dokument.herkunft(), Listenherkunft::Datei);
    QCOMPARE(dokument.herkunftsdatei(), pfad);
    // Until the file is read in full, it is not yet the list's.
    QVERIFY(dokument.dateikennung().isEmpty());

    // geoeffnet sets the file identity, takes the stamp read from disk and names the abgebrochene
    // file as the path plus "_Abgebrochen".
    dokument.geoeffnet(pfad, dateistempelLesen(pfad), abgebrocheneDateiVon(pfad));
    QCOMPARE(dokument.abgebrocheneDatei(), pfad + QStringLiteral("_Abgebrochen"));
    QCOMPARE(dokument.dateikennung(), pfad);
    QCOMPARE(dokument.stempel().groesse, qint64(18));
    QCOMPARE(dokument.stempel().zeit, QFileInfo(pfad).lastModified());
}

// Without any read, a save alone makes the file the list's own: identity, a 4-byte stamp, origin
// Datei and one signal.
void TestListendokument::speichernMachtDieDateiZurEigenen() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("liste.txt"));
    dateiSchreiben(pfad, "1234");
    Listendokument dokument;
    QSignalSpy herkunft(&dokument, &Listendokument::herkunftGeaendert);
    dokument.gespeichert(pfad, dateistempelLesen(pfad));
    QCOMPARE(dokument.dateikennung(), pfad);
    QCOMPARE(dokument.stempel().groesse, qint64(4));
    QCOMPARE(dokument.herkunft(), Listenherkunft::Datei);
    QCOMPARE(dokument.herkunftsdatei(), pfad);
    QCOMPARE(herkunft.size(), 1);
    // Saving does not change the file the list is opened from.
    QVERIFY(dokument.buch().isEmpty());
}

// geschrieben takes a stamp only for the list's own file. The 6-byte other file leaves the stamp
// at 2, while the rewritten own file, now 4 bytes, replaces it.
void TestListendokument::geschriebeneDateiNurAlsEigeneGestempelt() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString eigene = ordner.filePath(QStringLiteral("eigene.txt"));
    const QString andere = ordner.filePath(QStringLiteral("andere.txt"));
    dateiSchreiben(eigene, "12");
    dateiSchreiben(andere, "123456");
    Listendokument dokument;
    dokument.gespeichert(eigene, dateistempelLesen(eigene));
    dateiSchreiben(eigene, "1234");
    dokument.geschrieben(andere, dateistempelLesen(andere));
    QCOMPARE(dokument.stempel().groesse, qint64(2));
    dokument.geschrieben(eigene, dateistempelLesen(eigene));
    QCOMPARE(dokument.stempel().groesse, qint64(4));
    QCOMPARE(dokument.dateikennung(), eigene);
}

void TestListendokument::neuBehaeltDieDateikennung() {
    Listendokument dokument;
    dokument.einlesenBeginnt(kListe, Textkodierung::Utf8MitBom);
    dokument.geoeffnet(kListe, stempel(0, 18), abgebrocheneDateiVon(kListe));

    // neu clears buch, switches to Windows1252, sets the origin to Neu and creates a fresh
    // abgebrochene file in privatordner, named with the prefix "Neu_" and the suffix
    // "_Abgebrochen".
    dokument.neu(neueAbgebrocheneDatei());
    QVERIFY(dokument.buch().isEmpty());
    QCOMPARE(dokument.kodierung(), Textkodierung::Windows1252);
    QCOMPARE(dokument.herkunft(), Listenherkunft::Neu);
    QVERIFY(dokument.abgebrocheneDatei().startsWith(privatordner() + QStringLiteral("Neu_")));
    QVERIFY(dokument.abgebrocheneDatei().endsWith(QStringLiteral("_Abgebrochen")));
    // A save under the old name must still know the file as the one opened.
    QCOMPARE(dokument.dateikennung(), kListe);
    QCOMPARE(dokument.stempel(), stempel(0, 18));
}

// The signal counts only changes of origin: einlesenBeginnt raises it to 1, and buchSetzen with an
// empty name does not. The first neu switches from Datei to Neu (2); the second finds Neu already
// set and adds nothing.
void TestListendokument::herkunftGemeldet() {
    Listendokument dokument;
    QSignalSpy herkunft(&dokument, &Listendokument::herkunftGeaendert);
    QCOMPARE(dokument.herkunft(), Listenherkunft::Keine);

    dokument.einlesenBeginnt(QStringLiteral("/ordner/a.txt"), Textkodierung::Windows1252);
    QCOMPARE(herkunft.size(), 1);
    // An interrupted read leaves the list without a file but still named after it.
    dokument.buchSetzen(QString());
    QCOMPARE(herkunft.size(), 1);
    dokument.neu(QString());
    QCOMPARE(herkunft.size(), 2);
    dokument.neu(QString());
    QCOMPARE(herkunft.size(), 2);
}

// True only for the list's own path with exactly the recorded time and size. Another second,
// another size, an empty stamp or another path all give false.
void TestListendokument::wieHinterlassen_data() {
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<Dateistempel>("jetzt");
    QTest::addColumn<bool>("erwartet");

    QTest::newRow("unberuehrt") << kListe << stempel(0, 18) << true;
    QTest::newRow("spaeter geschrieben") << kListe << stempel(1, 18) << false;
    QTest::newRow("gleiche Zeit, andere Groesse") << kListe << stempel(0, 20) << false;
    QTest::newRow("verschwunden") << kListe << Dateistempel{} << false;
    QTest::newRow("eine andere Datei")
        << QStringLiteral("/ordner/andere.txt") << stempel(0, 18) << false;
}

// Whether another program changed the list's file is decided by the stamp handed in alone: the
// document itself never looks at the disk.
void TestListendokument::wieHinterlassen() {
    QFETCH(QString, pfad);
    QFETCH(Dateistempel, jetzt);
    QFETCH(bool, erwartet);
    Listendokument dokument;
    dokument.einlesenBeginnt(kListe, Textkodierung::Windows1252);
    dokument.geoeffnet(kListe, stempel(0, 18), abgebrocheneDateiVon(kListe));
    QCOMPARE(dokument.wieHinterlassen(pfad, jetzt), erwartet);
    // A quiet save of the list's own file makes the new stamp the one the program left.
    dokument.geschrieben(kListe, stempel(5, 30));
    QVERIFY(dokument.wieHinterlassen(kListe, stempel(5, 30)));
}

KARTUMA_KERNTEST_MAIN(TestListendokument)
#include "tst_listendokument.moc"

/*
 * Tests the backup made of a list before it is written. sicherungsslot picks one of three slots
 * from the list's age, and sicherungspraefix and sicherungspfad name that slot's file beside the
 * list. sicherungskopieErstellen makes the backup, returns its path or an empty string, and leaves
 * errors pending in a Fehlerbericht that melden writes into a Fehlerliste. The backup normally
 * shares the list's file through a hard link, which keeps the old bytes once the list is replaced
 * by rename. When no link can be made, or when the caller asks for a file of its own, the backup
 * is a real copy with the list's modification time. init gives each test a fresh folder, and the
 * stat helpers read link counts and devices.
 */
#include "kerntestmain.h"
#include "ohnesonderrechte.h"
#include "testdaten.h"

#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/fehlerliste.h"
#include "sicherung/sicherungskopie.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

// Lets the slot enum serve as a column type in the data tables and pass through QFETCH.
Q_DECLARE_METATYPE(Sicherungsslot)

namespace {

// A Monday; no daylight-saving change near it in any time zone the tests run in.
QDateTime um(int tag, int stunde, int minute, int sekunde = 0) {
    return QDateTime(QDate(2024, 3, tag), QTime(stunde, minute, sekunde));
}

// The "now" for the file tests; list times are set relative to it.
const QDateTime kJetzt = um(12, 12, 0);

QByteArray inhaltVon(const QString& pfad) {
    QFile datei(pfad);
    // A file that cannot be opened reads as empty, just like an empty file.
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// QVERIFY in a void helper returns only from the helper; the failure is recorded, but the calling
// test goes on.
void zeitSetzen(const QString& pfad, const QDateTime& zeit) {
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::ReadWrite));
    QVERIFY(datei.setFileTime(zeit, QFileDevice::FileModificationTime));
}

// Written whole under another name and renamed over the list, as the list writer does.
void atomarErsetzen(const QString& pfad, const QByteArray& bytes) {
    // commit renames the finished temporary file over the path, so the path gets a new file and a
    // hard-linked backup keeps the old one.
    QSaveFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(bytes), bytes.size());
    QVERIFY(datei.commit());
}

// Hidden and system entries are included, so a leftover temporary file would show up in the
// counts.
QStringList eintraegeIn(const QString& ordner) {
    return QDir(ordner).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// stat follows symbolic links and reports the link count of the target file; the result is 0 when
// stat fails.
nlink_t verweiszahl(const QString& pfad) {
    struct stat stand {};
    return ::stat(QFile::encodeName(pfad).constData(), &stand) == 0 ? stand.st_nlink : 0;
}

// Device id of the file system holding the path, 0 on failure; it tells whether two folders lie on
// the same file system.
dev_t geraetVon(const QString& pfad) {
    struct stat stand {};
    return ::stat(QFile::encodeName(pfad).constData(), &stand) == 0 ? stand.st_dev : 0;
}

} // namespace

class TestSicherungskopie : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void slot_data();
    void slot();
    void praefixe();
    void pfad_data();
    void pfad();
    void kopieBehaeltAltenInhalt();
    void ersetzteListeLaesstKopieUnberuehrt();
    void aeltereKopieWirdErsetzt();
    void slotNachDateialter_data();
    void slotNachDateialter();
    void fehlenderPfadLaesstKopienStehen();
    void leererPfad();
    void zweimalHintereinander();
    void verknuepfteListe();
    void kopieUeberDateisystemgrenze();
    void ordnerAlsKopieMeldetFehlschlag();
    void schreibgeschuetzterOrdner();
    void alsKopieIstEigeneDatei();
    void mitAnderenNamenGeteilt_data();
    void mitAnderenNamenGeteilt();

private:
    QString liste() const { return m_ordner->path() + QStringLiteral("/Englisch 1.txt"); }
    // The backup path for a slot, as the code under test names it.
    QString kopie(Sicherungsslot slot) const { return sicherungspfad(liste(), slot); }

    std::unique_ptr<QTemporaryDir> m_ordner;
};

void TestSicherungskopie::init() {
    neuesHeim();
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
}

// Slots follow clock boundaries, not elapsed time. Both times are cut to whole minutes; five or
// more minutes between them give Stunde. Cut to whole hours, 24 or more give Tag. Anything less, a
// time in the future, or an invalid time gives Minuten.
void TestSicherungskopie::slot_data() {
    QTest::addColumn<QDateTime>("geaendert");
    QTest::addColumn<QDateTime>("jetzt");
    QTest::addColumn<Sicherungsslot>("erwartet");

    QTest::newRow("dieselbe Sekunde") << um(11, 10, 0) << um(11, 10, 0) << Sicherungsslot::Minuten;
    QTest::newRow("dieselbe Minute")
        << um(11, 10, 0) << um(11, 10, 0, 30) << Sicherungsslot::Minuten;
    QTest::newRow("10:00 bis 10:04:59")
        << um(11, 10, 0) << um(11, 10, 4, 59) << Sicherungsslot::Minuten;
    QTest::newRow("10:00 bis 10:05:00")
        << um(11, 10, 0) << um(11, 10, 5, 0) << Sicherungsslot::Stunde;
    // Only 4:01 have passed, but the clock minutes go from 0 to 5, which is five minutes.
    QTest::newRow("10:00:59 bis 10:05:00 zaehlt fuenf Uhrminuten")
        << um(11, 10, 0, 59) << um(11, 10, 5, 0) << Sicherungsslot::Stunde;
    QTest::newRow("10:04:59 bis 10:09:00")
        << um(11, 10, 4, 59) << um(11, 10, 9, 0) << Sicherungsslot::Stunde;
    // One second crosses the hour, but it is one clock minute, so the slot stays Minuten.
    QTest::newRow("10:59:59 bis 11:00:00")
        << um(11, 10, 59, 59) << um(11, 11, 0, 0) << Sicherungsslot::Minuten;
    QTest::newRow("10:59 bis 11:00") << um(11, 10, 59) << um(11, 11, 0) << Sicherungsslot::Minuten;
    QTest::newRow("zwei Minuten") << um(11, 10, 0) << um(11, 10, 2) << Sicherungsslot::Minuten;
    QTest::newRow("drei Minuten nach der letzten Kopie")
        << um(11, 10, 2) << um(11, 10, 5) << Sicherungsslot::Minuten;
    QTest::newRow("eine Stunde") << um(11, 10, 0) << um(11, 11, 0) << Sicherungsslot::Stunde;
    QTest::newRow("gestern 23:50 bis heute 00:10")
        << um(11, 23, 50) << um(12, 0, 10) << Sicherungsslot::Stunde;
    // Four minutes across midnight stay Minuten, so a change of day alone does not move the slot.
    QTest::newRow("vier Minuten ueber Mitternacht")
        << um(11, 23, 58) << um(12, 0, 2) << Sicherungsslot::Minuten;
    QTest::newRow("23:59 Stunden") << um(11, 10, 0) << um(12, 9, 59) << Sicherungsslot::Stunde;
    QTest::newRow("genau 24 Stunden") << um(11, 10, 0) << um(12, 10, 0) << Sicherungsslot::Tag;
    // Only 23:01 have passed, but the clock hours go from 10 to 34, which is 24.
    QTest::newRow("24 Uhrstunden nach 10:59")
        << um(11, 10, 59) << um(12, 10, 0) << Sicherungsslot::Tag;
    QTest::newRow("eine Woche") << um(4, 10, 0) << um(11, 10, 0) << Sicherungsslot::Tag;
    // A modification time even one second ahead of now falls back to Minuten.
    QTest::newRow("Zukunft eine Sekunde")
        << um(11, 10, 0, 1) << um(11, 10, 0, 0) << Sicherungsslot::Minuten;
    QTest::newRow("Zukunft zehn Minuten")
        << um(11, 10, 10) << um(11, 10, 0) << Sicherungsslot::Minuten;
    QTest::newRow("Zukunft zwei Tage") << um(13, 10, 0) << um(11, 10, 0) << Sicherungsslot::Minuten;
    // The same moment given in UTC is compared as an instant, so five minutes still give Stunde.
    QTest::newRow("Zeit in UTC") << um(11, 10, 0).toUTC() << um(11, 10, 5, 0)
                                 << Sicherungsslot::Stunde;
    QTest::newRow("ungueltige Zeit") << QDateTime() << um(11, 10, 0) << Sicherungsslot::Minuten;
}

void TestSicherungskopie::slot() {
    QFETCH(QDateTime, geaendert);
    QFETCH(QDateTime, jetzt);
    QFETCH(Sicherungsslot, erwartet);
    QCOMPARE(sicherungsslot(geaendert, jetzt), erwartet);
}

void TestSicherungskopie::praefixe() {
    // The digit runs against the span: 3 for Minuten, 2 for Stunde and 1 for Tag. Each prefix ends
    // in a space before the list's name.
    QCOMPARE(sicherungspraefix(Sicherungsslot::Minuten), QStringLiteral("Sicherungskopie3_von "));
    QCOMPARE(sicherungspraefix(Sicherungsslot::Stunde), QStringLiteral("Sicherungskopie2_von "));
    QCOMPARE(sicherungspraefix(Sicherungsslot::Tag), QStringLiteral("Sicherungskopie1_von "));
}

// The prefix goes in front of the file name only, and the folder is kept; at the root no extra
// slash appears.
void TestSicherungskopie::pfad_data() {
    QTest::addColumn<QString>("liste");
    QTest::addColumn<Sicherungsslot>("slot");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("Minuten") << QStringLiteral("/home/anna/Englisch 1.txt")
                             << Sicherungsslot::Minuten
                             << QStringLiteral("/home/anna/Sicherungskopie3_von Englisch 1.txt");
    QTest::newRow("Stunde") << QStringLiteral("/home/anna/Englisch 1.txt") << Sicherungsslot::Stunde
                            << QStringLiteral("/home/anna/Sicherungskopie2_von Englisch 1.txt");
    QTest::newRow("Tag") << QStringLiteral("/home/anna/Englisch 1.txt") << Sicherungsslot::Tag
                         << QStringLiteral("/home/anna/Sicherungskopie1_von Englisch 1.txt");
    QTest::newRow("Wurzelordner") << QStringLiteral("/liste") << Sicherungsslot::Tag
                                  << QStringLiteral("/Sicherungskopie1_von liste");
    QTest::newRow("Umlaute") << QStringLiteral("/tmp/Übungen/Wörter.txt") << Sicherungsslot::Minuten
                             << QStringLiteral("/tmp/Übungen/Sicherungskopie3_von Wörter.txt");
}

void TestSicherungskopie::pfad() {
    QFETCH(QString, liste);
    QFETCH(Sicherungsslot, slot);
    QFETCH(QString, erwartet);
    QCOMPARE(sicherungspfad(liste, slot), erwartet);
}

void TestSicherungskopie::kopieBehaeltAltenInhalt() {
    dateiSchreiben(liste(), "alt\r\n");
    // One minute old gives the Minuten slot.
    zeitSetzen(liste(), kJetzt.addSecs(-60));
    Fehlerliste fehler;
    Fehlerbericht bericht(fehler);

    const QString ergebnis = sicherungskopieErstellen(liste(), kJetzt, bericht);

    QCOMPARE(ergebnis, kopie(Sicherungsslot::Minuten));
    QCOMPARE(inhaltVon(ergebnis), QByteArray("alt\r\n"));
    QCOMPARE(inhaltVon(liste()), QByteArray("alt\r\n"));
    // The backup keeps the list's modification time, not the time it was made.
    QCOMPARE(QFileInfo(ergebnis).lastModified(), kJetzt.addSecs(-60));
    QVERIFY(!bericht.anstehend());
    // Nothing half-made is left beside the list.
    QCOMPARE(eintraegeIn(m_ordner->path()),
             QStringList({QStringLiteral("Englisch 1.txt"),
                          QStringLiteral("Sicherungskopie3_von Englisch 1.txt")}));
}

void TestSicherungskopie::ersetzteListeLaesstKopieUnberuehrt() {
    dateiSchreiben(liste(), "alt\r\n");
    // Two hours old gives the Stunde slot.
    zeitSetzen(liste(), kJetzt.addSecs(-2 * 3600));
    Fehlerliste fehler;
    Fehlerbericht bericht(fehler);

    const QString ergebnis = sicherungskopieErstellen(liste(), kJetzt, bericht);
    QCOMPARE(ergebnis, kopie(Sicherungsslot::Stunde));
    // The list and its backup are one file until the list is replaced.
    QCOMPARE(verweiszahl(liste()), nlink_t(2));
    // After the rename the backup alone holds the old file, so its content stays and its link
    // count drops back to 1.
    atomarErsetzen(liste(), "neu\r\n");

    QCOMPARE(inhaltVon(liste()), QByteArray("neu\r\n"));
    QCOMPARE(inhaltVon(ergebnis), QByteArray("alt\r\n"));
    QCOMPARE(verweiszahl(ergebnis), nlink_t(1));
}

// Two minutes old: the existing Minuten backup is replaced by the current list, the Stunde backup
// is untouched and no Tag backup appears.
void TestSicherungskopie::aeltereKopieWirdErsetzt() {
    dateiSchreiben(liste(), "zweite Fassung\r\n");
    zeitSetzen(liste(), kJetzt.addSecs(-120));
    dateiSchreiben(kopie(Sicherungsslot::Minuten), "erste Fassung\r\n");
    dateiSchreiben(kopie(Sicherungsslot::Stunde), "Stundenkopie\r\n");
    Fehlerliste fehler;
    Fehlerbericht bericht(fehler);

    QCOMPARE(sicherungskopieErstellen(liste(), kJetzt, bericht), kopie(Sicherungsslot::Minuten));

    QCOMPARE(inhaltVon(kopie(Sicherungsslot::Minuten)), QByteArray("zweite Fassung\r\n"));
    QCOMPARE(inhaltVon(kopie(Sicherungsslot::Stunde)), QByteArray("Stundenkopie\r\n"));
    QVERIFY(!QFileInfo::exists(kopie(Sicherungsslot::Tag)));
    // Three entries, the list and two backups, so no temporary file is left.
    QCOMPARE(eintraegeIn(m_ordner->path()).size(), 3);
}

// The age is given in seconds before kJetzt and set as the list's modification time. A negative
// age is a time after now and gives Minuten.
void TestSicherungskopie::slotNachDateialter_data() {
    QTest::addColumn<qint64>("alterSek");
    QTest::addColumn<Sicherungsslot>("erwartet");

    QTest::newRow("eben") << qint64(0) << Sicherungsslot::Minuten;
    QTest::newRow("vier Minuten") << qint64(4 * 60) << Sicherungsslot::Minuten;
    QTest::newRow("fuenf Minuten") << qint64(5 * 60) << Sicherungsslot::Stunde;
    QTest::newRow("drei Stunden") << qint64(3 * 3600) << Sicherungsslot::Stunde;
    QTest::newRow("zwei Tage") << qint64(2 * 86400) << Sicherungsslot::Tag;
    QTest::newRow("Zukunft") << qint64(-3600) << Sicherungsslot::Minuten;
}

void TestSicherungskopie::slotNachDateialter() {
    QFETCH(qint64, alterSek);
    QFETCH(Sicherungsslot, erwartet);
    dateiSchreiben(liste(), "E\tD\r\n");
    zeitSetzen(liste(), kJetzt.addSecs(-alterSek));
    Fehlerliste fehler;
    Fehlerbericht bericht(fehler);

    QCOMPARE(sicherungskopieErstellen(liste(), kJetzt, bericht), kopie(erwartet));
    QCOMPARE(inhaltVon(kopie(erwartet)), QByteArray("E\tD\r\n"));
    // Only the list and one backup, so no other slot is created.
    QCOMPARE(eintraegeIn(m_ordner->path()).size(), 2);
}

// With no list on disk, nothing is made and nothing is reported, and all three older backups keep
// their bytes and times.
void TestSicherungskopie::fehlenderPfadLaesstKopienStehen() {
    const QDateTime vorher = kJetzt.addDays(-3);
    for (const Sicherungsslot slot :
         {Sicherungsslot::Minuten, Sicherungsslot::Stunde, Sicherungsslot::Tag}) {
        // Each backup holds its own prefix, so the checks can tell the three apart.
        dateiSchreiben(kopie(slot), sicherungspraefix(slot).toUtf8());
        zeitSetzen(kopie(slot), vorher);
    }
    Fehlerliste fehler;
    Fehlerbericht bericht(fehler);

    QCOMPARE(sicherungskopieErstellen(liste(), kJetzt, bericht), QString());

    QVERIFY(!bericht.anstehend());
    for (const Sicherungsslot slot :
         {Sicherungsslot::Minuten, Sicherungsslot::Stunde, Sicherungsslot::Tag}) {
        QCOMPARE(inhaltVon(kopie(slot)), sicherungspraefix(slot).toUtf8());
        QCOMPARE(QFileInfo(kopie(slot)).lastModified(), vorher);
    }
    QCOMPARE(eintraegeIn(m_ordner->path()).size(), 3);
}

void TestSicherungskopie::leererPfad() {
    Fehlerliste fehler;
    Fehlerbericht bericht(fehler);
    QCOMPARE(sicherungskopieErstellen(QString(), kJetzt, bericht), QString());
    // A path that names a folder also gives an empty result, and neither call leaves an error
    // pending.
    QCOMPARE(sicherungskopieErstellen(m_ordner->path(), kJetzt, bericht), QString());
    QVERIFY(!bericht.anstehend());
}

void TestSicherungskopie::zweimalHintereinander() {
    // The second backup finds the first one still linked to the list.
    dateiSchreiben(liste(), "alt\r\n");
    zeitSetzen(liste(), kJetzt);
    Fehlerliste fehler;
    Fehlerbericht bericht(fehler);

    QCOMPARE(sicherungskopieErstellen(liste(), kJetzt, bericht), kopie(Sicherungsslot::Minuten));
    // The second call finds the backup already a name of the same file, still returns the Minuten
    // path and keeps the old bytes.
    QCOMPARE(sicherungskopieErstellen(liste(), kJetzt, bericht), kopie(Sicherungsslot::Minuten));

    QVERIFY(!bericht.anstehend());
    QCOMPARE(inhaltVon(kopie(Sicherungsslot::Minuten)), QByteArray("alt\r\n"));
    QCOMPARE(eintraegeIn(m_ordner->path()).size(), 2);
}

void TestSicherungskopie::verknuepfteListe() {
    const QString ziel = m_ordner->path() + QStringLiteral("/echt.txt");
    dateiSchreiben(ziel, "alt\r\n");
    zeitSetzen(ziel, kJetzt);
    // The list is a symbolic link to echt.txt.
    QVERIFY(QFile::link(ziel, liste()));
    Fehlerliste fehler;
    Fehlerbericht bericht(fehler);

    const QString ergebnis = sicherungskopieErstellen(liste(), kJetzt, bericht);

    QCOMPARE(ergebnis, kopie(Sicherungsslot::Minuten));
    // The link is followed: the backup is a regular file with the target's bytes, and it keeps
    // them after the target is replaced.
    QVERIFY(!QFileInfo(ergebnis).isSymLink());
    QCOMPARE(inhaltVon(ergebnis), QByteArray("alt\r\n"));
    atomarErsetzen(ziel, "neu\r\n");
    QCOMPARE(inhaltVon(ergebnis), QByteArray("alt\r\n"));
}

void TestSicherungskopie::kopieUeberDateisystemgrenze() {
    // A list reached through a link onto another file system cannot be hard-linked beside the
    // link; the backup is then a copy.
    QTemporaryDir anderswo(QStringLiteral("/dev/shm/kartuma_XXXXXX"));
    // /dev/shm serves as a second file system. The test is skipped when that folder cannot be made
    // or lies on the test folder's device.
    if (!anderswo.isValid() || geraetVon(anderswo.path()) == geraetVon(m_ordner->path()))
        QSKIP("kein zweites Dateisystem für Dateien");
    const QString ziel = anderswo.path() + QStringLiteral("/echt.txt");
    dateiSchreiben(ziel, "alt\r\n");
    zeitSetzen(ziel, kJetzt.addDays(-2));
    QVERIFY(QFile::link(ziel, liste()));
    Fehlerliste fehler;
    Fehlerbericht bericht(fehler);

    const QString ergebnis = sicherungskopieErstellen(liste(), kJetzt, bericht);

    QVERIFY(!bericht.anstehend());
    QCOMPARE(ergebnis, kopie(Sicherungsslot::Tag));
    QCOMPARE(inhaltVon(ergebnis), QByteArray("alt\r\n"));
    // The copy keeps the target's time from two days back, which is also why the slot is Tag.
    QCOMPARE(QFileInfo(ergebnis).lastModified(), kJetzt.addDays(-2));
    atomarErsetzen(ziel, "neu\r\n");
    QCOMPARE(inhaltVon(ergebnis), QByteArray("alt\r\n"));
    // Only the link and the backup are left; the copy leaves no temporary file behind.
    QCOMPARE(eintraegeIn(m_ordner->path()).size(), 2);
}

// A non-empty folder stands where the Minuten backup would go. The call returns an empty result
// with an error pending, and neither the list nor the folder's content changes.
void TestSicherungskopie::ordnerAlsKopieMeldetFehlschlag() {
    dateiSchreiben(liste(), "alt\r\n");
    zeitSetzen(liste(), kJetzt);
    QVERIFY(QDir(m_ordner->path()).mkdir(QFileInfo(kopie(Sicherungsslot::Minuten)).fileName()));
    dateiSchreiben(kopie(Sicherungsslot::Minuten) + QStringLiteral("/drin.txt"), "bleibt");
    Fehlerliste fehler;
    Fehlerbericht bericht(fehler);

    QCOMPARE(sicherungskopieErstellen(liste(), kJetzt, bericht), QString());

    QVERIFY(bericht.anstehend());
    bericht.melden(QStringLiteral("Sicherungskopie"));
    // After melden the text holds the access error followed by the context word that was passed
    // in.
    QCOMPARE(fehler.text(),
             QStringLiteral("75 = Fehler beim Zugriff auf Pfad/Datei, Sicherungskopie _"));
    QCOMPARE(inhaltVon(liste()), QByteArray("alt\r\n"));
    QCOMPARE(inhaltVon(kopie(Sicherungsslot::Minuten) + QStringLiteral("/drin.txt")),
             QByteArray("bleibt"));
    // The list and the folder, and nothing else.
    QCOMPARE(eintraegeIn(m_ordner->path()).size(), 2);
}

// Without write permission on the folder the backup fails with access denied, and the old backup
// and the list stay as they were. root ignores permissions, so the test is skipped where those
// rights cannot be dropped.
void TestSicherungskopie::schreibgeschuetzterOrdner() {
    const OhneSonderrechte ohne;
    if (!ohne.wirksam())
        QSKIP("Die Rechte von root lassen sich hier nicht ablegen.");
    dateiSchreiben(liste(), "neu\r\n");
    zeitSetzen(liste(), kJetzt);
    dateiSchreiben(kopie(Sicherungsslot::Minuten), "alt\r\n");
    QVERIFY(
        QFile::setPermissions(m_ordner->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    Fehlerliste fehler;
    Fehlerbericht bericht(fehler);

    const QString ergebnis = sicherungskopieErstellen(liste(), kJetzt, bericht);
    // Write permission is given back before any check, because a failing QCOMPARE returns at once
    // and the folder must still be removable.
    QFile::setPermissions(m_ordner->path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QCOMPARE(ergebnis, QString());
    bericht.melden(QStringLiteral("Sicherungskopie"));
    QCOMPARE(fehler.text(), QStringLiteral("70 = Zugriff verweigert, Sicherungskopie _"));
    QCOMPARE(inhaltVon(kopie(Sicherungsslot::Minuten)), QByteArray("alt\r\n"));
    QCOMPARE(inhaltVon(liste()), QByteArray("neu\r\n"));
}

// A list shared by hard links is written in place; its backup must then be a copy of its own,
// not one more name of the file that is about to change.
void TestSicherungskopie::alsKopieIstEigeneDatei() {
    const QString liste = m_ordner->filePath(QStringLiteral("liste.txt"));
    dateiSchreiben(liste, "alt\r\n");
    zeitSetzen(liste, um(12, 11, 59));
    Fehlerliste fehlerliste;
    Fehlerbericht bericht(fehlerliste);
    // The fourth argument asks for a file of its own. The list's link count stays 1, so no hard
    // link was made. The list is one minute old, which gives Minuten, and the copy keeps the
    // list's time.
    const QString kopie = sicherungskopieErstellen(liste, kJetzt, bericht, true);
    QCOMPARE(kopie, sicherungspfad(liste, Sicherungsslot::Minuten));
    QCOMPARE(verweiszahl(liste), nlink_t(1));
    QCOMPARE(inhaltVon(kopie), QByteArray("alt\r\n"));
    QCOMPARE(QFileInfo(kopie).lastModified(), um(12, 11, 59));
    QVERIFY(!bericht.anstehend());
}

// Another hard link counts as sharing unless it is the list's own backup name in some slot; a
// backup plus any other name still counts as shared.
void TestSicherungskopie::mitAnderenNamenGeteilt_data() {
    QTest::addColumn<QStringList>("namen"); // further names of the list, beside it
    QTest::addColumn<bool>("geteilt");
    QTest::newRow("eine Datei") << QStringList{} << false;
    QTest::newRow("ein zweiter Name") << QStringList{QStringLiteral("Kopie von liste.txt")} << true;
    QTest::newRow("nur die eigene Sicherungskopie")
        << QStringList{QStringLiteral("Sicherungskopie3_von liste.txt")} << false;
    QTest::newRow("Sicherungskopie und ein zweiter Name")
        << QStringList{QStringLiteral("Sicherungskopie1_von liste.txt"),
                       QStringLiteral("unterwegs.txt")}
        << true;
}

void TestSicherungskopie::mitAnderenNamenGeteilt() {
    QFETCH(QStringList, namen);
    QFETCH(bool, geteilt);
    const QString liste = m_ordner->filePath(QStringLiteral("liste.txt"));
    dateiSchreiben(liste, "a\tb\r\n");
    for (const QString& name : namen)
        QVERIFY(::link(QFile::encodeName(liste).constData(),
                       QFile::encodeName(m_ordner->filePath(name)).constData()) == 0);
    QCOMPARE(::mitAnderenNamenGeteilt(liste), geteilt);
    // A missing file is never shared.
    QVERIFY(!::mitAnderenNamenGeteilt(m_ordner->filePath(QStringLiteral("fehlt.txt"))));
}

KARTUMA_KERNTEST_MAIN(TestSicherungskopie)
#include "tst_sicherungskopie.moc"

/*
 * Checks the names and the delete rule for the copy kept of a list whose editing was broken off. A
 * list with a file gets its path with "_Abgebrochen" appended. A list without a file gets a fresh
 * "Neu_" name in a folder. When a copy has to go into a separate folder, a free name is picked
 * there with a counter before the suffix. Whether the copy may be deleted is decided from two
 * optional times, the list's last save and the copy's. The data-driven slots take their rows from
 * the matching _data function, and the disk is touched only through temporary folders.
 */
#include "kerntestmain.h"

#include "sicherung/abgebrochenedatei.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// An invalid time in a table stands for a time that is not there.
std::optional<QDateTime> zeitOderNichts(const QDateTime& zeit) {
    return zeit.isValid() ? std::optional<QDateTime>(zeit) : std::nullopt;
}

// Every time falls on one fixed day, so rows differ only in clock time. The millisecond argument
// matters only for the same-second row.
QDateTime um(int stunde, int minute, int sekunde, int ms = 0) {
    return QDateTime(QDate(2024, 3, 11), QTime(stunde, minute, sekunde, ms));
}

// Default-constructed and therefore invalid; zeitOderNichts turns it into an absent time.
const QDateTime kKeine;

} // namespace

class TestAbgebrocheneDatei : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void dateiDerListe();
    void neueListe();
    void neueListeImAngegebenenOrdner();
    void imDatenordner_data();
    void imDatenordner();
    void loeschen_data();
    void loeschen();
};

void TestAbgebrocheneDatei::dateiDerListe() {
    // The suffix goes after the whole name, extension and spaces included, so the list's own name
    // is kept intact.
    QCOMPARE(abgebrocheneDateiVon(QStringLiteral("/home/anna/Englisch 1.txt")),
             QStringLiteral("/home/anna/Englisch 1.txt_Abgebrochen"));
}

void TestAbgebrocheneDatei::neueListe() {
    const QString erste = neueAbgebrocheneDatei();
    const QString zweite = neueAbgebrocheneDatei();
    // The learner's private folder, not the shared temporary one, where others could foresee it.
    const QString anfang = privatordner() + QStringLiteral("Neu_");
    QVERIFY2(erste.startsWith(anfang), qPrintable(erste));
    QVERIFY(erste.endsWith(QStringLiteral("_Abgebrochen")));
    // "_Abgebrochen" has 12 characters, so this check requires at least one character between
    // "Neu_" and the suffix.
    QVERIFY(erste.size() > anfang.size() + 12);
    // Two calls in a row must give different names, so no new list can take the name of another.
    QVERIFY(erste != zweite);
    // Only a name: the copy is written when the list has something to keep.
    QVERIFY(!QFileInfo::exists(erste));
}

void TestAbgebrocheneDatei::neueListeImAngegebenenOrdner() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString mitStrich = neueAbgebrocheneDatei(ordner.path() + u'/');
    QVERIFY(mitStrich.startsWith(ordner.path() + QStringLiteral("/Neu_")));
    const QString ohneStrich = neueAbgebrocheneDatei(ordner.path());
    QVERIFY(ohneStrich.startsWith(ordner.path() + QStringLiteral("/Neu_")));
    // Everything after the folder and one slash holds no further slash, so a folder given without
    // a trailing slash gets exactly one inserted, and none is doubled.
    QVERIFY(!ohneStrich.mid(ordner.path().size() + 1).contains(u'/'));
    // Without a folder there is no copy, rather than one at the root.
    QCOMPARE(neueAbgebrocheneDatei(QString()), QString());
}

// Only the list's file name matters, never its folder. A name taken in the folder moves the
// counter on, " (2)" then " (3)", placed after the extension and before the suffix. A name that
// already ends in "_Abgebrochen" is not suffixed a second time.
void TestAbgebrocheneDatei::imDatenordner_data() {
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QStringList>("vorhanden");
    QTest::addColumn<QString>("name");
    QTest::newRow("frei") << QStringLiteral("/nur/lesbar/Englisch 1.txt") << QStringList{}
                          << QStringLiteral("Englisch 1.txt_Abgebrochen");
    QTest::newRow("Kopie einer anderen Liste gleichen Namens")
        << QStringLiteral("/nur/lesbar/a.txt") << QStringList{QStringLiteral("a.txt_Abgebrochen")}
        << QStringLiteral("a.txt (2)_Abgebrochen");
    QTest::newRow("zwei solche Kopien")
        << QStringLiteral("/nur/lesbar/a.txt")
        << QStringList{QStringLiteral("a.txt_Abgebrochen"), QStringLiteral("a.txt (2)_Abgebrochen")}
        << QStringLiteral("a.txt (3)_Abgebrochen");
    QTest::newRow("die Kopie einer neuen Liste")
        << QStringLiteral("/tmp/Neu_1f_Abgebrochen") << QStringList{}
        << QStringLiteral("Neu_1f_Abgebrochen");
}

// Where the list's own folder takes no file, its copy goes to the program's data folder and
// never replaces another copy there.
void TestAbgebrocheneDatei::imDatenordner() {
    QFETCH(QString, liste);
    QFETCH(QStringList, vorhanden);
    QFETCH(QString, name);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    // Opening for writing is enough to create each empty file that takes a name.
    for (const QString& datei : vorhanden) {
        QFile f(ordner.filePath(datei));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(abgebrocheneDateiIn(ordner.path(), liste), ordner.filePath(name));
    // The folder given with and without a trailing slash must lead to the same path.
    QCOMPARE(abgebrocheneDateiIn(ordner.path() + u'/', liste), ordner.filePath(name));
}

// The copy may be deleted only when the list was saved in a later second than the copy was made,
// or when the list was never saved but a copy exists. With no copy the answer is always false.
void TestAbgebrocheneDatei::loeschen_data() {
    QTest::addColumn<QDateTime>("buch");
    QTest::addColumn<QDateTime>("kopie");
    QTest::addColumn<bool>("erwartet");

    QTest::newRow("nach der Kopie gespeichert") << um(10, 5, 0) << um(10, 4, 0) << true;
    QTest::newRow("eine Sekunde danach") << um(10, 4, 1) << um(10, 4, 0) << true;
    // The list's time is 800 ms later but falls in the same second, and that does not count as
    // saved after the copy.
    QTest::newRow("dieselbe Sekunde") << um(10, 4, 0, 900) << um(10, 4, 0, 100) << false;
    // The list's last save is older than the copy, so the copy holds changes that were never saved
    // and must stay.
    QTest::newRow("ungespeicherte Aenderungen") << um(10, 0, 0) << um(10, 4, 0) << false;
    QTest::newRow("neue Liste ohne Datei") << kKeine << um(10, 4, 0) << true;
    QTest::newRow("keine Kopie") << um(10, 0, 0) << kKeine << false;
    QTest::newRow("gar nichts") << kKeine << kKeine << false;
}

void TestAbgebrocheneDatei::loeschen() {
    QFETCH(QDateTime, buch);
    QFETCH(QDateTime, kopie);
    QFETCH(bool, erwartet);
    QCOMPARE(abgebrocheneKopieLoeschen(zeitOderNichts(buch), zeitOderNichts(kopie)), erwartet);
}

KARTUMA_KERNTEST_MAIN(TestAbgebrocheneDatei)
#include "tst_abgebrochenedatei.moc"

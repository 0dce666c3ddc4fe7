#include "kerntestmain.h"
#include "testdaten.h"

#include "gemeinsam/dateiersetzen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray inhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

const QByteArray kWichtig("meine eigenen Notizen\n");
const QByteArray kNeu("neu\r\n");

} // namespace

// The file the learner keeps somewhere else, and a name beside a list where another user may
// have put a symbolic link to it.
class TestDateiErsetzen : public Testfall {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_ordner;

    QString pfad(const QString& name) const { return m_ordner->filePath(name); }
    QStringList eintraege(const QString& unterordner) const {
        return QDir(pfad(unterordner))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

private Q_SLOTS:
    void init() {
        neuesHeim();
        m_ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(m_ordner->isValid());
        QVERIFY(QDir(m_ordner->path()).mkdir(QStringLiteral("heim")));
        QVERIFY(QDir(m_ordner->path()).mkdir(QStringLiteral("liste")));
    }

    // A link in the place of one of the program's own files is never written through, whether
    // it leads to a file of the learner's or to a name where none is yet; it stays as it was,
    // and the failure says why.
    void verknuepfungWirdAbgelehnt_data() {
        QTest::addColumn<bool>("zielVorhanden");
        QTest::addColumn<bool>("alsKopie");
        QTest::newRow("auf eine Datei") << true << false;
        QTest::newRow("ins Leere") << false << false;
        QTest::newRow("Kopie auf eine Datei") << true << true;
        QTest::newRow("Kopie ins Leere") << false << true;
    }
    void verknuepfungWirdAbgelehnt() {
        QFETCH(bool, zielVorhanden);
        QFETCH(bool, alsKopie);
        const QString wichtig = pfad(QStringLiteral("heim/wichtig.txt"));
        if (zielVorhanden)
            dateiSchreiben(wichtig, kWichtig);
        const QString quelle = pfad(QStringLiteral("quelle.txt"));
        dateiSchreiben(quelle, kNeu);
        const QString gepflanzt = pfad(QStringLiteral("liste/englisch.txt.html"));
        QVERIFY(QFile::link(wichtig, gepflanzt));

        Fehlschlag fehlschlag;
        const bool geschrieben =
            alsKopie ? dateiKopieren(quelle, gepflanzt, &fehlschlag)
                     : dateiErsetzen(gepflanzt, {kNeu}, Verknuepfung::Ablehnen, &fehlschlag);
        QVERIFY(!geschrieben);
        QCOMPARE(fehlschlag.nummer, 58);
        QCOMPARE(fehlschlag.beschreibung,
                 QStringLiteral(
                     "Datei existiert bereits als symbolische Verknüpfung (nicht überschrieben)"));
        QCOMPARE(QFileInfo(gepflanzt).symLinkTarget(), wichtig);
        QCOMPARE(QFileInfo::exists(wichtig), zielVorhanden);
        if (zielVorhanden)
            QCOMPARE(inhalt(wichtig), kWichtig);
        QCOMPARE(eintraege(QStringLiteral("liste")),
                 QStringList{QStringLiteral("englisch.txt.html")});
    }

    // A list the learner opened through a link is written where the link leads, which may be a
    // name that has no file yet; the link stays.
    void verknuepfungDesLernendenWirdGefolgt_data() {
        QTest::addColumn<bool>("zielVorhanden");
        QTest::newRow("auf eine Datei") << true;
        QTest::newRow("ins Leere") << false;
    }
    void verknuepfungDesLernendenWirdGefolgt() {
        QFETCH(bool, zielVorhanden);
        const QString echt = pfad(QStringLiteral("heim/englisch.txt"));
        if (zielVorhanden)
            dateiSchreiben(echt, kWichtig);
        const QString verknuepfung = pfad(QStringLiteral("liste/englisch.txt"));
        // A relative link, as `ln -s` makes them.
        QVERIFY(QFile::link(QStringLiteral("../heim/englisch.txt"), verknuepfung));

        Fehlschlag fehlschlag;
        QVERIFY(dateiErsetzen(verknuepfung, {kNeu}, Verknuepfung::Folgen, &fehlschlag));
        QCOMPARE(fehlschlag.nummer, 0);
        QCOMPARE(inhalt(echt), kNeu);
        QVERIFY(QFileInfo(verknuepfung).isSymLink());
        QCOMPARE(eintraege(QStringLiteral("heim")), QStringList{QStringLiteral("englisch.txt")});
    }

    // Links that lead in a circle end nowhere: nothing is written.
    void kreisDerVerknuepfungen() {
        const QString a = pfad(QStringLiteral("liste/a.txt"));
        const QString b = pfad(QStringLiteral("liste/b.txt"));
        QVERIFY(QFile::link(b, a));
        QVERIFY(QFile::link(a, b));
        Fehlschlag fehlschlag;
        QVERIFY(!dateiErsetzen(a, {kNeu}, Verknuepfung::Folgen, &fehlschlag));
        QVERIFY(fehlschlag.nummer != 0);
        QCOMPARE(eintraege(QStringLiteral("liste")),
                 (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    }

    // A file of the program's own that is really there is replaced as every file is: whole, in
    // one step, and with nothing left beside it.
    void eigeneDateiWirdErsetzt() {
        const QString ziel = pfad(QStringLiteral("liste/englisch.txt.html"));
        dateiSchreiben(ziel, kWichtig);
        QVERIFY(dateiErsetzen(ziel, {"ei", "ns\r\n"}, Verknuepfung::Ablehnen));
        QCOMPARE(inhalt(ziel), QByteArray("eins\r\n"));
        QCOMPARE(eintraege(QStringLiteral("liste")),
                 QStringList{QStringLiteral("englisch.txt.html")});
    }

    // The "~" copy of a list: a new file with the list's bytes.
    void kopieMachtEineNeueDatei() {
        const QString quelle = pfad(QStringLiteral("liste/englisch.txt"));
        dateiSchreiben(quelle, kWichtig);
        const QString kopie = pfad(QStringLiteral("liste/~englisch.txt"));
        Fehlschlag fehlschlag;
        QVERIFY(dateiKopieren(quelle, kopie, &fehlschlag));
        QCOMPARE(inhalt(kopie), kWichtig);
        QCOMPARE(eintraege(QStringLiteral("liste")),
                 (QStringList{QStringLiteral("englisch.txt"), QStringLiteral("~englisch.txt")}));
    }

    // A file that is no list is renamed out of the way before a list is saved in its place; a
    // name that was taken meanwhile stays as it is, whatever holds it.
    void umbenennenErsetztNichts_data() {
        QTest::addColumn<QString>("belegtDurch");
        QTest::newRow("frei") << QString();
        QTest::newRow("Verknuepfung ins Leere") << QStringLiteral("leer");
        QTest::newRow("Verknuepfung auf eine Datei") << QStringLiteral("datei");
        QTest::newRow("Datei") << QStringLiteral("eigene");
    }
    void umbenennenErsetztNichts() {
        QFETCH(QString, belegtDurch);
        const QString alt = pfad(QStringLiteral("liste/notizen.txt"));
        const QString neu = pfad(QStringLiteral("liste/notizen Mo 17.45.00.txt"));
        const QString wichtig = pfad(QStringLiteral("heim/wichtig.txt"));
        dateiSchreiben(alt, kNeu);
        if (belegtDurch == QLatin1String("datei"))
            dateiSchreiben(wichtig, kWichtig);
        if (belegtDurch == QLatin1String("eigene"))
            dateiSchreiben(neu, kWichtig);
        else if (!belegtDurch.isEmpty())
            QVERIFY(QFile::link(wichtig, neu));

        Fehlschlag fehlschlag;
        const bool umbenannt = umbenennenOhneErsetzen(alt, neu, &fehlschlag);
        QCOMPARE(umbenannt, belegtDurch.isEmpty());
        if (umbenannt) {
            QCOMPARE(inhalt(neu), kNeu);
            QVERIFY(!QFileInfo::exists(alt));
            return;
        }
        QCOMPARE(fehlschlag.nummer, 75);
        QCOMPARE(inhalt(alt), kNeu);
        QCOMPARE(QFileInfo::exists(wichtig), belegtDurch == QLatin1String("datei"));
        if (belegtDurch == QLatin1String("datei"))
            QCOMPARE(inhalt(wichtig), kWichtig);
        if (belegtDurch == QLatin1String("eigene"))
            QCOMPARE(inhalt(neu), kWichtig);
    }

    void istVerknuepfung() {
        const QString datei = pfad(QStringLiteral("liste/datei.txt"));
        dateiSchreiben(datei, kWichtig);
        const QString insLeere = pfad(QStringLiteral("liste/leer.txt"));
        QVERIFY(QFile::link(pfad(QStringLiteral("heim/fehlt.txt")), insLeere));
        QVERIFY(::istVerknuepfung(insLeere));
        QVERIFY(!::istVerknuepfung(datei));
        QVERIFY(!::istVerknuepfung(pfad(QStringLiteral("liste"))));
        QVERIFY(!::istVerknuepfung(pfad(QStringLiteral("liste/fehlt.txt"))));
    }
};

KARTUMA_KERNTEST_MAIN(TestDateiErsetzen)
#include "tst_dateiersetzen.moc"

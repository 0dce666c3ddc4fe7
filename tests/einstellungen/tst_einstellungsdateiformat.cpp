/*
 * Tests the portable settings text in both directions. einstellungenSammeln gathers a store's
 * entries, einstellungsdateiBytes writes them after an information line, and
 * einstellungsdateiLesen parses bytes into an Einstellungsleser, whose settings
 * einstellungenSchreiben puts into another store. Each line holds section, key and value separated
 * by TABs and ends with TAB and CR LF. Run-time marks and the toolbar section never travel.
 * Further slots cover encodings, line ends, skipped lines, a cancelled collection, backup names
 * from freierName and moves with dateiVerschieben, all inside one temporary folder shared by the
 * test object.
 */
#include "kerntestmain.h"

#include "einstellungen/einstellungsdateiformat.h"
#include "einstellungen/einstellungsspeicher.h"
#include "einstellungen/freiername.h"
#include "gemeinsam/textkodierung.h"
#include "testdaten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A fixed moment, so the information line written by einstellungsdateiBytes can be compared byte
// for byte.
const QDateTime kJetzt(QDate(2025, 2, 3), QTime(17, 45, 12));

// The exact information line the writer must produce for kJetzt; dateiform compares against it in
// both encodings.
const QString kInfozeile =
    QStringLiteral("[+++ Kartuma, Liste gespeichert:  Mo 03.02.2025 17:45. Trennzeichen = "
                   "TABulator. Einlesbare Einstellungen, Vorsicht bei Veränderungen. +++]");

// Lists the keys section by section in the order given, and within a section in the store's own
// order, so two stores compare equal only when their order matches too.
QList<Einstellung> alleEinstellungen(const Einstellungsspeicher& speicher,
                                     const QStringList& bereiche) {
    QList<Einstellung> alle;
    for (const QString& bereich : bereiche)
        for (const auto& [schluessel, wert] : speicher.bereichAuflisten(bereich))
            alle.append({bereich, schluessel, wert});
    return alle;
}

// Flattens what the reader accepts into "section|key|value" strings, so a failing comparison stays
// readable; the text goes in as UTF-8.
QStringList eingelesen(const QString& text) {
    QStringList zeilen;
    const Einstellungsleser leser = einstellungsdateiLesen(text.toUtf8());
    for (const Einstellung& e : leser.einstellungen())
        zeilen << e.bereich + u'|' + e.schluessel + u'|' + e.wert;
    return zeilen;
}

} // namespace

// The file a learner takes along: written from the store, read back into a store.
class TestEinstellungsdateiformat : public Testfall {
    Q_OBJECT

private:
    // One folder for all slots of the test object; the slots use distinct file names so they don't
    // disturb each other.
    QTemporaryDir m_ordner;

    QString pfad(const QString& name) const { return m_ordner.filePath(name); }

    // A store as a used program has it: every section of the file, the toolbar's own section and
    // the run-time marks.
    void fuellen(Einstellungsspeicher& speicher) {
        // Three keys per file section, Recent00 to Recent02, with a non-ASCII value that the
        // chosen encoding must carry.
        for (const QString& bereich : einstellungsdateiBereiche())
            for (int i = 0; i < 3; ++i)
                speicher.einstellungSchreiben(bereich, QStringLiteral("Recent0%1").arg(i),
                                              bereich + QStringLiteral(" Wert ä ") +
                                                  QString::number(i));
        // Design is an ordinary option that travels; the three options after it are run-time marks
        // that must stay behind.
        speicher.einstellungSchreiben(kOptionen, QStringLiteral("Design"), QStringLiteral("7"));
        speicher.einstellungSchreiben(kOptionen, QStringLiteral("Programm ist AnAus"),
                                      QStringLiteral("4711"));
        speicher.einstellungSchreiben(kOptionen, QStringLiteral("Zeitvergangene"),
                                      QStringLiteral("2025-02-03@3600"));
        speicher.einstellungSchreiben(kOptionen, QStringLiteral("AbgebrocheneDatei"),
                                      QStringLiteral("/tmp/kopie.txt"));
        // This section is outside einstellungsdateiBereiche, so it is neither collected nor listed
        // back.
        speicher.einstellungSchreiben(QStringLiteral("Symbolleiste"), QStringLiteral("Toolbar1"),
                                      QStringLiteral("a|b"));
    }

private Q_SLOTS:
    // Export, then import into an empty store, recreates every key of the eight sections with
    // its value; the count is every line of the file, information line and last empty line
    // included.
    void rundreise() {
        Einstellungsspeicher quelle(pfad(QStringLiteral("quelle.ini")));
        fuellen(quelle);
        // Without a callback the collection always finishes, so the optional must hold a value.
        const auto eintraege = einstellungenSammeln(quelle);
        QVERIFY(eintraege.has_value());
        const QByteArray bytes = einstellungsdateiBytes(*eintraege, kJetzt);

        Einstellungsspeicher ziel(pfad(QStringLiteral("ziel.ini")));
        const Einstellungsleser leser = einstellungsdateiLesen(bytes);
        // Success is a Fehlschlag whose nummer is 0.
        QCOMPARE(ziel.einstellungenSchreiben(leser.einstellungen()).nummer, 0);

        QCOMPARE(leser.zeilen(), eintraege->size() + 2);
        // Zero skipped lines means the information line and the closing empty line are counted but
        // not treated as foreign text.
        QCOMPARE(leser.uebersprungen(), 0);
        QList<Einstellung> erwartet = alleEinstellungen(quelle, einstellungsdateiBereiche());
        // The expectation is the source's own listing without the run-time marks, as laufzeitmarke
        // decides them.
        erwartet.removeIf(
            [](const Einstellung& e) { return laufzeitmarke(e.bereich, e.schluessel); });
        QCOMPARE(alleEinstellungen(ziel, einstellungsdateiBereiche()), erwartet);
        // Eight sections of three keys plus Design gives 25, which also pins
        // einstellungsdateiBereiche to eight sections.
        QCOMPARE(erwartet.size(), 8 * 3 + 1);
    }

    // The running mark, the unbooked seconds and the abandoned copy belong to one computer's
    // run: not written, and not read from a file that holds them.
    void laufzeitmarkenReisenNicht() {
        Einstellungsspeicher speicher(pfad(QStringLiteral("marken.ini")));
        fuellen(speicher);
        // Read as Latin-1 only to search for names; they are all ASCII, so either encoding would
        // find them.
        const QString text =
            QString::fromLatin1(einstellungsdateiBytes(*einstellungenSammeln(speicher), kJetzt));
        QVERIFY(!text.contains(QStringLiteral("Programm ist AnAus")));
        QVERIFY(!text.contains(QStringLiteral("Zeitvergangene")));
        QVERIFY(!text.contains(QStringLiteral("AbgebrocheneDatei")));
        QVERIFY(!text.contains(QStringLiteral("Toolbar1")));

        // The marks are dropped even when a file holds them, and a different case in section or
        // key does not hide them; only Design survives.
        QCOMPARE(eingelesen(QStringLiteral("Optionen\tProgramm ist AnAus\t4711\t\r\n"
                                           "optionen\tZEITVERGANGENE\t2025-02-03@3600\t\r\n"
                                           "Optionen\tAbgebrocheneDatei\t/tmp/k.txt\t\r\n"
                                           "Optionen\tDesign\t3\t\r\n")),
                 QStringList{QStringLiteral("Optionen|Design|3")});
    }

    // The bytes as another program or a person sees them.
    void dateiform_data() {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QByteArray>("erwartet");
        const QByteArray info = kInfozeile.toLatin1();
        // A value that fits Windows-1252 is written in it without a mark, ß as a single byte; the
        // file ends with an empty CR LF line.
        QTest::newRow("Windows-1252") << QStringLiteral("Straße")
                                      << info + "\r\nOptionen\tDesign\tStra\xDF"
                                                "e\t\r\n\r\n";
        // One character outside Windows-1252 switches the whole file, information line included,
        // to UTF-8 with its byte order mark.
        QTest::newRow("UTF-8 mit Marke, wenn ein Zeichen fehlt")
            << QStringLiteral("Łódź")
            << "\xEF\xBB\xBF" + kInfozeile.toUtf8() + "\r\nOptionen\tDesign\t" +
                   QStringLiteral("Łódź").toUtf8() + "\t\r\n\r\n";
    }
    void dateiform() {
        QFETCH(QString, wert);
        QFETCH(QByteArray, erwartet);
        QCOMPARE(einstellungsdateiBytes({{kOptionen, QStringLiteral("Design"), wert}}, kJetzt),
                 erwartet);
    }

    void lesen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("gespeichert");
        QTest::addColumn<int>("uebersprungen");
        // A value ends at the next TAB, so "/a" stays, "b" is lost, and the line still does not
        // count as skipped.
        QTest::newRow("TAB im Wert schneidet ab")
            << QStringLiteral("Optionen\tNotizdatei\t/a\tb\t\r\n")
            << QStringList{QStringLiteral("Optionen|Notizdatei|/a")} << 0;
        // A line that repeats an earlier one apart from case is dropped, while a different value
        // for the same key is kept as an entry of its own.
        QTest::newRow("nur in der Schreibweise verschieden: nur die erste")
            << QStringLiteral("Optionen\tDesign\tBlau\t\r\nOPTIONEN\tdesign\tblau\t\r\n")
            << QStringList{QStringLiteral("Optionen|Design|Blau")} << 0;
        QTest::newRow("anderer Wert derselben Einstellung zählt")
            << QStringLiteral("Optionen\tDesign\t1\t\r\nOptionen\tDesign\t2\t\r\n")
            << QStringList{QStringLiteral("Optionen|Design|1"), QStringLiteral("Optionen|Design|2")}
            << 0;
        // Both the closing TAB and the final line end may be missing.
        QTest::newRow("ohne TAB am Ende")
            << QStringLiteral("Optionen\tDesign\t5\r\nRecent_Liste\tRecent01\t/a.txt")
            << QStringList{QStringLiteral("Optionen|Design|5"),
                           QStringLiteral("Recent_Liste|Recent01|/a.txt")}
            << 0;
        // The same fields with and without the closing TAB are not taken as duplicates: both lines
        // give an entry.
        QTest::newRow("mit und ohne TAB am Ende: zwei Zeilen")
            << QStringLiteral("Optionen\tDesign\t5\t\nOptionen\tDesign\t5\n")
            << QStringList{QStringLiteral("Optionen|Design|5"), QStringLiteral("Optionen|Design|5")}
            << 0;
        // The section is renamed to the store's spelling, not kept as the file spells it.
        QTest::newRow("Bereich in anderer Schreibweise wird der Bereich des Speichers")
            << QStringLiteral("recent_ordner\tRecent01\t/home/\t\r\n")
            << QStringList{QStringLiteral("Recent_Ordner|Recent01|/home/")} << 0;
        // An empty key, an empty value or a missing value field gives no entry, yet none of these
        // lines counts as skipped.
        QTest::newRow("leere Felder und zu wenige Felder")
            << QStringLiteral("Optionen\t\tx\t\r\nOptionen\tDesign\t\t\r\nOptionen\tDesign\r\n")
            << QStringList() << 0;
        // Three lines are skipped: the toolbar section, the unknown section and the sentence
        // without TAB. The information line and the blank lines are not counted.
        QTest::newRow("fremde Bereiche und Text ohne TAB werden übersprungen")
            << QStringLiteral("[+++ Kartuma, Info +++]\r\nSymbolleiste\tToolbar1\tx\t\r\n"
                              "Haus\thouse\t5\t0001\r\nein Satz\r\n\r\n   \r\n"
                              "Schlüssel_Statistik\tStatistik_Mo\t1@2@3@4\t\r\n")
            << QStringList{QStringLiteral("Schlüssel_Statistik|Statistik_Mo|1@2@3@4")} << 3;
    }
    void lesen() {
        QFETCH(QString, text);
        QFETCH(QStringList, gespeichert);
        QFETCH(int, uebersprungen);
        QCOMPARE(eingelesen(text), gespeichert);
        // Parses a second time for the skip count, since eingelesen returns only the entries.
        QCOMPARE(einstellungsdateiLesen(text.toUtf8()).uebersprungen(), uebersprungen);
    }

    // A vocabulary list chosen by mistake: every line skipped, no section made.
    void vokabellisteWirdKeineEinstellung() {
        QFile liste(testdatei(QStringLiteral("windows1252_crlf.txt")));
        QVERIFY(liste.open(QIODevice::ReadOnly));
        const Einstellungsleser leser = einstellungsdateiLesen(liste.readAll());
        // Six lines are counted and four skipped; the other two are neither accepted nor counted
        // as skipped, and no setting results.
        QCOMPARE(leser.zeilen(), 6);
        QCOMPARE(leser.uebersprungen(), 4);
        QVERIFY(leser.einstellungen().isEmpty());
    }

    // Both encodings the file may have, and line ends from anywhere.
    void kodierungen_data() {
        QTest::addColumn<QByteArray>("bytes");
        // Without a mark, bytes that are not valid UTF-8 are read as Windows-1252; valid UTF-8 is
        // read as UTF-8 with or without the mark.
        QTest::newRow("Windows-1252, CR LF") << QByteArray("Optionen\tNotizdatei\t/Stra\xDF"
                                                           "e\t\r\n");
        QTest::newRow("UTF-8 mit Marke, LF")
            << QByteArray("\xEF\xBB\xBFOptionen\tNotizdatei\t/Stra\xC3\x9F"
                          "e\t\n");
        // A lone CR ends a line as well.
        QTest::newRow("UTF-8 ohne Marke, CR") << QByteArray("Optionen\tNotizdatei\t/Stra\xC3\x9F"
                                                            "e\t\r");
    }
    void kodierungen() {
        QFETCH(QByteArray, bytes);
        const Einstellungsleser leser = einstellungsdateiLesen(bytes);
        QCOMPARE(leser.einstellungen(),
                 (QList<Einstellung>{
                     {kOptionen, QStringLiteral("Notizdatei"), QStringLiteral("/Straße")}}));
    }

    // A press answered with "Nein" stops the collection: nothing is written then.
    void sammelnAbgebrochen() {
        Einstellungsspeicher speicher(pfad(QStringLiteral("abbruch.ini")));
        fuellen(speicher);
        QList<qsizetype> gefragt;
        // The callback gets the number of entries counted so far, starting at 0. Returning false
        // at 4 stops the collection after five questions, and the result is empty.
        const auto eintraege = einstellungenSammeln(speicher, [&](qsizetype gezaehlt) {
            gefragt << gezaehlt;
            return gezaehlt < 4;
        });
        QVERIFY(!eintraege.has_value());
        QCOMPARE(gefragt, (QList<qsizetype>{0, 1, 2, 3, 4}));
    }

    // Export twice keeps the first file as "Sicherungskopie von ", a third export moves the
    // second to the name with "(1)" and two blanks.
    void sicherungsnamen() {
        const QString datei = pfad(QStringLiteral("Kartuma_Einstellungen.txt"));
        const QString ordner = m_ordner.path() + u'/';
        const QStringList erwartet = {
            ordner + QStringLiteral("Sicherungskopie von Kartuma_Einstellungen.txt"),
            ordner + QStringLiteral("Sicherungskopie (1) von  Kartuma_Einstellungen.txt"),
            ordner + QStringLiteral("Sicherungskopie (2) von  Kartuma_Einstellungen.txt"),
        };
        for (int i = 0; i < erwartet.size(); ++i) {
            // A fresh file each round, since the move at the end of the previous round took it
            // away.
            dateiSchreiben(datei, QByteArray::number(i));
            // freierName starts with the unnumbered name and then tries (1), (2), … until a name
            // is free in the same folder.
            const QString frei = freierName(datei, QStringLiteral("Sicherungskopie von "));
            QCOMPARE(frei, erwartet[i]);
            // On success dateiVerschieben returns the target, and the source is gone.
            QCOMPARE(dateiVerschieben(datei, frei), frei);
            QVERIFY(!QFileInfo::exists(datei));
        }
        // A link that leads nowhere takes its name too.
        QVERIFY(QFile::link(
            pfad(QStringLiteral("nirgends")),
            ordner + QStringLiteral("Sicherungskopie (3) von  Kartuma_Einstellungen.txt")));
        // The dangling link holds number 3, so the next free name is number 4: a name counts as
        // taken even when its link leads nowhere.
        QCOMPARE(freierName(datei, QStringLiteral("Sicherungskopie von ")),
                 ordner + QStringLiteral("Sicherungskopie (4) von  Kartuma_Einstellungen.txt"));
    }

    // Only a file that exists goes, only to a free name in its own folder.
    void verschiebenNurImOrdner() {
        const QString datei = pfad(QStringLiteral("a.txt"));
        // A source that does not exist gives an empty result.
        QCOMPARE(dateiVerschieben(datei, pfad(QStringLiteral("b.txt"))), QString());
        dateiSchreiben(datei, "a");
        QVERIFY(QDir(m_ordner.path()).mkdir(QStringLiteral("unter")));
        // A target in a subfolder is refused even though the subfolder exists.
        QCOMPARE(dateiVerschieben(datei, pfad(QStringLiteral("unter/b.txt"))), QString());
        dateiSchreiben(pfad(QStringLiteral("b.txt")), "b");
        // With b.txt already there, a.txt is not moved; only the file's presence is checked, not
        // the returned name.
        dateiVerschieben(datei, pfad(QStringLiteral("b.txt")));
        QVERIFY(QFileInfo::exists(datei));
    }

    // Many keys of many sections in one write, kept beside what the store held.
    void vieleSchluesselAufEinmal() {
        const QString ini = pfad(QStringLiteral("stapel.ini"));
        Einstellungsspeicher speicher(ini);
        speicher.einstellungSchreiben(kOptionen, QStringLiteral("Design"), QStringLiteral("1"));
        QList<Einstellung> werte;
        // 1000 keys spread over the eight sections by i % 8; Recent3 is read back from kOptionen,
        // so kOptionen is the fourth of einstellungsdateiBereiche.
        for (int i = 0; i < 1000; ++i)
            werte.append({einstellungsdateiBereiche()[i % 8], QStringLiteral("Recent%1").arg(i),
                          QString::number(i)});
        QCOMPARE(speicher.einstellungenSchreiben(werte).nummer, 0);
        const Einstellungsspeicher wieder(ini);
        // 1000 new keys plus the Design written before: a batch adds to the store and keeps what
        // was there.
        QCOMPARE(alleEinstellungen(wieder, einstellungsdateiBereiche()).size(), 1001);
        QCOMPARE(wieder.einstellungLesen(kOptionen, QStringLiteral("Recent3"), QString()),
                 QStringLiteral("3"));
        QCOMPARE(wieder.einstellungLesen(kOptionen, QStringLiteral("Design"), QString()),
                 QStringLiteral("1"));
    }
};

KARTUMA_KERNTEST_MAIN(TestEinstellungsdateiformat)
#include "tst_einstellungsdateiformat.moc"

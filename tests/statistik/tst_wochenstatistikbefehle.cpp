/*
 * Tests the commands that turn the statistics file into a web page and a spreadsheet copy, and the
 * choice offered on a right click of the grade scale, all through a test window whose question,
 * shell, sound and error-list objects record what happens. Each test starts in a fresh home folder
 * without the file, page or copy, and with an editor search that yields a fixed editor. A test
 * then writes the file, sets a weekday entry or locks the folder, triggers one command, and
 * compares the written files with the recorded calls. Cleanup checks that every expected question
 * was asked.
 */
#include "desktop/textprogramm.h"
#include "gemeinsam/programmordner.h"
#include "lernen/lernsitzung.h"
#include "lernen/notenskalaanzeige.h"
#include "ohnesonderrechte.h"
#include "statistik/wochenstatistikbefehle.h"
#include "statistik/wochentagseintrag.h"
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

namespace {

// Window title expected on every question and notice the commands show.
const QString kTitel = QStringLiteral("Kartuma - Statistik");
// A minimal statistics file: the header line and one Monday of the week before 3 February 2025,
// with CRLF line ends; the spreadsheet copy is compared with it byte for byte.
const QByteArray kInhalt =
    "Wochentag\tDatum-Kartuma\tW.-Tage\tpro-W.-Tag/T-(gemittelt)\tam-Datum-W.-Tag\r\n"
    "Mo\t2025-01-27\t1\t1800\t1800\r\n";

// A file that cannot be opened reads as an empty byte array, so a missing page shows up as a
// failed comparison rather than an error.
QByteArray lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// The yes/no/cancel question text, built from the path; it must match the asked text exactly for
// the scripted answer to apply.
QString wahlfrage(const QString& datei) {
    return datei +
           QStringLiteral(
               "\r\n\r\nJa = als HTML-Datei öffnen\r\n\r\nNein = im Textprogramm öffnen\r\n");
}

} // namespace

// Holds one test window per test; it is created in init and dropped in cleanup.
class TestWochenstatistikbefehle : public Testfall {
    Q_OBJECT

    std::unique_ptr<Testfenster> m_t;
    // All three paths lie in the program folder and are set again in every init.
    QString m_datei;
    QString m_seite;
    QString m_kopie;

    // Reaches the commands through the window, so it is only usable between init and cleanup.
    Wochenstatistikbefehle& befehle() { return m_t->zugang().wochenstatistik(); }

private Q_SLOTS:
    // The folder must exist before the paths are built and files written into it, and the window
    // before the editor search is set on its commands.
    void init() {
        neuesHeim();
        QDir().mkpath(programmordner());
        m_datei = programmordner() + QStringLiteral("Kartuma_Statistik.csv");
        m_seite = programmordner() + QStringLiteral("Kartuma_Statistik.html");
        m_kopie = programmordner() + QStringLiteral("Kartuma_Statistik.tsv");
        // Leftovers of an earlier test would let the missing-file tests find a file or an old
        // page.
        for (const QString& pfad : {m_datei, m_seite, m_kopie})
            QFile::remove(pfad);
        m_t = std::make_unique<Testfenster>();
        // Monday 3 February 2025, 17:45.
        befehle().textprogrammSuche([] {
            return std::optional<Textprogramm>(
                Textprogramm{QStringLiteral("/usr/bin/gedit"), {QStringLiteral("--new-window")}});
        });
    }
    // The check runs before the reset because it needs the window's question object.
    void cleanup() {
        m_t->rueckfrage.pruefenAllesGefragt();
        m_t.reset();
    }

    // "&Tabelle in HTML" on the statistics page writes the page and the spreadsheet copy beside
    // the file and opens the page; today's time comes from today's weekday entry.
    void tabelleInHtml() {
        dateiSchreiben(m_datei, kInhalt);
        // The entry's last field, 900 seconds, becomes today's time 00:15:00 on the page.
        m_t->programm.einstellungen.einstellungSchreiben(kSchluesselStatistik,
                                                         QStringLiteral("Statistik_Mo"),
                                                         QStringLiteral("2025-02-03@2@2700@900"));
        // The save button only carries the page's label after the switch, so the switch comes
        // first.
        m_t->zugang().seiten().umschalten(Seite::Statistik);
        QPushButton* knopf = m_t->zugang().elemente().textbereich.speichern;
        QCOMPARE(knopf->text(), QStringLiteral("&Tabelle in HTML"));
        QVERIFY(knopf->isEnabled());
        knopf->click();
        const QString seite = QString::fromUtf8(lesen(m_seite));
        QVERIFY(seite.contains(QStringLiteral("<title>Stastik Kartuma</title>")));
        QVERIFY(seite.contains(QStringLiteral("<A NAME=\"HEUTE\"> &#187;</A>")));
        // The longest day of its week, so in blue.
        QVERIFY(seite.contains(QStringLiteral("<i><font color=\"RoyalBlue\">00:15:00</font></i>")));
        // The copy holds the file's bytes unchanged.
        QCOMPARE(lesen(m_kopie), kInhalt);
        QCOMPARE(m_t->schale.geoeffnet, QStringList{m_seite});
        // The success sound; the abort sound below marks the failures.
        QCOMPARE(m_t->klang.gespielt, QStringList{QStringLiteral(":/sounds/blubb.wav")});
        QVERIFY(m_t->programm.fehlerliste.text().isEmpty());
    }

    // A weekday entry of an earlier week is no time of today's.
    void eintragEinerFruherenWoche() {
        dateiSchreiben(m_datei, kInhalt);
        m_t->programm.einstellungen.einstellungSchreiben(kSchluesselStatistik,
                                                         QStringLiteral("Statistik_Mo"),
                                                         QStringLiteral("2025-01-27@1@1800@1800"));
        // Built directly, without the button; today's cell shows 0 because the entry is dated
        // 2025-01-27, a week before today.
        befehle().seiteErstellen();
        const QString seite = QString::fromUtf8(lesen(m_seite));
        QVERIFY(seite.contains(QStringLiteral("<td title=\"0\"><font face=\"arial\"><i>0</i>")));
    }

    // The choice on a right click on the grade scale.
    void wahl_data() {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<bool>("seite");
        QTest::addColumn<bool>("textprogramm");
        // Only Ja writes and opens the page, only Nein starts the editor, Abbrechen does neither.
        QTest::newRow("Ja = Seite") << Antwort::Ja << true << false;
        QTest::newRow("Nein = Textprogramm") << Antwort::Nein << false << true;
        QTest::newRow("Abbrechen") << Antwort::Abbrechen << false << false;
    }
    void wahl() {
        QFETCH(Antwort, antwort);
        QFETCH(bool, seite);
        QFETCH(bool, textprogramm);
        dateiSchreiben(m_datei, kInhalt);
        m_t->rueckfrage.erwarten({wahlfrage(m_datei), kTitel, Symbol::Frage,
                                  Knoepfe::JaNeinAbbrechen, Antwort::Abbrechen},
                                 antwort);
        // The right click is sent as the grade scale's signal, without a mouse event.
        Q_EMIT m_t->zugang().lernsitzung().notenskala().stufeGeklickt(Qt::RightButton);
        QCOMPARE(QFile::exists(m_seite), seite);
        QCOMPARE(m_t->schale.geoeffnet, seite ? QStringList{m_seite} : QStringList());
        // The editor is started with its own arguments first and the file path last.
        const QList<ScriptedSchale::Start> gestartet{
            {QStringLiteral("/usr/bin/gedit"), {QStringLiteral("--new-window"), m_datei}}};
        QCOMPARE(m_t->schale.gestartet, textprogramm ? gestartet : QList<ScriptedSchale::Start>());
    }

    // Without a text editor the learner hears it and finds the reason in the error list.
    void keinTextprogramm() {
        dateiSchreiben(m_datei, kInhalt);
        // Replaces the search set in init, so no editor is found.
        befehle().textprogrammSuche([] { return std::optional<Textprogramm>(); });
        m_t->rueckfrage.erwarten({wahlfrage(m_datei), kTitel, Symbol::Frage,
                                  Knoepfe::JaNeinAbbrechen, Antwort::Abbrechen},
                                 Antwort::Nein);
        // Nein is answered, so the editor is searched for and none is there.
        befehle().wahl();
        QVERIFY(m_t->schale.gestartet.isEmpty());
        QCOMPARE(m_t->klang.gespielt, QStringList{QStringLiteral(":/sounds/abgebrochen.wav")});
        QVERIFY2(
            m_t->programm.fehlerliste.text().contains(QStringLiteral("Textprogramm: \"") + m_datei),
            qPrintable(m_t->programm.fehlerliste.text()));
    }

    // Without the statistics file the choice only says so.
    void wahlOhneDatei() {
        // Without the file only this notice is shown; no page is written and no editor started.
        m_t->rueckfrage.erwarten(
            hinweis(m_datei +
                        QStringLiteral(
                            "\r\n\r\nDie Datei wurde nicht gefunden (verschoben, umbenannt, "
                            "gelöscht?)\r\n"
                            "(Die Datei wird beim Beenden des Programms aktualisiert bzw. neu "
                            "angelegt\r\n"
                            "\r\nTipp: Programm beenden und neu starten.\r\nTipp: Im Papierkorb "
                            "nachsehen. Den Datei-Namen in anderen Ordnern suchen.\r\n"),
                    kTitel),
            Antwort::Ok);
        befehle().wahl();
        QVERIFY(!QFile::exists(m_seite));
        QVERIFY(m_t->schale.gestartet.isEmpty());
    }

    // A missing file may still become a page, an empty one; "Abbrechen" writes nothing.
    void fehlendeDatei_data() {
        QTest::addColumn<Antwort>("antwort");
        QTest::newRow("OK") << Antwort::Ok;
        QTest::newRow("Abbrechen") << Antwort::Abbrechen;
    }
    void fehlendeDatei() {
        QFETCH(Antwort, antwort);
        m_t->rueckfrage.erwarten(
            {m_datei + QStringLiteral("\r\n\r\nNicht gefunden!\r\n\r\nListe als HTML-Datei "
                                      "(Webseite) öffnen?\r\n"),
             kTitel, Symbol::Frage, Knoepfe::OkAbbrechen, Antwort::Abbrechen},
            antwort);
        // On OK the page is built from nothing and lists 0 rows; the copy is never written, as
        // there is no file to copy.
        befehle().seiteErstellen();
        QCOMPARE(QFile::exists(m_seite), antwort == Antwort::Ok);
        QVERIFY(!QFile::exists(m_kopie));
        if (antwort == Antwort::Ok)
            QVERIFY(QString::fromUtf8(lesen(m_seite))
                        .contains(QStringLiteral("<br>0 Zeilen (Tage)<br>")));
    }

    // A page that cannot be written is reported and not opened, even when an older one is
    // there.
    void nichtGeschriebeneSeite() {
        const OhneSonderrechte ohneSonderrechte;
        dateiSchreiben(m_datei, kInhalt);
        // An older page is present so the test can see it stays untouched.
        dateiSchreiben(m_seite, "alt");
        // With only read and execute rights for the owner, writing the page into the folder fails.
        QVERIFY(QFile::setPermissions(programmordner(), QFile::ReadOwner | QFile::ExeOwner));
        m_t->rueckfrage.erwarten(hinweis(QStringLiteral("Fehler"), kTitel), Antwort::Ok);
        befehle().seiteErstellen();
        // Rights are restored before any check, so a failing comparison cannot leave the folder
        // locked for later tests.
        QVERIFY(QFile::setPermissions(programmordner(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(lesen(m_seite), QByteArray("alt"));
        QVERIFY(m_t->schale.geoeffnet.isEmpty());
        QCOMPARE(m_t->klang.gespielt, QStringList{QStringLiteral(":/sounds/abgebrochen.wav")});
        const QString fehler = m_t->programm.fehlerliste.text();
        // The error list names the page path twice: once as not created, once with code 70 for
        // denied access.
        QVERIFY2(fehler.contains(QStringLiteral(" Statistik Web-Seite nicht erstellt ") + m_seite),
                 qPrintable(fehler));
        QVERIFY2(fehler.contains(QStringLiteral("70 = Zugriff verweigert Statistik Web-Seite ") +
                                 m_seite),
                 qPrintable(fehler));
    }
};

// Runs the test class with the program's test main.
KARTUMA_TEST_MAIN(TestWochenstatistikbefehle)

#include "tst_wochenstatistikbefehle.moc"

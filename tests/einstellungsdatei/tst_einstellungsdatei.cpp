/*
 * Tests the settings-file commands end to end in a real window. Each test builds a fresh
 * Testfenster, queues the exact message boxes it expects together with the answers to give, then
 * triggers a menu action or calls verarbeiten directly. Afterwards it checks the bytes on disk,
 * the store, the current page, the sounds and what went to the shell. The helpers in the anonymous
 * namespace rebuild each box's text, title, symbol and buttons, so any change to a message's
 * wording or CRLF breaks shows up as a failed comparison. A written file is kInfo followed by
 * tab-separated section, key and value lines, each ending in a tab and CRLF, and then one empty
 * CRLF line.
 */
#include "einstellungen/einstellungsdateiformat.h"
#include "einstellungsdatei/einstellungsdatei.h"
#include "fenster/lebenslauf.h"
#include "klaenge/klangnamen.h"
#include "ohnesonderrechte.h"
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

namespace {

// The boxes separate their lines with CRLF, and the expected texts must match them character for
// character.
const QString z = QStringLiteral("\r\n");

// Expected question box with a fixed title, the question symbol and OK/Abbrechen unless other
// buttons are given; its last field is always Antwort::Abbrechen.
Frage frage(const QString& text, Knoepfe knoepfe = Knoepfe::OkAbbrechen) {
    return {text, QStringLiteral("Kartuma"), Symbol::Frage, knoepfe, Antwort::Abbrechen};
}

// Expected notice box with only an OK button and Antwort::Ok as its last field; warnings pass
// Symbol::Warnung.
Frage notiz(const QString& text, Symbol symbol = Symbol::Information) {
    return {text, QStringLiteral("Kartuma"), symbol, Knoepfe::Ok, Antwort::Ok};
}

// The prompt of "einlesen": the path, an empty line, a finding that depends on whether the
// standard file exists, and the Ja/Nein/Abbrechen choice. `gefunden` must match the disk at
// trigger time: einlesenOhneDatei passes false because nothing was written.
Frage einleseFrage(const QString& pfad, bool gefunden) {
    const QString befund =
        gefunden ? QStringLiteral("Die Datei mit Programm-Einstellungen wurde gefunden. \r\n"
                                  "(Hinweis: Ohne Einstellungen = Programm-Standard (Neuzustand "
                                  "oder Istzustand))\r\n\r\n")
                 : QStringLiteral("Die Datei mit Programm-Einstellungen wurde nicht gefunden. \r\n"
                                  "(Hinweis: Ohne Einstellungen = Standard (Programm im "
                                  "Neuzustand)\r\nTipp: Die Datei mit Programm-Einstellungen "
                                  "suchen oder neu speichern und im Programm-Ordner ablegen."
                                  "\r\n\r\n");
    // Two z in a row leave one empty line between the path and the finding.
    return frage(pfad + z + z + befund +
                     QStringLiteral("Ja = Standard-Datei einlesen\r\n\r\nNein = Datei "
                                    "auswählen...\r\n"),
                 Knoepfe::JaNeinAbbrechen);
}

// Result notice of a read; `zusatz` follows the sentence directly, as the note about skipped lines
// does in einlesenEinerVokabelliste.
Frage eingelesen(int zeilen, const QString& zusatz = QString()) {
    return notiz(QStringLiteral("Hinweis:\r\n\r\n") + QString::number(zeilen) +
                 QStringLiteral(" Programm-Einstellungen wurden aus der Datei eingelesen. Alle "
                                "Einstellungen werden wirksam beim nächsten Programmstart.") +
                 zusatz);
}

// Header line of every written file, also written by tests before their own lines. It is kept as
// raw bytes with a single-byte escape so that it compares directly with what lesen returns.
const QByteArray kInfo = "[+++ Kartuma, Liste gespeichert:  Mo 03.02.2025 17:45. Trennzeichen = "
                         "TABulator. Einlesbare Einstellungen, Vorsicht bei Ver\xE4nderungen. "
                         "+++]\r\n";

} // namespace

// The settings file in the real window: its questions, the file, and what a read refreshes.
class TestEinstellungsdatei : public Testfall {
    Q_OBJECT

private:
    // A new window for each test, made in init and destroyed in cleanup after the question check.
    std::unique_ptr<Testfenster> m_t;

    Einstellungsspeicher& speicher() { return m_t->programm.einstellungen; }
    // Returns a reference to the window's path, so that when nichtGeschrieben changes that path,
    // datei() and ordner() follow it.
    const QString& datei() { return m_t->programm.einstellungsdatei; }
    // The trailing slash lets file names be appended directly.
    QString ordner() { return QFileInfo(datei()).absolutePath() + u'/'; }
    // Finds a QAction among the window's children by its object name and triggers it; the boxes it
    // shows must be queued with erwarten before this call.
    void befehl(const char* name) {
        auto* aktion = m_t->fenster->findChild<QAction*>(QString::fromLatin1(name));
        QVERIFY(aktion);
        aktion->trigger();
    }
    // An unreadable or missing file yields an empty array, so its absence compares as empty
    // content.
    QByteArray lesen(const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Three values of three sections, nothing else.
    void dreiWerte() {
        // Clearing first makes the save count exactly three values, as the "3
        // Programm-Einstellungen" texts expect.
        speicher().alleEinstellungenLoeschen();
        speicher().einstellungSchreiben(QStringLiteral("Recent_Liste"), QStringLiteral("Recent01"),
                                        QStringLiteral("/a.txt"));
        speicher().einstellungSchreiben(kOptionen, QStringLiteral("Design"), QStringLiteral("7"));
        speicher().einstellungSchreiben(QStringLiteral("Schlüssel_Statistik"),
                                        QStringLiteral("Statistik_Mo"), QStringLiteral("1@2@3@4"));
    }
    // Counts only the entries in the sections that einstellungsdateiBereiche lists; after
    // dreiWerte the result is 3.
    int werteDerDatei() {
        int anzahl = 0;
        for (const QString& bereich : einstellungsdateiBereiche())
            anzahl += int(speicher().bereichAuflisten(bereich).size());
        return anzahl;
    }

private Q_SLOTS:
    void init() {
        neuesHeim();
        m_t = std::make_unique<Testfenster>();
        // The settings folder must exist so that saves have somewhere to write.
        QVERIFY(QDir().mkpath(ordner()));
    }
    void cleanup() {
        // Fails the test if a queued box was never shown; this runs before reset destroys the
        // window.
        m_t->rueckfrage.pruefenAllesGefragt();
        m_t.reset();
    }

    // Checks the menu's title, its three entries in this order, and that it hangs as a submenu in
    // mnuDatei.
    void menue() {
        auto* menue = m_t->fenster->findChild<QMenu*>(QStringLiteral("mnuEinstellungen"));
        QVERIFY(menue);
        QCOMPARE(menue->title(), QStringLiteral("Einstellungen"));
        QStringList texte;
        for (const QAction* aktion : menue->actions())
            texte << aktion->text();
        QCOMPARE(texte, (QStringList{QStringLiteral("Einstellungen aus Datei einlesen..."),
                                     QStringLiteral("Einstellungen als Datei speichern..."),
                                     QStringLiteral("Datei extern öffnen...")}));
        QVERIFY(m_t->fenster->findChild<QMenu*>(QStringLiteral("mnuDatei"))
                    ->actions()
                    .contains(menue->menuAction()));
    }

    // The first save writes the file; the second keeps it as "Sicherungskopie von ", the third
    // moves that one's successor to "(1)" with two blanks; "OK" opens the file.
    void speichernMitSicherungskopien() {
        dreiWerte();
        // Expected bytes: kInfo, then one line per value in the order Recent_Liste, Optionen,
        // Schlüssel_Statistik, then one empty CRLF line. The section name uses a single-byte
        // escape because bytes are compared.
        const QByteArray inhalt = kInfo + "Recent_Liste\tRecent01\t/a.txt\t\r\n"
                                          "Optionen\tDesign\t7\t\r\n"
                                          "Schl\xFCssel_Statistik\tStatistik_Mo\t1@2@3@4\t\r\n\r\n";
        // The backup path each save reports: empty on the first save, when no file existed yet,
        // then the plain backup name, then the "(1)" name.
        const QStringList sicherungen = {
            QString(), ordner() + QStringLiteral("Sicherungskopie von Kartuma_Einstellungen.txt"),
            ordner() + QStringLiteral("Sicherungskopie (1) von  Kartuma_Einstellungen.txt")};
        for (int i = 0; i < sicherungen.size(); ++i) {
            m_t->rueckfrage.erwarten(
                frage(datei() + QStringLiteral("\r\n\r\n3 Programm-Einstellungen als Datei "
                                               "speichern?\r\n")),
                Antwort::Ok);
            // The report starts with the backup path, so on the first save it starts with CRLF.
            // Only the third round answers Ok, so the shell gets the file once, as checked at the
            // end.
            m_t->rueckfrage.erwarten(frage(sicherungen[i] + z + datei() +
                                           QStringLiteral("\r\n\r\nDie Datei öffnen und sehen?")),
                                     i == 2 ? Antwort::Ok : Antwort::Abbrechen);
            befehl("mnuEinstellungenSpeichern");
            QCOMPARE(lesen(datei()), inhalt);
            // Each backup holds the previous save, and that save has the same content because the
            // values never change.
            if (i > 0)
                QCOMPARE(lesen(sicherungen[i]), inhalt);
        }
        QCOMPARE(m_t->schale.geoeffnet, QStringList{datei()});
    }

    void speichernAbgebrochen() {
        dreiWerte();
        m_t->rueckfrage.erwarten(
            frage(datei() +
                  QStringLiteral("\r\n\r\n3 Programm-Einstellungen als Datei speichern?\r\n")),
            Antwort::Abbrechen);
        befehl("mnuEinstellungenSpeichern");
        // The folder exists from init, so the missing file is due to the answer alone.
        QVERIFY(!QFileInfo::exists(datei()));
    }

    // Write, delete everything, read back: the values, the refreshed window and the count of
    // every line of the file.
    void einlesenDerStandarddatei() {
        dreiWerte();
        m_t->rueckfrage.erwarten(frage(datei() + QStringLiteral("\r\n\r\n3 Programm-Einstellungen "
                                                                "als Datei speichern?\r\n")),
                                 Antwort::Ok);
        m_t->rueckfrage.erwarten(
            frage(z + datei() + QStringLiteral("\r\n\r\nDie Datei öffnen und sehen?")),
            Antwort::Abbrechen);
        befehl("mnuEinstellungenSpeichern");
        // With the store emptied, every value checked below must come from the file.
        speicher().alleEinstellungenLoeschen();
        // Reloads the list from the emptied store, so the one entry counted afterwards comes from
        // the read.
        m_t->programm.gemerkte.einlesen(Merkliste::Liste);
        // Only the sound of the read itself is compared at the end.
        m_t->klang.gespielt.clear();

        m_t->rueckfrage.erwarten(einleseFrage(datei(), true), Antwort::Ja);
        // 5 counts every line of the file: the header, three values and the final empty line.
        m_t->rueckfrage.erwarten(eingelesen(5), Antwort::Ok);
        befehl("mnuEinstellungenEinlesen");

        QCOMPARE(speicher().einstellungLesen(kOptionen, QStringLiteral("Design"), QString()),
                 QStringLiteral("7"));
        QCOMPARE(speicher().einstellungLesen(QStringLiteral("Schlüssel_Statistik"),
                                             QStringLiteral("Statistik_Mo"), QString()),
                 QStringLiteral("1@2@3@4"));
        // Exactly the three saved values are back, and nothing else.
        QCOMPARE(werteDerDatei(), 3);
        QCOMPARE(m_t->programm.seiteaktuell, Seite::Einstellungen);
        QCOMPARE(m_t->programm.gemerkte.eintraege(Merkliste::Liste).size(), 1);
        QCOMPARE(m_t->klang.gespielt, QStringList{klangRessource(QStringLiteral("einblenden"))});
    }

    // Without a file, "Ja" reads nothing and says 0.
    void einlesenOhneDatei() {
        // `false` because this test writes no file; the prompt still names the standard path.
        m_t->rueckfrage.erwarten(einleseFrage(datei(), false), Antwort::Ja);
        m_t->rueckfrage.erwarten(eingelesen(0), Antwort::Ok);
        befehl("mnuEinstellungenEinlesen");
        // Even a read of nothing switches to the settings page.
        QCOMPARE(m_t->programm.seiteaktuell, Seite::Einstellungen);
    }

    void einlesenAbgebrochen() {
        dateiSchreiben(datei(), kInfo + "Optionen\tDesign\t9\t\r\n\r\n");
        m_t->rueckfrage.erwarten(einleseFrage(datei(), true), Antwort::Abbrechen);
        befehl("mnuEinstellungenEinlesen");
        QCOMPARE(speicher().einstellungLesen(kOptionen, QStringLiteral("Design"), QString()),
                 QString());
        // Abbrechen at the first prompt leaves the store untouched and the window on Lernen.
        QCOMPARE(m_t->programm.seiteaktuell, Seite::Lernen);
    }

    // "Nein" chooses another file; a vocabulary list chosen by mistake is skipped line by line
    // and makes no section.
    void einlesenEinerVokabelliste() {
        speicher().alleEinstellungenLoeschen();
        // The dialog's answer is set before the trigger, because "Nein" opens the dialog during
        // the action.
        m_t->dateiwahl.antwortSetzen(testdatei(QStringLiteral("windows1252_crlf.txt")));
        m_t->rueckfrage.erwarten(einleseFrage(datei(), false), Antwort::Nein);
        m_t->rueckfrage.erwarten(eingelesen(6, QStringLiteral("\r\n\r\n4 Zeilen ohne einen Bereich "
                                                              "der Programm-Einstellungen wurden "
                                                              "übersprungen.")),
                                 Antwort::Ok);
        befehl("mnuEinstellungenEinlesen");
        // One dialog request: title, the settings folder as start, the default name, the settings
        // filter before "all files", and filter index 0.
        QCOMPARE(m_t->dateiwahl.wuensche(),
                 (QList<Dateiwunsch>{
                     {QStringLiteral("Öffnen"),
                      ordner(),
                      QStringLiteral("Kartuma_Einstellungen.txt"),
                      {{QStringLiteral("Einstellungen [Nur-Text] (*Kartuma*Einstellung*.txt)"),
                        QStringLiteral("*Kartuma*Einstellung*.txt")},
                       {QStringLiteral("Alle Dateien (*.*)"), QStringLiteral("*.*")}},
                      0}}));
        // The list's column header "Deutsch" did not become a section.
        QVERIFY(speicher().bereichAuflisten(QStringLiteral("Deutsch")).isEmpty());
        // The read did not write the store's own file.
        QVERIFY(!QFileInfo::exists(speicher().datei()));
    }

    // A press while reading: "abgebrochen" sounds, and "Nein" keeps what was read so far.
    void einlesenUnterbrochen() {
        dateiSchreiben(datei(), kInfo + "Optionen\tDesign\t3\t\r\n"
                                        "Optionen\tSchrifttyp\t2\t\r\n\r\n");
        // Arranges a simulated key press during the read. As the checks below show, with 3 it
        // comes after the first value and before the second.
        m_t->eingabewaechter.druckBeiFrage(3);
        m_t->rueckfrage.erwarten(einleseFrage(datei(), true), Antwort::Ja);
        m_t->rueckfrage.erwarten(frage(QStringLiteral("Der Ladevorgang wurde durch eine Eingabe "
                                                      "abgebrochen.\r\n\r\nWeiter einlesen?\r\n"),
                                       Knoepfe::JaNeinAbbrechen),
                                 Antwort::Nein);
        // 2 counts the header and the Design line, the lines read before the stop.
        m_t->rueckfrage.erwarten(eingelesen(2), Antwort::Ok);
        befehl("mnuEinstellungenEinlesen");
        QCOMPARE(speicher().einstellungLesen(kOptionen, QStringLiteral("Design"), QString()),
                 QStringLiteral("3"));
        QCOMPARE(speicher().einstellungLesen(kOptionen, QStringLiteral("Schrifttyp"), QString()),
                 QString());
        // The stop sound is the first sound recorded in this test.
        QCOMPARE(m_t->klang.gespielt.first(), klangRessource(QStringLiteral("abgebrochen")));
    }

    // The delete-at-exit step writes the file only where there is none, and empties the store.
    void auslagern_data() {
        // One row runs without a file and one with an older file that must stay as it is.
        QTest::addColumn<bool>("vorhanden");
        QTest::newRow("ohne Datei") << false;
        QTest::newRow("Datei bleibt, wie sie war") << true;
    }
    void auslagern() {
        QFETCH(bool, vorhanden);
        dreiWerte();
        const QByteArray alt = kInfo + "Optionen\tDesign\t1\t\r\n\r\n";
        if (vorhanden)
            dateiSchreiben(datei(), alt);
        // Called directly with an empty path and no box queued, so any box shown here would fail
        // cleanup.
        m_t->zugang().einstellungsdatei().verarbeiten(QString(), Einstellungsmodus::Auslagern);
        QCOMPARE(werteDerDatei(), 0);
        // An existing file keeps Design 1 rather than the store's 7; a new file holds the three
        // values in the saved layout.
        QCOMPARE(lesen(datei()), vorhanden
                                     ? alt
                                     : kInfo + "Recent_Liste\tRecent01\t/a.txt\t\r\n"
                                               "Optionen\tDesign\t7\t\r\n"
                                               "Schl\xFCssel_Statistik\tStatistik_Mo\t1@2@3@4\t"
                                               "\r\n\r\n");
        QVERIFY(m_t->programm.fehlerliste.text().isEmpty());
    }

    // A file that cannot be written keeps the store as it is, and the learner hears why, in a
    // box and in the error list. A save says so instead of offering the file.
    void nichtGeschrieben_data() {
        // The mode travels as int and is cast back in the test; each mode is run with three ways
        // in which writing fails.
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("fehler");
        for (const Einstellungsmodus modus :
             {Einstellungsmodus::Auslagern, Einstellungsmodus::Speichern}) {
            const char* name = modus == Einstellungsmodus::Auslagern ? "auslagern" : "speichern";
            QTest::addRow("%s, Ordner ist eine Datei", name)
                << int(modus) << QStringLiteral("ordner")
                << QStringLiteral("76 = Pfad nicht gefunden");
            QTest::addRow("%s, Verknüpfung ins Leere", name)
                << int(modus) << QStringLiteral("verknuepfung")
                << QStringLiteral("58 = Datei existiert bereits als symbolische Verknüpfung "
                                  "(nicht überschrieben)");
            QTest::addRow("%s, Ordner ohne Schreibrecht", name)
                << int(modus) << QStringLiteral("schreibgeschuetzt")
                << QStringLiteral("70 = Zugriff verweigert");
        }
    }
    void nichtGeschrieben() {
        QFETCH(int, modus);
        QFETCH(QString, fall);
        QFETCH(QString, fehler);
        dreiWerte();
        OhneSonderrechte ohneSonderrechte;
        // A reference, so that changing the path changes the window's own setting.
        QString& pfad = m_t->programm.einstellungsdatei;
        if (fall == QStringLiteral("ordner")) {
            // A plain file stands where the folder of the path would be.
            dateiSchreiben(ordner() + QStringLiteral("keinordner"), "x");
            pfad = ordner() + QStringLiteral("keinordner/Kartuma_Einstellungen.txt");
        } else if (fall == QStringLiteral("verknuepfung")) {
            // A link at the settings path that points to a name that does not exist.
            QVERIFY(QFile::link(ordner() + QStringLiteral("nirgends"), pfad));
        } else {
            // The folder keeps read and enter rights for its owner, but not write.
            QVERIFY(
                QFile::setPermissions(ordner(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        // Built after the path may have changed, because the reason quotes the path actually used.
        const QString grund =
            QStringLiteral("Die Datei mit Programm-Einstellungen konnte nicht gespeichert werden:"
                           "\r\n") +
            pfad + z + z + fehler + z;
        // Auslagern shows only the warning with the "not deleted" prefix; Speichern first asks for
        // confirmation and then warns.
        if (Einstellungsmodus(modus) == Einstellungsmodus::Auslagern) {
            m_t->rueckfrage.erwarten(
                notiz(QStringLiteral("Die Programm-Einstellungen wurden nicht gelöscht.\r\n\r\n") +
                          grund,
                      Symbol::Warnung),
                Antwort::Ok);
        } else {
            m_t->rueckfrage.erwarten(
                frage(pfad +
                      QStringLiteral("\r\n\r\n3 Programm-Einstellungen als Datei speichern?\r\n")),
                Antwort::Ok);
            m_t->rueckfrage.erwarten(notiz(grund, Symbol::Warnung), Antwort::Ok);
        }
        m_t->zugang().einstellungsdatei().verarbeiten(QString(), Einstellungsmodus(modus));
        // Restored before any check, so that a failing check cannot leave the folder read-only.
        QFile::setPermissions(ordner(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
        // The store still holds its three values in every row.
        QCOMPARE(werteDerDatei(), 3);
        // The error is listed exactly once, with the area and action after it.
        QCOMPARE(m_t->programm.fehlerliste.text().count(
                     fehler + QStringLiteral(", Einstellungen, Speichern/Laden")),
                 1);
        QVERIFY(m_t->schale.geoeffnet.isEmpty());
    }

    // "Datei extern öffnen...": the chosen file goes to the desktop's program for it.
    void externOeffnen_data() {
        QTest::addColumn<QString>("gewaehlt");
        // The chosen file lies outside the test home and is removed at the end.
        QTest::newRow("gewählt") << QStringLiteral("/tmp/Kartuma_Einstellungen.txt");
        QTest::newRow("abgebrochen") << QString();
    }
    void externOeffnen() {
        QFETCH(QString, gewaehlt);
        if (!gewaehlt.isEmpty())
            dateiSchreiben(gewaehlt, kInfo);
        // An empty answer stands for a dialog closed without a choice.
        m_t->dateiwahl.antwortSetzen(gewaehlt);
        befehl("mnuEinstellungsdateiOeffnen");
        // This dialog filters plain text first, unlike the read dialog.
        QCOMPARE(
            m_t->dateiwahl.wuensche(),
            (QList<Dateiwunsch>{{QStringLiteral("Öffnen"),
                                 ordner(),
                                 QStringLiteral("Kartuma_Einstellungen.txt"),
                                 {{QStringLiteral("Nur-Text (*.txt)"), QStringLiteral("*.txt")},
                                  {QStringLiteral("Alle Dateien (*.*)"), QStringLiteral("*.*")}},
                                 0}}));
        QCOMPARE(m_t->schale.geoeffnet, gewaehlt.isEmpty() ? QStringList() : QStringList{gewaehlt});
        if (!gewaehlt.isEmpty())
            QFile::remove(gewaehlt);
    }

    // The start offers the file once, and only when it is there and no recent list is known.
    void startangebot_data() {
        QTest::addColumn<bool>("dateiDa");
        QTest::addColumn<bool>("zuletztBekannt");
        QTest::addColumn<bool>("angeboten");
        QTest::newRow("Datei da, nichts bekannt") << true << false << true;
        QTest::newRow("keine Datei") << false << false << false;
        QTest::newRow("eine Liste bekannt") << true << true << false;
    }
    void startangebot() {
        QFETCH(bool, dateiDa);
        QFETCH(bool, zuletztBekannt);
        QFETCH(bool, angeboten);
        m_t->fenster->lebenslauf().abschiedspauseSetzen(0);
        if (dateiDa)
            dateiSchreiben(datei(), kInfo + "Optionen\tDesign\t4\t\r\n\r\n");
        if (zuletztBekannt)
            speicher().einstellungSchreiben(QStringLiteral("Recent_Liste"),
                                            QStringLiteral("Recent01"), QStringLiteral("/a.txt"));
        // Boxes are queued only in the offering row; a box in any other row would fail the checks.
        if (angeboten) {
            m_t->rueckfrage.erwarten(einleseFrage(datei(), true), Antwort::Ja);
            // 3 counts the header, the Design line and the empty line.
            m_t->rueckfrage.erwarten(eingelesen(3), Antwort::Ok);
        }
        // processEvents runs the work queued by laden; the second aktiviert would show a second
        // box if the offer were not made only once.
        m_t->fenster->lebenslauf().laden();
        QCoreApplication::processEvents();
        m_t->fenster->lebenslauf().aktiviert();
        m_t->fenster->lebenslauf().aktiviert();
        QCOMPARE(speicher().einstellungLesen(kOptionen, QStringLiteral("Design"), QString()),
                 angeboten ? QStringLiteral("4") : QString());
    }
};

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
KARTUMA_TEST_MAIN(TestEinstellungsdatei)
#include "tst_einstellungsdatei.moc"

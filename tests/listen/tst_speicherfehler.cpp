/*
 * Tests what happens when saving a changed list fails at program end, when another list is opened,
 * or at a system end. Each case writes a long list into its own `listen` folder, opens and edits
 * it, and then arms a Stoerungsrahmen that makes the folder or the file read-only, or that caps
 * the process's file size. The questions the program should ask, with their answers, are queued on
 * m_t->rueckfrage in the order they are expected. Only then does the case call beenden,
 * listeEinlesen or systemEnde. After the failure is lifted, each case checks that the list file is
 * byte-for-byte unchanged, where an `anderswo.txt` or `_Abgebrochen` copy appeared, and what the
 * AbgebrocheneDatei option holds.
 */
#include "fenster/lebenslauf.h"
#include "gemeinsam/programmordner.h"
#include "listen/listenoeffner.h"
#include "listen/speicherbefehle.h"
#include "ohnesonderrechte.h"
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <memory>
#include <sys/resource.h>

// A save that fails before the program ends or opens another list: the user hears why and
// chooses between "Speichern unter...", going on without saving and staying with the list.

namespace {

// Long enough that a limit on the file size stops its save, while the settings still fit.
QByteArray langeListe() {
    // The first line is followed by a title row, then the 300 rows. Each row takes 16 bytes plus
    // three times the digits of i: 9 rows of 19, 90 of 22 and 201 of 25 come to 7176 bytes, well
    // past the 4096-byte cap that Groessengrenze sets.
    QByteArray text = "[+++ Kartuma, Liste gespeichert:  Mo 03.02.2025 17:45 +++]\r\n"
                      "Englisch\tDeutsch\r\n";
    // Rows start at 1, so the checks below look for "word 1" and "word 2". The row number is
    // written here without padding; the saved file is expected to carry it as 0001, 0002.
    for (int i = 1; i <= 300; ++i)
        text += "word " + QByteArray::number(i) + "\tWort " + QByteArray::number(i) + "\t6\t" +
                QByteArray::number(i) + "\r\n";
    return text;
}

// An unreadable or missing file yields an empty array, so absence is checked separately with
// QFile::exists where it matters.
QByteArray lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// The question record holds text, title, symbol, buttons and the default answer, here always
// Abbrechen.
Frage okAbbrechen(const QString& text) {
    return {text, QStringLiteral("Kartuma"), Symbol::Frage, Knoepfe::OkAbbrechen,
            Antwort::Abbrechen};
}

// Expected only in rows where beenden is meant to succeed.
const Frage kBeenden = okAbbrechen(QStringLiteral("Programm beenden?\r\n"));

// Only the "Nein" line depends on ziel: at Beenden it promises a copy for the next start,
// otherwise it says the changes are lost. The default answer is Abbrechen.
Frage fehlschlagFrage(const QString& pfad, const QString& grund, Ziel ziel) {
    return {QStringLiteral("Die Liste wurde nicht gespeichert:\r\n") + pfad +
                QStringLiteral("\r\n\r\nGrund: ") + grund +
                QStringLiteral("\r\n\r\nJa = Speichern unter... (einen anderen Ort oder Namen "
                               "wählen)\r\n\r\n") +
                (ziel == Ziel::Beenden
                     ? QStringLiteral("Nein = ohne Speichern beenden (die Veränderungen bleiben in "
                                      "einer Kopie, die der nächste Start anbietet)")
                     : QStringLiteral("Nein = ohne Speichern weiter (die Veränderungen gehen "
                                      "verloren)")) +
                QStringLiteral("\r\n\r\nAbbrechen = bei der Liste bleiben\r\n"),
            QStringLiteral("Kartuma - Liste speichern"), Symbol::Warnung, Knoepfe::JaNeinAbbrechen,
            Antwort::Abbrechen};
}

// The ways a save fails that users meet.
enum class Stoerung {
    SchreibgeschuetzterOrdner,
    SchreibgeschuetzteDatei,
    Groessengrenze, // the write breaks off, as on a full disk
};

// Sets a failure up for the list file `pfad` and takes it away again.
class Stoerungsrahmen {
public:
    // The failure takes effect in the constructor; m_ordner is the absolute folder of pfad.
    Stoerungsrahmen(Stoerung stoerung, const QString& pfad)
        : m_stoerung(stoerung), m_pfad(pfad), m_ordner(QFileInfo(pfad).absolutePath()) {
        switch (stoerung) {
        case Stoerung::SchreibgeschuetzterOrdner:
            // Owner read and execute only: a.txt can still be found and read, but no entry can be
            // created, renamed or removed in the folder.
            QFile::setPermissions(m_ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            m_rechte = std::make_unique<OhneSonderrechte>();
            break;
        case Stoerung::SchreibgeschuetzteDatei:
            // The folder itself stays writable here, which is why the table expects the copy
            // beside the list (Kopie::BeiDerListe) in this case.
            QFile::setPermissions(m_pfad, QFileDevice::ReadOwner);
            m_rechte = std::make_unique<OhneSonderrechte>();
            break;
        case Stoerung::Groessengrenze: {
            ::getrlimit(RLIMIT_FSIZE, &m_grenze);
            rlimit knapp = m_grenze;
            // Only the soft limit drops to 4096 bytes. The hard limit stays, so the soft limit can
            // be raised again later.
            knapp.rlim_cur = 4096;
            // SIGXFSZ is ignored before the limit applies, so a write past the limit fails with an
            // error instead of killing the test process; the previous handler goes to m_signal.
            m_signal = std::signal(SIGXFSZ, SIG_IGN);
            ::setrlimit(RLIMIT_FSIZE, &knapp);
            break;
        }
        }
    }
    // The destructor also runs after a QSKIP or a failed check returns early, so rights and limits
    // are restored even then.
    ~Stoerungsrahmen() { aufheben(); }
    Stoerungsrahmen(const Stoerungsrahmen&) = delete;
    Stoerungsrahmen& operator=(const Stoerungsrahmen&) = delete;

    // Groessengrenze creates no OhneSonderrechte, so it always counts as in effect.
    bool wirksam() const { return !m_rechte || m_rechte->wirksam(); }
    void aufheben() {
        // m_aufgehoben makes a second call, such as the destructor after an explicit aufheben, do
        // nothing.
        if (m_aufgehoben)
            return;
        m_aufgehoben = true;
        // OhneSonderrechte is released before any permission is given back.
        m_rechte.reset();
        const QFileDevice::Permissions alle =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        // The folder gets a fixed owner mode, not the mode it had before.
        if (m_stoerung == Stoerung::SchreibgeschuetzterOrdner)
            QFile::setPermissions(m_ordner, alle);
        if (m_stoerung == Stoerung::SchreibgeschuetzteDatei)
            QFile::setPermissions(m_pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The limit is restored first, then the signal handler saved in the constructor.
        if (m_stoerung == Stoerung::Groessengrenze) {
            ::setrlimit(RLIMIT_FSIZE, &m_grenze);
            std::signal(SIGXFSZ, m_signal);
        }
    }

private:
    Stoerung m_stoerung;
    QString m_pfad;
    QString m_ordner;
    std::unique_ptr<OhneSonderrechte> m_rechte;
    // Filled only by the Groessengrenze case and read only for it.
    rlimit m_grenze{};
    void (*m_signal)(int) = SIG_DFL;
    bool m_aufgehoben = false;
};

// Where the copy of the unsaved changes is expected after the end.
enum class Kopie { Keine, BeiDerListe, Datenordner };

} // namespace

// These declarations let QTest::addColumn and QFETCH carry the two enums.
Q_DECLARE_METATYPE(Stoerung)
Q_DECLARE_METATYPE(Kopie)

class TestSpeicherfehler : public Testfall {
    Q_OBJECT

private:
    // A new temporary folder is made in each init; cleanup resets m_t before it, so the window is
    // gone before the folder is removed.
    std::unique_ptr<QTemporaryDir> m_ordner;
    std::unique_ptr<Testfenster> m_t;

    Vokabelliste& liste() { return m_t->programm.liste; }
    Listendokument& dokument() { return m_t->programm.dokument; }
    // The default "fehlt" tells a missing key apart from one stored empty: when the expected value
    // is an empty QString, the key must exist and be empty.
    QString option(const QString& schluessel) {
        return m_t->programm.einstellungen.einstellungLesen(kOptionen, schluessel,
                                                            QStringLiteral("fehlt"));
    }
    // The list `a.txt` in a folder of its own, open and changed.
    QString geaenderteListe(bool nurNoten) {
        // Putting the list in a subfolder means that a read-only folder does not cover m_ordner,
        // where anderswo.txt is written.
        QDir(m_ordner->path()).mkdir(QStringLiteral("listen"));
        const QString pfad = m_ordner->filePath(QStringLiteral("listen/a.txt"));
        dateiSchreiben(pfad, langeListe());
        m_t->zugang().oeffner().listeEinlesen(pfad);
        // Row 0 had grade 6; it becomes 4, which the checks on the copies look for.
        liste().zelleSetzen(0, Spalte::Note, QStringLiteral("4"));
        // With nurNoten only a grade changes, and beenden then asks no "Speichern?" question (see
        // the test below).
        if (!nurNoten)
            liste().zelleSetzen(1, Spalte::Uebersetzung, QStringLiteral("geaendert"));
        return pfad;
    }

private Q_SLOTS:
    void init() {
        neuesHeim();
        // Copies an earlier case left in the data folder would change the names chosen now.
        QDir(programmordner()).removeRecursively();
        m_ordner = std::make_unique<QTemporaryDir>();
        m_t = std::make_unique<Testfenster>();
        m_t->fenster->lebenslauf().abschiedspauseSetzen(0);
        m_t->fenster->lebenslauf().laden();
    }
    void cleanup() {
        // pruefenAllesGefragt runs while the window still exists, before m_t is reset.
        m_t->rueckfrage.pruefenAllesGefragt();
        m_t.reset();
        m_ordner.reset();
    }

    void beenden_data() {
        QTest::addColumn<Stoerung>("stoerung");
        QTest::addColumn<bool>("nurNoten");
        // grund is the reason text expected inside the failure question; antwort is an Antwort
        // carried as int; beendet is the expected result of beenden.
        QTest::addColumn<QString>("grund");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("beendet");
        QTest::addColumn<Kopie>("kopie");

        const QString verweigert = QStringLiteral("Zugriff verweigert (Fehler 70)");
        const QString abgebrochen = QStringLiteral("Geräte-E/A-Fehler (Fehler 57)");
        // Answers travel as int and are turned back with Antwort(antwort), so Antwort needs no
        // metatype declaration.
        const int ja = int(Antwort::Ja);
        const int nein = int(Antwort::Nein);
        const int abbrechen = int(Antwort::Abbrechen);
        QTest::newRow("schreibgeschuetzter Ordner, Nein: Kopie im Datenordner")
            << Stoerung::SchreibgeschuetzterOrdner << false << verweigert << nein << true
            << Kopie::Datenordner;
        QTest::newRow("schreibgeschuetzter Ordner, Abbrechen: bleiben")
            << Stoerung::SchreibgeschuetzterOrdner << false << verweigert << abbrechen << false
            << Kopie::Keine;
        QTest::newRow("schreibgeschuetzter Ordner, Ja: anderswo gespeichert")
            << Stoerung::SchreibgeschuetzterOrdner << false << verweigert << ja << true
            << Kopie::Keine;
        QTest::newRow("nur Noten, schreibgeschuetzter Ordner, Nein")
            << Stoerung::SchreibgeschuetzterOrdner << true << verweigert << nein << true
            << Kopie::Datenordner;
        QTest::newRow("schreibgeschuetzte Datei, Nein: Kopie bei der Liste")
            << Stoerung::SchreibgeschuetzteDatei << false << verweigert << nein << true
            << Kopie::BeiDerListe;
        QTest::newRow("schreibgeschuetzte Datei, Abbrechen: bleiben")
            << Stoerung::SchreibgeschuetzteDatei << false << verweigert << abbrechen << false
            << Kopie::Keine;
        // The copy would be as long as the list, so the same 4096-byte cap stops it; the option is
        // then expected empty.
        QTest::newRow("Schreiben bricht ab, Nein: keine Kopie moeglich")
            << Stoerung::Groessengrenze << false << abgebrochen << nein << true << Kopie::Keine;
        // anderswo.txt hits the same cap. Its failure question is answered Abbrechen, so the
        // program stays.
        QTest::newRow("Schreiben bricht ab, Ja: scheitert wieder, dann bleiben")
            << Stoerung::Groessengrenze << false << abgebrochen << ja << false << Kopie::Keine;
    }
    void beenden() {
        QFETCH(Stoerung, stoerung);
        QFETCH(bool, nurNoten);
        QFETCH(QString, grund);
        QFETCH(int, antwort);
        QFETCH(bool, beendet);
        QFETCH(Kopie, kopie);

        const QString pfad = geaenderteListe(nurNoten);
        // The bytes are read before the failure is armed, so the final comparison shows whether
        // any write reached the file.
        const QByteArray vorher = lesen(pfad);
        const QString anderswo = m_ordner->filePath(QStringLiteral("anderswo.txt"));
        Stoerungsrahmen rahmen(stoerung, pfad);
        // When the case is skipped, the destructor of rahmen still lifts the failure.
        if (!rahmen.wirksam())
            QSKIP("Die Rechte von root lassen sich hier nicht ablegen.");

        // A changed text makes the ordinary "Speichern?" question come first; with only grades
        // changed the save starts without it.
        if (!nurNoten)
            m_t->rueckfrage.erwarten(okAbbrechen(pfad + QStringLiteral("\r\n\r\nSpeichern?\r\n")),
                                     Antwort::Ok);
        m_t->rueckfrage.erwarten(fehlschlagFrage(pfad, grund, Ziel::Beenden), Antwort(antwort));
        if (Antwort(antwort) == Antwort::Ja) {
            // The file dialog answer is set before anything runs, for the "Speichern unter..."
            // that Ja starts.
            m_t->dateiwahl.antwortSetzen(anderswo);
            m_t->rueckfrage.erwarten(okAbbrechen(QStringLiteral("Speichern?\r\n") + anderswo),
                                     Antwort::Ok);
            if (stoerung == Stoerung::Groessengrenze) {
                // The other file cannot be written either: its reason is asked with it.
                m_t->rueckfrage.erwarten(
                    {anderswo + QStringLiteral("\r\n\r\nFehler. Datei nicht gefunden."),
                     QStringLiteral("Kartuma"), Symbol::Warnung, Knoepfe::Ok, Antwort::Ok},
                    Antwort::Ok);
                // The second failure question names anderswo, not the list, and is answered
                // Abbrechen.
                m_t->rueckfrage.erwarten(fehlschlagFrage(anderswo, grund, Ziel::Beenden),
                                         Antwort::Abbrechen);
            }
        }
        // The closing question comes only when the program actually ends.
        if (beendet)
            m_t->rueckfrage.erwarten(kBeenden, Antwort::Ok);

        QCOMPARE(m_t->fenster->lebenslauf().beenden(), beendet);
        // The explicit call lifts the failure before the checks; the destructor then does nothing.
        rahmen.aufheben();

        // The list file itself is never half written.
        QCOMPARE(lesen(pfad), vorher);
        // Ja writes anderswo.txt only when it is not also capped by the file size.
        const bool anderswoGespeichert =
            Antwort(antwort) == Antwort::Ja && stoerung != Stoerung::Groessengrenze;
        QCOMPARE(QFile::exists(anderswo), anderswoGespeichert);
        if (anderswoGespeichert) {
            // "geaendert" comes from geaenderteListe, and the row mark is written as 0002 although
            // langeListe wrote 2.
            QVERIFY(lesen(anderswo).contains("word 2\tgeaendert\t6\t0002"));
            QCOMPARE(dokument().buch(), anderswo);
        }
        // Staying keeps the list changed with its new grade, and the option still points beside
        // the list even though no copy is expected.
        if (!beendet) {
            QVERIFY(liste().attribute().listeVeraendert);
            QCOMPARE(liste().zeile(0).note(), QStringLiteral("4"));
            QCOMPARE(option(QStringLiteral("AbgebrocheneDatei")),
                     pfad + QStringLiteral("_Abgebrochen"));
            return;
        }
        const QString beiDerListe = pfad + QStringLiteral("_Abgebrochen");
        const QString imDatenordner = programmordner() + QStringLiteral("a.txt_Abgebrochen");
        // For example, a read-only file with Nein expects `listen/a.txt_Abgebrochen`, while a
        // read-only folder expects `a.txt_Abgebrochen` in programmordner(). Kopie::Keine expects
        // an empty option.
        const QString erwartet = kopie == Kopie::BeiDerListe   ? beiDerListe
                                 : kopie == Kopie::Datenordner ? imDatenordner
                                                               : QString();
        // The next start announces the copy.
        QCOMPARE(option(QStringLiteral("AbgebrocheneDatei")), erwartet);
        // Whether a copy exists in the data folder must match the row's Kopie exactly, so a stray
        // copy there also fails.
        QCOMPARE(QFile::exists(imDatenordner), kopie == Kopie::Datenordner);
        if (!erwartet.isEmpty())
            QVERIFY(lesen(erwartet).contains("word 1\tWort 1\t4\t0001"));
    }

    // geoeffnet is true when the other list ends up open, and false when the changed list stays.
    void oeffnen_data() {
        QTest::addColumn<Stoerung>("stoerung");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("geoeffnet");

        QTest::newRow("schreibgeschuetzter Ordner, Nein: ohne Speichern weiter")
            << Stoerung::SchreibgeschuetzterOrdner << int(Antwort::Nein) << true;
        QTest::newRow("schreibgeschuetzter Ordner, Abbrechen: die Liste bleibt offen")
            << Stoerung::SchreibgeschuetzterOrdner << int(Antwort::Abbrechen) << false;
        QTest::newRow("schreibgeschuetzte Datei, Ja: anderswo gespeichert, dann geoeffnet")
            << Stoerung::SchreibgeschuetzteDatei << int(Antwort::Ja) << true;
    }
    void oeffnen() {
        QFETCH(Stoerung, stoerung);
        QFETCH(int, antwort);
        QFETCH(bool, geoeffnet);

        const QString pfad = geaenderteListe(false);
        const QString andere = m_ordner->filePath(QStringLiteral("b.txt"));
        // b.txt lies in m_ordner, outside the folder that may turn read-only.
        dateiSchreiben(andere, "Franz\tDeutsch\r\nchat\tKatze\t3\t0001\r\n");
        const QString anderswo = m_ordner->filePath(QStringLiteral("anderswo.txt"));
        Stoerungsrahmen rahmen(stoerung, pfad);
        if (!rahmen.wirksam())
            QSKIP("Die Rechte von root lassen sich hier nicht ablegen.");

        // Opening another list starts the save without a "Speichern?" question, so the failure
        // question comes first. Both table kinds are read-only, hence the one reason text.
        m_t->rueckfrage.erwarten(
            fehlschlagFrage(pfad, QStringLiteral("Zugriff verweigert (Fehler 70)"), Ziel::Oeffnen),
            Antwort(antwort));
        if (Antwort(antwort) == Antwort::Ja) {
            m_t->dateiwahl.antwortSetzen(anderswo);
            m_t->rueckfrage.erwarten(okAbbrechen(QStringLiteral("Speichern?\r\n") + anderswo),
                                     Antwort::Ok);
        }
        // Reading b.txt triggers the save of the changed list and, depending on the answer, the
        // switch to b.txt.
        m_t->zugang().oeffner().listeEinlesen(andere);
        rahmen.aufheben();

        // When the list stays, the document is still a.txt, still changed, and row 0 is "word 1".
        QCOMPARE(dokument().buch(), geoeffnet ? andere : pfad);
        QCOMPARE(liste().attribute().listeVeraendert, !geoeffnet);
        QCOMPARE(liste().zeile(0).fremdsprache(),
                 geoeffnet ? QStringLiteral("chat") : QStringLiteral("word 1"));
        // anderswo.txt exists only after Ja, and then holds the changed row 2.
        QCOMPARE(QFile::exists(anderswo), Antwort(antwort) == Antwort::Ja);
        if (Antwort(antwort) == Antwort::Ja)
            QVERIFY(lesen(anderswo).contains("word 2\tgeaendert\t6\t0002"));
    }

    // Logout or shutdown with a changed list in a folder that takes no file: nothing asks, and
    // the copy for the next start goes to the data folder.
    void systemEndeImSchreibgeschuetztenOrdner() {
        const QString pfad = geaenderteListe(false);
        Stoerungsrahmen rahmen(Stoerung::SchreibgeschuetzterOrdner, pfad);
        if (!rahmen.wirksam())
            QSKIP("Die Rechte von root lassen sich hier nicht ablegen.");
        // No question is queued, so a question here would not match anything expected.
        m_t->fenster->lebenslauf().systemEnde();
        rahmen.aufheben();
        const QString kopie = programmordner() + QStringLiteral("a.txt_Abgebrochen");
        QCOMPARE(option(QStringLiteral("AbgebrocheneDatei")), kopie);
        QVERIFY(lesen(kopie).contains("word 2\tgeaendert\t6\t0002"));
        // The folder took no file, so nothing may appear beside the list.
        QVERIFY(!QFile::exists(pfad + QStringLiteral("_Abgebrochen")));
    }
};

KARTUMA_TEST_MAIN(TestSpeicherfehler)
#include "tst_speicherfehler.moc"

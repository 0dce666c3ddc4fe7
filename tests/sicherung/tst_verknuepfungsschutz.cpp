#include "einstellungen/einstellungsspeicher.h"
#include "einstellungen/gemerktedateien.h"
#include "einstellungen/optionen.h"
#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/programmordner.h"
#include "listen/listenoeffner.h"
#include "listen/speicherbefehle.h"
#include "sicherung/sicherungskopie.h"
#include "statistik/wochenstatistikbefehle.h"
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QTemporaryDir>

namespace {

const QByteArray kListe = "[+++ Kartuma, Liste gespeichert:  Mo 03.02.2025 17:45 +++]\r\n"
                          "Englisch\tDeutsch\t0 Sek. (00:00:00)\t0000 = Zeilenstand\r\n"
                          "house\tHaus\t5\t0001\r\n"
                          "to go\tgehen\t6\t0002\r\n";
// A file of the learner's that a planted link leads to. It reads as settings too, so that the
// settings store goes as far as the write.
const QByteArray kWichtig = "[Notizen]\r\nwichtig=ja\r\n";
const QString kGrund = QStringLiteral(
    "58 = Datei existiert bereits als symbolische Verknüpfung (nicht überschrieben)");

// The files the program writes beside a list or for itself, each at a name another user can
// foresee.
enum class Begleiter {
    Sicherungskopie,
    Tildekopie,
    Abgebrochen,
    HtmlSeite,
    Statistikseite,
    Einstellungen,
    Merkliste,
};

QByteArray lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

Frage jaNeinAbbrechen(const QString& text) {
    return abbrechbareFrage(text, Knoepfe::JaNeinAbbrechen);
}

} // namespace

// Another user who may write into a list's folder (or the temporary folder, where sample lists
// once lived) plants symbolic links at the names of a list's companions, leading to a file of
// the learner's or to a name where the learner has none yet. The program never writes through
// them: the file keeps its bytes (or stays missing), the link stays, and the error list says why.
class TestVerknuepfungsschutz : public Testfall {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_ordner;
    std::unique_ptr<Testfenster> m_t;
    QString m_liste;
    QString m_wichtig;
    QString m_gepflanzt;

    Speicherbefehle& speicher() { return m_t->zugang().speicher(); }
    void veraendern() {
        m_t->programm.liste.zelleSetzen(0, Spalte::Fremdsprache, QStringLiteral("the house"));
    }
    QString gepflanzterName(Begleiter begleiter) const {
        switch (begleiter) {
        case Begleiter::Sicherungskopie:
            // The list was written a moment ago: its old version goes to the minutes copy.
            return sicherungspfad(m_liste, Sicherungsslot::Minuten);
        case Begleiter::Tildekopie:
            return m_ordner->filePath(QStringLiteral("listen/~englisch.txt"));
        case Begleiter::Abgebrochen:
            return m_liste + QStringLiteral("_Abgebrochen");
        case Begleiter::HtmlSeite:
            return m_liste + QStringLiteral(".html");
        case Begleiter::Statistikseite:
            return programmordner() + QStringLiteral("Kartuma_Statistik.html");
        case Begleiter::Einstellungen:
            return m_t->programm.einstellungen.datei();
        case Begleiter::Merkliste:
            return GemerkteDateien::merkdatei();
        }
        return {};
    }
    void schreibenLassen(Begleiter begleiter);

private Q_SLOTS:
    void init() {
        neuesHeim();
        m_ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(m_ordner->path()).mkpath(QStringLiteral("heim")));
        QVERIFY(QDir(m_ordner->path()).mkpath(QStringLiteral("listen")));
        QVERIFY(QDir().mkpath(programmordner()));
        m_liste = m_ordner->filePath(QStringLiteral("listen/englisch.txt"));
        m_wichtig = m_ordner->filePath(QStringLiteral("heim/wichtig.txt"));
        dateiSchreiben(m_liste, kListe);
        m_t = std::make_unique<Testfenster>();
    }
    void cleanup() {
        m_t->rueckfrage.pruefenAllesGefragt();
        m_t.reset();
        if (!m_gepflanzt.isEmpty())
            QFile::remove(m_gepflanzt);
        QFile::remove(programmordner() + QStringLiteral("Kartuma_Statistik.csv"));
    }

    void gepflanzteVerknuepfung_data() {
        QTest::addColumn<int>("begleiter");
        QTest::addColumn<bool>("zielVorhanden");
        // What the error list then holds; empty where the program takes another name instead.
        QTest::addColumn<QString>("fehler");
        const struct {
            const char* name;
            Begleiter begleiter;
            QString fehler;
        } faelle[] = {
            {"Sicherungskopie", Begleiter::Sicherungskopie,
             kGrund + QStringLiteral(", Sicherungskopie")},
            {"Tilde-Kopie", Begleiter::Tildekopie, QString()},
            {"abgebrochene Kopie", Begleiter::Abgebrochen,
             kGrund + QStringLiteral(", Liste speichern")},
            {"HTML-Seite", Begleiter::HtmlSeite, kGrund + QStringLiteral(" Web-Seite ")},
            {"Statistikseite", Begleiter::Statistikseite,
             kGrund + QStringLiteral(" Statistik Web-Seite ")},
            {"Einstellungsdatei", Begleiter::Einstellungen,
             kGrund + QStringLiteral(", Einstellung speichern: ")},
            {"Merkliste", Begleiter::Merkliste, kGrund + QStringLiteral(", Merkliste")},
        };
        for (const auto& fall : faelle) {
            QTest::addRow("%s auf eine Datei", fall.name)
                << int(fall.begleiter) << true << fall.fehler;
            QTest::addRow("%s ins Leere", fall.name) << int(fall.begleiter) << false << fall.fehler;
        }
    }
    void gepflanzteVerknuepfung() {
        QFETCH(int, begleiter);
        QFETCH(bool, zielVorhanden);
        QFETCH(QString, fehler);
        if (zielVorhanden)
            dateiSchreiben(m_wichtig, kWichtig);
        m_gepflanzt = gepflanzterName(Begleiter(begleiter));
        // A fresh home has no settings folder yet; the other user plants the link into one.
        QVERIFY(QDir().mkpath(QFileInfo(m_gepflanzt).path()));
        QFile::remove(m_gepflanzt);
        QVERIFY(QFile::link(m_wichtig, m_gepflanzt));

        schreibenLassen(Begleiter(begleiter));

        QCOMPARE(QFileInfo(m_gepflanzt).symLinkTarget(), m_wichtig);
        QCOMPARE(QFileInfo::exists(m_wichtig), zielVorhanden);
        if (zielVorhanden)
            QCOMPARE(lesen(m_wichtig), kWichtig);
        const QString liste = m_t->programm.fehlerliste.text();
        QVERIFY2(liste.contains(fehler), qPrintable(liste));
    }
};

// Makes the program write the companion, as the learner's own steps would.
void TestVerknuepfungsschutz::schreibenLassen(Begleiter begleiter) {
    switch (begleiter) {
    case Begleiter::Sicherungskopie:
        m_t->zugang().oeffner().listeEinlesen(m_liste);
        veraendern();
        // The list itself is saved all the same; only its backup is refused.
        QVERIFY(speicher().listeSpeichern(m_liste, true));
        QVERIFY(lesen(m_liste).contains("the house"));
        break;
    case Begleiter::Tildekopie: {
        m_t->zugang().oeffner().listeEinlesen(m_liste);
        // Another program changes the list; its version is kept under a name of its own.
        dateiSchreiben(m_liste, kListe + "tree\tBaum\t6\t0003\r\n");
        const QString kopie = m_ordner->filePath(QStringLiteral("listen/~englisch (2).txt"));
        m_t->rueckfrage.erwarten(
            hinweis(QStringLiteral("Hinweis: Die Datei wurde (extern) verändert.\r\n") + m_liste +
                    QStringLiteral("\r\n\r\nDer Inhalt bleibt unberührt unter dem "
                                   "Dateinamen:\r\n") +
                    kopie + QStringLiteral("\r\n")),
            Antwort::Ok);
        QVERIFY(speicher().listeSpeichern(m_liste, true));
        QVERIFY(lesen(kopie).contains("tree\tBaum"));
        break;
    }
    case Begleiter::Abgebrochen: {
        m_t->zugang().oeffner().listeEinlesen(m_liste);
        veraendern();
        QVERIFY(!speicher().minutenkopieSchreiben());
        break;
    }
    case Begleiter::HtmlSeite: {
        m_t->zugang().oeffner().listeEinlesen(m_liste);
        m_t->rueckfrage.erwarten(
            jaNeinAbbrechen(QStringLiteral("Liste als HTML-Datei (Webseite) öffnen.\r\n\r\nJa = "
                                           "Alle Zeilen\r\n\r\nNein = Nur Zeilen ab Notenstufe "
                                           "3\r\n")),
            Antwort::Ja);
        m_t->rueckfrage.erwarten(
            jaNeinAbbrechen(QStringLiteral("In Spiegelform? (Faltkante)\r\n\r\nJa = ...A | A "
                                           "...\r\n\r\nNein = A.... | B...\r\n")),
            Antwort::Ja);
        m_t->fenster->menuBar()->findChild<QAction*>(QStringLiteral("mnuHtmlSeite"))->trigger();
        QVERIFY(m_t->schale.geoeffnet.isEmpty());
        break;
    }
    case Begleiter::Statistikseite:
        dateiSchreiben(programmordner() + QStringLiteral("Kartuma_Statistik.csv"),
                       "Wochentag\tDatum-Kartuma\tW.-Tage\tpro-W.-Tag/T-(gemittelt)\t"
                       "am-Datum-W.-Tag\r\nMo\t2025-01-27\t1\t1800\t1800\r\n");
        m_t->rueckfrage.erwarten(
            hinweis(QStringLiteral("Fehler"), QStringLiteral("Kartuma - Statistik")), Antwort::Ok);
        m_t->zugang().wochenstatistik().seiteErstellen();
        QVERIFY(m_t->schale.geoeffnet.isEmpty());
        break;
    case Begleiter::Einstellungen:
        m_t->programm.einstellungen.schreiben(Optionen::ProgammstartmitletzterDatei,
                                              QStringLiteral("1"));
        break;
    case Begleiter::Merkliste: {
        Fehlerbericht bericht(m_t->programm.fehlerliste);
        m_t->programm.gemerkte.inMerkdateiAufnehmen(m_liste, bericht);
        bericht.melden(QStringLiteral("Merkliste"));
        break;
    }
    }
}

KARTUMA_TEST_MAIN(TestVerknuepfungsschutz)

#include "tst_verknuepfungsschutz.moc"

/*
 * Checks the main window's menus of recently opened lists, remembered files and remembered
 * folders. Lists are opened through the list opener or added directly to the gemerkte store. The
 * menus are then read back through actions named by a prefix and a 1-based number, whose text is
 * the caption and whose data is the full path. Further tests cover a second program and window
 * built on the same platform fakes, the two-step question before a list is emptied, refreshing
 * when the File menu opens, a damaged settings file and reading the remembered-files file.
 */
#include "einstellungen/gemerktedateien.h"
#include "listen/listenoeffner.h"
#include "oberflaeche/statusleiste.h"
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

namespace {

const QByteArray kListe = "Englisch\tDeutsch\r\nhouse\tHaus\t6\t1\r\n";

// Expected form of an information notice with only an OK button.
Frage erwarteterHinweis(const QString& text, const QString& titel) {
    return {text, titel, Symbol::Information, Knoepfe::Ok, Antwort::Ok};
}

} // namespace

class TestMerkmenues : public Testfall {
    Q_OBJECT

private:
    QTemporaryDir m_ordner;
    std::unique_ptr<Testfenster> m_t;

    QString datei(const QString& name) {
        const QString pfad = m_ordner.filePath(name);
        // Creates any subfolders named in the path, such as "eins/" or "Listen/", before writing
        // the file.
        QDir().mkpath(QFileInfo(pfad).path());
        dateiSchreiben(pfad, kListe);
        return pfad;
    }
    Programm& programm() { return m_t->programm; }
    QMenu* menue(const QString& name) { return m_t->fenster->findChild<QMenu*>(name); }
    QAction* aktion(const QString& name) { return m_t->fenster->findChild<QAction*>(name); }
    // The captions of the entries named `vorsatz` + "_1", "_2" ... that the menu holds.
    QStringList eintraege(const QString& vorsatz) {
        QStringList texte;
        // Numbering starts at 1 and the loop stops at the first number with no action, so the
        // entries after a gap are not collected.
        for (int i = 1; QAction* a = aktion(vorsatz + u'_' + QString::number(i)); ++i)
            texte << a->text();
        return texte;
    }
    void dateimenueOeffnen() {
        QMenu* datei = menue(QStringLiteral("mnuDatei"));
        // popup() emits aboutToShow, which is the point where the menu refreshes its entries;
        // hide() closes the menu again at once.
        datei->popup(QPoint(0, 0));
        datei->hide();
    }
    void oeffnen(const QString& pfad) { m_t->zugang().oeffner().listeEinlesen(pfad); }

private Q_SLOTS:
    void init() {
        neuesHeim();
        m_t = std::make_unique<Testfenster>();
    }
    void cleanup() {
        m_t->rueckfrage.pruefenAllesGefragt();
        m_t.reset();
    }

    void geoeffneteDateienStehenImDateimenue() {
        const QString a = datei(QStringLiteral("eins/Lektion.txt"));
        const QString b = datei(QStringLiteral("zwei/Lektion.txt"));
        const QString c = datei(QStringLiteral("zwei/A&B.txt"));
        oeffnen(a);
        oeffnen(b);
        oeffnen(c);
        // Opening a again moves it to the top, so the order is a, c, b.
        oeffnen(a);
        // Both Lektion.txt entries share the temp root, so the disambiguated caption of the older
        // one shows the first path component of a in parentheses (for /tmp/x/zwei/Lektion.txt that
        // would be "(/tmp)") and then its folder in upper case.
        const QString ort = u'(' + a.left(a.indexOf(u'/', 1)) + u')';
        QCOMPARE(
            eintraege(QStringLiteral("mnuRecent")),
            (QStringList{QStringLiteral("1. Lektion.txt"), QStringLiteral("2. A&&B.txt"),
                         QStringLiteral("3. Lektion.txt  ") + ort + QStringLiteral(" [ZWEI]")}));
        QCOMPARE(aktion(QStringLiteral("mnuRecent_2"))->data().toString(), c);

        // A click opens the file.
        aktion(QStringLiteral("mnuRecent_3"))->trigger();
        // Opening the third entry loads b and moves it to the top of the list.
        QCOMPARE(programm().dokument.buch(), b);
        QCOMPARE(eintraege(QStringLiteral("mnuRecent")).constFirst(),
                 QStringLiteral("1. Lektion.txt"));
        QCOMPARE(aktion(QStringLiteral("mnuRecent_1"))->data().toString(), b);
    }

    void fehlendeDateiIstAusgegraut() {
        const QString a = datei(QStringLiteral("weg.txt"));
        oeffnen(a);
        QFile::remove(a);
        // After the file is deleted, reading the list again disables its entry.
        programm().gemerkte.einlesen(Merkliste::Liste);
        QVERIFY(!aktion(QStringLiteral("mnuRecent_1"))->isEnabled());
    }

    void listeUeberlebtDenNeustart() {
        const QString a = datei(QStringLiteral("a.txt"));
        oeffnen(a);
        // The first window is destroyed before the second program and window are built. The entry
        // in the new menu can only come from what was stored.
        m_t->fenster.reset();
        Programm zweites(Plattform{m_t->rueckfrage, m_t->dateiwahl, m_t->eingabewaechter, m_t->uhr,
                                   m_t->schale, m_t->klang, m_t->druckdialog});
        Hauptfenster fenster(zweites);
        QAction* erste = fenster.findChild<QAction*>(QStringLiteral("mnuRecent_1"));
        QVERIFY(erste);
        QCOMPARE(erste->data().toString(), a);
    }

    void dateiMerken() {
        const QString titel = QStringLiteral("Kartuma - Datei merken");
        m_t->rueckfrage.erwarten(
            erwarteterHinweis(QStringLiteral("Erst speichern oder eine Datei öffnen."), titel),
            Antwort::Ok);
        // With nothing open, Ctrl+M shows a notice and remembers nothing.
        QTest::keyClick(m_t->fenster.get(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(eintraege(QStringLiteral("mnuRecentMerken")).isEmpty());

        const QString a = datei(QStringLiteral("merk.txt"));
        oeffnen(a);
        m_t->rueckfrage.erwarten(erwarteterHinweis(QStringLiteral("Datei gemerkt."), titel),
                                 Antwort::Ok);
        // Ctrl+M and the menu entry reach the same command: the second call finds the file already
        // remembered.
        QTest::keyClick(m_t->fenster.get(), Qt::Key_M, Qt::ControlModifier);
        m_t->rueckfrage.erwarten(
            erwarteterHinweis(QStringLiteral("Die Datei war schon gemerkt."), titel), Antwort::Ok);
        aktion(QStringLiteral("mnuDateiMerken"))->trigger();
        QCOMPARE(eintraege(QStringLiteral("mnuRecentMerken")),
                 QStringList{QStringLiteral("1. merk.txt")});
        // The remembered-files file is not touched by the menu list.
        QVERIFY(!QFile::exists(GemerkteDateien::merkdatei()));
    }

    void ordnerMerkenUndWaehlen() {
        const QString titel = QStringLiteral("Kartuma - Ordner merken");
        // The expected text starts with a line end, unlike the other notices.
        m_t->rueckfrage.erwarten(
            erwarteterHinweis(
                QStringLiteral("\r\nNicht gefunden. Erst speichern oder eine Datei öffnen."),
                titel),
            Antwort::Ok);
        aktion(QStringLiteral("mnuOrdnerMerken"))->trigger();

        const QString a = datei(QStringLiteral("Listen/a.txt"));
        oeffnen(a);
        m_t->rueckfrage.erwarten(erwarteterHinweis(QStringLiteral("Ordner gemerkt."), titel),
                                 Antwort::Ok);
        aktion(QStringLiteral("mnuOrdnerMerken"))->trigger();
        m_t->rueckfrage.erwarten(
            erwarteterHinweis(QStringLiteral("Der Ordner war schon gemerkt."), titel), Antwort::Ok);
        aktion(QStringLiteral("mnuOrdnerMerken"))->trigger();
        // The folder is stored with a trailing slash, and its caption ends in the folder name in
        // upper case.
        const QString ordner = m_ordner.filePath(QStringLiteral("Listen/"));
        QCOMPARE(aktion(QStringLiteral("mnuRecentOrdner_1"))->data().toString(), ordner);
        QVERIFY(eintraege(QStringLiteral("mnuRecentOrdner"))
                    .constFirst()
                    .endsWith(QStringLiteral(") [LISTEN]")));

        aktion(QStringLiteral("mnuRecentOrdner_1"))->trigger();
        // Choosing a remembered folder opens one file-chooser request that starts in that folder.
        QCOMPARE(m_t->dateiwahl.wuensche().size(), 1);
        QCOMPARE(m_t->dateiwahl.wuensche().constFirst().startordner, ordner);
    }

    void listeLeeren_data() {
        QTest::addColumn<int>("liste");
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("frage");
        QTest::addColumn<QString>("zweite");
        // Each row gives the list, its command, the title of the first question, the text of the
        // first question and the text of the second question.
        QTest::newRow("Öffnen-Liste")
            << int(Merkliste::Liste) << QStringLiteral("mnuRecentLeeren")
            << QStringLiteral("Kartuma  -  Öffnen-Liste")
            << QStringLiteral("Die Liste mit den bisher geöffneten Dateien löschen?\r\n(Die "
                              "Dateien bleiben unberührt)\r\n\r\n")
            << QStringLiteral("Liste löschen? (Die Dateien bleiben unberührt)\r\n");
        QTest::newRow("Dateien-Liste")
            << int(Merkliste::Dateien) << QStringLiteral("mnuDateienListeLeeren")
            << QStringLiteral("Kartuma  -  Datei-Liste")
            << QStringLiteral("Die Liste mit den gemerkten Dateien löschen?\r\n(Die Dateien "
                              "bleiben unberührt)\r\n\r\n")
            << QStringLiteral("Liste löschen? (Die Dateien bleiben unberührt)\r\n");
        QTest::newRow("Ordner-Liste")
            << int(Merkliste::Ordner) << QStringLiteral("mnuOrdnerListeLeeren")
            << QStringLiteral("Kartuma  -  Ordner-Liste")
            << QStringLiteral("Die Liste mit den bisher gemerkten Ordnern löschen?\r\n(Die "
                              "Ordner bleiben unberührt)\r\n\r\n")
            << QStringLiteral("Liste löschen? (Die Ordner bleiben unberührt)\r\n");
    }
    void listeLeeren() {
        QFETCH(int, liste);
        QFETCH(QString, befehl);
        QFETCH(QString, titel);
        QFETCH(QString, frage);
        QFETCH(QString, zweite);
        const QString a = datei(QStringLiteral("a.txt"));
        const QString b = datei(QStringLiteral("b.txt"));
        for (const QString& pfad : {a, b})
            programm().gemerkte.hinzufuegen(Merkliste(liste), pfad);
        // Entries are listed with the most recent first, so b, added last, is number 1.
        const QString uebersicht = QStringLiteral("1. ") + b + QStringLiteral("\r\n2. ") + a +
                                   QStringLiteral("\r\n\r\nLöschen?\r\n");

        // Cancelled at the first, then at the second question: nothing is emptied.
        m_t->rueckfrage.erwarten(
            {frage + uebersicht, titel, Symbol::Frage, Knoepfe::OkAbbrechen, Antwort::Abbrechen},
            Antwort::Abbrechen);
        aktion(befehl)->trigger();
        m_t->rueckfrage.erwarten(
            {frage + uebersicht, titel, Symbol::Frage, Knoepfe::OkAbbrechen, Antwort::Abbrechen},
            Antwort::Ok);
        // In all three rows the second question carries the title of the Öffnen-Liste.
        const Frage zweiteFrage{zweite, QStringLiteral("Kartuma  -  Öffnen-Liste"), Symbol::Frage,
                                Knoepfe::OkAbbrechen, Antwort::Abbrechen};
        // OK on the first question and Cancel on the second also leave both entries in place.
        m_t->rueckfrage.erwarten(zweiteFrage, Antwort::Abbrechen);
        aktion(befehl)->trigger();
        QCOMPARE(programm().gemerkte.eintraege(Merkliste(liste)).size(), 2);

        m_t->rueckfrage.erwarten(
            {frage + uebersicht, titel, Symbol::Frage, Knoepfe::OkAbbrechen, Antwort::Abbrechen},
            Antwort::Ok);
        m_t->rueckfrage.erwarten(zweiteFrage, Antwort::Ok);
        aktion(befehl)->trigger();
        QVERIFY(programm().gemerkte.eintraege(Merkliste(liste)).isEmpty());
        // Emptying removes the list's section from the settings too, not only the entries in
        // memory.
        QVERIFY(programm()
                    .einstellungen.bereichAuflisten(merklistenBereich(Merkliste(liste)))
                    .isEmpty());

        // An empty list says so.
        m_t->rueckfrage.erwarten({frage + QStringLiteral("\r\nLeer\r\n"), titel, Symbol::Frage,
                                  Knoepfe::OkAbbrechen, Antwort::Abbrechen},
                                 Antwort::Abbrechen);
        aktion(befehl)->trigger();
    }

    void leerenLaesstAndereListenStehen() {
        const QString a = datei(QStringLiteral("a.txt"));
        oeffnen(a);
        programm().gemerkte.hinzufuegen(Merkliste::Dateien, a);
        programm().gemerkte.leeren(Merkliste::Dateien);
        // Emptying the Dateien list leaves the entry of the Liste list, which opening a created.
        QCOMPARE(programm().gemerkte.eintraege(Merkliste::Liste).size(), 1);
    }

    void dateimenueLiestLeereListenNach() {
        const QString a = datei(QStringLiteral("a.txt"));
        // Written straight into the settings, so the menu only shows it after reading the list
        // again.
        programm().einstellungen.einstellungSchreiben(QStringLiteral("Recent_Dateien"),
                                                      QStringLiteral("Recent01"), a);
        QVERIFY(eintraege(QStringLiteral("mnuRecentMerken")).isEmpty());
        // Opening the File menu reads the lists again, so the entry now shows.
        dateimenueOeffnen();
        QCOMPARE(eintraege(QStringLiteral("mnuRecentMerken")),
                 QStringList{QStringLiteral("1. a.txt")});
    }

    void beschaedigteEinstellungenSindNichtSchlimm() {
        // The window is destroyed first, so the one built below reads the damaged file at
        // start-up.
        m_t.reset();
        const QString ini = Einstellungsspeicher::standardDatei();
        QDir().mkpath(QFileInfo(ini).path());
        // The explicit length makes the QByteArray take the first 31 bytes of the literal,
        // including the embedded NUL and the bytes after it, instead of stopping at the NUL.
        dateiSchreiben(ini, QByteArray("[Recent_Liste]\nRecent01=/a\0\xff\xfe Unsinn\n", 31));
        m_t = std::make_unique<Testfenster>();
        QVERIFY(eintraege(QStringLiteral("mnuRecent")).isEmpty());
        // The damaged file is kept with the .defekt suffix, an error is recorded and the status
        // lamp turns yellow, while the menu starts empty.
        QVERIFY(QFile::exists(ini + QStringLiteral(".defekt")));
        QVERIFY(programm().fehlerliste.text().startsWith(
            QStringLiteral("Einstellungsdatei beschädigt, gesichert als: ")));
        QCOMPARE(m_t->zugang().statusleiste()->lampe(), QStringLiteral("ICONLEDGELB"));
        // Removed at the end so the copy does not stay next to the settings file.
        QFile::remove(ini + QStringLiteral(".defekt"));
    }

    void merkdateiLesen() {
        QDir().mkpath(QFileInfo(GemerkteDateien::merkdatei()).path());
        // The header line, the exact duplicate of /a/eins.txt, the line "kein Pfad" and the empty
        // line are all dropped, while /a/Eins.txt, which differs only in case, is kept. The last
        // path holds a byte outside ASCII, which must come back as the character shown in the
        // expected list.
        dateiSchreiben(
            GemerkteDateien::merkdatei(),
            "[+++ Kartuma, Liste gespeichert:  Mo 03.02.2025 17:45 +++]\r\n"
            "/a/eins.txt\r\n/a/Eins.txt\r\nkein Pfad\r\n/a/eins.txt\r\n\r\n/b/gr\xFCn.txt\r\n");
        QCOMPARE(programm().gemerkte.merkdateiLesen(),
                 (QStringList{QStringLiteral("/a/eins.txt"), QStringLiteral("/a/Eins.txt"),
                              QStringLiteral("/b/grün.txt")}));
        QFile::remove(GemerkteDateien::merkdatei());
        // A missing file gives an empty list.
        QVERIFY(programm().gemerkte.merkdateiLesen().isEmpty());
    }
};

KARTUMA_TEST_MAIN(TestMerkmenues)
#include "tst_merkmenues.moc"

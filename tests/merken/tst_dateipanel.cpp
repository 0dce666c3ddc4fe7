/*
 * Drives the file panel through the test window on three pages: the Merkliste page filled from the
 * remembered-files file, the folder page and the settings page. Each test writes list files into a
 * fresh temporary folder and writes a Merkliste or settings values. It then switches to a page and
 * marks or clicks rows, presses panel buttons or triggers panel-menu entries. Every dialog the
 * panel raises must be scripted beforehand with rueckfrage().erwarten(), in the order it is asked,
 * and its expected text is built by the helpers at the top. Results are read back from the panel's
 * model state, the status bar, the clipboard, the settings and the files on disk.
 */
#include "einstellungen/gemerktedateien.h"
#include "gemeinsam/textzeilen.h"
#include "merken/panelbefehle.h"
#include "merken/panelmenue.h"
#include "merken/panelseiten.h"
#include "oberflaeche/statusleiste.h"
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

// Short alias for the line end, used both in the expected dialog texts and to split saved files
// back into lines.
const QString kZe = kZeilenende;

// Expected text when the remembered-files file is absent: its path first, then the message and a
// tip.
QString merklistenFrage() {
    return GemerkteDateien::merkdatei() + kZe + kZe +
           "Datei nicht gefunden. Verschoben, umbenannt, gelöscht?" + kZe + kZe +
           "Tipp: Die Datei suchen oder den neuen Inhalt speichern." + kZe;
}

// The names must already end in a line end, as the callers pass them; n is the count shown in the
// question.
QString loeschfrage(const QString& namen, int n) {
    return namen + kZe + kZe + "Die " + QString::number(n) + " markierte(n) Zeile(n) löschen?" +
           kZe + kZe + "Tipp: Neu einlesen ohne speichern = Alles Wiederherstellen" + kZe +
           "Tipp: Feststelltaste + Mausklick für die Block-Auswahl (Anfang und Ende)." + kZe +
           "Tipp: Strg-Taste + Mausklick für die Einzelauswahl (Ein/Aus)." + kZe;
}

// Expected save question: its wording depends on whether the content changed, it offers
// Yes/No/Cancel, and its default answer is No.
Frage speicherfrage(const QString& titel, bool geaendert) {
    return {(geaendert ? QStringLiteral("Der Inhalt wurde verändert.")
                       : QStringLiteral("Der Inhalt wurde noch NICHT verändert.")) +
                kZe + kZe + "Speichern?" + kZe,
            titel, Symbol::Frage, Knoepfe::JaNeinAbbrechen, Antwort::Nein};
}

// "< Ändern" on the settings tab: the old value, the new one (empty: back to the default).
Frage aendernfrage(const QString& alt, const QString& neu) {
    // Built with abbrechbareFrage using OK/Cancel and a fixed title, so it matches the question
    // shown for each change on the settings tab.
    return abbrechbareFrage(alt + kZe + kZe + "Ändern in..." + kZe + neu + kZe + kZe +
                                "(Dateien bleiben unberührt. Kein Eintrag = Standard)" + kZe + kZe +
                                "Ändern?" + kZe,
                            Knoepfe::OkAbbrechen, "Kartuma - < Ändern");
}

// In this question Yes undoes only the marked rows and No undoes every row, as its text says.
Frage undofrage() {
    return abbrechbareFrage("Ja = Markierte Zeile(n) rückgängig machen" + kZe + kZe +
                                "Nein = Alle Zeilen rückgängig machen" + kZe + kZe +
                                "Tipp: Neu einlesen ohne speichern = Alles Wiederherstellen" + kZe,
                            Knoepfe::JaNeinAbbrechen);
}

// Returns an empty list when the file cannot be opened. The bytes are read as Latin-1 and split on
// kZe, so a file that ends with a line end yields a trailing empty entry; that is why the expected
// lists end in "".
QStringList dateizeilen(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(datei.readAll()).split(kZe);
}

} // namespace

class TestDateipanel : public Testfall {
    Q_OBJECT

private:
    // Replaced in every init(), so each test writes its list files into a new folder.
    std::unique_ptr<QTemporaryDir> m_ordner;
    std::unique_ptr<Testfenster> m_t;

    const Dateipanel& panel() const { return m_t->zugang().elemente().panel; }
    Panelseiten& seiten() const { return m_t->zugang().panelseiten(); }
    const Panelstand& stand() const { return seiten().stand(); }
    ScriptedRueckfrage& rueckfrage() { return m_t->rueckfrage; }
    // Writes a list file with a header row and one entry row, and returns its full path.
    QString datei(const QString& name) {
        const QString pfad = m_ordner->filePath(name);
        dateiSchreiben(pfad, "Englisch\tDeutsch\r\nhouse\tHaus\t6\t1\r\n");
        return pfad;
    }
    // Creates the folder of the remembered-files file first, because a fresh home may not have it
    // yet. The file is written as UTF-8 with one path per line and a closing line end.
    void merklisteSchreiben(const QStringList& pfade) {
        QDir().mkpath(QFileInfo(GemerkteDateien::merkdatei()).path());
        dateiSchreiben(GemerkteDateien::merkdatei(), (pfade.join(kZe) + kZe).toUtf8());
    }
    void zeigen(Seite seite) { m_t->zugang().seiten().umschalten(seite); }
    // Returns the texts of one cell column in the model's current row order, which is the order
    // the page shows after any sorting or search.
    QStringList spalte(int zelle) const {
        QStringList texte;
        for (const Panelzeile& z : stand().modell.zeilen())
            texte << z.zellen[size_t(zelle)];
        return texte;
    }
    // Returns -1 when no row has that text.
    qsizetype zeileMit(int zelle, const QString& text) const { return spalte(zelle).indexOf(text); }
    // Selects whole rows through the selection model without any mouse click, so it changes the
    // marking but not the row last clicked.
    void markieren(std::initializer_list<qsizetype> zeilen) {
        QTreeView* liste = panel().liste;
        liste->clearSelection();
        for (const qsizetype z : zeilen)
            liste->selectionModel()->select(liste->model()->index(int(z), 0),
                                            QItemSelectionModel::Select |
                                                QItemSelectionModel::Rows);
    }
    // Scrolls first, because visualRect is only meaningful for a row that is inside the viewport;
    // the click then lands on the centre of that row.
    void klicken(qsizetype zeile, Qt::MouseButton knopf = Qt::LeftButton) {
        QTreeView* liste = panel().liste;
        const QModelIndex index = liste->model()->index(int(zeile), 0);
        liste->scrollTo(index);
        QTest::mouseClick(liste->viewport(), knopf, {}, liste->visualRect(index).center());
    }
    void knopf(Panelknopf k) { panel().knoepfe[k]->click(); }
    // Looks the entry up among the children of the panel's own context menu, not in the main
    // window's menus.
    QAction* eintrag(const QString& name) {
        return seiten().menue().menue()->findChild<QAction*>(name);
    }

private Q_SLOTS:
    // neuesHeim runs before the window is built, and the temporary folder exists before any test
    // writes into it.
    void init() {
        neuesHeim();
        m_ordner = std::make_unique<QTemporaryDir>();
        m_t = std::make_unique<Testfenster>();
    }
    void cleanup() {
        // Checks the scripted questions while the window still exists, then destroys the window.
        rueckfrage().pruefenAllesGefragt();
        m_t.reset();
    }

    // Two rows blanked and saved: gone from the new Merkliste, the old one kept as its backup.
    void blankenUndSpeichern() {
        const QString a = datei("a.txt"), b = datei("b.txt"), c = datei("c.txt");
        // The file holds a header line, three paths and b in upper case; only three rows result,
        // so the header and the upper-case line do not become rows.
        merklisteSchreiben({"[+++ Kartuma +++]", a, b, c, b.toUpper()});
        zeigen(Seite::Merkdateien);
        QCOMPARE(stand().modell.rowCount(), 3);
        markieren({zeileMit(kPfad, a), zeileMit(kPfad, c)});
        rueckfrage().erwarten(
            abbrechbareFrage(loeschfrage(QStringList{"a.txt", "c.txt"}.join(kZe) + kZe, 2)),
            Antwort::Ok);
        knopf(Panelknopf::MarkierteLoeschen);
        QVERIFY(stand().geaendert);
        // The blanked row no longer has a path in kPfad, so it is found through its earlier path
        // in kPfadVorher.
        QCOMPARE(stand().modell.zeilen()[size_t(zeileMit(kPfadVorher, a))].symbol,
                 QStringLiteral("MENULOESCHEN"));
        rueckfrage().erwarten(speicherfrage("Kartuma - Dateien", true), Antwort::Ja);
        knopf(Panelknopf::Speichern);
        QVERIFY(!stand().geaendert);
        const QStringList neu = dateizeilen(GemerkteDateien::merkdatei());
        QVERIFY(neu[0].startsWith("[+++ Kartuma, Liste gespeichert:  "));
        QCOMPARE(neu.mid(1), (QStringList{b, "", ""}));
        const QString sicherung = QFileInfo(GemerkteDateien::merkdatei()).path() +
                                  "/Sicherungskopie_Kartuma_Merkliste.txt";
        QCOMPARE(dateizeilen(sicherung).mid(1, 3), (QStringList{a, b, c}));
    }

    // Undo with No restores a blanked row; a second undo blanks it again.
    void rueckgaengigZweimal() {
        const QString a = datei("a.txt");
        merklisteSchreiben({a});
        zeigen(Seite::Merkdateien);
        markieren({0});
        rueckfrage().erwarten(abbrechbareFrage(loeschfrage("a.txt" + kZe, 1)), Antwort::Ok);
        knopf(Panelknopf::MarkierteLoeschen);
        // Answering No undoes every row, which restores the blanked row with its path, the UNDO
        // symbol and black text.
        rueckfrage().erwarten(undofrage(), Antwort::Nein);
        knopf(Panelknopf::Rueckgaengig);
        const Panelzeile& z = stand().modell.zeilen()[0];
        QCOMPARE(z.zelle(kPfad), a);
        QCOMPARE(z.symbol, QStringLiteral("UNDO"));
        QCOMPARE(z.farbe, Panelfarbe::Schwarz);
        // A second No undo reverts the restore itself, so the row is blank again with the
        // UNDORECHTS symbol in blue.
        rueckfrage().erwarten(undofrage(), Antwort::Nein);
        knopf(Panelknopf::Rueckgaengig);
        QCOMPARE(stand().modell.zeilen()[0].zelle(kPfad), QString());
        QCOMPARE(stand().modell.zeilen()[0].symbol, QStringLiteral("UNDORECHTS"));
        QCOMPARE(stand().modell.zeilen()[0].farbe, Panelfarbe::Blau);
        // The cancelled third undo asserts nothing, but its question must still be asked, or the
        // check in cleanup fails.
        rueckfrage().erwarten(undofrage(), Antwort::Abbrechen);
        knopf(Panelknopf::Rueckgaengig);
    }

    void keineVeraenderung() {
        merklisteSchreiben({datei("a.txt")});
        zeigen(Seite::Merkdateien);
        // Both questions are scripted before the one button press, because they come one after the
        // other: first the undo choice, then the notice that nothing changed.
        rueckfrage().erwarten(undofrage(), Antwort::Ja);
        rueckfrage().erwarten(hinweis("Keine Veränderung"), Antwort::Ok);
        knopf(Panelknopf::Rueckgaengig);
    }

    // A fill cut short is not saved over the whole Merkliste.
    void unterbrocheneFuellungWirdNichtGespeichert() {
        const QString a = datei("a.txt"), b = datei("b.txt");
        merklisteSchreiben({a, b});
        // A raw byte snapshot of the file, so that any rewrite, even one with the same paths,
        // fails the final comparison.
        const QByteArray vorher = [] {
            QFile f(GemerkteDateien::merkdatei());
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        // Makes b the most recent list; after the cut-short fill the page holds b alone.
        m_t->programm.einstellungen.einstellungSchreiben("Recent_Liste", "Recent01", b);
        // The expected question that follows shows the load being interrupted by input; answering
        // No stops the fill there.
        m_t->eingabewaechter.druckBeiFrage(2);
        rueckfrage().erwarten(
            abbrechbareFrage("Der Ladevorgang wurde durch eine Eingabe abgebrochen." + kZe + kZe +
                                 "Weiter einlesen?" + kZe,
                             Knoepfe::JaNeinAbbrechen),
            Antwort::Nein);
        zeigen(Seite::Merkdateien);
        QCOMPARE(spalte(kPfad), QStringList{b});
        QVERIFY(!stand().vollstaendig);
        rueckfrage().erwarten(
            hinweis("Die Liste wurde nicht vollständig eingelesen und wird nicht gespeichert." +
                        kZe + kZe + "Tipp: Die Liste neu einlesen (Menü ''m'' > Neu einlesen)." +
                        kZe,
                    "Kartuma - Dateien"),
            Antwort::Ok);
        // Saving a list that was not read completely shows a notice and leaves the file as it was.
        knopf(Panelknopf::Speichern);
        QFile f(GemerkteDateien::merkdatei());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), vorher);
    }

    // An interrupted save writes nothing, and leaving after it keeps the rows and their mark.
    void unterbrochenesSpeichernBehaeltMarke() {
        const QString a = datei("a.txt"), b = datei("b.txt");
        merklisteSchreiben({a, b});
        zeigen(Seite::Merkdateien);
        markieren({0});
        // The name of row 0 is taken from the model rather than assumed, because the row order on
        // the page need not follow the file order.
        rueckfrage().erwarten(abbrechbareFrage(loeschfrage(spalte(kName)[0] + kZe, 1)),
                              Antwort::Ok);
        knopf(Panelknopf::MarkierteLoeschen);
        m_t->eingabewaechter.druckBeiFrage(1);
        rueckfrage().erwarten(abbrechbareFrage("Der Inhalt wurde verändert." + kZe + kZe +
                                                   "Ja = Speichern" + kZe + kZe +
                                                   "Nein = Verlassen" + kZe,
                                               Knoepfe::JaNeinAbbrechen, "Kartuma - Dateien"),
                              Antwort::Ja);
        // This question is answered with Cancel, so the save stops before anything is written.
        rueckfrage().erwarten(Frage{"Speichervorgang durch Eingabe unterbrochen." + kZe + kZe +
                                        "OK = Speichern der Vokabel-Liste fortsetzen?" + kZe,
                                    "Kartuma - Dateien", Symbol::Frage, Knoepfe::OkAbbrechen,
                                    Antwort::Abbrechen},
                              Antwort::Abbrechen);
        knopf(Panelknopf::Abbrechen);
        // The rows stay changed and the page stays open, although Yes was chosen when leaving.
        QVERIFY(stand().geaendert);
        QCOMPARE(m_t->programm.seiteaktuell, Seite::Merkdateien);
        QCOMPARE(dateizeilen(GemerkteDateien::merkdatei()).mid(0, 2), (QStringList{a, b}));
    }

    void fehlendeMerklisteEinmal() {
        // Only one notice is scripted although the page is shown twice, so a missing file is
        // reported on the first visit only.
        rueckfrage().erwarten(hinweis(merklistenFrage(), kProgrammtitel, Symbol::Frage),
                              Antwort::Ok);
        zeigen(Seite::Merkdateien);
        zeigen(Seite::Lernen);
        zeigen(Seite::Merkdateien);
        QCOMPARE(panel().liste->model()->rowCount(), 0);
        QCOMPARE(m_t->zugang().statusleiste()->text(),
                 QStringLiteral("Dateien: Zeile 0 von 0 Zeilen (leere Liste)"));
    }

    // Only the rows changed are written: what another copy wrote meanwhile stays.
    void einstellungenNurGeaenderte() {
        Einstellungsspeicher& speicher = m_t->programm.einstellungen;
        speicher.einstellungSchreiben("Optionen", "Design", "3");
        speicher.einstellungSchreiben("Optionen", "Farbe", "1");
        speicher.einstellungSchreiben("Optionen", "Breite", "9");
        zeigen(Seite::Einstellungen);
        const qsizetype design = zeileMit(kVerzeichnis, "Design");
        klicken(design);
        QCOMPARE(panel().wert->text(), QStringLiteral("3"));
        panel().wert->setText("5");
        rueckfrage().erwarten(aendernfrage("3", "5"), Antwort::Ok);
        knopf(Panelknopf::Aendern);
        // A changed but unsaved row shows the AENDERN symbol; after the save the same row shows
        // HAKEN.
        QCOMPARE(stand().modell.zeilen()[size_t(design)].symbol, QStringLiteral("AENDERN"));
        klicken(zeileMit(kVerzeichnis, "Breite"));
        panel().wert->clear();
        rueckfrage().erwarten(aendernfrage("9", ""), Antwort::Ok);
        knopf(Panelknopf::Aendern);
        speicher.einstellungSchreiben("Optionen", "Farbe", "7");
        rueckfrage().erwarten(speicherfrage("Kartuma - Einstellungen", true), Antwort::Ja);
        knopf(Panelknopf::Speichern);
        QCOMPARE(speicher.einstellungLesen("Optionen", "Design", ""), QStringLiteral("5"));
        QCOMPARE(speicher.einstellungLesen("Optionen", "Farbe", ""), QStringLiteral("7"));
        QCOMPARE(speicher.einstellungLesen("Optionen", "Breite", "vorgabe"),
                 QStringLiteral("vorgabe"));
        QCOMPARE(stand().modell.zeilen()[size_t(design)].symbol, QStringLiteral("HAKEN"));
    }

    void einstellungenAbbrechen() {
        m_t->programm.einstellungen.einstellungSchreiben("Optionen", "Design", "3");
        zeigen(Seite::Einstellungen);
        // Row 0 is Design here, as the expected question with the old value 3 shows.
        klicken(0);
        panel().wert->setText("4");
        rueckfrage().erwarten(aendernfrage("3", "4"), Antwort::Ok);
        knopf(Panelknopf::Aendern);
        // Answering No here leaves the page without saving, so the stored value stays 3.
        rueckfrage().erwarten(abbrechbareFrage("Der Inhalt wurde verändert." + kZe + kZe +
                                                   "Ja = Speichern" + kZe + kZe +
                                                   "Nein = Verlassen" + kZe,
                                               Knoepfe::JaNeinAbbrechen, "Kartuma - Einstellungen"),
                              Antwort::Nein);
        knopf(Panelknopf::Abbrechen);
        QVERIFY(m_t->programm.seiteaktuell != Seite::Einstellungen);
        QCOMPARE(m_t->programm.einstellungen.einstellungLesen("Optionen", "Design", ""),
                 QStringLiteral("3"));
    }

    void rosaFuerFehlendenPfad() {
        m_t->programm.einstellungen.einstellungSchreiben("Optionen", "Design", "3");
        zeigen(Seite::Einstellungen);
        QLineEdit* wert = panel().wert;
        wert->setFocus();
        // The value is typed key by key rather than set directly. A path that does not exist turns
        // the field pink (255, 192, 192), and an existing one such as the temp folder turns it
        // white again.
        QTest::keyClicks(wert, "/gibtesnicht");
        QCOMPARE(wert->palette().color(QPalette::Base), QColor(255, 192, 192));
        wert->clear();
        QTest::keyClicks(wert, QDir::tempPath());
        QCOMPARE(wert->palette().color(QPalette::Base), QColor(Qt::white));
    }

    void suchformen_data() {
        QTest::addColumn<QString>("suche");
        QTest::addColumn<QStringList>("treffer");
        // The search ignores case: "an" also hits the A of Anna, and Ute has no match.
        QTest::newRow("ueberall") << "an" << QStringList{"Hand", "Hans", "Anna"};
        // A quoted search matches the whole path, ignoring case, so it hits Hans but not Hand.
        QTest::newRow("ganzer Pfad") << "\"/Q/HANS.txt\"" << QStringList{"Hans"};
        // A trailing space matches the end of the path.
        QTest::newRow("Pfadende") << "hand.txt " << QStringList{"Hand"};
        // An empty search counts every row as a hit, 4 of 4.
        QTest::newRow("leer") << "" << QStringList{"Hand", "Hans", "Anna", "Ute"};
    }
    void suchformen() {
        QFETCH(QString, suche);
        QFETCH(QStringList, treffer);
        merklisteSchreiben({"/q/Hand.txt", "/q/Hans.txt", "/q/Anna.txt", "/q/Ute.txt"});
        zeigen(Seite::Merkdateien);
        panel().suche->setEditText(suche);
        QCOMPARE(m_t->zugang().statusleiste()->text(),
                 "Suchergebnis: " + QString::number(treffer.size()) + " von 4 Zeilen");
        QStringList gefunden;
        for (const Panelzeile& z : stand().modell.zeilen())
            if (z.gefunden.value_or(false))
                gefunden << QFileInfo(z.zelle(kPfad)).baseName();
        // Hits first.
        QCOMPARE(QSet<QString>(gefunden.begin(), gefunden.end()),
                 QSet<QString>(treffer.begin(), treffer.end()));
        // Hits are sorted to the top, so the first treffer.size() rows must all be hits; the set
        // comparison above ignores their order.
        for (qsizetype i = 0; i < treffer.size(); ++i)
            QVERIFY(stand().modell.zeilen()[size_t(i)].gefunden.value_or(false));
    }

    void suchverlauf() {
        m_t->programm.einstellungen.einstellungSchreiben("Optionen", "Design", "3");
        zeigen(Seite::Einstellungen);
        QComboBox* box = panel().suche;
        box->setFocus();
        box->clearEditText();
        // Typed text is stored at once as Recent01 in the settings search history and becomes the
        // first item of the combo box.
        QTest::keyClicks(box, "des");
        QCOMPARE(m_t->programm.einstellungen.einstellungLesen("Recent_SucheEinstellungen",
                                                              "Recent01", ""),
                 QStringLiteral("des"));
        QCOMPARE(box->itemText(0), QStringLiteral("des"));
    }

    void kopfSortiert() {
        merklisteSchreiben({"/q/B.txt", "/q/A.txt", "/q/C.txt"});
        zeigen(Seite::Merkdateien);
        QCOMPARE(spalte(kName), (QStringList{"B.txt", "A.txt", "C.txt"}));
        // The signal is emitted directly instead of clicking the header. The first emission sorts
        // ascending and the second reverses the order, while the initial order is the file order.
        Q_EMIT panel().liste->header()->sectionClicked(0);
        QCOMPARE(spalte(kName), (QStringList{"A.txt", "B.txt", "C.txt"}));
        Q_EMIT panel().liste->header()->sectionClicked(0);
        QCOMPARE(spalte(kName), (QStringList{"C.txt", "B.txt", "A.txt"}));
    }

    // Without an open list the folder of the most recent list is shown.
    void ordnerDerLetztenListe() {
        const QString a = datei("a.txt");
        datei("b.csv");
        // With no list open, the folder page takes the folder of Recent01. It lists the .csv file
        // as well as the .txt file, and it keeps the folder with a trailing slash.
        m_t->programm.einstellungen.einstellungSchreiben("Recent_Liste", "Recent01", a);
        zeigen(Seite::Ordnerdateien);
        const QStringList namen = spalte(kName);
        QCOMPARE(QSet<QString>(namen.begin(), namen.end()), (QSet<QString>{"a.txt", "b.csv"}));
        QCOMPARE(stand().ordner, m_ordner->path() + u'/');
    }

    void ordnerWaehlen() {
        QTemporaryDir anderer;
        dateiSchreiben(anderer.filePath("x.txt"), "a\tb\r\n");
        zeigen(Seite::Ordnerdateien);
        // Clicking a row makes the M button visible.
        klicken(0);
        QVERIFY(panel().knoepfe[Panelknopf::M]->isVisible());
        // freigeben() is called before each check of whether an entry of the panel menu is
        // enabled.
        seiten().menue().freigeben();
        QVERIFY(eintrag("mnuListe4MenuX_3")->isEnabled());
        // The file chooser is scripted to return the other folder, which the page then lists, and
        // its column header names that folder.
        m_t->dateiwahl.antwortSetzen(anderer.path());
        eintrag("mnuListe4MenuX_3")->trigger();
        QCOMPARE(spalte(kName), QStringList{"x.txt"});
        QCOMPARE(panel().liste->model()->headerData(0, Qt::Horizontal).toString(),
                 "Dateien im Ordner " + anderer.path() + "/...");
    }

    void ordnerWaehlenNurAufOrdner() {
        m_t->programm.einstellungen.einstellungSchreiben("Optionen", "Design", "3");
        zeigen(Seite::Einstellungen);
        seiten().menue().freigeben();
        // On the settings page neither entry 3 nor entry 0 of the panel menu is enabled.
        QVERIFY(!eintrag("mnuListe4MenuX_3")->isEnabled());
        QVERIFY(!eintrag("mnuListe4MenuX_0")->isEnabled());
    }

    void zeileKopieren_data() {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<QString>("ablage");
        QTest::newRow("OK") << Antwort::Ok << "/nirgends/x.txt";
        QTest::newRow("Abbrechen") << Antwort::Abbrechen << "vorher";
    }
    void zeileKopieren() {
        QFETCH(Antwort, antwort);
        QFETCH(QString, ablage);
        // The clipboard starts as "vorher", so the Cancel row can show that the copy did not
        // happen.
        QGuiApplication::clipboard()->setText("vorher");
        merklisteSchreiben({"/nirgends/x.txt"});
        zeigen(Seite::Merkdateien);
        klicken(0);
        // The path does not exist, so the copy first asks for confirmation; only OK puts the path
        // on the clipboard.
        rueckfrage().erwarten(abbrechbareFrage("Keine Datei:" + kZe + "/nirgends/x.txt" + kZe +
                                               kZe + "Kopieren?" + kZe),
                              antwort);
        eintrag("mnuListe4MenuX_6")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), ablage);
    }

    // "Öffnen" takes the row last clicked with the left button, not the one under a right click.
    void oeffnenNimmtLinksGeklickte() {
        const QString a = datei("a.txt"), b = datei("b.txt");
        merklisteSchreiben({a, b});
        zeigen(Seite::Merkdateien);
        klicken(zeileMit(kPfad, b));
        // Moves the current index to a without a click, so the open below must still take b.
        panel().liste->setCurrentIndex(panel().liste->model()->index(int(zeileMit(kPfad, a)), 0));
        seiten().menue().freigeben();
        QVERIFY(eintrag("mnuListe4MenuX_0")->isEnabled());
        eintrag("mnuListe4MenuX_0")->trigger();
        QCOMPARE(m_t->programm.dokument.buch(), b);
    }

    void zeilenInfo() {
        merklisteSchreiben({"/nirgends/x.txt"});
        zeigen(Seite::Merkdateien);
        klicken(0);
        rueckfrage().erwarten(hinweis("Keine Datei:" + kZe + "/nirgends/x.txt" + kZe), Antwort::Ok);
        // For a path that does not exist, the info entry only shows a notice.
        eintrag("mnuListe4MenuX_5")->trigger();
    }

    void neuEinlesen() {
        merklisteSchreiben({datei("a.txt")});
        zeigen(Seite::Merkdateien);
        // The file now holds two paths, but the page keeps its single row until it is read again.
        merklisteSchreiben({datei("a.txt"), datei("b.txt")});
        rueckfrage().erwarten(abbrechbareFrage("Daten neu einlesen?" + kZe, Knoepfe::OkAbbrechen,
                                               "Kartuma - Dateien"),
                              Antwort::Ok);
        eintrag("mnuListe4Neu")->trigger();
        QCOMPARE(stand().modell.rowCount(), 2);
    }

    void inMerkliste() {
        const QString a = datei("a.txt");
        m_t->programm.einstellungen.einstellungSchreiben("Recent_Liste", "Recent01", a);
        zeigen(Seite::Ordnerdateien);
        klicken(0);
        markieren({0});
        rueckfrage().erwarten(
            abbrechbareFrage("a.txt" + kZe + kZe + kZe +
                             "Die 1 markierte(n) Datei-Namen in die "
                             "Merklise (Dateien)?" +
                             kZe + kZe +
                             "Tipp: Liste danach speichern und neu einlesen (autom. "
                             "Filterfunktion).." +
                             kZe +
                             "Tipp: Feststelltaste + Mausklick für die Block-Auswahl (Anfang und "
                             "Ende)." +
                             kZe + "Tipp: Strg-Taste + Mausklick für die Einzelauswahl (Ein/Aus)." +
                             kZe),
            Antwort::Ok);
        eintrag("mnuListe4MenuX_4")->trigger();
        // The whole file is compared: it holds a alone, with no timestamp line, and the final
        // empty entry comes from the closing line end.
        QCOMPARE(dateizeilen(GemerkteDateien::merkdatei()), (QStringList{a, ""}));
    }
};

KARTUMA_TEST_MAIN(TestDateipanel)
#include "tst_dateipanel.moc"

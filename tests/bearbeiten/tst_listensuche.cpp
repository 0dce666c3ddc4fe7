/*
 * Drives the list page's search box through a Testfenster and checks how typed text reorders the
 * list. Hits move to the top in bold, the status bar counts them and the first header shows the up
 * arrow. Clearing the box restores the initial order and the down arrow. The box also keeps a
 * history of typed beginnings, which is stored to the settings area "Recent_Suche" after a pause,
 * loaded again when the box gets focus, and cleared or restored by the clear button. Each test
 * opens the same four-row file written into a temporary folder, and init/cleanup give every test a
 * new window.
 */
#include "bearbeiten/listensuche.h"
#include "einstellungen/merklisten.h"
#include "listen/listenoeffner.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/listenansicht.h"
#include "oberflaeche/statusleiste.h"
#include "oberflaeche/symbole.h"
#include "plattform/rueckfrage.h"
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"

#include <QComboBox>
#include <QFont>
#include <QIcon>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Tab-separated file content: a header line, then rows of foreign word, translation, grade and
// twelve-digit rank.
const QByteArray kListe = "Englisch\tDeutsch\t0 Sek.\t1 = Zeilenstand\r\n"
                          "Haus\thouse\t3\t000000000001\r\n"
                          "Baum\ttree\t6\t000000000002\r\n"
                          "Rathaus\ttown hall\t6\t000000000003\r\n"
                          "Haustür\tfront door\t2\t000000000004\r\n";

// Relative luminance and contrast as the accessibility guidelines reckon them.
double leuchtdichte(const QColor& farbe) {
    // Linearises one sRGB channel in 0..1. Small values are divided by 12.92, and the rest follow
    // the 2.4 power curve.
    const auto kanal = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The channel weights add up to 1, so the result runs from 0 for black to 1 for white.
    return 0.2126 * kanal(farbe.redF()) + 0.7152 * kanal(farbe.greenF()) +
           0.0722 * kanal(farbe.blueF());
}

// The ratio runs from 1 (same colour) to 21 (white on black: 1.05 / 0.05).
double kontrast(const QColor& a, const QColor& b) {
    const double hell = std::max(leuchtdichte(a), leuchtdichte(b));
    const double dunkel = std::min(leuchtdichte(a), leuchtdichte(b));
    return (hell + 0.05) / (dunkel + 0.05);
}

// Settings area where the search history is stored, one key per entry via recentSchluessel.
const QString kSuchbereich = QStringLiteral("Recent_Suche");

} // namespace

class TestListensuche : public Testfall {
    Q_OBJECT

    std::unique_ptr<Testfenster> m_t;
    QTemporaryDir m_ordner;

    Programm& programm() { return m_t->programm; }
    const Seitenelemente& e() { return m_t->zugang().elemente(); }
    QComboBox* box() { return e().listenfeld.suche; }
    QString status() { return m_t->zugang().statusleiste()->text(); }
    QAbstractItemModel* modell() { return e().listenfeld.liste->model(); }

    // Writes kListe to the temporary folder, reads it in and shows the list page, since the search
    // only acts while the list is visible.
    void oeffnen() {
        const QString pfad = m_ordner.filePath(QStringLiteral("liste.txt"));
        dateiSchreiben(pfad, kListe);
        m_t->zugang().oeffner().listeEinlesen(pfad);
        m_t->zugang().seiten().umschalten(Seite::Liste);
        QVERIFY(e().listenfeld.liste->isVisible());
    }
    // Each character goes out as a single key event carrying its text, so umlauts reach the box
    // like typed letters.
    void tippen(const QString& text) {
        box()->setFocus();
        // keyClicks stops the test program on letters beyond ASCII.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, box(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Backspaces one character at a time, so each shorter text passes through the box as real
    // typing does.
    void leeren() {
        box()->setFocus();
        while (!box()->currentText().isEmpty())
            QTest::keyClick(box(), Qt::Key_Backspace);
    }
    QStringList fremdsprachen() {
        QStringList texte;
        for (qsizetype i = 0; i < programm().liste.anzahl(); ++i)
            texte << programm().liste.zeile(i).fremdsprache();
        return texte;
    }
    QStringList eintraege() {
        QStringList texte;
        for (int i = 0; i < box()->count(); ++i)
            texte << box()->itemText(i);
        return texte;
    }
    // Reads the stored history entry with the given number, or an empty string if the key is
    // absent.
    QString gespeichert(int nummer) {
        return programm().einstellungen.einstellungLesen(kSuchbereich, recentSchluessel(nummer),
                                                         QString());
    }
    // A hit is shown in bold in column 0.
    bool fett(int zeile) {
        return modell()->data(modell()->index(zeile, 0), Qt::FontRole).value<QFont>().bold();
    }
    // The picture on the first column's header.
    qint64 kopfpfeil() {
        // Icons are compared by QIcon::cacheKey, which matches only for copies of the same icon.
        return modell()
            ->headerData(0, Qt::Horizontal, Qt::DecorationRole)
            .value<QIcon>()
            .cacheKey();
    }
    QColor farbe(int zeile) {
        return modell()->data(modell()->index(zeile, 0), Qt::ForegroundRole).value<QColor>();
    }
    // Registers the Yes/No/Cancel question the clear button asks, together with the answer to
    // give, then emits the button's click signal.
    void loeschknopf(Antwort antwort) {
        m_t->rueckfrage.erwarten(
            abbrechbareFrage(QStringLiteral("Ja = Sucheingabe und Suchliste löschen\r\n\r\n"
                                            "Nein = Rückgängig 1x"),
                             Knoepfe::JaNeinAbbrechen),
            antwort);
        Q_EMIT e().loeschsymbole.suche->geklickt();
    }

private Q_SLOTS:
    // A fresh home from neuesHeim keeps stored history and settings from leaking between tests.
    void init() {
        neuesHeim();
        m_t = std::make_unique<Testfenster>();
    }
    void cleanup() {
        // Fails the test if an expected question was never asked.
        m_t->rueckfrage.pruefenAllesGefragt();
        m_t.reset();
    }

    void suchfeldIstBeschriftet() {
        QCOMPARE(box()->objectName(), QStringLiteral("Combo1c"));
        QCOMPARE(box()->placeholderText(), QStringLiteral("Suche"));
        QCOMPARE(box()->toolTip(), QStringLiteral("Suchzeichen oder Text eingeben"));
        QCOMPARE(box()->accessibleName(), QStringLiteral("Suche in der Liste"));
    }

    // The forms are: plain letters match anywhere, a trailing blank limits matches to a word end,
    // quotes ask for the whole cell, a digit matches the grade, and the case of umlauts is
    // ignored. Non-hits keep their order below the hits.
    void dreiFormenUndLeeren_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("reihenfolge");
        // "haus" is found in Haus, Rathaus and Haustür, so only Baum stays below.
        QTest::newRow("Buchstaben")
            << "haus"
            << "Suchergebnis: 3 von 4 Zeilen" << QStringList{"Haus", "Rathaus", "Haustür", "Baum"};
        // With the trailing blank Haustür no longer matches, because "haus" is followed by "t"
        // there.
        QTest::newRow("Blank am Ende")
            << "haus "
            << "Suchergebnis: 2 von 4 Zeilen" << QStringList{"Haus", "Rathaus", "Baum", "Haustür"};
        QTest::newRow("Anfuehrungszeichen")
            << "\"haus\""
            << "Suchergebnis: 1 von 4 Zeilen" << QStringList{"Haus", "Baum", "Rathaus", "Haustür"};
        // "6" matches the grade cell of Baum and Rathaus.
        QTest::newRow("Note") << "6"
                              << "Suchergebnis: 2 von 4 Zeilen"
                              << QStringList{"Baum", "Rathaus", "Haus", "Haustür"};
        QTest::newRow("Umlaut gross")
            << "TÜR"
            << "Suchergebnis: 1 von 4 Zeilen" << QStringList{"Haustür", "Haus", "Baum", "Rathaus"};
    }
    void dreiFormenUndLeeren() {
        QFETCH(QString, eingabe);
        QFETCH(QString, status);
        QFETCH(QStringList, reihenfolge);
        oeffnen();
        tippen(eingabe);
        QCOMPARE(this->status(), status);
        QCOMPARE(fremdsprachen(), reihenfolge);
        // The second word of the status gives the hit count, e.g. "Suchergebnis: 3 von 4 Zeilen"
        // gives 3. The first that many rows must be bold and the rest not.
        const qsizetype treffer = status.section(u' ', 1, 1).toInt();
        for (int zeile = 0; zeile < 4; ++zeile)
            QCOMPARE(fett(zeile), zeile < treffer);
        QCOMPARE(kopfpfeil(), symbol(QStringLiteral("PFEILOBEN")).cacheKey());
        leeren();
        QCOMPARE(this->status(), QStringLiteral("Suchergebnis: 4 von 4 Zeilen"));
        QCOMPARE(fremdsprachen(), (QStringList{"Haus", "Baum", "Rathaus", "Haustür"}));
        // The initial order is ascending, and the arrow says so.
        QCOMPARE(kopfpfeil(), symbol(QStringLiteral("PFEILUNTEN")).cacheKey());
        // With an empty box every row counts as a hit, so every row is bold.
        for (int zeile = 0; zeile < 4; ++zeile)
            QVERIFY(fett(zeile));
    }

    // Pale rows stay readable on the list's background; hits take the search box's colour.
    void farben() {
        // With "haus " rows 0 and 1 are hits, so row 3 is a pale non-hit.
        oeffnen();
        tippen(QStringLiteral("haus "));
        const QPalette palette = e().listenfeld.liste->palette();
        const QColor blass = farbe(3);
        QVERIFY(blass.isValid());
        QVERIFY(blass != palette.color(QPalette::Light));
        // 4.5:1 is the guidelines' minimum contrast for normal text, checked against both the
        // plain and the alternate row background.
        QVERIFY2(kontrast(blass, palette.color(QPalette::Base)) >= 4.5,
                 qPrintable(blass.name() + u' ' + palette.color(QPalette::Base).name()));
        QVERIFY(kontrast(blass, palette.color(QPalette::AlternateBase)) >= 4.5);
        QCOMPARE(farbe(0), box()->palette().color(QPalette::Text));
        QVERIFY(blass != farbe(0));
    }

    // The text change and the key release of one keystroke search once; a key that changes
    // nothing does not search again.
    void einmalJeText() {
        // Counting umgeordnet shows how many searches ran.
        oeffnen();
        QSignalSpy umgeordnet(&programm().liste, &Vokabelliste::umgeordnet);
        tippen(QStringLiteral("h"));
        QCOMPARE(umgeordnet.count(), 1);
        tippen(QStringLiteral("a"));
        QCOMPARE(umgeordnet.count(), 2);
        // Cursor movement leaves the text unchanged, so the count must stay at 2.
        QTest::keyClick(box(), Qt::Key_Left);
        QTest::keyClick(box(), Qt::Key_End);
        QCOMPARE(umgeordnet.count(), 2);
        QCOMPARE(box()->currentText(), QStringLiteral("ha"));
    }

    void zeilenstandUndAuswahlBleibenBeiIhrerZeile() {
        oeffnen();
        // "2" makes Baum, at index 1, the current row before the search.
        programm().liste.zeilenstandSetzen(QStringLiteral("2")); // Baum
        Listenansicht* ansicht = e().listenfeld.liste;
        // Haustür (row 3) is selected before the search moves it to row 0.
        ansicht->selectionModel()->select(
            modell()->index(3, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        tippen(QStringLiteral("tür"));
        QCOMPARE(programm().liste.zeile(programm().liste.zeilenstandIndex()).fremdsprache(),
                 QStringLiteral("Baum"));
        QCOMPARE(fremdsprachen().first(), QStringLiteral("Haustür"));
        // The selection moves with its row to index 0, and the list's markiert flag agrees with
        // it.
        const QModelIndexList gewaehlt = ansicht->selectionModel()->selectedRows();
        QCOMPARE(gewaehlt.size(), 1);
        QCOMPARE(gewaehlt.first().row(), 0);
        QVERIFY(programm().liste.zeile(0).markiert);
    }

    // Out of sight the list is left alone.
    void unsichtbarSuchtNicht() {
        oeffnen();
        m_t->zugang().seiten().umschalten(Seite::Lernen);
        // setEditText changes the text the same way typing would, yet the list keeps the file
        // order.
        box()->setEditText(QStringLiteral("baum"));
        QCOMPARE(fremdsprachen(), (QStringList{"Haus", "Baum", "Rathaus", "Haustür"}));
    }

    // Each beginning typed is remembered once, newest first, and stored after a pause.
    void verlauf() {
        oeffnen();
        tippen(QStringLiteral("haus"));
        // Every prefix typed on the way to "haus" becomes an entry, newest first.
        QCOMPARE(eintraege(), (QStringList{"haus", "hau", "ha", "h"}));
        QCOMPARE(box()->currentText(), QStringLiteral("haus"));
        QCOMPARE(box()->lineEdit()->cursorPosition(), 4);
        // Not at every key: the store waits for a pause.
        QVERIFY(gespeichert(1).isEmpty());
        // QTRY_COMPARE polls until the delayed store has written, with entry 1 as the newest and
        // entry 4 as "h".
        QTRY_COMPARE(gespeichert(1), QStringLiteral("haus"));
        QCOMPARE(gespeichert(4), QStringLiteral("h"));
        leeren();
        tippen(QStringLiteral("aus"));
        // "aus" stands inside "haus" but was never entered.
        QCOMPARE(eintraege().first(), QStringLiteral("aus"));
        leeren();
        tippen(QStringLiteral("haus"));
        // Typing "haus" again neither duplicates its entries nor moves them, so "aus" stays first.
        QCOMPARE(eintraege().count(QStringLiteral("haus")), 1);
        QCOMPARE(eintraege().first(), QStringLiteral("aus"));
        // Stores the history at once instead of waiting for the pause.
        m_t->zugang().listensuche().verlaufSichern();
        QCOMPARE(gespeichert(1), QStringLiteral("aus"));
        QCOMPARE(gespeichert(2), QStringLiteral("au"));
    }

    // The history comes from the store when the box is entered: each entry once, the text in
    // the box kept and nothing searched.
    void verlaufLaden() {
        oeffnen();
        Einstellungsspeicher& speicher = programm().einstellungen;
        // Keys 0..5 hold a duplicate "Tür", "haus" next to "Haus", and an empty value, to test how
        // loading filters them.
        speicher.einstellungenSchreiben(kSuchbereich, {{recentSchluessel(0), "Tür"},
                                                       {recentSchluessel(1), "Tür"},
                                                       {recentSchluessel(2), "Haus"},
                                                       {recentSchluessel(3), "haus"},
                                                       {recentSchluessel(4), ""},
                                                       {recentSchluessel(5), "Baum"}});
        m_t->zugang().statusleiste()->textSetzen(QString());
        box()->setFocus();
        // Loading keeps the first of each value, drops "haus" as a case-insensitive repeat of
        // "Haus" and skips the empty value.
        QCOMPARE(eintraege(), (QStringList{"Tür", "Haus", "Baum"}));
        QVERIFY(box()->currentText().isEmpty());
        // Loading happens on focus alone: no text is put in the box and no search runs, so the
        // status bar stays empty.
        QVERIFY(status().isEmpty());
        // The oldest counts as entered, the others are remembered anew.
        tippen(QStringLiteral("Baum"));
        // "Baum" is already in the history, so only its shorter beginnings are added in front.
        QCOMPARE(eintraege(), (QStringList{"Bau", "Ba", "B", "Tür", "Haus", "Baum"}));
        // Picking entry 4 ("Haus") from the list starts a search: Haus, Rathaus and Haustür are
        // hits.
        box()->setCurrentIndex(4);
        QCOMPARE(box()->currentText(), QStringLiteral("Haus"));
        QCOMPARE(status(), QStringLiteral("Suchergebnis: 3 von 4 Zeilen"));
    }

    // The clear button takes the history and the text away, and brings them back once; terms
    // still waiting for the pause are part of what it clears.
    void loeschknopf() {
        oeffnen();
        tippen(QStringLiteral("ba"));
        // Yes clears the entries, the text and the search, so all four rows count as hits again.
        loeschknopf(Antwort::Ja);
        QVERIFY(eintraege().isEmpty());
        QVERIFY(box()->currentText().isEmpty());
        QCOMPARE(status(), QStringLiteral("Suchergebnis: 4 von 4 Zeilen"));
        // Waits 1300 ms before checking the stored area, giving the delayed store time to act.
        QTest::qWait(1300);
        QVERIFY(programm().einstellungen.bereichAuflisten(kSuchbereich).isEmpty());
        // No undoes the clear once, bringing back the entries, the text "ba" with its single hit
        // Baum, and the stored entry.
        loeschknopf(Antwort::Nein);
        QCOMPARE(eintraege(), (QStringList{"ba", "b"}));
        QCOMPARE(box()->currentText(), QStringLiteral("ba"));
        QCOMPARE(status(), QStringLiteral("Suchergebnis: 1 von 4 Zeilen"));
        QCOMPARE(gespeichert(1), QStringLiteral("ba"));
        // After the clearing the terms count as new again.
        loeschknopf(Antwort::Ja);
        tippen(QStringLiteral("b"));
        QCOMPARE(eintraege(), (QStringList{"b"}));
    }
};

KARTUMA_TEST_MAIN(TestListensuche)
#include "tst_listensuche.moc"

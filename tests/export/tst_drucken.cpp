#include "druckfrage.h"
#include "export/druckmaler.h"
#include "export/druckseite.h"
#include "export/druckseitenfuellung.h"
#include "listen/listenoeffner.h"
#include "oberflaeche/listenansicht.h"
#include "oberflaeche/statusleiste.h"
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"

#include <QAbstractItemView>
#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QMenuBar>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>

#include <algorithm>
#include <numeric>

namespace {

// What a PDF tool says about the file: the output of `programm` (pdfinfo, pdftotext) for it.
QString pdfWerkzeug(const QString& programm, const QStringList& argumente) {
    QProcess werkzeug;
    werkzeug.start(programm, argumente);
    if (!werkzeug.waitForFinished(30000) || werkzeug.exitCode() != 0)
        return {};
    return QString::fromUtf8(werkzeug.readAllStandardOutput());
}

// The pages of a PDF file as a PDF reader counts them; -1 when it is no PDF.
int pdfSeiten(const QString& pfad) {
    const QRegularExpressionMatch seiten =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                           QRegularExpression::MultilineOption)
            .match(pdfWerkzeug(QStringLiteral("pdfinfo"), {pfad}));
    return seiten.hasMatch() ? seiten.captured(1).toInt() : -1;
}

// The text of page `seite`.
QString pdfSeitentext(const QString& pfad, int seite) {
    const QString nummer = QString::number(seite);
    return pdfWerkzeug(QStringLiteral("pdftotext"),
                       {QStringLiteral("-f"), nummer, QStringLiteral("-l"), nummer,
                        QStringLiteral("-layout"), pfad, QStringLiteral("-")});
}

} // namespace

class TestDrucken : public Testfall {
    Q_OBJECT

    std::unique_ptr<Testfenster> m_t;
    QTemporaryDir m_ordner;

    const Seitenelemente& e() { return m_t->zugang().elemente(); }
    void oeffnen(int zeilen) {
        QByteArray text = "Englisch\tDeutsch\t0 Sek.\t1 = Zeilenstand\r\n";
        for (int i = 1; i <= zeilen; ++i)
            text += "word " + QByteArray::number(i) + "\tWort " + QByteArray::number(i) + "\t6\t" +
                    QByteArray::number(i) + "\r\n";
        const QString pfad = m_ordner.filePath(QStringLiteral("liste.txt"));
        dateiSchreiben(pfad, text);
        m_t->zugang().oeffner().listeEinlesen(pfad);
    }
    void drucken() { m_t->fenster->menuBar()->findChild<QAction*>("mnuDrucken")->trigger(); }
    QStringList bloecke() {
        QStringList texte;
        for (QTextBlock b = e().textbereich.textbox->document()->begin(); b.isValid(); b = b.next())
            texte << b.text();
        return texte;
    }

private Q_SLOTS:
    void init() {
        neuesHeim();
        m_t = std::make_unique<Testfenster>();
    }
    void cleanup() {
        m_t->rueckfrage.pruefenAllesGefragt();
        m_t.reset();
    }

    // "Ja" prints every row, "Nein" the marked ones (none marked: the title and the count alone),
    // each foreign text bold and each translation italic under it.
    void vorschauZeigtDieZeilen_data() {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<QList<bool>>("markiert");
        QTest::addColumn<QStringList>("texte");
        const QString titel = QStringLiteral("Englisch  -  Deutsch");
        QTest::newRow("alle") << Antwort::Ja << QList<bool>{true, false}
                              << QStringList{titel,
                                             QStringLiteral("word 1"),
                                             QStringLiteral("Wort 1"),
                                             QStringLiteral("word 2"),
                                             QStringLiteral("Wort 2"),
                                             QStringLiteral("+++ 2 von 2 Zeilen +++")};
        QTest::newRow("markierte")
            << Antwort::Nein << QList<bool>{false, true}
            << QStringList{titel, QStringLiteral("word 2"), QStringLiteral("Wort 2"),
                           QStringLiteral("+++ 1 von 2 Zeilen +++")};
        QTest::newRow("markierte, keine markiert")
            << Antwort::Nein << QList<bool>{false, false}
            << QStringList{titel, QStringLiteral("+++ 0 von 2 Zeilen +++")};
    }
    void vorschauZeigtDieZeilen() {
        QFETCH(Antwort, antwort);
        QFETCH(QList<bool>, markiert);
        QFETCH(QStringList, texte);
        oeffnen(2);
        // Marked as a learner marks rows: in the list view.
        QAbstractItemView* ansicht = m_t->zugang().listenansicht();
        ansicht->clearSelection();
        for (int i = 0; i < markiert.size(); ++i)
            if (markiert[i])
                ansicht->selectionModel()->select(ansicht->model()->index(i, 0),
                                                  QItemSelectionModel::Select |
                                                      QItemSelectionModel::Rows);
        m_t->rueckfrage.erwarten(kDruckvorschau, antwort);
        drucken();
        QCOMPARE(m_t->programm.seiteaktuell, Seite::Druck);
        QVERIFY(e().textbereich.textbox->isVisible());
        QVERIFY(!e().textbereich.textbox->isReadOnly());
        QCOMPARE(e().textbereich.speichern->text(), QStringLiteral("&Drucken..."));
        QCOMPARE(bloecke(), texte);
        if (antwort == Antwort::Ja) {
            const QTextBlock fremd = e().textbereich.textbox->document()->findBlockByNumber(1);
            const QTextBlock ueber = fremd.next();
            QCOMPARE(fremd.begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
            QVERIFY(!fremd.begin().fragment().charFormat().fontItalic());
            QVERIFY(ueber.begin().fragment().charFormat().fontItalic());
            QCOMPARE(ueber.begin().fragment().charFormat().fontWeight(), int(QFont::Normal));
        }
    }

    // The filled page starts at its top, and what the learner types there goes where the cursor
    // stands and moves it on.
    void eingabeAufDerGefuelltenSeite() {
        oeffnen(40);
        m_t->rueckfrage.erwarten(kDruckvorschau, Antwort::Ja);
        drucken();
        QTextBrowser* box = e().textbereich.textbox;
        QCOMPARE(box->textCursor().position(), 0);
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("ab"));
        QCOMPARE(box->textCursor().position(), 2);
        QVERIFY2(box->toPlainText().startsWith(QStringLiteral("abEnglisch  -  Deutsch\n")),
                 qPrintable(box->toPlainText().left(40)));
    }

    void abbrechenBleibtAufDerSeite() {
        oeffnen(2);
        const Seite vorher = m_t->programm.seiteaktuell;
        m_t->rueckfrage.erwarten(kDruckvorschau, Antwort::Abbrechen);
        drucken();
        QCOMPARE(m_t->programm.seiteaktuell, vorher);
    }

    // The text page shares the box: when it keeps its edits ("Abbrechen" at its question), the
    // rows to print do not replace them.
    void geaenderteTextseiteBleibt() {
        oeffnen(2);
        m_t->zugang().seiten().umschalten(Seite::Text);
        e().textbereich.textbox->moveCursor(QTextCursor::End);
        e().textbereich.textbox->insertPlainText(QStringLiteral("neu"));
        const QString text = e().textbereich.textbox->toPlainText();
        m_t->rueckfrage.erwarten(kDruckvorschau, Antwort::Ja);
        m_t->rueckfrage.erwarten(
            {QStringLiteral("Der Inhalt in der Textseite wurde verändert.\r\n\r\nJa = "
                            "Speichern\r\n\r\nNein = Verlassen\r\n"),
             QStringLiteral("Kartuma - Textseite"), Symbol::Frage, Knoepfe::JaNeinAbbrechen,
             Antwort::Abbrechen},
            Antwort::Abbrechen);
        drucken();
        QCOMPARE(m_t->programm.seiteaktuell, Seite::Text);
        QCOMPARE(e().textbereich.textbox->toPlainText(), text);
    }

    // The button prints what the box holds, edits included, page after page with the date and
    // the page number; a print dialog closed without printing only sounds "abgebrochen".
    void druckknopfDrucktDieSeiten() {
        oeffnen(150);
        m_t->rueckfrage.erwarten(kDruckvorschau, Antwort::Ja);
        drucken();
        const QString pdf = m_ordner.filePath(QStringLiteral("liste.pdf"));
        m_t->druckdialog.pdf = pdf;
        e().textbereich.speichern->click();
        QCOMPARE(m_t->druckdialog.aufrufe, 1);
        const int seiten = pdfSeiten(pdf);
        QVERIFY2(seiten >= 5, qPrintable(QString::number(seiten)));
        const QString zweite = pdfSeitentext(pdf, 2);
        QVERIFY2(zweite.contains(QStringLiteral("Seite 2")), qPrintable(zweite));
        QVERIFY2(zweite.contains(QStringLiteral("Mo 03.02.2025 17:45h")), qPrintable(zweite));
        QVERIFY2(pdfSeitentext(pdf, 1).contains(QStringLiteral("Englisch - Deutsch")),
                 qPrintable(pdfSeitentext(pdf, 1)));
        QVERIFY(pdfSeitentext(pdf, seiten).contains(QStringLiteral("+++ 150 von 150 Zeilen +++")));
        QCOMPARE(m_t->klang.gespielt.constLast(), QStringLiteral(":/sounds/blubb.wav"));

        m_t->druckdialog.druckt = false;
        m_t->druckdialog.pdf.clear();
        e().textbereich.speichern->click();
        QCOMPARE(m_t->klang.gespielt.constLast(), QStringLiteral(":/sounds/abgebrochen.wav"));
    }

    // A key or a click while the pages go out stops the print run: the learner hears and reads
    // it, and the PDF begun is gone.
    void tasteBrichtDenDruckAb() {
        oeffnen(150);
        m_t->rueckfrage.erwarten(kDruckvorschau, Antwort::Ja);
        drucken();
        const QString pdf = m_ordner.filePath(QStringLiteral("halb.pdf"));
        m_t->druckdialog.pdf = pdf;
        m_t->eingabewaechter.druckBeiFrage(3);
        e().textbereich.speichern->click();
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(m_t->zugang().statusleiste()->text(), QStringLiteral("Abgebrochen..."));
        QCOMPARE(m_t->klang.gespielt.constLast(), QStringLiteral(":/sounds/abgebrochen.wav"));
    }

    // The pages go out under the caption "Kartuma  -  Drucken..." after "blubb"; the caption
    // comes back when they are out.
    void druckenImFenstertitel() {
        oeffnen(150);
        m_t->rueckfrage.erwarten(kDruckvorschau, Antwort::Ja);
        drucken();
        const QString vorher = m_t->fenster->windowTitle();
        QString titel;
        QStringList klaenge;
        m_t->eingabewaechter.beiFrage = [&] {
            if (titel.isEmpty()) {
                titel = m_t->fenster->windowTitle();
                klaenge = m_t->klang.gespielt;
            }
        };
        m_t->druckdialog.pdf = m_ordner.filePath(QStringLiteral("titel.pdf"));
        e().textbereich.speichern->click();
        m_t->eingabewaechter.beiFrage = nullptr;
        QCOMPARE(titel, QStringLiteral("Kartuma  -  Drucken..."));
        QCOMPARE(klaenge.constLast(), QStringLiteral(":/sounds/blubb.wav"));
        QCOMPARE(m_t->fenster->windowTitle(), vorher);
        QVERIFY(pdfSeiten(m_t->druckdialog.pdf) >= 5);
    }

    // A key while the preview's pages are painted stops them: no preview, nothing printed, and
    // the learner hears and reads why.
    void tasteBrichtDieVorschauAb() {
        oeffnen(150);
        m_t->rueckfrage.erwarten(kDruckvorschau, Antwort::Ja);
        drucken();
        m_t->druckdialog.vorschau = true;
        const QString pdf = m_ordner.filePath(QStringLiteral("nie.pdf"));
        m_t->druckdialog.pdf = pdf;
        m_t->eingabewaechter.druckBeiFrage(2);
        const qsizetype vorher = m_t->klang.gespielt.size();
        e().textbereich.speichern->click();
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(m_t->zugang().statusleiste()->text(), QStringLiteral("Abgebrochen..."));
        QCOMPARE(m_t->klang.gespielt.mid(vorher),
                 QStringList{QStringLiteral(":/sounds/abgebrochen.wav")});
    }

    // A key while a long list fills the page ends the rows there: the count line tells how many
    // came, the learner hears and reads it, and the page starts at its top.
    void tasteBrichtDasFuellenAb() {
        oeffnen(1200);
        m_t->eingabewaechter.druckBeiFrage(2);
        m_t->rueckfrage.erwarten(kDruckvorschau, Antwort::Ja);
        drucken();
        const QStringList texte = bloecke();
        QCOMPARE(texte.size(), 1 + 2 * 500 + 1);
        QCOMPARE(texte[1000], QStringLiteral("Wort 500"));
        QCOMPARE(texte.constLast(), QStringLiteral("+++ 500 von 1200 Zeilen +++"));
        QCOMPARE(m_t->zugang().statusleiste()->text(), QStringLiteral("Abgebrochen..."));
        QCOMPARE(m_t->klang.gespielt.constLast(), QStringLiteral(":/sounds/abgebrochen.wav"));
        QCOMPARE(e().textbereich.textbox->textCursor().position(), 0);
    }

    // The page fills no higher than it may: the rows end at the step that reached the height,
    // and the count line names the rows that came.
    void hoeheBegrenztDieZeilen() {
        oeffnen(1200);
        QTextBrowser box;
        box.show();
        std::vector<qsizetype> zeilen(1200);
        std::iota(zeilen.begin(), zeilen.end(), qsizetype(0));
        const Druckseitenfuellung fuellung =
            druckseiteFuellen(*box.document(), m_t->programm.liste, zeilen, 200, {});
        QCOMPARE(fuellung.ende, Druckseitenfuellung::Ende::Voll);
        QCOMPARE(fuellung.zeilen, qsizetype(500));
        QCOMPARE(box.document()->lastBlock().text(), QStringLiteral("+++ 500 von 1200 Zeilen +++"));
        box.clear();
        const Druckseitenfuellung ganz = druckseiteFuellen(
            *box.document(), m_t->programm.liste, zeilen, 1e9, [](qsizetype) { return true; });
        QCOMPARE(ganz.ende, Druckseitenfuellung::Ende::Fertig);
        QCOMPARE(ganz.zeilen, qsizetype(1200));
    }

    // The print page breaks its lines as the paper will, at any width of the window; the other
    // pages of the box break them at its edge again.
    void zeilenbruchWieAufDemPapier() {
        oeffnen(2);
        m_t->rueckfrage.erwarten(kDruckvorschau, Antwort::Ja);
        drucken();
        QTextBrowser* box = e().textbereich.textbox;
        QCOMPARE(box->lineWrapMode(), QTextEdit::FixedPixelWidth);
        // A4 less the margins: 6.74 inches.
        QCOMPARE(box->lineWrapColumnOrWidth(), qRound(6.74 * box->logicalDpiX()));
        m_t->zugang().seiten().umschalten(Seite::Fehler);
        QCOMPARE(box->lineWrapMode(), QTextEdit::WidgetWidth);
    }

    // A long text goes into the pages in several steps: every paragraph comes once, in its
    // place, and the steps and pages report their share as it grows.
    void langerTextKommtGanz() {
        QTextDocument text;
        QTextCursor cursor(&text);
        for (int i = 1; i <= 4500; ++i)
            cursor.insertText(QStringLiteral("Absatz %1\n").arg(i));
        const QString pdf = m_ordner.filePath(QStringLiteral("lang.pdf"));
        QList<int> anteile;
        std::optional<int> seiten;
        {
            QPdfWriter geraet(pdf);
            geraet.setResolution(300);
            seiten = druckseitenMalen(geraet, text, QDateTime::currentDateTime(), [&](int anteil) {
                anteile << anteil;
                return true;
            });
        }
        QVERIFY(seiten);
        QCOMPARE(pdfSeiten(pdf), *seiten);
        QList<int> nummern;
        const QString alles = pdfWerkzeug(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        for (const QRegularExpressionMatch& absatz :
             QRegularExpression(QStringLiteral("Absatz (\\d+)")).globalMatch(alles))
            nummern << absatz.captured(1).toInt();
        QList<int> erwartet(4500);
        std::iota(erwartet.begin(), erwartet.end(), 1);
        QCOMPARE(nummern, erwartet);
        // Three steps of the copy, then one ask for every page.
        QCOMPARE(anteile.size(), 3 + *seiten);
        QVERIFY(std::is_sorted(anteile.begin(), anteile.end()));
        QVERIFY(anteile.constFirst() < 50 && anteile.constLast() >= 50 &&
                anteile.constLast() < 100);

        // Stopped while the text is copied: no pages.
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter halb(&puffer);
        QVERIFY(!druckseitenMalen(halb, text, QDateTime::currentDateTime(),
                                  [](int anteil) { return anteil >= 50; }));
    }

    // A table pasted into the page prints too, with the rows around it.
    void tabelleImTextWirdGedruckt() {
        oeffnen(3);
        m_t->rueckfrage.erwarten(kDruckvorschau, Antwort::Ja);
        drucken();
        QTextCursor cursor(e().textbereich.textbox->document());
        cursor.movePosition(QTextCursor::End);
        QTextTable* tabelle = cursor.insertTable(1, 2);
        tabelle->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Zelle links"));
        tabelle->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("Zelle rechts"));
        const QString pdf = m_ordner.filePath(QStringLiteral("tabelle.pdf"));
        m_t->druckdialog.pdf = pdf;
        e().textbereich.speichern->click();
        const QString text = pdfSeitentext(pdf, 1);
        QVERIFY2(text.contains(QStringLiteral("word 3")) &&
                     text.contains(QStringLiteral("Zelle links")) &&
                     text.contains(QStringLiteral("Zelle rechts")),
                 qPrintable(text));
    }

    // An empty list still gives one page: the title, "0 von 0" and the footer.
    void leereListeGibtEineSeite() {
        m_t->rueckfrage.erwarten(kDruckvorschau, Antwort::Ja);
        drucken();
        QCOMPARE(bloecke().constLast(), QStringLiteral("+++ 0 von 0 Zeilen +++"));
        const QString pdf = m_ordner.filePath(QStringLiteral("leer.pdf"));
        m_t->druckdialog.pdf = pdf;
        e().textbereich.speichern->click();
        QCOMPARE(pdfSeiten(pdf), 1);
    }

    void fusszeile() {
        QCOMPARE(druckfusszeile(QDateTime(QDate(2025, 2, 3), QTime(14, 5))),
                 QStringLiteral("Mo 03.02.2025 14:05h"));
    }
};

KARTUMA_TEST_MAIN(TestDrucken)

#include "tst_drucken.moc"

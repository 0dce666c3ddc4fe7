/*
 * Times three exports. First it builds the weekly statistics page from an in-memory statistics
 * text covering ten years. Next it builds and writes the HTML learning page for 100 000 rows. Last
 * it fills the print page in the real window and lays it out both in a print preview and into a
 * PDF. exportMessen runs them in that order. Only the last one needs a window, and the PDF time
 * goes out as a note, not against a target.
 */
#include "exportmessung.h"

#include "fensterzugang.h"
#include "messung.h"
#include "stillesfenster.h"

#include "export/druckmaler.h"
#include "export/druckseite.h"
#include "export/htmllernseite.h"
#include "fenster/hauptfenster.h"
#include "listen/textdatei.h"
#include "programm/programm.h"
#include "seiten/seitenelemente.h"
#include "statistik/wochenstatistik.h"
#include "vokabeln/vokabelliste.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTextBrowser>
#include <QTextDocument>

#include <memory>

namespace {

constexpr double kZielWochenseiteMs = 100;
constexpr double kZielWochenseiteMB = 2;
constexpr double kZielLernseiteBauenS = 0.5;
constexpr double kZielLernseiteSchreibenS = 0.3;
constexpr double kZielDruckvorschauS = 2;
// Row count shared by the learning page and the print preview.
constexpr int kZeilen = 100000;

void wochenseiteMessen(Bericht& bericht) {
    // The text is built in memory in the file's shape: header lines, then one CR LF line per day.
    QString text = QStringLiteral("[Tipp]\r\nWochentag\tDatum-Kartuma\tW.-Tage\tpro\tam\r\n");
    QDate tag(2015, 1, 1);
    // Ten years of days, each used for a while.
    for (int i = 0; i < 3653; ++i, tag = tag.addDays(1))
        text += QStringLiteral("Mo\t%1\t%2\t%3\t%4\r\n")
                    .arg(tag.toString(QStringLiteral("yyyy-MM-dd")))
                    .arg(1 + i / 7)
                    .arg(3600 * (1 + i / 7))
                    .arg(600 + (i * 37) % 5000);
    const QString datei = QStringLiteral("/home/lena/.local/share/Kartuma/Kartuma_Statistik.csv");
    // After the loop, tag is one day past the last line written, so addDays(-1) is the last day in
    // the text.
    const Wochenstatistikquelle quelle{text, datei, wochenstatistikKopiepfad(datei),
                                       tag.addDays(-1), 900};
    // Storing the size keeps each timed build's result in use; Q_UNUSED then silences the
    // unread-variable warning.
    qsizetype laenge = 0;
    const double bauen = medianSekunden(
        9, [] {}, [&] { laenge = wochenstatistik(quelle).html.size(); });
    bericht.hoechstens(QStringLiteral("Wochenstatistik-Seite, Datei von zehn Jahren"), bauen * 1000,
                       2, QStringLiteral("ms"), kZielWochenseiteMs);
    // The size comes from a separate, untimed build: UTF-8 bytes divided by 1 048 576.
    bericht.hoechstens(QStringLiteral("Wochenstatistik-Seite, Groesse (UTF-8)"),
                       double(wochenstatistik(quelle).html.toUtf8().size()) / (1024.0 * 1024.0), 2,
                       QStringLiteral("MB"), kZielWochenseiteMB);
    Q_UNUSED(laenge);
}

void lernseiteMessen(const QString& ordner, Bericht& bericht) {
    Vokabelliste liste;
    std::vector<Listenzeile> zeilen(kZeilen);
    for (int i = 0; i < kZeilen; ++i) {
        // Cells contain angle brackets and quotes, and the note cycles through 0 to 6.
        zeilen[size_t(i)].zelleSetzen(Spalte::Fremdsprache,
                                      QStringLiteral("the <b>word</b> %1").arg(i));
        zeilen[size_t(i)].zelleSetzen(Spalte::Uebersetzung,
                                      QStringLiteral("das Wort \"%1\"").arg(i));
        zeilen[size_t(i)].zelleSetzen(Spalte::Note, QString::number(i % 7));
    }
    liste.einlesenBeginnt();
    liste.zeilenAnfuegen(std::move(zeilen));
    const QString pfad = ordner + QStringLiteral("/liste.txt.html");
    // A fixed time gives every run the same input.
    const QDateTime jetzt(QDate(2025, 2, 3), QTime(10, 0));
    QString seite;
    const double bauen = medianSekunden(
        5, [] {},
        [&] {
            seite = htmlLernseite(liste, {true, false, true}, pfad, jetzt);
        });
    bericht.hoechstens(QStringLiteral("HTML-Lernseite bauen, %1 Zeilen").arg(kZeilen), bauen, 3,
                       QStringLiteral("s"), kZielLernseiteBauenS);
    // Writing is timed apart from building. It overwrites the same path on every run.
    const double schreiben = medianSekunden(
        5, [] {}, [&] { textdateiSchreiben(pfad, seite, Textkodierung::Utf8); });
    bericht.hoechstens(QStringLiteral("HTML-Lernseite schreiben, %1 Zeilen").arg(kZeilen),
                       schreiben, 3, QStringLiteral("s"), kZielLernseiteSchreibenS);
}

void druckvorschauMessen(const QString& ordner, Bericht& bericht) {
    Stillesfenster<> w;
    // Any question the window asks during the test is answered yes.
    w.rueckfrage.zustimmen(true);
    Hauptfenster& fenster = w.fenster;
    Programm& programm = w.programm;
    std::vector<Listenzeile> zeilen(kZeilen);
    for (int i = 0; i < kZeilen; ++i) {
        zeilen[size_t(i)].zelleSetzen(Spalte::Fremdsprache, QStringLiteral("word %1").arg(i));
        zeilen[size_t(i)].zelleSetzen(Spalte::Uebersetzung, QStringLiteral("Wort %1").arg(i));
        zeilen[size_t(i)].zelleSetzen(Spalte::Note, QStringLiteral("6"));
    }
    programm.liste.einlesenBeginnt();
    programm.liste.zeilenAnfuegen(std::move(zeilen));

    // "Drucken..." fills the print page; the preview then lays the text out into pages of the
    // printer's paper.
    const double fuellen = medianSekunden(
        3, [] {}, [&] { Fensterzugang(fenster).druckseite().vorschauAufbauen(); });
    // Qt's preview paints every page once before it shows the first, as here; printing into a
    // PDF paints them again.
    const QTextDocument& text = *Fensterzugang(fenster).elemente().textbereich.textbox->document();
    int seiten = 0;
    // The preview and the PDF share this painter, so both times cover the same page painting. If
    // druckseitenMalen yields no count, 0 pages are reported.
    const auto malen = [&](QPagedPaintDevice& geraet) {
        seiten = druckseitenMalen(geraet, text, QDateTime::currentDateTime()).value_or(0);
    };
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setFullPage(true);
    QPrintPreviewWidget vorschau(&drucker);
    // The preview asks for its pages through paintRequested, and this forwards them to the shared
    // painter.
    QObject::connect(&vorschau, &QPrintPreviewWidget::paintRequested, &vorschau,
                     [&](QPrinter* geraet) { malen(*geraet); });
    const double zeigen = medianSekunden(
        3, [] {}, [&] { vorschau.updatePreview(); });
    const double pdf = medianSekunden(
        3, [] {},
        [&] {
            // Each run creates a new writer on mass.pdf in ordner, replacing the previous file.
            QPdfWriter geraet(ordner + QStringLiteral("/mass.pdf"));
            malen(geraet);
        });
    bericht.hinweis(QStringLiteral("Druckseite fuellen %1 s, %2 Seiten in der Vorschau %3 s, als "
                                   "PDF %4 s")
                        .arg(fuellen, 0, 'f', 3)
                        .arg(seiten)
                        .arg(zeigen, 0, 'f', 3)
                        .arg(pdf, 0, 'f', 3));
    // The target covers filling plus preview but not the PDF. For example, 0.8 s + 1.1 s = 1.9 s
    // meets 2 s.
    bericht.hoechstens(QStringLiteral("Druckvorschau, %1 Zeilen").arg(kZeilen), fuellen + zeigen, 3,
                       QStringLiteral("s"), kZielDruckvorschauS);
}

} // namespace

void exportMessen(const QString& ordner, Bericht& bericht) {
    wochenseiteMessen(bericht);
    lernseiteMessen(ordner, bericht);
    druckvorschauMessen(ordner, bericht);
}

/*
 * Times the window's second timer, driven by a clock the benchmark moves by hand. It then times
 * booking a day into a statistics file of ten years, row statistics over 100 000 rows, and the
 * statistics page's text. Ticks with the clock held all fall in one second, while each tick after
 * weiter() meets a new one. In buchungMessen, `tag` is shared by the steps: after the file is
 * written it is the day after the last line, and each timed booking moves it on one day.
 */
#include "zeitmessung.h"

#include "fensterzugang.h"
#include "messung.h"
#include "stillesfenster.h"

#include "einstellungen/einstellungsspeicher.h"
#include "fenster/hauptfenster.h"
#include "programm/programm.h"
#include "statistik/listenstatistik.h"
#include "statistik/sekundentakt.h"
#include "statistik/tagesstatistik.h"
#include "vokabeln/vokabelliste.h"

#include <QCoreApplication>
#include <QFile>

namespace {

constexpr double kZielGleicheSekundeUs = 1;
constexpr double kZielNeueSekundeMs = 2;
constexpr double kZielBuchungMs = 20;
constexpr double kZielZeilenstatistikMs = 5;
constexpr double kZielSeitentextMs = 20;
constexpr int kZeilen = 100000;

// A clock the benchmark moves on by hand, one second per tick.
class Handuhr : public Uhr {
public:
    // Both readings move only through weiter(), together: one second on the date and 1000 on the
    // monotonic count, which starts at 0.
    QDateTime jetzt() const override { return m_zeit; }
    qint64 monotonMs() const override { return m_mono; }
    void weiter() {
        m_zeit = m_zeit.addSecs(1);
        m_mono += 1000;
    }

private:
    QDateTime m_zeit = QDateTime(QDate(2025, 2, 3), QTime(10, 0, 1));
    qint64 m_mono = 0;
};

void taktMessen(Bericht& bericht) {
    Stillesfenster<Handuhr> w;
    Handuhr& uhr = w.uhr;
    Sekundentakt& takt = Fensterzugang(w.fenster).sekundentakt();
    takt.starten();
    // 100 000 ticks per run, because one tick alone is too short to time. Dividing gives µs per
    // tick, so 0.05 s per run is 0.05 / 100000 × 1e6 = 0.5 µs.
    constexpr int kWiederholungen = 100000;
    const double gleich = medianSekunden(
        5, [] {},
        [&takt] {
            for (int i = 0; i < kWiederholungen; ++i)
                takt.takt();
        });
    bericht.hoechstens(QStringLiteral("Sekundentakt, gleiche Sekunde (Fenster)"),
                       gleich / kWiederholungen * 1e6, 3, QStringLiteral("us"),
                       kZielGleicheSekundeUs);
    // Every tick in the run but the two-minute save, which writes the settings on purpose.
    const double neueSekunde = medianSekunden(
        101, [&uhr] { uhr.weiter(); }, [&takt] { takt.takt(); });
    // 101 runs, each set up by weiter(), so every timed tick starts a new second. The result is
    // reported in ms.
    bericht.hoechstens(QStringLiteral("Sekundentakt, neue Sekunde (Fenster)"), neueSekunde * 1000,
                       3, QStringLiteral("ms"), kZielNeueSekundeMs);
    // Ends the timer started above before the window is destroyed.
    takt.beenden();
}

void buchungMessen(const QString& ordner, Bericht& bericht) {
    Einstellungsspeicher einstellungen(ordner + QStringLiteral("/zeit.ini"));
    const QString datei = ordner + QStringLiteral("/Kartuma_Statistik.csv");
    // Any file left from an earlier run is removed, so it holds only the lines written below.
    QFile::remove(datei);
    Tagesstatistik statistik(einstellungen, datei);
    QDate tag(2015, 1, 1);
    // Ten years of days, one line each.
    {
        // A header, then one tab-separated CRLF line per day. 3653 days are ten years of 365 days
        // plus three leap days; after the loop `tag` is the day after the last line.
        QByteArray inhalt = "[Tipp]\r\nWochentag\tDatum-Kartuma\r\n";
        for (int i = 0; i < 3653; ++i, tag = tag.addDays(1))
            inhalt += "Mo\t" + tag.toString(QStringLiteral("yyyy-MM-dd")).toLatin1() +
                      "\t1\t3600\t3600\r\n";
        QFile f(datei);
        if (f.open(QIODevice::WriteOnly))
            f.write(inhalt);
    }
    const double buchung = medianSekunden(
        9, [] {},
        [&] {
            // The third argument is the day after `tag`, unlike the call below where both are the
            // same. Moving `tag` on means each run books a day not yet in the file.
            statistik.buchen(tag, 3600, tag.addDays(1));
            tag = tag.addDays(1);
        });
    bericht.hoechstens(QStringLiteral("Tag buchen, Statistikdatei von zehn Jahren"), buchung * 1000,
                       2, QStringLiteral("ms"), kZielBuchungMs);
    // The same booking for today writes the settings store alone: the share of the store.
    const double heute = medianSekunden(
        9, [] {}, [&] { statistik.buchen(tag, 60, tag); });
    bericht.hinweis(
        QStringLiteral("davon Einstellungsspeicher (Buchung von heute, ohne Datei): %1 ms")
            .arg(heute * 1000, 0, 'f', 2));

    Vokabelliste liste;
    // The notes run 0 to 6 with i % 7.
    std::vector<Listenzeile> zeilen(kZeilen);
    for (int i = 0; i < kZeilen; ++i) {
        zeilen[size_t(i)].zelleSetzen(Spalte::Fremdsprache, QStringLiteral("frage"));
        zeilen[size_t(i)].zelleSetzen(Spalte::Uebersetzung, QStringLiteral("antwort"));
        zeilen[size_t(i)].zelleSetzen(Spalte::Note, QString::number(i % 7));
    }
    liste.einlesenBeginnt();
    liste.zeilenAnfuegen(std::move(zeilen));
    // Storing each result in a volatile keeps the timed calls from being treated as unused.
    volatile qsizetype laenge = 0;
    const double zaehlen = medianSekunden(
        9, [] {}, [&] { laenge = zeilenstatistik(liste, 3, 5).size(); });
    bericht.hoechstens(QStringLiteral("Zeilen-Statistik, %1 Zeilen").arg(kZeilen), zaehlen * 1000,
                       2, QStringLiteral("ms"), kZielZeilenstatistikMs);

    const double seitentext = medianSekunden(
        9, [] {},
        [&] {
            // The page data is rebuilt in each run, so the time includes reading the weekday table
            // from the statistics file as well as building the text.
            Statistikdaten d;
            d.jetzt = QDateTime(tag, QTime(10, 0));
            d.zeilen = liste.anzahl();
            d.wochentagstabelle = statistik.wochentagstabelle(tag, 600);
            laenge = statistiktext(d).size();
        });
    bericht.hoechstens(QStringLiteral("Statistikseite, Text mit Wochentagstabelle"),
                       seitentext * 1000, 2, QStringLiteral("ms"), kZielSeitentextMs);
}

} // namespace

void zeitMessen(const QString& ordner, Bericht& bericht) {
    taktMessen(bericht);
    buchungMessen(ordner, bericht);
}

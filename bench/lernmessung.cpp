/*
 * Times the answer check on a usual cell and on a solution of about 1000 characters, both reported
 * in microseconds per check. It also times one forward step of a Lerngang over 100 000 rows, of
 * which only every 20 000th is open.
 */
#include "lernmessung.h"

#include "messung.h"

#include "lernen/antwortpruefung.h"
#include "lernen/lerngang.h"
#include "vokabeln/vokabelliste.h"

namespace {

constexpr double kZielPruefenUs = 100;
constexpr double kZielLangePruefenUs = 1000;
constexpr double kZielSchrittMs = 5;
constexpr int kZeilen = 100000;
// Every this many rows one is not yet learned.
constexpr int kOffenAlle = 20000;

// Each timed run does 2000 checks, so median / 2000 * 1e6 gives microseconds per check. For
// example, a 0.01 s median gives 5 us.
double mikrosekundenProPruefung(const QString& loesung, const QString& antwort) {
    constexpr int kWiederholungen = 2000;
    const QString trenner = QStringLiteral(", ");
    // Summing into a volatile keeps the checks from being optimised away.
    volatile int ergebnis = 0;
    const double dauer = medianSekunden(
        5, [] {},
        [&] {
            for (int i = 0; i < kWiederholungen; ++i)
                ergebnis =
                    ergebnis +
                    int(antwortPruefen(antwort, loesung, trenner, int(antwort.size())).zustand);
        });
    return dauer / kWiederholungen * 1e6;
}

} // namespace

void lernenMessen(Bericht& bericht) {
    bericht.hoechstens(
        QStringLiteral("Antwort pruefen, uebliche Zelle"),
        mikrosekundenProPruefung(QStringLiteral("Haus, Gebäude, Bau"), QStringLiteral("Gebä")), 2,
        QStringLiteral("us"), kZielPruefenUs);
    QString lang;
    // Pieces "BedeutungN, " are added until there are at least 1000 characters. N is the length so
    // far, so no two pieces are equal.
    while (lang.size() < 1000)
        lang += QStringLiteral("Bedeutung%1, ").arg(lang.size());
    // The answer matches the first half of the solution and then differs.
    const QString falsch = lang.left(lang.size() / 2) + QStringLiteral("x");
    bericht.hoechstens(QStringLiteral("Antwort pruefen, Loesung von 1 000 Zeichen"),
                       mikrosekundenProPruefung(lang, falsch), 2, QStringLiteral("us"),
                       kZielLangePruefenUs);

    Vokabelliste liste;
    std::vector<Listenzeile> zeilen(kZeilen);
    for (int i = 0; i < kZeilen; ++i) {
        zeilen[size_t(i)].zelleSetzen(Spalte::Fremdsprache, QStringLiteral("frage"));
        zeilen[size_t(i)].zelleSetzen(Spalte::Uebersetzung, QStringLiteral("antwort"));
        // Rows 0, 20 000, 40 000, 60 000 and 80 000 get note 6, which makes five open rows; all
        // others get 0.
        zeilen[size_t(i)].zelleSetzen(Spalte::Note, i % kOffenAlle == 0 ? QStringLiteral("6")
                                                                        : QStringLiteral("0"));
    }
    liste.einlesenBeginnt();
    liste.zeilenAnfuegen(std::move(zeilen));
    liste.zeilenstandSetzen(QStringLiteral("1"));
    Lerngang gang(liste);
    Schrittlage lage;
    lage.skalaSichtbar = true;
    // The same gang steps on every run, so each timed step starts where the previous one stopped.
    const double schritt = medianSekunden(
        9, [] {}, [&] { gang.schritt(Richtung::Vor, lage); });
    bericht.hoechstens(
        QStringLiteral("Schritt vorwaerts, %1 Zeilen, fast alle gelernt").arg(kZeilen),
        schritt * 1000, 2, QStringLiteral("ms"), kZielSchrittMs);
}

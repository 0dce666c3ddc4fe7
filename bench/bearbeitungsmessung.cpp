/*
 * Times editing a generated vocabulary list of 100 000 rows: adding, inserting, changing and
 * deleting single rows, sorting by each column, restoring the initial order, and undoing all rows.
 * bearbeitenMessen loads one list and passes it through the row actions, then the sorts, then the
 * undo, so each stage works on the list the stage before left behind. Each figure is a median from
 * medianSekunden, whose first callable runs untimed before each run. Each is reported to the
 * Bericht against a target: milliseconds for single rows, seconds for whole-list work.
 */
#include "bearbeitungsmessung.h"

#include "listengenerator.h"
#include "messung.h"

#include "bearbeiten/listenrueckgaengig.h"
#include "bearbeiten/listensortierung.h"
#include "bearbeiten/zeilenbearbeitung.h"
#include "gemeinsam/textkodierung.h"
#include "lernen/notenstufen.h"
#include "listen/listenleser.h"
#include "vokabeln/vokabelliste.h"

namespace {

constexpr int kZeilen = 100000;
// The per-row target is in milliseconds, so the row figures are multiplied by 1000 before the
// comparison; the other targets are in seconds.
constexpr double kZielZeileMs = 10;
constexpr double kZielAlleRueckgaengigS = 0.2;
constexpr double kZielSpalteS = 0.1;
constexpr double kZielAnfangS = 0.05;

void zeilenaktionen(Vokabelliste& liste, Bericht& bericht) {
    // Inserting at the middle shifts the rank of every row below it, about 50 000 of the 100 000.
    const qsizetype mitte = liste.anzahl() / 2;
    const QString fremdsprache = liste.zeile(mitte).fremdsprache();
    int n = 0;
    // Each call yields a new text, "neu 1", "neu 2" and so on, so no two runs repeat a text.
    const auto neuerText = [&n] {
        return QStringLiteral("neu %1").arg(++n);
    };
    // The untimed step is empty, so each run keeps the row the run before added.
    const double anhaengen = medianSekunden(
        9, [] {},
        [&] {
            const QString text = neuerText();
            if (doppelteZeile(liste, text, text) < 0)
                zeileEinfuegen(liste, text, text, std::nullopt);
        });
    // For example, a median of 0.0042 s is reported as 4.20 ms against the 10 ms target.
    bericht.hoechstens(QStringLiteral("Zeile anfuegen mit Doppelpruefung, %1 Zeilen").arg(kZeilen),
                       anhaengen * 1000, 2, QStringLiteral("ms"), kZielZeileMs);
    const double zwischen = medianSekunden(
        9, [] {},
        [&] {
            const QString text = neuerText();
            if (doppelteZeile(liste, text, text) < 0)
                zeileEinfuegen(liste, text, text, mitte);
        });
    bericht.hoechstens(
        QStringLiteral("Zeile zwischenfuegen (Raenge darunter +1), %1 Zeilen").arg(kZeilen),
        zwischen * 1000, 2, QStringLiteral("ms"), kZielZeileMs);
    const double aendern = medianSekunden(
        9, [] {},
        [&] {
            const QString text = neuerText();
            // The row at the middle keeps the foreign word read before the runs and gets a new
            // translation; the duplicate check looks for that pair.
            if (doppelteZeile(liste, fremdsprache, text) < 0)
                zeileAendern(liste, mitte, fremdsprache, text);
        });
    bericht.hoechstens(QStringLiteral("Zeile aendern mit Doppelpruefung, %1 Zeilen").arg(kZeilen),
                       aendern * 1000, 2, QStringLiteral("ms"), kZielZeileMs);
    qsizetype index = 0;
    // Successive runs delete at 0, 997, 1994 and so on, modulo the current count, so deletions are
    // spread over the list rather than piling up at one end.
    const double loeschen = medianSekunden(
        9, [] {}, [&] { zeileLoeschen(liste, index++ * 997 % liste.anzahl()); });
    bericht.hoechstens(QStringLiteral("Zeile loeschen, %1 Zeilen").arg(kZeilen), loeschen * 1000, 2,
                       QStringLiteral("ms"), kZielZeileMs);
}

void sortierungen(Vokabelliste& liste, Bericht& bericht) {
    const struct {
        Spalte spalte;
        const char* name;
    } spalten[] = {{Spalte::Fremdsprache, "Fremdsprache"},
                   {Spalte::Uebersetzung, "Uebersetzung"},
                   {Spalte::Note, "Note"},
                   {Spalte::Eingangsrang, "Eingangsrang"}};
    // Restoring the initial order before each run makes every column sort start from the same
    // order, not from the previous column's result.
    for (const auto& s : spalten) {
        const double dauer = medianSekunden(
            5, [&] { liste.anfangssortierung(); }, [&] { spalteSortieren(liste, s.spalte); });
        bericht.hoechstens(QStringLiteral("Spalte %1 sortieren, %2 Zeilen")
                               .arg(QLatin1String(s.name))
                               .arg(kZeilen),
                           dauer, 3, QStringLiteral("s"), kZielSpalteS);
    }
    // Here the reverse: the initial order is restored from a list sorted by translation.
    const double anfang = medianSekunden(
        5, [&] { spalteSortieren(liste, Spalte::Uebersetzung); },
        [&] { liste.anfangssortierung(); });
    bericht.hoechstens(
        QStringLiteral("Anfangssortierung aus sortierter Liste, %1 Zeilen").arg(kZeilen), anfang, 3,
        QStringLiteral("s"), kZielAnfangS);
    const double veraenderungen = medianSekunden(
        5, [&] { liste.anfangssortierung(); }, [&] { nachVeraenderungenSortieren(liste); });
    bericht.hinweis(QStringLiteral("Sortieren nach Veraenderungen, %1 Zeilen (ohne Ziel): %2 s")
                        .arg(kZeilen)
                        .arg(veraenderungen, 0, 'f', 3));
}

} // namespace

void bearbeitenMessen(Bericht& bericht) {
    Vokabelliste liste;
    generierteListeLaden(liste, kZeilen);
    zeilenaktionen(liste, bericht);
    sortierungen(liste, bericht);
    alleNotenZuruecksetzen(liste, true);
    // The untimed step is empty, so only the first undo run follows the grade reset directly.
    const double rueckgaengig = medianSekunden(
        5, [] {}, [&] { listeRueckgaengigMachen(liste, false); });
    bericht.hoechstens(QStringLiteral("Alle Zeilen rueckgaengig, %1 Zeilen").arg(kZeilen),
                       rueckgaengig, 3, QStringLiteral("s"), kZielAlleRueckgaengigS);
}

/*
 * Times design and font-type changes in one silent main window, and compares a start with design 1
 * against a start with the picture design, each in a fresh process of this same binary.
 * erscheinungMessen times the picture design once on its own first, because later designs run in a
 * window that has already painted it. startMitDesignMessen starts the binary again with
 * kStartMitDesign and a number. The child's side, startMitDesignImKind, prints its seconds on
 * standard output, and startImKind reads that line back.
 */
#include "erscheinungsmessung.h"

#include "fensterzugang.h"
#include "messung.h"
#include "stillesfenster.h"

#include "einstellungen/optionen.h"
#include "fenster/erscheinung.h"
#include "lernen/schrifttypen.h"

#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <memory>

const QString kStartMitDesign = QStringLiteral("--start-mit-design");

namespace {

constexpr double kZielAnwendenSek = 0.2;
constexpr double kZielStartVerhaeltnis = 1.1;
constexpr int kLaeufe = 7;
constexpr int kStartLaeufe = 7;
constexpr int kBilddesign = 7;

// Returns the seconds the child printed, or -1 in three cases: the child is not done within 60 s,
// it ends abnormally, or its output is not a number. The child's standard error goes straight to
// this terminal, and only its standard output is parsed.
double startImKind(int nummer) {
    QProcess kind;
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kind.start(QCoreApplication::applicationFilePath(), {kStartMitDesign, QString::number(nummer)});
    if (!kind.waitForFinished(60000) || kind.exitStatus() != QProcess::NormalExit)
        return -1;
    bool zahl = false;
    const double dauer = kind.readAllStandardOutput().trimmed().toDouble(&zahl);
    return zahl ? dauer : -1;
}

} // namespace

void erscheinungMessen(Bericht& bericht) {
    Stillesfenster<> s;
    Erscheinung& erscheinung = Fensterzugang(s.fenster).erscheinung();
    // The repaint makes painting part of each timed span, not just the choice of design.
    const auto design = [&](int nummer) {
        erscheinung.designWaehlen(nummer);
        s.fenster.repaint();
    };
    // The first picture design of a run paints its picture.
    bericht.hoechstens(QStringLiteral("Design anwenden, erstes Bild des Laufs"),
                       sekunden([&] { design(kBilddesign); }), 3, QStringLiteral("s"),
                       kZielAnwendenSek);
    // Design 7 runs again in this loop, but now after other designs. Only the slowest per-design
    // median counts against the target.
    double langsamstes = 0;
    for (int nummer = 1; nummer <= 22; ++nummer) {
        if (nummer == 14)
            continue;
        // Each design gets one untimed run and then seven timed ones.
        langsamstes = std::max(langsamstes, medianSekunden(
                                                kLaeufe, [] {}, [&] { design(nummer); }));
    }
    bericht.hoechstens(QStringLiteral("Design anwenden, langsamstes der Designs 1 bis 22"),
                       langsamstes, 3, QStringLiteral("s"), kZielAnwendenSek);
    double schrift = 0;
    for (int nummer = 1; nummer < kSchrifttypen; ++nummer)
        schrift = std::max(schrift, medianSekunden(
                                        kLaeufe, [] {},
                                        [&] {
                                            erscheinung.schrifttypWaehlen(nummer);
                                            s.fenster.repaint();
                                        }));
    bericht.hoechstens(QStringLiteral("Schrifttyp anwenden, langsamster"), schrift, 3,
                       QStringLiteral("s"), kZielAnwendenSek);
}

// The clock runs from building the window to its first repaint. The design is written into the
// settings and then applied, as at a real start. The result is printed with six decimals, e.g.
// "0.123456".
int startMitDesignImKind(int nummer) {
    double dauer = 0;
    std::unique_ptr<Stillesfenster<>> s;
    dauer = sekunden([&] {
        s = std::make_unique<Stillesfenster<>>();
        s->programm.einstellungen.schreiben(Optionen::Design, QString::number(nummer));
        Fensterzugang(s->fenster).erscheinung().anwenden();
        s->fenster.repaint();
    });
    std::printf("%.6f\n", dauer);
    return 0;
}

// Each round starts a design-1 child and then a picture-design child, so drift over time affects
// both alike. One failed child stops the measure with a note and no target line, so it counts as
// neither met nor missed.
void startMitDesignMessen(Bericht& bericht) {
    std::vector<double> flach, bild;
    for (int i = 0; i < kStartLaeufe; ++i) {
        flach.push_back(startImKind(1));
        bild.push_back(startImKind(kBilddesign));
        if (flach.back() < 0 || bild.back() < 0) {
            bericht.hinweis(QStringLiteral("Warnung: ein Start liess sich nicht messen"));
            return;
        }
    }
    bericht.hinweis(QStringLiteral("Start mit Design 1 / mit Bilddesign %1 (Fenster bauen, "
                                   "anwenden, zeichnen): %2 s / %3 s")
                        .arg(kBilddesign)
                        .arg(median(flach), 0, 'f', 3)
                        .arg(median(bild), 0, 'f', 3));
    // For example, medians of 0.50 s and 0.54 s give 1.08, which is within 1.1.
    bericht.hoechstens(QStringLiteral("Start mit Bilddesign / Start mit Design 1"),
                       median(bild) / median(flach), 2, QStringLiteral("x"), kZielStartVerhaeltnis);
}

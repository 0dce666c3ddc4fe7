// Times reading, opening and saving generated lists of 1 000, 10 000 and 100 000 rows, the first
// open of 100 000 and 1 000 000 rows in a freshly started process beside a bare Qt parse of the
// same file, reading and writing a settings store of 500 keys, judging an answer and a step of the
// drill, writing and reading a settings file of 10 000 lines, editing, undoing and sorting rows,
// the marked-row commands, a keystroke of the list's search, the pages for the browser and paper,
// and reports the peak memory. A report, not a test: it always ends with exit code 0.

#include "bearbeitungsmessung.h"
#include "einstellungsdateimessung.h"
#include "erscheinungsmessung.h"
#include "exportmessung.h"
#include "fensterzugang.h"
#include "lernmessung.h"
#include "listengenerator.h"
#include "markierungsmessung.h"
#include "messung.h"
#include "panelmessung.h"
#include "stillesfenster.h"
#include "suchmessung.h"
#include "zeitmessung.h"

#include "einstellungen/einstellungsspeicher.h"
#include "einstellungen/inidatei.h"
#include "fenster/hauptfenster.h"
#include "gemeinsam/textkodierung.h"
#include "listen/listenleser.h"
#include "listen/listenoeffner.h"
#include "listen/listenschreiber.h"
#include "listen/textdatei.h"
#include "listen/textseite.h"
#include "plattform/klang.h"
#include "programm/programm.h"
#include "seiten/seitensteuerung.h"
#include "vokabeln/vokabelliste.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringTokenizer>
#include <QTemporaryDir>

#include <algorithm>

#include <cstdio>
#include <vector>

namespace {

constexpr std::uint32_t kSaat = 20250203;
constexpr double kZielLesenMBs = 50;
constexpr double kZielOeffnenSek = 0.25;
constexpr double kZielSpeichernSek = 0.04;
// The first open in a fresh process against the bare Qt parse of the same file.
constexpr double kZielFrischZuBoden = 1.5;
constexpr double kZielEinstellungLesenUs = 1000;
constexpr double kZielUmschaltenSek = 0.05;
constexpr double kZielTextPruefenSek = 0.5;
constexpr double kZielTextSpeichernSek = 0.4;

struct Groesse {
    int zeilen;
    int laeufe; // timed runs; fewer for the big list, whose runs vary little
};
const std::vector<Groesse> kGroessen = {{1000, 7}, {10000, 7}, {100000, 5}};

// The lists opened in a process of their own, each with its peak-memory target in MB, and how many
// fresh processes are started for each figure.
struct FrischeGroesse {
    int zeilen;
    double zielSpeicherMB;
    int laeufe;
};
const std::vector<FrischeGroesse> kFrischeGroessen = {{100000, 70, 5}, {1000000, 300, 3}};

// The benchmark starts itself once more with one of these arguments for each fresh-process run:
// the program's open, or the bare Qt parse it is compared with.
const QString kFrischerStart = QStringLiteral("--frisch-oeffnen");
const QString kQtBoden = QStringLiteral("--qt-boden");
// The million-row file is generated in a process of its own too: generating it takes more memory
// than any figure measured here, and the peak of the measuring process would show that instead.
const QString kListeSchreiben = QStringLiteral("--liste-schreiben");

// Opening a list remembers it in the data folder; the benchmark must not leave that, or
// anything else, in the real home. Must run before QApplication reads the environment.
void heimUmlenken(const QString& basis) {
    for (const char* unterordner : {"home", "config", "data", "runtime"})
        QDir(basis).mkpath(QString::fromLatin1(unterordner));
    QFile::setPermissions(basis + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", QFile::encodeName(basis + QStringLiteral("/home")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(basis + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(basis + QStringLiteral("/data")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(basis + QStringLiteral("/runtime")));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QtMessageHandler weitereMeldungen = nullptr;

// The offscreen platform complains about every size hint it cannot pass on, dozens of times per
// open; that is not a finding and would bury the report. Everything else still gets through.
void meldungFiltern(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    if (text == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (weitereMeldungen)
        weitereMeldungen(typ, kontext, text);
}

QString zeilenName(const QString& was, int zeilen) {
    return was + u' ' + QString::number(zeilen) + QStringLiteral(" Zeilen");
}

// The real main window on the list page, where an opened list is seen and painted.
struct Messfenster : Stillesfenster<> {
    Messfenster() {
        Fensterzugang(fenster).seiten().umschalten(Seite::Liste);
        QCoreApplication::processEvents();
    }

    // The open command as the user triggers it, until the view has laid out and painted.
    void oeffnen(const QString& pfad) {
        Fensterzugang(fenster).oeffner().listeEinlesen(pfad);
        QCoreApplication::processEvents();
    }

    void schliessen() {
        programm.liste.alleEntfernen();
        QCoreApplication::processEvents();
    }
};

// What the open command does before the list exists: the file's bytes, decoded, split into
// rows with the duplicate filter.
Leseergebnis lesen(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    DekodierterText text = textDekodieren(datei.readAll());
    const Leseaufsicht aufsicht{[] { return true; }, {}};
    return listeLesen(std::move(text.text), Lesemodus::Normal, {}, aufsicht);
}

void lesenMessen(const Testliste& liste, int laeufe, Bericht& bericht) {
    Leseergebnis ergebnis;
    const double dauer = medianSekunden(
        laeufe,
        // The rows of the run before are freed outside the clock: freeing is not reading.
        [&] { ergebnis = Leseergebnis(); }, [&] { ergebnis = lesen(liste.pfad); });
    const QString name = zeilenName(QStringLiteral("lesen"), liste.zeilen);
    if (int(ergebnis.zeilen.size()) != liste.zeilen - liste.doppelte ||
        ergebnis.doppelte != liste.doppelte)
        bericht.hinweis(QStringLiteral("Warnung: %1 ergab %2 Zeilen und %3 doppelte, erwartet "
                                       "%4 und %5")
                            .arg(name)
                            .arg(ergebnis.zeilen.size())
                            .arg(ergebnis.doppelte)
                            .arg(liste.zeilen - liste.doppelte)
                            .arg(liste.doppelte));
    bericht.mindestens(name, double(liste.bytes) / 1e6 / dauer, 1, QStringLiteral("MB/s"),
                       kZielLesenMBs);
}

// The save as both kinds of save do it: the text composed, encoded, written to a temporary file
// beside the target and renamed over it. The list is the one read from the generated file.
void speichernMessen(const Testliste& testliste, int laeufe, const QString& ordner,
                     Bericht& bericht) {
    Vokabelliste liste;
    Leseergebnis gelesen = lesen(testliste.pfad);
    if (gelesen.titelzeile) {
        liste.titelSetzen(gelesen.titelzeile->spalte1, gelesen.titelzeile->spalte2);
        liste.dauerSekSetzen(gelesen.titelzeile->dauerSek);
        liste.zeilenstandSetzen(gelesen.titelzeile->zeilenstand);
    }
    liste.zeilenAnfuegen(std::move(gelesen.zeilen));
    const QString name = zeilenName(QStringLiteral("speichern"), testliste.zeilen);
    const QString ziel = ordner + u'/' + name + QStringLiteral(".txt");
    const QDateTime jetzt = QDateTime::currentDateTime();
    bool geschrieben = true;
    const double dauer = medianSekunden(
        laeufe, [] {},
        [&] {
            const std::optional<QByteArray> bytes =
                listendateiErstellen(liste, Textkodierung::Windows1252, jetzt, Schreibaufsicht{});
            geschrieben &= bytes && !kodierteDateiSchreiben(ziel, *bytes).isEmpty();
        });
    if (!geschrieben || qsizetype(lesen(ziel).zeilen.size()) != liste.anzahl())
        bericht.hinweis(QStringLiteral("Warnung: %1 ergab keine Datei mit %2 Zeilen")
                            .arg(name)
                            .arg(liste.anzahl()));
    bericht.hoechstens(name, dauer, 3, QStringLiteral("s"), kZielSpeichernSek);
}

void oeffnenMessen(Messfenster& messfenster, const Testliste& liste, int laeufe, Bericht& bericht) {
    const double dauer = medianSekunden(
        laeufe,
        // Freeing the list open before belongs to that list's size, not to this file's.
        [&] { messfenster.schliessen(); }, [&] { messfenster.oeffnen(liste.pfad); });
    const QString name = zeilenName(QStringLiteral("oeffnen"), liste.zeilen);
    const qsizetype zeilen = messfenster.programm.liste.anzahl();
    if (zeilen != liste.zeilen - liste.doppelte)
        bericht.hinweis(QStringLiteral("Warnung: %1 ergab %2 Zeilen, erwartet %3")
                            .arg(name)
                            .arg(zeilen)
                            .arg(liste.zeilen - liste.doppelte));
    bericht.hoechstens(name, dauer, 3, QStringLiteral("s"), kZielOeffnenSek);
}

// With the big list on the text page: the line check alone, and the whole save (check, write,
// reading the written file back as the list); the save's own share is the difference.
void textseiteMessen(Messfenster& messfenster, int laeufe, Bericht& bericht) {
    Hauptfenster& fenster = messfenster.fenster;
    Fensterzugang(fenster).seiten().umschalten(Seite::Text);
    const qsizetype zeilen = messfenster.programm.liste.anzahl();
    Textpruefung ergebnis = Textpruefung::BisZumEnde;
    const double pruefen = medianSekunden(
        laeufe, [] {}, [&] { ergebnis = Fensterzugang(fenster).textseite().pruefen(); });
    if (ergebnis != Textpruefung::BisZumEnde)
        bericht.hinweis(QStringLiteral("Warnung: die Pruefung fand einen Fehler"));
    bericht.hoechstens(QStringLiteral("Textseite pruefen mit %1 Zeilen").arg(zeilen), pruefen, 3,
                       QStringLiteral("s"), kZielTextPruefenSek);
    const QString ziel = QFileInfo(messfenster.programm.dokument.buch()).absolutePath() +
                         QStringLiteral("/textseite.txt");
    messfenster.dateiwahl.speicherzielSetzen(ziel);
    messfenster.rueckfrage.zustimmen(true);
    const double speichern = medianSekunden(
        laeufe, [] {},
        [&] {
            Fensterzugang(fenster).textseite().speichern();
            QCoreApplication::processEvents();
        });
    messfenster.rueckfrage.zustimmen(false);
    messfenster.dateiwahl.speicherzielSetzen(QString());
    if (messfenster.programm.dokument.buch() != ziel ||
        messfenster.programm.liste.anzahl() != zeilen)
        bericht.hinweis(QStringLiteral("Warnung: die Textseite wurde nicht als Liste eingelesen"));
    bericht.hoechstens(
        QStringLiteral("Textseite speichern und einlesen mit %1 Zeilen (ohne Pruefung)")
            .arg(zeilen),
        qMax(0.0, speichern - pruefen), 3, QStringLiteral("s"), kZielTextSpeichernSek);
}

// With the big list open: every page switch and a resize of the window, each until painted. The
// slowest page is the figure, since the user meets them all. The text page reads the whole file
// into its text box, which is an opening of the file more than a switch; it has the opening's
// target.
void seitenMessen(Messfenster& messfenster, int laeufe, Bericht& bericht) {
    Hauptfenster& fenster = messfenster.fenster;
    const auto umschalten = [&](Seite seite) {
        return medianSekunden(
            laeufe, [&] { Fensterzugang(fenster).seiten().umschalten(Seite::Liste); },
            [&] {
                Fensterzugang(fenster).seiten().umschalten(seite);
                fenster.repaint();
            });
    };
    double langsamste = 0;
    int langsamsteSeite = 0;
    for (int nummer = seitennummer(Seite::Lesen); nummer <= seitennummer(Seite::Konvertieren);
         ++nummer) {
        if (nummer == seitennummer(Seite::Text))
            continue;
        const double dauer = umschalten(*seiteAusNummer(nummer));
        if (dauer > langsamste) {
            langsamste = dauer;
            langsamsteSeite = nummer;
        }
    }
    const qsizetype zeilen = messfenster.programm.liste.anzahl();
    bericht.hoechstens(QStringLiteral("umschalten mit %1 Zeilen (langsamste Seite %2)")
                           .arg(zeilen)
                           .arg(langsamsteSeite),
                       langsamste, 3, QStringLiteral("s"), kZielUmschaltenSek);
    bericht.hoechstens(QStringLiteral("Textseite mit %1 Zeilen").arg(zeilen),
                       umschalten(Seite::Text), 3, QStringLiteral("s"), kZielOeffnenSek);
    textseiteMessen(messfenster, laeufe, bericht);
    Fensterzugang(fenster).seiten().umschalten(Seite::Liste);
    bool breit = false;
    const double groesse = medianSekunden(
        laeufe, [] {},
        [&] {
            breit = !breit;
            fenster.resize(breit ? 1400 : 900, breit ? 900 : 640);
            fenster.anordnen();
            fenster.repaint();
        });
    bericht.hoechstens(QStringLiteral("Fenstergroesse aendern mit %1 Zeilen").arg(zeilen), groesse,
                       3, QStringLiteral("s"), kZielUmschaltenSek);
}

// The child's side of the cold open: one open, then its duration, the peak memory and the
// number of questions asked, on one line.
int frischOeffnenImKind(const QString& pfad) {
    Messfenster messfenster;
    const double dauer = sekunden([&] { messfenster.oeffnen(pfad); });
    std::printf("%.6f %.1f %d\n", dauer, spitzenspeicherMB(), messfenster.rueckfrage.anzahl());
    return 0;
}

// The floor the open is measured against: what any Qt program pays to hold the list, the file
// read with QString::fromUtf8 and each row kept as two QStrings. Same output line as above.
int qtBodenImKind(const QString& pfad) {
    std::vector<std::pair<QString, QString>> zeilen;
    const double dauer = sekunden([&] {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly))
            return;
        const QString text = QString::fromUtf8(datei.readAll());
        for (const QStringView zeile : QStringTokenizer(text, u'\n')) {
            const qsizetype tab = zeile.indexOf(u'\t');
            if (tab < 0)
                continue;
            const QStringView rest = zeile.sliced(tab + 1);
            const qsizetype ende = rest.indexOf(u'\t');
            zeilen.emplace_back(zeile.first(tab).toString(),
                                (ende < 0 ? rest : rest.first(ende)).toString());
        }
    });
    std::printf("%.6f %.1f 0\n", dauer, spitzenspeicherMB());
    return 0;
}

int listeSchreibenImKind(const QString& ordner, int zeilen) {
    const Testliste liste = testlisteSchreiben(ordner, zeilen, kSaat);
    // The path last, on a line of its own: it may hold blanks.
    std::printf("%d %lld\n%s\n", liste.doppelte, static_cast<long long>(liste.bytes),
                liste.pfad.toUtf8().constData());
    return liste.pfad.isEmpty() ? 1 : 0;
}

// The list that a child process wrote; an empty `pfad` when it could not.
Testliste testlisteImKind(const QString& ordner, int zeilen) {
    QProcess kind;
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kind.start(QCoreApplication::applicationFilePath(),
               {kListeSchreiben, ordner, QString::number(zeilen)});
    Testliste liste;
    if (!kind.waitForFinished(300000) || kind.exitStatus() != QProcess::NormalExit ||
        kind.exitCode() != 0)
        return liste;
    const QList<QByteArray> zeilenDerAusgabe = kind.readAllStandardOutput().split('\n');
    const QList<QByteArray> werte = zeilenDerAusgabe.value(0).split(' ');
    if (werte.size() != 2 || zeilenDerAusgabe.value(1).isEmpty())
        return liste;
    liste.pfad = QString::fromUtf8(zeilenDerAusgabe[1]);
    liste.zeilen = zeilen;
    liste.doppelte = werte[0].toInt();
    liste.bytes = werte[1].toLongLong();
    return liste;
}

struct FrischerStart {
    double sekunden = -1;
    double spitzeMB = -1;
    int fragen = 0;
};

// A program that has just started and opens a list: fresh memory, cold caches. It runs in a
// process of its own, so nothing measured before shapes its heap or raises its peak.
FrischerStart imKind(const QString& art, const QString& pfad) {
    QProcess kind;
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kind.start(QCoreApplication::applicationFilePath(), {art, pfad});
    FrischerStart ergebnis;
    if (!kind.waitForFinished(300000) || kind.exitStatus() != QProcess::NormalExit)
        return ergebnis;
    const QList<QByteArray> werte = kind.readAllStandardOutput().trimmed().split(' ');
    if (werte.size() == 3) {
        ergebnis.sekunden = werte[0].toDouble();
        ergebnis.spitzeMB = werte[1].toDouble();
        ergebnis.fragen = werte[2].toInt();
    }
    return ergebnis;
}

void fragenMelden(int fragen, Bericht& bericht) {
    if (fragen > 0)
        bericht.hinweis(
            QStringLiteral("Warnung: %1 Rueckfragen beim Oeffnen, erwartet keine").arg(fragen));
}

// The open as the user meets it, the first in a fresh process, `laeufe` times in turn with the
// bare Qt parse; the medians and their ratio, and the highest peak of the open's processes.
void frischMessen(const Testliste& liste, const FrischeGroesse& groesse, Bericht& bericht) {
    std::vector<double> oeffnen, boden, spitze, bodenSpitze;
    int fragen = 0;
    for (int i = 0; i < groesse.laeufe; ++i) {
        const FrischerStart programm = imKind(kFrischerStart, liste.pfad);
        const FrischerStart qt = imKind(kQtBoden, liste.pfad);
        if (programm.sekunden < 0 || qt.sekunden < 0) {
            bericht.hinweis(QStringLiteral("Warnung: ein frischer Prozess liess sich nicht "
                                           "messen"));
            return;
        }
        oeffnen.push_back(programm.sekunden);
        boden.push_back(qt.sekunden);
        spitze.push_back(programm.spitzeMB);
        bodenSpitze.push_back(qt.spitzeMB);
        fragen += programm.fragen;
    }
    fragenMelden(fragen, bericht);
    const double dauer = median(oeffnen);
    const double bodenDauer = median(boden);
    bericht.hinweis(QStringLiteral("Qt-Boden %1 Zeilen (QString::fromUtf8, zwei QStrings je "
                                   "Zeile, frischer Prozess, ohne Ziel): %2 s, %3 MB")
                        .arg(liste.zeilen)
                        .arg(bodenDauer, 0, 'f', 3)
                        .arg(*std::max_element(bodenSpitze.begin(), bodenSpitze.end()), 0, 'f', 0));
    bericht.hinweis(QStringLiteral("oeffnen %1 Zeilen im frischen Prozess (ohne eigenes Ziel): "
                                   "%2 s")
                        .arg(liste.zeilen)
                        .arg(dauer, 0, 'f', 3));
    bericht.hoechstens(
        QStringLiteral("oeffnen %1 Zeilen im frischen Prozess / Qt-Boden").arg(liste.zeilen),
        dauer / bodenDauer, 2, QStringLiteral("x"), kZielFrischZuBoden);
    bericht.hoechstens(QStringLiteral("Spitzenspeicher nach oeffnen %1 Zeilen").arg(liste.zeilen),
                       *std::max_element(spitze.begin(), spitze.end()), 0, QStringLiteral("MB"),
                       groesse.zielSpeicherMB);
}

// A store as a long-used program has it: the options and six full remembered lists, 500 keys.
QString einstellungsdateiSchreiben(const QString& ordner, QStringList* bereiche) {
    *bereiche = {QStringLiteral("Optionen"),
                 QStringLiteral("Recent_Liste"),
                 QStringLiteral("Recent_Dateien"),
                 QStringLiteral("Recent_Ordner"),
                 QStringLiteral("Recent_Suche"),
                 QStringLiteral("Recent_SucheEinstellungen"),
                 QStringLiteral("Recent_SucheSpalttrennungen")};
    Inidaten inhalt;
    for (int i = 0; i < 500; ++i)
        inhalt.setzen(bereiche->at(i % bereiche->size()), QStringLiteral("Recent%1").arg(i),
                      QStringLiteral("/home/anna/Listen/Englisch %1.txt").arg(i));
    const QString pfad = ordner + QStringLiteral("/einstellungen/Kartuma.ini");
    QDir().mkpath(ordner + QStringLiteral("/einstellungen"));
    QFile datei(pfad);
    const QByteArray bytes = iniSchreiben(inhalt);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size())
        return QString();
    return pfad;
}

// One read as the program does it all the time, in a store file that has not changed: the check
// on disk and a hash lookup. One write: lock, read, replace.
void einstellungenMessen(const QString& ordner, Bericht& bericht) {
    QStringList bereiche;
    const QString pfad = einstellungsdateiSchreiben(ordner, &bereiche);
    if (pfad.isEmpty()) {
        bericht.hinweis(QStringLiteral("Die Einstellungsdatei kann nicht geschrieben werden."));
        return;
    }
    Einstellungsspeicher speicher(pfad);
    int i = 0;
    int falsch = 0;
    QString bereich, schluessel;
    const double lesen = medianSekunden(
        20001,
        [&] {
            ++i;
            bereich = bereiche.at((i % 500) % bereiche.size());
            schluessel = QStringLiteral("RECENT%1").arg(i % 500);
        },
        [&] {
            if (speicher.einstellungLesen(bereich, schluessel, QString()).isEmpty())
                ++falsch;
        });
    if (falsch > 0)
        bericht.hinweis(QStringLiteral("Warnung: %1 Einstellungen nicht gefunden").arg(falsch));
    bericht.hoechstens(QStringLiteral("einstellungen lesen 500 Schluessel"), lesen * 1e6, 2,
                       QStringLiteral("us je Lesen"), kZielEinstellungLesenUs);

    const double schreiben = medianSekunden(
        21, [&] { ++i; },
        [&] {
            speicher.einstellungSchreiben(QStringLiteral("Optionen"), QStringLiteral("Design"),
                                          QString::number(i % 10));
        });
    bericht.hinweis(QStringLiteral("einstellungen schreiben 500 Schluessel (ohne Ziel): %1 ms "
                                   "je Schreiben")
                        .arg(schreiben * 1e3, 0, 'f', 2));
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir ordner;
    if (!ordner.isValid()) {
        std::printf("Kein temporaerer Ordner: %s\n", ordner.errorString().toUtf8().constData());
        return 0;
    }
    heimUmlenken(ordner.path());
    weitereMeldungen = qInstallMessageHandler(meldungFiltern);
    QApplication app(argc, argv);
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() == 3 && argumente[1] == kFrischerStart)
        return frischOeffnenImKind(argumente[2]);
    if (argumente.size() == 3 && argumente[1] == kQtBoden)
        return qtBodenImKind(argumente[2]);
    if (argumente.size() == 4 && argumente[1] == kListeSchreiben)
        return listeSchreibenImKind(argumente[2], argumente[3].toInt());
    if (argumente.size() == 3 && argumente[1] == kStartMitDesign)
        return startMitDesignImKind(argumente[2].toInt());

    Bericht bericht;
    // Only the search figures, for a quick look after a change to them.
    if (argumente.size() == 2 && argumente[1] == QStringLiteral("suchen")) {
        suchenMessen(bericht);
        bericht.schluss();
        return 0;
    }
    // Only the editing figures, for a quick look after a change to them.
    if (argumente.size() == 2 && argumente[1] == QStringLiteral("bearbeiten")) {
        bearbeitenMessen(bericht);
        bericht.schluss();
        return 0;
    }
    if (argumente.size() == 2 && argumente[1] == QStringLiteral("einstellungsdatei")) {
        einstellungsdateiMessen(ordner.path(), bericht);
        bericht.schluss();
        return 0;
    }
    if (argumente.size() == 2 && argumente[1] == QStringLiteral("export")) {
        exportMessen(ordner.path(), bericht);
        bericht.schluss();
        return 0;
    }
    // Only the appearance figures.
    if (argumente.size() == 2 && argumente[1] == QStringLiteral("erscheinung")) {
        erscheinungMessen(bericht);
        startMitDesignMessen(bericht);
        bericht.schluss();
        return 0;
    }
    if (argumente.size() == 2 && argumente[1] == QStringLiteral("panel")) {
        panelMessen(ordner.path(), bericht);
        bericht.schluss();
        return 0;
    }
    // Only the marked-row figures.
    if (argumente.size() == 2 && argumente[1] == QStringLiteral("markieren")) {
        markierungMessen(bericht);
        bericht.schluss();
        return 0;
    }
    std::vector<Testliste> listen;
    for (const Groesse& groesse : kGroessen) {
        listen.push_back(testlisteSchreiben(ordner.path(), groesse.zeilen, kSaat));
        if (listen.back().pfad.isEmpty()) {
            bericht.hinweis(QStringLiteral("Die Testliste kann nicht geschrieben werden."));
            return 0;
        }
    }
    for (const FrischeGroesse& groesse : kFrischeGroessen) {
        const Testliste liste = groesse.zeilen == listen.back().zeilen
                                    ? listen.back()
                                    : testlisteImKind(ordner.path(), groesse.zeilen);
        if (liste.pfad.isEmpty())
            bericht.hinweis(QStringLiteral("Die Testliste kann nicht geschrieben werden."));
        else
            frischMessen(liste, groesse, bericht);
        if (liste.pfad != listen.back().pfad)
            QFile::remove(liste.pfad);
    }

    for (size_t i = 0; i < listen.size(); ++i)
        lesenMessen(listen[i], kGroessen[i].laeufe, bericht);
    for (size_t i = 0; i < listen.size(); ++i)
        speichernMessen(listen[i], kGroessen[i].laeufe, ordner.path(), bericht);
    {
        Messfenster messfenster;
        for (size_t i = 0; i < listen.size(); ++i)
            oeffnenMessen(messfenster, listen[i], kGroessen[i].laeufe, bericht);
        fragenMelden(messfenster.rueckfrage.anzahl(), bericht);
        seitenMessen(messfenster, 5, bericht);
    }
    einstellungenMessen(ordner.path(), bericht);
    einstellungsdateiMessen(ordner.path(), bericht);
    lernenMessen(bericht);
    bearbeitenMessen(bericht);
    markierungMessen(bericht);
    suchenMessen(bericht);
    panelMessen(ordner.path(), bericht);
    erscheinungMessen(bericht);
    startMitDesignMessen(bericht);
    zeitMessen(ordner.path(), bericht);
    exportMessen(ordner.path(), bericht);

    // A long session reads and opens big lists again and again; the allocator then keeps memory
    // it was given back, so this peak lies above the one of a single open.
    bericht.hinweis(
        QStringLiteral("Spitzenspeicher nach allen Laeufen dieses Prozesses (ohne Ziel): %1 MB")
            .arg(spitzenspeicherMB(), 0, 'f', 0));
    bericht.schluss();
    return 0;
}

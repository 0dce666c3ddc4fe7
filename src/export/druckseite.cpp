#include "export/druckseite.h"

#include "export/druckmaler.h"
#include "export/druckseitenfuellung.h"
#include "gemeinsam/textzeilen.h"
#include "listen/statustext.h"
#include "oberflaeche/statusleiste.h"
#include "plattform/druckdialog.h"
#include "plattform/eingabewaechter.h"
#include "plattform/rueckfrage.h"
#include "plattform/uhr.h"
#include "programm/programm.h"
#include "seiten/seitensteuerung.h"
#include "seiten/seitenteile.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace {

// As many pages as one page of text may fill. Far below the height where the box's layout
// counts wrong, and no longer than a learner would wait for the preview of its pages.
constexpr int kHoechstseiten = 5000;

// A long list keeps the window busy for seconds while its pages are built; the pointer says so.
class Wartezeiger {
public:
    Wartezeiger() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Wartezeiger() { QGuiApplication::restoreOverrideCursor(); }
    Wartezeiger(const Wartezeiger&) = delete;
    Wartezeiger& operator=(const Wartezeiger&) = delete;
};

// The progress bar for a share from 0 to 100: the bar jumps to any value above 10.
int balkenwert(int prozent) {
    return std::clamp(11 + prozent * 88 / 100, 11, 99);
}

} // namespace

Druckseite::Druckseite(Programm& programm, const Teile& teile, Seitensteuerung& seiten,
                       Statusleiste& status)
    : m_programm(programm), m_e(teile), m_seiten(seiten), m_status(status) {}

void Druckseite::einrichten(Seite) {
    m_e.textbereich.textboxZeigen(true);
    // The lines break as on the paper, and a narrow window does not break them anew: a long
    // page grows no higher than it was filled.
    m_e.textbereich.textbox->setLineWrapMode(QTextEdit::FixedPixelWidth);
    m_e.textbereich.textbox->setLineWrapColumnOrWidth(
        qRound(druckkoerperA4().width() * m_e.textbereich.textbox->logicalDpiX()));
    m_e.textbereich.speichern->setText(QStringLiteral("&Drucken..."));
    m_e.textbereich.speichern->show();
    m_e.textbereich.rahmenZeigen(m_e.notenskala);
}

std::function<void()> Druckseite::speicherbefehl(Seite) {
    return [this] {
        drucken();
    };
}

void Druckseite::vorschauAufbauen() {
    const QString z = kZeilenende;
    const Antwort antwort = m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(
        QStringLiteral("Druckvorschau") + z + z + QStringLiteral("Ja = alle Zeilen") + z + z +
            QStringLiteral("Nein = nur markierte Zeilen") + z,
        Knoepfe::JaNeinAbbrechen));
    if (antwort == Antwort::Abbrechen)
        return;
    const Vokabelliste& liste = m_programm.liste;
    // Taken before the switch: showing another page moves the list's current row, and with it
    // the view's selection.
    std::vector<qsizetype> zeilen;
    for (qsizetype i = 0; i < liste.anzahl(); ++i)
        if (antwort == Antwort::Ja || liste.zeile(i).markiert)
            zeilen.push_back(i);
    m_seiten.umschalten(Seite::Druck);
    // The text page shares the box: while it keeps its edits the rows must not replace them.
    if (m_programm.seiteaktuell != Seite::Druck)
        return;

    QTextBrowser* box = m_e.textbereich.textbox;
    QTextDocument* dokument = box->document();
    const qreal hoechsthoehe = kHoechstseiten * druckkoerperA4().height() * box->logicalDpiY();
    const auto gewaehlt = std::max(qsizetype(zeilen.size()), qsizetype(1));
    Druckseitenfuellung fuellung;
    {
        const Wartezeiger warten;
        Eingabewaechter& waechter = m_programm.plattform.eingabewaechter;
        const LangeArbeit arbeit(waechter);
        dokument->clear();
        dokument->setUndoRedoEnabled(false);
        fuellung =
            druckseiteFuellen(*dokument, liste, zeilen, hoechsthoehe, [&](qsizetype gefuellt) {
                m_status.fortschrittsanzeige(balkenwert(int(gefuellt * 100 / gewaehlt)));
                return !waechter.eingabeAnstehend();
            });
        dokument->setUndoRedoEnabled(true);
        // The page is laid out as it was filled: the top is at hand without a second layout.
        box->setTextCursor(QTextCursor(dokument));
        m_status.fortschrittsanzeige(0, false);
    }
    switch (fuellung.ende) {
    case Druckseitenfuellung::Ende::Fertig:
        break;
    case Druckseitenfuellung::Ende::Voll:
        m_programm.plattform.rueckfrage.fragen(hinweis(
            QStringLiteral("Die Druckseite fasst nur ") + zahlGruppiert(fuellung.zeilen) +
            QStringLiteral(" von ") + zahlGruppiert(qint64(zeilen.size())) +
            QStringLiteral(" Zeilen (etwa ") + zahlGruppiert(kHoechstseiten) +
            QStringLiteral(" Seiten).") + z + z +
            QStringLiteral("Tipp: Zeilen markieren und mit \"Nein = nur markierte Zeilen\" in "
                           "Teilen drucken.")));
        break;
    case Druckseitenfuellung::Ende::Abgebrochen:
        m_status.abgebrochen();
        m_programm.ton(Schalterton::Abgebrochen);
        break;
    }
}

void Druckseite::drucken() {
    // One time for every page, also when the preview paints them again.
    const QDateTime jetzt = m_programm.plattform.uhr.jetzt();
    const QTextDocument& text = *m_e.textbereich.textbox->document();
    Eingabewaechter& waechter = m_programm.plattform.eingabewaechter;
    QWidget* fenster = m_e.textbereich.textbox->window();
    const Druckergebnis ergebnis =
        m_programm.plattform.druckdialog.drucken([&](QPagedPaintDevice& geraet, bool druck) {
            const Wartezeiger warten;
            const LangeArbeit arbeit(waechter);
            const QString titel = fenster->windowTitle();
            if (druck) {
                fenster->setWindowTitle(kProgrammtitel + QStringLiteral("  -  Drucken..."));
                m_programm.ton(Schalterton::Blubb);
            }
            const bool fertig = druckseitenMalen(geraet, text, jetzt, [&](int prozent) {
                                    m_status.fortschrittsanzeige(balkenwert(prozent));
                                    return !waechter.eingabeAnstehend();
                                }).has_value();
            fenster->setWindowTitle(titel);
            m_status.fortschrittsanzeige(0, false);
            return fertig;
        });
    if (ergebnis == Druckergebnis::Gedruckt)
        return;
    if (ergebnis == Druckergebnis::Abgebrochen)
        m_status.abgebrochen();
    m_programm.ton(Schalterton::Abgebrochen);
}

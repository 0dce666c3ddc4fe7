#include "export/druckseite.h"

#include "export/druckmaler.h"
#include "oberflaeche/statusleiste.h"
#include "platform/druckdialog.h"
#include "platform/eingabewaechter.h"
#include "platform/rueckfrage.h"
#include "platform/uhr.h"
#include "programm/programm.h"
#include "seiten/seitenelemente.h"
#include "seiten/seitensteuerung.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace {

// A long list keeps the window busy for seconds while its pages are built; the pointer says so.
class Wartezeiger {
public:
    Wartezeiger() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Wartezeiger() { QGuiApplication::restoreOverrideCursor(); }
    Wartezeiger(const Wartezeiger&) = delete;
    Wartezeiger& operator=(const Wartezeiger&) = delete;
};

} // namespace

Druckseite::Druckseite(Programm& programm, Seitenelemente& elemente, Seitensteuerung& seiten,
                       Statusleiste& status)
    : m_programm(programm), m_e(elemente), m_seiten(seiten), m_status(status) {}

void Druckseite::einrichten(int) {
    m_e.textboxZeigen(true);
    m_e.textspeichern->setText(QStringLiteral("&Drucken..."));
    m_e.textspeichern->show();
    m_e.textboxRahmenZeigen();
}

std::function<void()> Druckseite::speicherbefehl(int) {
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
    m_seiten.umschalten(SeiteDruck);
    // The text page shares the box: while it keeps its edits the rows must not replace them.
    if (m_programm.seiteaktuell != SeiteDruck)
        return;

    const Wartezeiger warten;
    QTextDocument* dokument = m_e.textbox->document();
    dokument->clear();
    dokument->setUndoRedoEnabled(false);
    QTextCursor cursor(dokument);
    QTextCharFormat schlicht;
    schlicht.setFontWeight(QFont::Normal);
    schlicht.setFontItalic(false);
    QTextCharFormat fett = schlicht;
    fett.setFontWeight(QFont::Bold);
    QTextCharFormat kursiv = schlicht;
    kursiv.setFontItalic(true);
    cursor.insertText(liste.titelSpalte1() + QStringLiteral("  -  ") + liste.titelSpalte2() + u'\n',
                      schlicht);
    // The box's own cursor goes to the top before the rows come in behind it; moved there
    // afterwards, it would lay out a long page to its end at once.
    m_e.textbox->setTextCursor(QTextCursor(dokument));
    // One edit for the rows: the layout then runs once, not once for every row, and the
    // learner's own edits keep their undo steps.
    cursor.beginEditBlock();
    for (const qsizetype i : zeilen) {
        const Listenzeile& zeile = liste.zeile(i);
        cursor.insertText(zeile.fremdsprache() + u'\n', fett);
        cursor.insertText(zeile.uebersetzung() + u'\n', kursiv);
    }
    cursor.insertText(QStringLiteral("+++ ") + QString::number(zeilen.size()) +
                          QStringLiteral(" von ") + QString::number(liste.anzahl()) +
                          QStringLiteral(" Zeilen +++"),
                      schlicht);
    cursor.endEditBlock();
    dokument->setUndoRedoEnabled(true);
}

void Druckseite::drucken() {
    // One time for every page, also when the preview paints them again.
    const QDateTime jetzt = m_programm.plattform.uhr.jetzt();
    const QTextDocument& text = *m_e.textbox->document();
    Eingabewaechter& waechter = m_programm.plattform.eingabewaechter;
    const Druckergebnis ergebnis =
        m_programm.plattform.druckdialog.drucken([&](QPagedPaintDevice& geraet, bool druck) {
            const Wartezeiger warten;
            if (!druck)
                return druckseitenMalen(geraet, text, jetzt).has_value();
            const LangeArbeit arbeit(waechter);
            return druckseitenMalen(geraet, text, jetzt,
                                    [&waechter] { return waechter.eingabeAnstehend(); })
                .has_value();
        });
    switch (ergebnis) {
    case Druckergebnis::Gedruckt:
        m_programm.ton(Schalterton::Blubb);
        break;
    case Druckergebnis::NichtGedruckt:
        m_programm.ton(Schalterton::Abgebrochen);
        break;
    case Druckergebnis::Abgebrochen:
        m_status.abgebrochen();
        m_programm.ton(Schalterton::Abgebrochen);
        break;
    }
}

/*
 * Drives the panel's search box: each edit of its text searches the shared model at once, a
 * released key stores the term at the head of the remembered search list and searches again, and
 * the first focus on an empty drop-down fills it from that list. A search that stops early for
 * pending input changes nothing; a finished one re-sorts the rows, resets the sort arrow and
 * reports the hit count.
 */
#include "merken/panelsuche.h"

#include "einstellungen/merklisten.h"
#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/suchform.h"
#include "merken/panelstand.h"
#include "oberflaeche/statusleiste.h"
#include "plattform/eingabewaechter.h"
#include "programm/programm.h"
#include "seiten/seitenteile.h"

#include <QComboBox>
#include <QEvent>
#include <QSignalBlocker>
#include <QTreeView>

namespace {

// The same green colours the typed text and the model's hit marks, so the box matches the rows it
// marks.
const QColor kSuchfarbe(0, 192, 0);

} // namespace

Panelsuche::Panelsuche(Programm& programm, Dateipanel& panel, Panelstand& stand,
                       Statusleiste& status)
    : m_programm(programm), m_panel(panel), m_stand(stand), m_status(status) {
    QComboBox* box = panel.suche;
    box->setToolTip(QStringLiteral("Suchzeichen oder Text eingeben"));
    box->setInsertPolicy(QComboBox::NoInsert);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, kSuchfarbe);
    box->setPalette(palette);
    m_stand.modell.trefferfarbeSetzen(kSuchfarbe);
    connect(box, &QComboBox::editTextChanged, this, &Panelsuche::suchen);
    box->installEventFilter(this);
}

bool Panelsuche::eventFilter(QObject* objekt, QEvent* ereignis) {
    // The history is loaded only while the box has no items, so later focus changes keep the items
    // merken has inserted since.
    if (ereignis->type() == QEvent::FocusIn && m_panel.suche->count() == 0)
        verlaufLaden();
    else if (ereignis->type() == QEvent::KeyRelease)
        merken(m_panel.suche->currentText());
    return QObject::eventFilter(objekt, ereignis);
}

void Panelsuche::verlaufLaden() {
    QComboBox* box = m_panel.suche;
    const QString text = box->currentText();
    // Signals stay blocked while the box is cleared and refilled, so no item fires editTextChanged
    // and starts a search; the typed text is put back at the end.
    const QSignalBlocker still(box);
    box->clear();
    QString letzter;
    for (const auto& [schluessel, wert] : m_programm.einstellungen.bereichAuflisten(
             merklistenBereich(Merkliste::SucheEinstellungen))) {
        if (!wert.isEmpty())
            box->addItem(wert);
        // letzter takes every value, empty ones included, so only a non-empty last stored value
        // seeds m_bekannt; an empty last value leaves it empty.
        letzter = wert;
    }
    m_bekannt.clear();
    if (!letzter.isEmpty())
        m_bekannt.insert(letzter);
    box->setEditText(text);
}

void Panelsuche::merken(const QString& text) {
    // A term already in m_bekannt is not stored or inserted again, yet it is still searched below.
    if (!text.isEmpty() && !m_bekannt.contains(text)) {
        m_bekannt.insert(text);
        QComboBox* box = m_panel.suche;
        {
            const QSignalBlocker still(box);
            box->insertItem(0, text);
            box->setEditText(text);
        }
        Einstellungsspeicher& speicher = m_programm.einstellungen;
        Fehlerbericht bericht(m_programm.fehlerliste);
        // The term goes to slot 0 first; rotation is tried only while the report holds nothing
        // from that write, and the report names the search list if either step failed.
        bericht.fehlschlag(speicher.einstellungSchreiben(
            merklistenBereich(Merkliste::SucheEinstellungen), recentSchluessel(0), text));
        if (!bericht.anstehend())
            bericht.fehlschlag(recentRotieren(speicher, Merkliste::SucheEinstellungen,
                                              rotationsfenster(Merkliste::SucheEinstellungen, 0)));
        bericht.melden(QStringLiteral("Suche (Eingabeliste)"));
    }
    suchen(text);
}

void Panelsuche::suchen(const QString& text) {
    // A hidden list is neither searched, sorted nor reported on.
    if (!m_panel.liste->isVisible())
        return;
    const Suchmuster muster(text);
    Eingabewaechter& waechter = m_programm.plattform.eingabewaechter;
    std::optional<qsizetype> treffer;
    {
        LangeArbeit arbeit(waechter);
        // The callback lets the model stop as soon as input is pending; an empty result means it
        // stopped, and sort order and status stay as they were.
        treffer =
            m_stand.modell.suchen(muster, [&waechter] { return waechter.eingabeAnstehend(); });
    }
    if (!treffer)
        return;
    // An empty needle puts the rows back newest first by date; otherwise the rows that match move
    // to the top.
    if (muster.nadel().isEmpty())
        m_stand.modell.sortieren(kDatum, Qt::DescendingOrder);
    else
        m_stand.modell.trefferZuerst();
    m_stand.aufsteigend = false;
    m_stand.modell.pfeilSetzen(QStringLiteral("PFEILOBEN"));
    m_panel.liste->scrollToTop();
    m_status.textSetzen(QStringLiteral("Suchergebnis: ") + QString::number(*treffer) +
                        QStringLiteral(" von ") + QString::number(m_stand.modell.rowCount()) +
                        QStringLiteral(" Zeilen"));
    Q_EMIT gesucht();
}

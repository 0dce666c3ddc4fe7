/*
 * Offers three candidate translations and copies the one picked into the answer field. fuellen
 * draws three row numbers, puts the current solution beside the first, and lists them ordered by
 * number. The event filter on the list and its viewport copies the selection on key release, mouse
 * release and hover, and goes on to the next row on Enter or when a click yields the solution. The
 * session's lernschritt signal refills the list while it is shown.
 */
#include "lernen/auswahlhilfe.h"

#include "lernen/auswahlziehung.h"
#include "lernen/lernsitzung.h"
#include "programm/programm.h"
#include "seiten/seitenteile.h"

#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <algorithm>

Auswahlhilfe::Auswahlhilfe(Programm& programm, const Teile& teile, Lernsitzung& sitzung)
    : m_programm(programm), m_e(teile), m_sitzung(sitzung) {
    QTreeWidget* liste = m_e.eingabe.auswahlliste;
    // Key events reach the list itself, mouse events its viewport, so both need the filter.
    liste->installEventFilter(this);
    liste->viewport()->installEventFilter(this);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->header()->setSectionsClickable(false);
    // After each step, and only while the list shows, it is refilled with the millisecond clock
    // cut to 32 bits as seed.
    connect(&sitzung, &Lernsitzung::lernschritt, this, [this] {
        if (gezeigt())
            fuellen(quint32(QDateTime::currentMSecsSinceEpoch()));
    });
}

bool Auswahlhilfe::gezeigt() const {
    return !m_e.eingabe.auswahlliste->isHidden();
}

void Auswahlhilfe::fuellen(quint32 saat) {
    m_e.sonderzeichen->hide();
    QTreeWidget* liste = m_e.eingabe.auswahlliste;
    liste->clear();
    liste->setFont(m_e.eingabe.antwortfeld->font());
    const Vokabelliste& vokabeln = m_programm.liste;
    const qsizetype anzahl = vokabeln.anzahl();
    // With no rows the list stays empty.
    if (anzahl == 0)
        return;
    const std::array<qsizetype, 3> nummern = auswahlZiehen(anzahl, saat);
    std::vector<std::pair<qsizetype, QString>> kandidaten;
    for (int i = 0; i < 3; ++i) {
        const qsizetype nummer = nummern[size_t(i)];
        // The first number carries the current solution, not that row's translation; the others
        // read row nummer - 1, since numbers count from 1.
        kandidaten.emplace_back(nummer, i == 0 ? m_sitzung.loesung()
                                               : vokabeln.zeile(nummer - 1).uebersetzung());
    }
    // In the order of their numbers, so that the right answer stands anywhere.
    std::stable_sort(kandidaten.begin(), kandidaten.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [nummer, text] : kandidaten)
        new QTreeWidgetItem(liste, {QString::number(nummer), text});
    liste->resizeColumnToContents(0);
    // No entry starts out chosen, so a choice is always an act of the learner.
    liste->clearSelection();
    liste->setCurrentItem(nullptr);
}

QTreeWidgetItem* Auswahlhilfe::gewaehlt() const {
    const QList<QTreeWidgetItem*> auswahl = m_e.eingabe.auswahlliste->selectedItems();
    // Single selection, so at most one entry.
    return auswahl.isEmpty() ? nullptr : auswahl.front();
}

void Auswahlhilfe::uebernehmen(const QTreeWidgetItem* eintrag) {
    // Without an entry the field is left as it is.
    if (eintrag)
        m_e.eingabe.antwortfeld->setPlainText(eintrag->text(1));
}

void Auswahlhilfe::nummerGewaehlt(int nummer) {
    QTreeWidgetItem* eintrag = m_e.eingabe.auswahlliste->topLevelItem(nummer - 1);
    if (!eintrag)
        return;
    m_e.eingabe.auswahlliste->setCurrentItem(eintrag);
    uebernehmen(eintrag);
    // Moves on only when the session shows the check mark after the entry was written.
    if (m_sitzung.haken())
        m_sitzung.zeileZeigen(Richtung::Vor);
}

bool Auswahlhilfe::eventFilter(QObject* objekt, QEvent* ereignis) {
    QTreeWidget* liste = m_e.eingabe.auswahlliste;
    switch (ereignis->type()) {
    case QEvent::KeyPress: {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        // The press is consumed; the release below does the work.
        if (objekt == liste && (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter))
            return true;
        break;
    }
    case QEvent::KeyRelease: {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Auto-repeated releases are skipped so a held key acts once.
        if (objekt != liste || taste->isAutoRepeat())
            break;
        uebernehmen(gewaehlt());
        // Enter moves on whether or not the choice is right.
        if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
            m_sitzung.zeileZeigen(Richtung::Vor);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (objekt == liste->viewport()) {
            uebernehmen(gewaehlt());
            // A click moves on only when the field now holds the solution.
            if (gewaehlt() && m_e.eingabe.antwortfeld->toPlainText() == m_sitzung.loesung())
                m_sitzung.zeileZeigen(Richtung::Vor);
        }
        break;
    case QEvent::MouseMove:
        if (objekt == liste->viewport()) {
            const auto* maus = static_cast<QMouseEvent*>(ereignis);
            QTreeWidgetItem* eintrag = liste->itemAt(maus->position().toPoint());
            // Rewrites only when the hovered entry is a different one or the field lost its text,
            // so moving within one entry does not set the field at each event.
            if (eintrag && (eintrag != gewaehlt() ||
                            eintrag->text(1) != m_e.eingabe.antwortfeld->toPlainText())) {
                liste->setCurrentItem(eintrag);
                // Focus goes to the list so the keys act on the hovered entry.
                liste->setFocus();
                uebernehmen(eintrag);
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(objekt, ereignis);
}

/*
 * Keeps a menu's numbered entries in step with one remembered list: every build deletes the
 * previous actions and inserts fresh ones before the given action, and a change signal for another
 * list is ignored.
 */
#include "merken/recentmenue.h"

#include "einstellungen/gemerktedateien.h"

#include <QAction>
#include <QMenu>

Recentmenue::Recentmenue(GemerkteDateien& gemerkte, Merkliste liste, QMenu* menue, QAction* vor,
                         const QString& namensvorsatz)
    : QObject(menue), m_gemerkte(gemerkte), m_liste(liste), m_menue(menue), m_vor(vor),
      m_namensvorsatz(namensvorsatz) {
    connect(&gemerkte, &GemerkteDateien::eintraegeGeaendert, this, [this](Merkliste geaendert) {
        if (geaendert == m_liste)
            aufbauen();
    });
    aufbauen();
}

void Recentmenue::aufbauen() {
    // The old actions are deleted before the rebuild, so repeated builds do not pile up entries.
    qDeleteAll(m_aktionen);
    m_aktionen.clear();
    int nummer = 0;
    for (const Recenteintrag& eintrag : m_gemerkte.eintraege(m_liste)) {
        ++nummer;
        QString text = eintrag.text;
        // A "&" in a file name would otherwise turn into a shortcut mark.
        text.replace(u'&', QStringLiteral("&&"));
        auto* aktion = new QAction(QString::number(nummer) + QStringLiteral(". ") + text, m_menue);
        aktion->setObjectName(m_namensvorsatz + u'_' + QString::number(nummer));
        aktion->setData(eintrag.pfad);
        aktion->setToolTip(eintrag.pfad);
        // An entry whose file is not there stays listed but disabled; the path is captured by
        // value, so each action emits its own path.
        aktion->setEnabled(eintrag.vorhanden);
        const QString pfad = eintrag.pfad;
        connect(aktion, &QAction::triggered, this, [this, pfad] { Q_EMIT gewaehlt(pfad); });
        m_menue->insertAction(m_vor, aktion);
        m_aktionen << aktion;
    }
}

#pragma once

#include "einstellungen/merklisten.h"

#include <QList>
#include <QObject>

class GemerkteDateien;
class QAction;
class QMenu;

// Shows one remembered list as numbered entries of a menu ("1. Lektion.txt"), in front of a
// given entry, and rebuilds them whenever the list changes.
class Recentmenue : public QObject {
    Q_OBJECT
public:
    // The entries are named `namensvorsatz` + "_" + their number ("mnuRecent_1").
    Recentmenue(GemerkteDateien& gemerkte, Merkliste liste, QMenu* menue, QAction* vor,
                const QString& namensvorsatz);

Q_SIGNALS:
    void gewaehlt(const QString& pfad);

private:
    void aufbauen();

    GemerkteDateien& m_gemerkte;
    Merkliste m_liste;
    QMenu* m_menue;
    QAction* m_vor;
    QString m_namensvorsatz;
    QList<QAction*> m_aktionen;
};

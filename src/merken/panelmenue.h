#pragma once

#include <QObject>
#include <QString>

#include "programm/seite.h"

#include <functional>

struct Dateipanel;
struct Panelstand;
struct Programm;
class QAction;
class QMenu;
class QPoint;

// The panel list's context menu: read again, open, show in the file manager, choose a folder,
// add to the Merkliste, row information and copying a row's path or value.
class Panelmenue : public QObject {
    Q_OBJECT
public:
    // `dateigroesse` gives the file information text of a path.
    Panelmenue(Programm& programm, Dateipanel& panel, Panelstand& stand,
               std::function<QString(const QString&)> dateigroesse);
    ~Panelmenue() override;

    QMenu* menue() const { return m_menue; }
    // Enables the entries for the remembered row and the tab shown.
    void freigeben();

    void neuEinlesen();
    void oeffnen();
    void imStandardprogramm();
    void ordnerOeffnen();
    void ordnerWaehlen();
    void inMerkliste();
    void zeilenInfo();
    void zeileKopieren();

Q_SIGNALS:
    void einlesenGewuenscht(Seite seite);
    void oeffnenGewuenscht(const QString& pfad);
    void ordnerGewaehlt(const QString& ordner);

private:
    QAction* eintrag(const QString& name, const QString& text, void (Panelmenue::*aktion)());
    void zeigen(const QPoint& ort);
    QString gemerkterPfad() const;
    QString aktuellerWert(int zelle) const;

    Programm& m_programm;
    Dateipanel& m_panel;
    Panelstand& m_stand;
    std::function<QString(const QString&)> m_dateigroesse;
    QMenu* m_menue;
};

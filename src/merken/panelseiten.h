#pragma once

#include "merken/panelstand.h"
#include "seiten/seitenrolle.h"

#include <QObject>

#include <functional>
#include <memory>

struct Dateipanel;
struct Programm;
class Panelbefehle;
class Panelmenue;
class Panelsuche;
class QModelIndex;
class Statusleiste;

// The four tabs of the file and settings panel: settings, the last folder's files, the
// remembered files, and the conversion of column separators.
class Panelseiten : public QObject, public Seitenrolle {
    Q_OBJECT
public:
    // `dateigroesse` gives the file information text of a path for the row information.
    Panelseiten(Programm& programm, Dateipanel& panel, Statusleiste& status,
                std::function<QString(const QString&)> dateigroesse);
    ~Panelseiten() override;

    void einrichten(Seite seite) override;
    bool verlassen(Seite seite) override;

    // The panel's marker: its list holds changes that are not saved.
    void geaendertSetzen(bool geaendert) { m_stand.geaendert = geaendert; }
    const Panelstand& stand() const { return m_stand; }
    Panelbefehle& befehle() const { return *m_befehle; }
    Panelmenue& menue() const { return *m_menue; }

    // Fills the list of `seite` anew; "Ordner" lists `ordner` when one is given.
    void einlesen(Seite seite, const QString& ordner = {});
    // "Dateien: Zeile 3 von 40 Zeilen" in the status bar.
    void zeilenstandZeigen();

Q_SIGNALS:
    // The panel asks to be closed, as its symbol in the address line closes it.
    void schliessenGewuenscht();
    // The tab is to be read again through the page switch, which asks first about changes.
    void einlesenGewuenscht(Seite seite);
    // A file of the list is to be opened as the list.
    void oeffnenGewuenscht(const QString& pfad);
    // The address bar's panel symbol shows the panel open or closed.
    void panelsymbolSetzen(bool offen);
    // Whether the conversion page is up, where a file picked in the roll list is converted
    // rather than opened.
    void konvertierseiteGezeigt(bool gezeigt);

private:
    void teileZeigen(Seite seite);
    void fuellen(Seite seite, const QString& ordner);
    void ordnerFuellen(const QString& ordner);
    void merkdateienFuellen();
    void einstellungenFuellen();
    QString ordnerFuerListe() const;
    void spaltenSetzen(const QStringList& koepfe, const QList<int>& breiten);
    void zeileGeklickt(const QModelIndex& index);
    void kopfGeklickt(int spalte);
    void wertGetippt(const QString& text);

    Programm& m_programm;
    Dateipanel& m_panel;
    Statusleiste& m_status;
    Panelstand m_stand;
    std::unique_ptr<Panelbefehle> m_befehle;
    std::unique_ptr<Panelsuche> m_suche;
    std::unique_ptr<Panelmenue> m_menue;
    // The missing Merkliste is told once a run, not at every fill of a fresh install.
    bool m_merklisteVermisst = false;
};

#pragma once

#include <QObject>
#include <QString>

#include <vector>

struct Dateipanel;
struct Panelstand;
struct Programm;

// The panel's buttons on the settings, "Ordner" and "Dateien" tabs: blank the marked rows, undo,
// save, leave and change a setting. Nothing is written before a save.
class Panelbefehle : public QObject {
    Q_OBJECT
public:
    Panelbefehle(Programm& programm, Dateipanel& panel, Panelstand& stand);

    void zeilenLoeschen();
    void rueckgaengig();
    // True when the list was written. `fragen` asks first; `ziel` empty is the Merkliste.
    bool speichern(bool fragen, const QString& ziel = {});
    // Asks about unsaved changes; true when the panel may be left, its mark then cleared.
    bool verlassenFragen();
    void abbrechen();
    void aendern();

    // The marked rows, in list order.
    std::vector<qsizetype> markierteZeilen() const;
    // The names of the marked rows for a question: one a line, "Leer" for none, cut when long.
    static QString namenstext(const std::vector<QString>& namen);

Q_SIGNALS:
    // The panel is to be closed.
    void schliessen();

private:
    bool merkdateiSpeichern(const QString& ziel);
    bool einstellungenSpeichern();

    Programm& m_programm;
    Dateipanel& m_panel;
    Panelstand& m_stand;
};

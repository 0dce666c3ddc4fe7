#pragma once

#include <QString>

#include <functional>

class Adressliste;
class Adresszeile;
class Fehlerbericht;
class Listenansicht;
class QLabel;
class Speicherbefehle;
class Statusleiste;
struct Leseergebnis;
struct Programm;

// The widgets that opening a list drives.
struct Listenoberflaeche {
    QLabel* seitentitel;
    Adresszeile* adresse;
    Listenansicht* ansicht;
    Statusleiste* status;
    QLabel* notenschnitt; // the grade scale's list average
};

// What the drill hears of an open.
struct Lernanschluss {
    // The rows are read: the drill's counters start again, with the average of the grades the
    // file brought.
    std::function<void(double startschnitt)> listeGeoeffnet;
    // A file opened as the list, in its initial order: the drill takes up its current row.
    std::function<void()> zeileAufnehmen;
};

// Opening lists: every way a path reaches the open list ends in `listeEinlesen`.
class Listenoeffner {
public:
    // `rollliste` is the address line's roll list, rolled up when a file is opened another way;
    // `speicher` saves a changed list before another one is opened.
    Listenoeffner(Programm& programm, const Listenoberflaeche& ui, Adressliste& rollliste,
                  Speicherbefehle& speicher, Lernanschluss lernen);

    // Opens `pfad` (empty: reload the open file) as the open list, or, in insert mode, appends
    // its rows to the open list. A changed list is saved first, unless `vorherSpeichern` is false:
    // the text page reopens the file it has just written, which the old list must not replace.
    void listeEinlesen(const QString& pfad, bool vorherSpeichern = true);
    // Insert mode, while `eingefuegt` is set: every file opened from now on, whichever way it
    // comes, is appended to the open list, and `eingefuegt` hears its path first and tells
    // whether it is a file not inserted before. Without it files are opened as lists again.
    void einfuegemodusSetzen(std::function<bool(const QString& pfad)> eingefuegt) {
        m_eingefuegt = std::move(eingefuegt);
    }
    // The open dialog, starting near `pfad` (empty: the open file).
    void oeffnendialog(const QString& pfad);
    // Reloads from the address line's text.
    void neuEinlesen();
    // The whole file, refusing what is too large to be a list; false and a noted failure when
    // it cannot be read.
    bool dateiLesen(const QString& pfad, QByteArray* bytes, Fehlerbericht& bericht) const;
    // Before the address line shows whole: offers to put the open file back when the line names
    // no file.
    void dateinameReparieren();

private:
    struct Einlesung;
    // Reads the file into rows while the open list stays as it is; false, with the reason in the
    // status line, when it cannot be read or its rows would not fit a list.
    bool einlesen(const QString& pfad, const QStringList& bekannte, qsizetype hoechstzeilen,
                  Einlesung* einlesung, Fehlerbericht& bericht);
    QStringList bekannteZeilen() const;
    void einfuegenVorbereiten(const QString& pfad);
    void einlesenAbgebrochen(const QString& pfad, Fehlerbericht& bericht);
    void ergebnisMelden(const QString& pfad, const Leseergebnis& ergebnis, qsizetype neueZeilen,
                        bool dateiLeer);

    Programm& m_programm;
    Listenoberflaeche m_ui;
    Adressliste& m_rollliste;
    Speicherbefehle& m_speicher;
    Lernanschluss m_lernen;
    std::function<bool(const QString& pfad)> m_eingefuegt;
};

#pragma once

#include "gemeinsam/textkodierung.h"
#include "seiten/seitenrolle.h"

#include <QObject>
#include <QString>

class Listenoeffner;
class Seitensteuerung;
class Speicherbefehle;
class Statusleiste;
struct Programm;
struct Listenfeld;
struct Notenskala;
struct Textbereich;

// How the line check of the text ended.
enum class Textpruefung {
    BisZumEnde,   // every line was checked
    OhnePruefung, // the user chose to save without checking the rest
    Halt,         // the user stopped: nothing is saved
};

// The text page: the open list file as plain text to repair by hand, with a light that turns
// red on the first edit, a line check and a save that reads the saved file back as the list,
// and a question before unsaved text is left.
class Textseite : public QObject, public Seitenrolle {
    Q_OBJECT
public:
    // The page elements it works on.
    struct Teile {
        Listenfeld& listenfeld;
        Notenskala& notenskala;
        Textbereich& textbereich;
    };

    Textseite(Programm& programm, const Teile& teile, Seitensteuerung& seiten,
              Listenoeffner& oeffner, Speicherbefehle& speicher, Statusleiste& status);

    void einrichten(Seite seite) override;
    bool verlassen(Seite seite) override;
    std::function<void()> speicherbefehl(Seite seite) override;
    std::function<void()> zurueckbefehl(Seite seite) override;
    // "Speichern..." and "Speichern unter..." save the text, not the list.
    std::function<void()> eigenerBefehl(Befehl befehl, Seite seite) override;

    // Its marker: the text holds changes that are not saved.
    bool textGeaendert() const { return m_geaendert; }
    // "&Speichern...": checks the text line by line, writes it to the file the user chooses and
    // opens that file as the list.
    void speichern();
    // The line check; each faulty line is selected and the user decides how to go on.
    Textpruefung pruefen();
    // Before the program ends: asks as "&Abbrechen" does when the text was changed. False while
    // the text still holds unsaved changes (the user stays, or the save did not succeed).
    bool vorDemBeenden();

private:
    // "&Abbrechen": asks when the text was changed, then goes back.
    void verlassenFragen();
    void einlesen();
    void lampeSetzen(const QString& schluessel);
    void zeileAuswaehlen(qsizetype index);
    // Writes the text to `pfad` after a backup of the file there; true when it was written.
    bool schreiben(const QString& pfad);
    void speichernAbschliessen(const QString& pfad);

    Programm& m_programm;
    Teile m_e;
    Seitensteuerung& m_seiten;
    Listenoeffner& m_oeffner;
    Speicherbefehle& m_speicher;
    Statusleiste& m_status;
    // How the shown file was read: the text is written back the same way.
    Textkodierung m_kodierung = Textkodierung::Windows1252;
    bool m_gezeigt = false;
    bool m_geaendert = false;
    bool m_laedt = false;
};

#pragma once

#include "einstellungen/einstellungsspeicher.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Fehlerbericht;
class Statusleiste;
struct Programm;
enum class Seite : int;

// What the settings file is asked to do.
enum class Einstellungsmodus {
    Einlesen = 1,  // read a file into the store
    Speichern = 2, // write the store as the file, the older file kept as a backup copy
    Auslagern = 3, // write the file where there is none yet, then empty the store
};

// The settings file with its questions: the whole store written as a text file the learner can
// take along, and such a file read back into the store, with the window refreshed afterwards.
class Einstellungsdatei {
public:
    // What a read refreshes in the window once the store holds the file's values; a step left
    // empty is skipped.
    struct Auffrischung {
        std::function<void(Seite)> seiteZeigen;
        std::function<void()> symbolleisteAufbauen;
        std::function<void()> adresszeileAuffrischen;
        // Window position, design and font as the store now says.
        std::function<void()> erscheinungAnwenden;
    };

    Einstellungsdatei(Programm& programm, Statusleiste& status, Auffrischung auffrischung);

    // `pfad` empty: the program's settings file. A failure goes to the error list at the end.
    void verarbeiten(const QString& pfad, Einstellungsmodus modus);
    // "Datei extern öffnen...": a file chosen beside the settings file, opened with the desktop's
    // program for it.
    void externOeffnen();

private:
    std::optional<QList<Einstellung>> sammeln();
    void einlesen(const QString& pfad, Fehlerbericht& bericht);
    void speichern(const QString& pfad, const QList<Einstellung>& eintraege,
                   Fehlerbericht& bericht);
    void auslagern(const QString& pfad, const QList<Einstellung>& eintraege,
                   Fehlerbericht& bericht);
    // Writes the file and reads it back: false, with the failure noted, unless every byte is
    // there.
    bool schreiben(const QString& pfad, const QList<Einstellung>& eintraege,
                   Fehlerbericht& bericht);
    void auffrischen();

    Programm& m_programm;
    Statusleiste& m_status;
    const Auffrischung m_auffrischung;
};

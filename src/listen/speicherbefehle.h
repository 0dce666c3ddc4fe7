#pragma once

#include "gemeinsam/fehlerbericht.h"
#include "listen/listenoeffner.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

struct Programm;

// Where the user was going when the save of a changed list failed.
enum class Ziel { Beenden, Oeffnen };
// What the user chose then.
enum class Ausweg {
    Gespeichert,   // saved under another name with "Speichern unter..."
    OhneSpeichern, // go on and give the changes up (at the end they stay in the copy)
    Bleiben,       // stay with the list
};

// Writing the open list back and the commands around it: "Speichern...", "Speichern unter...",
// "Neu..." and the save that other commands run before they leave a changed list.
class Speicherbefehle {
public:
    Speicherbefehle(Programm& programm, const Listenoberflaeche& ui);

    // Writes the list to `pfad` (empty: the open file). The full save protects a file that is
    // no list or not the opened one, keeps a backup copy, marks the written rows and clears the
    // changed flags; the quiet save only writes. True when the file now holds the list.
    bool listeSpeichern(const QString& pfad, bool voll);

    void speichern();
    // True when the list was saved under the name the user chose.
    bool speichernUnter();
    // True when the new, empty list is made.
    bool neu();
    // Before a changed list is left: "Speichern..." for changed rows, the quiet save for
    // changed grades only.
    void speichernWennVeraendert();
    // The same without questions, before another list is opened. A new list that has no file
    // yet goes through "Speichern unter...", so its rows are only lost by the user's choice.
    // When the save fails, the user is asked what to do; false when the list is to stay.
    bool vorDemOeffnenSichern();
    // Whether the last save failed; not when it was written or the user stopped it.
    bool gescheitert() const { return m_fehlschlag.nummer != 0; }
    // After a failed save: tells why and offers "Speichern unter...", going on without saving,
    // or staying with the list.
    Ausweg nachFehlschlagFragen(Ziel ziel);
    // The abandoned-session copy of a changed list that is left unsaved, written beside the list
    // or, where that folder takes no file, into the program's data folder. The copy of a list
    // without a file of its own goes to the data folder at once. Its path, or "" when it could
    // be written nowhere.
    QString abgebrocheneKopieSichern();
    // A new list, or a sample list in the temporary folder, which the system empties.
    bool ohneEigeneDatei() const;

    // The minute's copy of a list with unsaved rows or grades, written quietly to its abandoned-
    // session file, on any page. True when it was written.
    bool minutenkopieSchreiben();
    // At a normal end: the copy goes when the list was saved after it, and the setting that
    // would announce it at the next start is emptied.
    void abgebrocheneKopieAufraeumen();

private:
    std::optional<QByteArray> volleDateiErstellen(const QDateTime& jetzt,
                                                  std::vector<qsizetype>* zeilen);
    bool fremdeDateiUmbenennen(const QString& pfad, Fehlerbericht& bericht);
    bool veraenderteDateiKopieren(const QString& pfad, Fehlerbericht& bericht);
    void gespeichertZeigen(const QString& pfad, const std::vector<qsizetype>& zeilen);
    void speichernUnterAbschliessen(Fehlerbericht& bericht);

    Programm& m_programm;
    Listenoberflaeche m_ui;
    // Why the last save failed, and which file it was.
    Fehlschlag m_fehlschlag;
    QString m_fehlschlagPfad;
};

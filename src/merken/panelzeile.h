#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

// How a panel row's text is drawn: black as read, blue once blanked, changed or undone.
enum class Panelfarbe { Schwarz, Blau };

// The eight cells of a panel row, by what they hold on the file tabs.
enum Panelzelle : int {
    kName = 0,    // the file name, or the section on the settings tab
    kVerzeichnis, // the full path, or the key
    kPfad,        // the full path, or the value: what every command reads
    kDatum,       // the file date, or the running number
    kRang,        // the running number, then the search rank
    kNameVorher,  // the three cells before the last blanking or change
    kVerzeichnisVorher,
    kPfadVorher,
};
inline constexpr int kPanelzellen = 8;

// One row of the file panel's list, plain data for a model.
struct Panelzeile {
    std::array<QString, kPanelzellen> zellen;
    // The picture key, empty for none.
    QString symbol;
    bool fett = false;
    Panelfarbe farbe = Panelfarbe::Schwarz;
    // What the search box looks at, in lower case.
    QString suchtext;
    // The first three cells as the fill read them: what the settings tab compares to find the
    // rows the learner changed.
    std::array<QString, 3> gelesen;
    // The last search's verdict, which colours the row over its own colour; none before a search.
    std::optional<bool> gefunden;

    const QString& zelle(Panelzelle z) const { return zellen[size_t(z)]; }
    QString& zelle(Panelzelle z) { return zellen[size_t(z)]; }
    // Copies cells 1 to 3 into the undo cells.
    void vorherMerken();
    // Whether cells 1 to 3 are all set, as a row is before it is blanked.
    bool voll() const;
};

// "000000000042": the running numbers are compared as text, so they keep twelve digits.
QString rangtext(qint64 nummer);
// "2025-02-03 17.45.09 Mo": sorting the text sorts the times.
QString paneldatum(const std::optional<QDateTime>& zeit);
// The row of a file: name, path, date, running number; `nummer` counts from the caller's start.
// The search text takes the path's folder on "Ordner" (`mitDatum` false), the date on "Dateien".
Panelzeile dateizeile(const QString& pfad, qint64 nummer, bool mitDatum);

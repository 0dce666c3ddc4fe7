#pragma once

#include "einstellungen/einstellungsspeicher.h"
#include "merken/panelzeile.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// What a fill of the panel found, and whether it ran to its end: a list the learner cut short
// must not be saved as if it were whole.
struct Panelfuellung {
    std::vector<Panelzeile> zeilen;
    bool vollstaendig = true;
};

// Asked before a step of a fill with the number of rows taken so far; false stops the fill.
using Fuellweiter = std::function<bool(qsizetype gezaehlt)>;

// A name the "Ordner" tab lists: one holding ".txt" or ".csv" anywhere, in any letter case, so that
// copies like "Lektion.txt_Abgebrochen" come too; the program's own pages ("….txt.html") do not.
bool ordnerlistenname(const QString& name);

// The list-like files of `ordner` (ending with "/"), by name; the hint row when there is none.
// `weiter` is asked every 300 files.
Panelfuellung ordnerzeilen(const QString& ordner, const Fuellweiter& weiter);

// The rows of the "Dateien" tab: the Merkliste's lines with a "/", then the remembered files and
// the recent lists; each path once, compared as whole paths without letter case. `weiter` is asked
// before each Merkliste line; its false drops what the file gave and goes on with the lists.
Panelfuellung merkzeilen(const QStringList& merkliste, const QStringList& gemerkte,
                         const Fuellweiter& weiter);

// The rows of the "Einstellungen" tab: every value of the eight sections in order, numbered
// across them. `weiter` is asked before each row.
Panelfuellung einstellungszeilen(const Einstellungsspeicher& speicher, const Fuellweiter& weiter);
// The icon of a value: "FRAGE" when empty, "FRAGEROT" for a path to nothing, else none.
QString einstellungssymbol(const QString& wert);
// Whether the text is meant as a path that names nothing: the pink of the value field.
bool pfadFehlt(const QString& text);

// The Merkliste written from the rows in their order: the header line, then every row that is not
// blanked and holds a path, each with CR LF.
QString merklistentext(const std::vector<Panelzeile>& zeilen, const QDateTime& jetzt);

// What the settings tab's save writes: the rows whose section, key or value differ from what the
// fill read. A blanked row, or a value emptied, removes its key (`wert` empty), so the default
// holds again.
QList<Einstellung> geaenderteEinstellungen(const std::vector<Panelzeile>& zeilen);

#pragma once

#include <functional>

class Befehlsregister;
class Einstellungsdatei;
class Listenoeffner;
class Listenseite;
class Merkbefehle;
class QMainWindow;
class QMenu;
class Speicherbefehle;
struct Programm;

// The commands the file menu reaches.
struct Dateibefehle {
    Listenoeffner& oeffner;
    Speicherbefehle& speicher;
    Merkbefehle& merken;
    // "Programmstart mit Datei...": the question whether the next start opens the last list.
    std::function<void()> programmstartMitDateiFragen;
    Listenseite& listenseite;
    // "Drucken...": the rows to print on the print page.
    std::function<void()> drucken;
    Einstellungsdatei& einstellungsdatei;
};

// Registers the file commands and builds the "&Datei" menu: new list, opening and saving, the
// backup copies, the remembered files and folders, the recent files, the settings file, leaving.
QMenu* dateimenueAufbauen(QMainWindow& fenster, Programm& programm, Befehlsregister& befehle,
                          const Dateibefehle& dateibefehle);

#pragma once

#include <functional>

class Listenoeffner;
class Listenseite;
class Merkbefehle;
class QMainWindow;
class QMenu;
class Seitensteuerung;
class Speicherbefehle;
class Textseite;
struct Programm;

// The commands the file menu reaches.
struct Dateibefehle {
    Listenoeffner& oeffner;
    Speicherbefehle& speicher;
    Merkbefehle& merken;
    // "Programmstart mit Datei...": the question whether the next start opens the last list.
    std::function<void()> programmstartMitDateiFragen;
    Seitensteuerung& seiten;
    Listenseite& listenseite;
    // While the text page shows, "Speichern..." and "Speichern unter..." save its text.
    Textseite& textseite;
    // "Drucken...": the rows to print on the print page.
    std::function<void()> drucken;
};

// The "&Datei" menu: new list, opening and saving, the backup copies, the remembered files and
// folders, the recent files, leaving.
QMenu* dateimenueAufbauen(QMainWindow& fenster, Programm& programm, const Dateibefehle& befehle);

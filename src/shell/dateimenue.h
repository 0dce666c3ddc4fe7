#pragma once

class Listenoeffner;
class Merkbefehle;
class QMainWindow;
class QMenu;
struct Programm;

// The "&Datei" menu: opening, the remembered files and folders, the recent files, leaving.
QMenu* dateimenueAufbauen(QMainWindow& fenster, Programm& programm, Listenoeffner& oeffner,
                          Merkbefehle& merkbefehle);

#pragma once

class Listenoeffner;
class Speicherbefehle;
struct Programm;

// "Textdatei extern öffnen...": the list file in the desktop's program for text files, after
// the offer to save a changed list first.
void externOeffnen(Programm& programm, Speicherbefehle& speicher, Listenoeffner& oeffner);

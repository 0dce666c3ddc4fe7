#pragma once

// The parts of the pages' elements; each page role and command is handed the parts it uses.

#include "seiten/panelknoepfe.h"

#include <array>

class Klickfeld;
class Listenansicht;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTextBrowser;
class QTreeView;
class QTreeWidget;
class QWidget;

// The list panel: the list with its search box and buttons below it.
struct Listenfeld {
    QWidget* feld;
    Listenansicht* liste;
    QComboBox* suche;
    QPushButton* lernen;
    QPushButton* abbrechen;
    QPushButton* m;

    // The list's background, as "#rrggbb"; its alternate rows a shade darker.
    void hintergrundSetzen(const QString& farbe) const;
};

// The grade scale beside the text area and the learn controls: the levels 0 (learned, at the top)
// to 6, and behind them how far the list has come.
struct Notenskala {
    QWidget* feld;
    std::array<QPushButton*, 7> noten; // level 0 first
    QLabel* schnitt;                   // the list average, a bar from its level to the bottom
    QLabel* startmarke;                // where the average stood when the list was opened
    QLabel* fortschritt;               // the strip of the last six answers
};

// The file panel's buttons, by name.
using Panelknoepfe = JePanelknopf<QPushButton*>;

// The file and settings panel and the conversion tab's own elements.
struct Dateipanel {
    QWidget* feld;
    QTabBar* reiter;
    QTreeView* liste; // over the panel pages' model of plain rows
    QLineEdit* wert;
    QComboBox* suche;
    QComboBox* trenner;
    Panelknoepfe knoepfe;
    QLineEdit* datei;
    QPushButton* oeffnen;
    QTreeWidget* spalten;
    QPlainTextEdit* vorschau;
    QLabel* anleitung;
};

// The two input fields with their column titles, and what stands around them: the question, the
// red line under the answer, the info line, the symbols beside the fields and the page's light.
struct Eingabefelder {
    QPlainTextEdit* fragefeld;   // the question's side
    QPlainTextEdit* antwortfeld; // the answer, or the translation on the editor pages
    QLineEdit* fragetitel;       // the first column's title
    QLineEdit* antworttitel;     // the second column's title
    QPlainTextEdit* info;
    Klickfeld* frage;
    // The red line under the answer field: the error marker or the hint mask.
    Klickfeld* hinweis;
    Klickfeld* uebersetzungssymbol;
    Klickfeld* trennsymbol;
    Klickfeld* lampe;
    QPushButton* editorknopf;
    QTreeWidget* auswahlliste;

    // The question's side first.
    std::array<QPlainTextEdit*, 2> felder() const { return {fragefeld, antwortfeld}; }
    std::array<QLineEdit*, 2> titelfelder() const { return {fragetitel, antworttitel}; }
    // The page's status light shows the picture `schluessel` and keeps its name.
    void lampeSetzen(const QString& schluessel) const;
};

// The caption at the foot of a page and its shadow.
struct Seitentitel {
    Klickfeld* text;
    QLabel* schatten;
};

// One way through the list: a button, the same as a label for designs without buttons, and the
// label's shadow.
struct Navigationsweg {
    QPushButton* knopf;
    Klickfeld* text;
    QLabel* schatten;
};

struct Navigation {
    Navigationsweg ende;
    Navigationsweg weiter;
    Navigationsweg rueckwaerts;

    // All three, in the order they stand on the page.
    std::array<const Navigationsweg*, 3> alle() const { return {&ende, &weiter, &rueckwaerts}; }
};

// The "C" symbols of the editor pages, each clearing a pair of fields.
struct Loeschsymbole {
    Klickfeld* suche;
    Klickfeld* titel;
    Klickfeld* eingabe;

    std::array<Klickfeld*, 3> alle() const { return {suche, titel, eingabe}; }
};

// The text box of the help, text, print, statistics and error pages with its light and buttons.
struct Textbereich {
    QTextBrowser* textbox;
    Klickfeld* textlampe;
    QPushButton* speichern;
    QPushButton* zurueck;
    Klickfeld* ausblenden;

    // The text box in front, white and shown; read-only unless `beschreibbar`.
    void textboxZeigen(bool beschreibbar) const;
    // Around the text box of the help, text and print pages: the back button, and the grade
    // scale without its average.
    void rahmenZeigen(const Notenskala& notenskala) const;
};

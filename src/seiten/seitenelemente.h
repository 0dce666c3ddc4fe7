#pragma once

#include <array>

class Adresszeile;
class Klickfeld;
class Listenansicht;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QString;
class QTabBar;
class QTextBrowser;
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

// The file and settings panel and the conversion tab's own elements.
struct Dateipanel {
    QWidget* feld;
    QTabBar* reiter;
    QTreeWidget* liste;
    QLineEdit* wert;
    QComboBox* suche;
    QComboBox* trenner;
    std::array<QPushButton*, 6>
        knoepfe; // delete marked, undo, "Speichern", "Abbrechen", "m", "< Ändern"
    QLineEdit* datei;
    QPushButton* oeffnen;
    QTreeWidget* spalten;
    QPlainTextEdit* vorschau;
    QLabel* anleitung;
};

// Every element a page shows or hides, created once as children of the content area. Pages differ
// only in which of them are visible and how they are captioned.
struct Seitenelemente {
    QTabBar* reiterleiste;
    Listenfeld listenfeld;
    Notenskala notenskala;
    QWidget* sonderzeichen;
    std::array<QPlainTextEdit*, 2> eingabe; // the question's side and the answer field
    std::array<QLineEdit*, 2> titel;        // the two columns' titles
    QPlainTextEdit* info;
    Klickfeld* frage;
    QLabel* hinweis; // the red line under the answer field: the error marker or the hint mask
    Klickfeld* uebersetzungssymbol;
    Klickfeld* trennsymbol;
    Klickfeld* seitentitel;
    QLabel* titelschatten;
    std::array<QPushButton*, 3> navigation;    // end, forward, backward
    std::array<Klickfeld*, 3> navigationstext; // the same as labels, for designs without buttons
    std::array<QLabel*, 3> navigationsschatten;
    Klickfeld* ausblenden;
    // "z" shows or hides the special-character panel and is blue while it shows; "P" is the
    // pause. Both stand on every page.
    Klickfeld* sonderzeichensymbol;
    Klickfeld* pausensymbol;
    std::array<Klickfeld*, 3> loeschsymbole;
    QPushButton* editorknopf;
    Klickfeld* lampe;
    QTextBrowser* textbox;
    Klickfeld* textlampe;
    QPushButton* textspeichern;
    QPushButton* zurueck;
    Dateipanel panel;
    QTreeWidget* auswahlliste;

    // The page's status light shows the picture `schluessel` and keeps its name.
    void lampeSetzen(const QString& schluessel);
    // The list's background, as "#rrggbb"; its alternate rows a shade darker.
    void listenhintergrundSetzen(const QString& farbe);
    // The text box in front, white and shown; read-only unless `beschreibbar`.
    void textboxZeigen(bool beschreibbar);
    // Around the text box of the help, text and print pages: the back button, and the grade
    // scale without its average.
    void textboxRahmenZeigen();
};

// Creates the elements as hidden children of `flaeche`, with their documented object names.
Seitenelemente seitenelementeAufbauen(QWidget* flaeche);

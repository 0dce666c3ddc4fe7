#pragma once

#include "seiten/panelknoepfe.h"

#include <QRect>
#include <QSize>

#include <array>

// What the main window measures before it is laid out, in twips (15 twips are one pixel at
// 96 dpi). The layout keeps the sizes of the pictures and symbol labels and only places them.
struct Layoutmasse {
    int innenBreite = 0;        // width of the client area below the menu bar
    int innenHoehe = 0;         // its height, bars and status bar included
    bool symbolleiste = true;   // toolbar shown
    int symbolleisteHoehe = 0;  // toolbar height
    bool reiterleiste = true;   // tab bar shown
    int reiterleisteHoehe = 0;  // tab bar height
    bool adressleiste = true;   // address bar shown
    int grosserPfeilHoehe = 0;  // big arrow picture height; the address bar is 70 lower
    int statusleisteHoehe = 0;  // status bar height
    int statusfeld1Breite = 0;  // width of the status bar's first panel
    bool holzrahmen = false;    // "HOLZRAHMEN" design: margins three times as large
    int seite = 2;              // current page, 0 to 15
    int knopfHoehe = 0;         // height of the "&Abbrechen" back button
    int suchfeldHoehe = 0;      // height of the list's search box
    int notenspalteBreite = 0;  // width of the grade-scale column
    int mKnopfBreite = 0;       // width of the "m" buttons
    int eingabeHoehe = 0;       // height of the Fremdsprache input
    QSize aktionsbild;          // picture left of the Fremdsprache input
    QSize komma;                // "," label after the Uebersetzung input
    QSize seitentitel;          // page caption ("Lernen" and so on)
    QSize lautsprecher;         // speaker symbol
    QSize sonderzeichenSymbol;  // "z" symbol
    QSize fragezeichenSymbol;   // "¿" symbol label
    QSize pausenSymbol;         // "P" symbol
    int hinweisHoehe = 0;       // height of the hint label under the answer field
    int beschriftungHoehe = 0;  // text height of the action button's caption
    int infoTextHoehe = 0;      // height of the info field for one line of text
    int dateiwahlBreite = 0;    // file-choice picture in the address bar
    int kleinerPfeilBreite = 0; // small address arrow
    int grosserPfeilBreite = 0; // big address arrow
    int schliessenBreite = 0;   // close symbol at the address bar's right end
    int adressfeldHoehe = 0;    // height of the address field
    int panelReiterHoehe = 0;   // height of the file panel's tab strip
    int oeffnenKnopfBreite = 0; // width of the conversion tab's open button
};

// Every rectangle is in client coordinates in twips unless its comment says it is relative to
// a panel. Hidden bars keep their place with height 0; nothing is ever negative.
struct Fensterlayout {
    int hm = 0; // horizontal margin
    int vm = 0; // vertical margin
    int u = 0;  // one hundredth of the inner width

    QRect symbolleiste;         // toolbar
    QRect reiterleiste;         // tab bar
    QRect adressleiste;         // address bar
    QRect dateiwahlbild;        // file-choice picture in the address bar
    QRect adressfeld;           // address field
    QRect adressfeldMehrzeilig; // multi-line address field over the single-line one
    QRect kleinerPfeil;         // "Ganze Zeile" arrow
    QRect grosserPfeil;         // "Liste" arrow
    QRect schliessensymbol;     // close symbol of the address bar
    QRect adressliste;          // roll-down list of recent files, fully rolled down
    QRect fortschritt;          // progress bar over the status bar's first panel

    QRect inhalt;       // content band, covered by the background picture
    int rolladeMin = 0; // top of the rolled-down address list
    int rolladeMax = 0; // its full height

    QRect textbereich;          // rich-text area of help, errors, statistics, text page
    QRect notenspalte;          // grade-scale column right of the text area
    std::array<QRect, 7> noten; // grade labels 0 (top) to 6, equally high
    QRect statusbild;           // square status picture below the text area
    QRect speichernKnopf;       // "&Speichern..." below the text area
    QRect zurueckKnopf;         // "&Abbrechen" below the text area

    QRect listenfeld;     // list panel
    QRect liste;          // list, relative to the list panel
    QRect suchfeld;       // search box, relative to the list panel
    QRect lernenKnopf;    // "&Lernen", relative to the list panel
    QRect listeAbbrechen; // "&Abbrechen", relative to the list panel
    QRect mKnopf;         // "m", relative to the list panel

    QRect titel1;                 // title field over the Fremdsprache input
    QRect eingabe0;               // Fremdsprache input
    QRect aktionsbild;            // picture left of the Fremdsprache input
    QRect titel2;                 // title field over the Uebersetzung input
    QRect eingabe1;               // Uebersetzung input
    QRect seitentitel;            // page caption
    QRect seitentitelSchatten;    // its shadow
    QRect anzeige;                // display label ("-Leere Liste-")
    QRect aktionsknopf;           // editor action button
    QRect vorKnopf;               // forward button, and the symbol lying over it
    QRect zurueckLernen;          // backward button, and its symbol
    QRect endeKnopf;              // "&Ende" button, and its symbol
    QRect vorSchatten;            // grey shadow of the forward symbol
    QRect zurueckSchatten;        // grey shadow of the backward symbol
    QRect endeSchatten;           // grey shadow of the end symbol
    QRect zustandssymbol;         // state symbol between forward and end
    QRect komma;                  // "," label
    QRect lautsprecher;           // speaker symbol
    std::array<QRect, 3> loeschC; // clear symbols "C" 0 to 2
    QRect hinweis;                // hint label under the Uebersetzung input
    QRect infofeld;               // info field
    QRect auswahlliste;           // choice list of the input aid
    QRect sonderzeichenSymbol;    // "z" symbol
    QRect fragezeichenSymbol;     // "¿" symbol label
    QRect pausenSymbol;           // "P" symbol
    bool endeSymbolFrei = false;  // the end symbol clears the state symbol and the status bar

    struct Spalten {
        int fremdsprache = 0;
        int uebersetzung = 0;
        int note = 0;
        int eingangsrang = 0;
    } spalten; // list column widths

    QRect dateipanel;                 // file and settings panel
    QRect panelReiter;                // its tab strip, relative to the panel
    QRect panelUntereLeiste;          // its bottom bar, relative to the panel
    QRect wertfeld;                   // value field or separator box, relative to the panel
    QRect panelSuche;                 // panel search box, relative to the panel
    JePanelknopf<QRect> panelknoepfe; // relative to the panel
    QRect konvertierDatei;            // conversion file field (page 15 only), relative
    QRect konvertierOeffnen;          // conversion open button (page 15 only), relative
    QRect vorschau;                   // conversion preview (page 15 only), relative
    QRect zweiteListe;                // conversion result list (page 15 only), relative
    QRect panelListe;                 // panel list, relative to the panel
};

Fensterlayout fensterlayout(const Layoutmasse& m);

// Twips per device-independent pixel at a logical dpi: 96 dpi gives 15.
double twipsProPixel(double logischeDpi);
// Converts the edges, not the size, so rectangles that touch in twips touch in pixels too.
QRect inPixel(const QRect& twips, double twipsProPixel);
int inTwips(int pixel, double twipsProPixel);

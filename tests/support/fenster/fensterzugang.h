#pragma once

#include "fenster/hauptfenster.h"

// What the tests reach inside the main window: the command objects, pages and bars that the
// window only wires together and keeps to itself.
class Fensterzugang {
public:
    explicit Fensterzugang(Hauptfenster& fenster) : m_f(fenster) {}

    Listenoeffner& oeffner() const { return *m_f.m_oeffner; }
    Speicherbefehle& speicher() const { return *m_f.m_speicher; }
    Sekundentakt& sekundentakt() const { return *m_f.m_takt; }
    Statistikbefehle& statistikbefehle() const { return *m_f.m_statistikbefehle; }
    Wochenstatistikbefehle& wochenstatistik() const { return *m_f.m_wochenstatistik; }
    Seitensteuerung& seiten() const { return *m_f.m_seiten; }
    Textseite& textseite() const { return *m_f.m_textseite; }
    Druckseite& druckseite() const { return *m_f.m_druckseite; }
    Sonderzeichenfeld& sonderzeichen() const { return *m_f.m_sonderzeichen; }
    Editorseiten& editorseiten() const { return *m_f.m_editorseiten; }
    Statistikseite& statistikseite() const { return *m_f.m_statistikseite; }
    Lernsitzung& lernsitzung() const { return *m_f.m_lernsitzung; }
    Auswahlhilfe& auswahlhilfe() const { return *m_f.m_auswahlhilfe; }
    Markierbefehle& markierbefehle() const { return *m_f.m_markierbefehle; }
    Listensuche& listensuche() const { return *m_f.m_listensuche; }
    Panelseiten& panelseiten() const { return *m_f.m_panelseiten; }
    Statusleiste* statusleiste() const { return m_f.m_status; }
    Adresszeile* adresszeile() const { return m_f.m_adresse; }
    Adressliste* adressliste() const { return m_f.m_adressliste; }
    Listenansicht* listenansicht() const { return m_f.m_e.listenfeld.liste; }
    QLabel* seitentitel() const { return m_f.m_e.seitentitel.text; }
    const Seitenelemente& elemente() const { return m_f.m_e; }
    Werkzeugleiste* symbolleiste() const { return m_f.m_leiste; }
    Erscheinung& erscheinung() const { return *m_f.m_erscheinung; }

private:
    Hauptfenster& m_f;
};

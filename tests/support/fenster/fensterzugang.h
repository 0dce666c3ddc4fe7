/*
 * Gives tests the command objects, pages and bars that Hauptfenster keeps in its private members
 * and only wires together. Each getter that returns a reference, except elemente, dereferences a
 * stored pointer, so the window must be fully built before one is called. The object keeps only a
 * reference to the window and must not outlive it.
 */
#pragma once

#include "fenster/hauptfenster.h"
#include "oberflaeche/klickfeld.h"

// What the tests reach inside the main window: the command objects, pages and bars that the
// window only wires together and keeps to itself.
class Fensterzugang {
public:
    // Keeps a reference only; nothing is built or owned here.
    explicit Fensterzugang(Hauptfenster& fenster) : m_f(fenster) {}

    Listenoeffner& oeffner() const { return *m_f.m_listen.oeffner; }
    Speicherbefehle& speicher() const { return *m_f.m_listen.speicher; }
    Sekundentakt& sekundentakt() const { return *m_f.m_zeit.takt; }
    Statistikbefehle& statistikbefehle() const { return *m_f.m_zeit.statistik; }
    Wochenstatistikbefehle& wochenstatistik() const { return *m_f.m_zeit.woche; }
    Seitensteuerung& seiten() const { return *m_f.m_seiten; }
    Textseite& textseite() const { return *m_f.m_textseite; }
    Druckseite& druckseite() const { return *m_f.m_druckseite; }
    Sonderzeichenfeld& sonderzeichen() const { return *m_f.m_sonderzeichen; }
    Editorseiten& editorseiten() const { return *m_f.m_editorseiten; }
    Lernsitzung& lernsitzung() const { return *m_f.m_lernsitzung; }
    Auswahlhilfe& auswahlhilfe() const { return *m_f.m_lernen.auswahlhilfe; }
    Markierbefehle& markierbefehle() const { return *m_f.m_bearbeiten.markierungen; }
    Listensuche& listensuche() const { return *m_f.m_bearbeiten.suche; }
    Panelseiten& panelseiten() const { return *m_f.m_panelseiten; }
    // Unlike the getters above, these hand back the stored pointer without dereferencing it.
    Statusleiste* statusleiste() const { return m_f.m_status; }
    Adresszeile* adresszeile() const { return m_f.m_adresse; }
    Adressliste* adressliste() const { return m_f.m_listen.rollliste; }
    Listenansicht* listenansicht() const { return m_f.m_e.listenfeld.liste; }
    QLabel* seitentitel() const { return m_f.m_e.seitentitel.text; }
    // The whole set of page elements, read-only; listenansicht and seitentitel reach into the same
    // set.
    const Seitenelemente& elemente() const { return m_f.m_e; }
    Werkzeugleiste* symbolleiste() const { return m_f.m_leiste; }
    Einstellungsdatei& einstellungsdatei() const { return *m_f.m_einstellungsdatei; }
    Erscheinung& erscheinung() const { return *m_f.m_erscheinung; }

private:
    Hauptfenster& m_f;
};

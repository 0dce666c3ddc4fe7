#pragma once

#include "bearbeiten/bearbeitungsteile.h"
#include "lernen/lernbedienung.h"
#include "listen/listenteile.h"
#include "seiten/seitenelemente.h"
#include "statistik/zeitteile.h"

#include <QMainWindow>

#include <memory>

class Adresszeile;
class Befehlsregister;
class Beispielbefehle;
class Druckseite;
class Editorseiten;
class Einstellungsdatei;
class Lebenslauf;
class Lernsitzung;
class Erscheinung;
class Listenmodell;
class Listenseite;
class Panelseiten;
class Seitensteuerung;
class Sonderzeichenfeld;
class Statusleiste;
class Textseite;
class Werkzeugleiste;
struct Programm;

// The main window composes the bars, the page elements and the status bar, lays them out for
// the page shown, and hands the user's commands to the command objects.
class Hauptfenster : public QMainWindow {
    Q_OBJECT
public:
    explicit Hauptfenster(Programm& programm, QWidget* eltern = nullptr);
    ~Hauptfenster() override;

    // Whom the system's end and the start's file are handed to.
    Lebenslauf& lebenslauf() { return *m_lebenslauf; }

    // Places every element for the page now shown; the window's size and the bar switches
    // decide.
    void anordnen();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    // The tests' way in: the parts the window wires together stay its own otherwise.
    friend class Fensterzugang;

    // The title follows what the open list is called.
    void fenstertitelSetzen();
    void flaecheAufbauen();
    void seitenAnmelden();
    void menuesAufbauen();
    void verbinden();
    bool symbolleisteBauen() const;
    // The "z" symbol is blue while the special-character panel shows.
    void sonderzeichensymbolFaerben();

    Programm& m_programm;
    // What every part works on.
    QWidget* m_flaeche = nullptr;
    Adresszeile* m_adresse = nullptr;
    Seitenelemente m_e;
    Statusleiste* m_status = nullptr;
    Listenmodell* m_modell = nullptr;
    Erscheinung* m_erscheinung = nullptr;
    // The parts, in the order they are built; the constructor says why.
    std::unique_ptr<Lernsitzung> m_lernsitzung;
    Listenteile m_listen;
    Zeitteile m_zeit;
    std::unique_ptr<Seitensteuerung> m_seiten;
    // The page roles that other parts of the window talk to; the page switch owns them.
    Listenseite* m_listenseite = nullptr;
    Textseite* m_textseite = nullptr;
    Druckseite* m_druckseite = nullptr;
    Editorseiten* m_editorseiten = nullptr;
    Panelseiten* m_panelseiten = nullptr;
    Befehlsregister* m_befehle = nullptr;
    std::unique_ptr<Sonderzeichenfeld> m_sonderzeichen;
    Lernbedienung m_lernen;
    Bearbeitungsteile m_bearbeiten;
    std::unique_ptr<Lebenslauf> m_lebenslauf;
    Werkzeugleiste* m_leiste = nullptr;
    std::unique_ptr<Einstellungsdatei> m_einstellungsdatei;
    std::unique_ptr<Beispielbefehle> m_beispiele;
};

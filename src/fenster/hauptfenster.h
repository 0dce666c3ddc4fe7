#pragma once

#include "oberflaeche/klickfeld.h"
#include "seiten/seitenelemente.h"

#include <QMainWindow>

#include <memory>

class Adressliste;
class Auswahlhilfe;
class Befehlsregister;
class Beispielbefehle;
class Lernbefehle;
class Lernsitzung;
class Adresszeile;
class Druckseite;
class Editorseiten;
class Erscheinung;
class Listenbefehle;
class Listensuche;
class Markierbefehle;
class Loeschknoepfe;
class Zeilenbefehle;
class Listenmodell;
class Listenoeffner;
class Listenseite;
class Lebenslauf;
class Merkbefehle;
class Panelseiten;
class Sekundentakt;
class Seitensteuerung;
class Sonderzeichenfeld;
class Speicherbefehle;
class Statistikbefehle;
class Wochenstatistikbefehle;
class Statistikseite;
class QLabel;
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
    void seitenAnmelden();
    void menuesAufbauen();
    void adresslisteVerbinden();
    void symbolleisteAufbauen();
    void lernenAufbauen();
    void bearbeitenAufbauen();
    void zeitAufbauen();
    bool symbolleisteBauen() const;
    // The "z" symbol is blue while the special-character panel shows.
    void sonderzeichensymbolFaerben();

    Programm& m_programm;
    QWidget* m_flaeche;
    Statusleiste* m_status;
    Adresszeile* m_adresse;
    Seitenelemente m_e;
    Adressliste* m_adressliste = nullptr;
    Werkzeugleiste* m_leiste = nullptr;
    Befehlsregister* m_befehle = nullptr;
    Listenmodell* m_modell;
    // The opener saves through the save commands, so they are made first and go last.
    std::unique_ptr<Speicherbefehle> m_speicher;
    std::unique_ptr<Listenoeffner> m_oeffner;
    std::unique_ptr<Merkbefehle> m_merkbefehle;
    std::unique_ptr<Seitensteuerung> m_seiten;
    std::unique_ptr<Lernsitzung> m_lernsitzung;
    std::unique_ptr<Auswahlhilfe> m_auswahlhilfe;
    std::unique_ptr<Lernbefehle> m_lernbefehle;
    Zeilenbefehle* m_zeilenbefehle = nullptr;
    Listenbefehle* m_listenbefehle = nullptr;
    Markierbefehle* m_markierbefehle = nullptr;
    Listensuche* m_listensuche = nullptr;
    // The page roles that other parts of the window talk to; the page switch owns them.
    Listenseite* m_listenseite = nullptr;
    Textseite* m_textseite = nullptr;
    Druckseite* m_druckseite = nullptr;
    Editorseiten* m_editorseiten = nullptr;
    Statistikseite* m_statistikseite = nullptr;
    Panelseiten* m_panelseiten = nullptr;
    std::unique_ptr<Sekundentakt> m_takt;
    std::unique_ptr<Statistikbefehle> m_statistikbefehle;
    std::unique_ptr<Wochenstatistikbefehle> m_wochenstatistik;
    std::unique_ptr<Lebenslauf> m_lebenslauf;
    std::unique_ptr<Beispielbefehle> m_beispiele;
    std::unique_ptr<Sonderzeichenfeld> m_sonderzeichen;
    Erscheinung* m_erscheinung = nullptr;
};

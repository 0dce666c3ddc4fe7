#pragma once

#include "programm/seite.h"
#include "seiten/seitenrolle.h"

#include <QObject>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

struct Programm;
struct Seitenelemente;

// `Umschalten`: the one way from page to page. It keeps the order of a switch — the page shown
// may refuse to be left, every element is reset, "back" is remembered, the new page's role sets
// it up, the window is laid out — and hands the shared buttons to the role of the page shown.
class Seitensteuerung : public QObject {
    Q_OBJECT
public:
    Seitensteuerung(Programm& programm, Seitenelemente& elemente);
    ~Seitensteuerung() override;

    // Gives the pages `seiten` to `rolle` and keeps it; a page without a role shows nothing but
    // what the reset leaves.
    template <typename Rolle>
    Rolle& rolleAnmelden(std::initializer_list<Seite> seiten, std::unique_ptr<Rolle> rolle) {
        Rolle& angemeldet = *rolle;
        anmelden(seiten, std::move(rolle));
        return angemeldet;
    }

    void umschalten(Seite seite);
    // The back button's usual way, and the editor's "&Abbrechen".
    void zurueck();
    // The status bar's error panel: the error page, and from there back to learning.
    void fehlerlampeGeklickt();
    // Scrolls the row of `Zeilenstand` into view, when it names one.
    void zeilenstandZeigen();
    // The shown page's own meaning of a shared command, or nothing.
    std::function<void()> eigenerBefehl(Befehl befehl) const;

Q_SIGNALS:
    // The window lays itself out for the page now shown.
    void anordnenNoetig();
    // The address bar's whole-line form and the roll list close with every switch.
    void ueberlagerungenSchliessen();
    // A switch is done and its new page set up.
    void umgeschaltet();

private:
    void anmelden(std::initializer_list<Seite> seiten, std::unique_ptr<Seitenrolle> rolle);
    Seitenrolle* rolle(Seite seite) const;
    std::function<void()> befehl(std::function<void()> (Seitenrolle::*art)(Seite));
    void elementeZuruecksetzen();
    void schattenAngleichen();
    void reiterWaehlen();

    Programm& m_programm;
    Seitenelemente& m_e;
    std::vector<std::unique_ptr<Seitenrolle>> m_rollen;
    std::map<Seite, Seitenrolle*> m_rolleDerSeite;
};

#pragma once

#include "fenster/designanwendung.h"

#include <QObject>

#include <functional>

class Adresszeile;
class Befehlsregister;
class QActionGroup;
class QMenu;

// How the window looks: its place on the screen, its design, the font type of the learning
// texts and the speaker symbol of the switch sounds. All of it lives in the settings; `anwenden`
// puts it on the window, at the start and after settings were read from a file.
class Erscheinung : public QObject {
    Q_OBJECT
public:
    struct Teile {
        QMainWindow& fenster;
        QWidget* flaeche;
        Statusleiste& status;
        Adresszeile& adresse;
        const Seitenelemente& e;
    };

    Erscheinung(Programm& programm, const Teile& teile, std::function<void()> anordnen,
                QObject* eltern = nullptr);

    // Window position, design, then the font type when one above 0 is chosen.
    void anwenden();
    // A design of the design menu, with the choosers of designs 14 and 23.
    void designWaehlen(int nummer);
    // A font type of the font menu, and Ctrl+A's next one.
    void schrifttypWaehlen(int nummer);
    void schrifttypWeiter();
    bool bildGezeigt() const { return m_design.bildGezeigt(); }

    // Registers the window-position commands and puts the design menu, the font menu and those
    // commands into "&Ansicht"; the speaker symbol switches the sounds as "Schaltertöne Ein/Aus"
    // does.
    void menuesEinreihen(Befehlsregister& befehle, QMenu* ansicht);

private:
    QMenu* designmenue(QMenu* ansicht);
    QMenu* schriftmenue(QMenu* ansicht);
    void fensterpositionAnwenden();
    void lautsprecherZeigen() const;
    // Design 14's picture file and design 23's colour; false when the learner cancelled or the
    // file cannot be taken.
    bool bildWaehlen();
    bool farbeWaehlen();

    Programm& m_programm;
    Teile m_teile;
    std::function<void()> m_anordnen;
    Designanwendung m_design;
    QActionGroup* m_designs = nullptr;
    QActionGroup* m_schriften = nullptr;
};

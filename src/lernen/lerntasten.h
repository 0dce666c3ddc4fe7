#pragma once

#include <QObject>

class Auswahlhilfe;
class Lernsitzung;
class QKeyEvent;
class QWidget;
struct Programm;
struct Eingabefelder;
struct Navigation;

// The keys of the learn and read pages, whichever of the window's controls has the focus. A
// step is taken when the key is released, once per key: a held key repeats its press and
// release, and the repeats are let pass.
class Lerntasten : public QObject {
    Q_OBJECT
public:
    // The page elements it works on.
    struct Teile {
        Eingabefelder& eingabe;
        Navigation& navigation;
        QWidget* sonderzeichen;
    };

    Lerntasten(Programm& programm, const Teile& teile, Lernsitzung& sitzung, Auswahlhilfe& auswahl,
               QWidget* fenster, QWidget* flaeche);

Q_SIGNALS:
    // Ctrl+A: the next font type.
    void naechsterSchrifttyp();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // What the key does on the page shown; true when it is the drill's.
    bool taste(const QKeyEvent* ereignis, QObject* objekt, bool ausfuehren);
    // The learn page's own controls, where Esc toggles the solution. Elsewhere Esc stays the
    // focused control's: the address line and the search box take back what was typed, a combo
    // box closes its list, and a learner who does that must not see the solution too.
    bool eigenesElement(const QObject* objekt) const;

    Programm& m_programm;
    Teile m_e;
    Lernsitzung& m_sitzung;
    Auswahlhilfe& m_auswahl;
    QWidget* m_fenster;
    QWidget* m_flaeche; // its background: a mouse move there ends the hover highlights
};

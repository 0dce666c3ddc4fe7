#pragma once

#include "plattform/rueckfrage.h"

class QWidget;

// Real message boxes, with the program's German button captions; Alt and a caption's first
// letter press its button.
class QtRueckfrage : public Rueckfrage {
public:
    explicit QtRueckfrage(QWidget* eltern = nullptr) : m_eltern(eltern) {}
    void elternSetzen(QWidget* eltern) { m_eltern = eltern; }

    Antwort fragen(const Frage& frage) override;

private:
    QWidget* m_eltern;
};

#pragma once

#include <QObject>

class QLineEdit;
class Vokabelliste;
struct Eingabefelder;

// The two title fields name the list's columns: what the learner types there renames the
// headers and the input fields' tooltips at once, and a list that is read or made anew shows
// its titles there. Tab and Enter lead on to the next field with the caret at its end.
class Titelfelder : public QObject {
public:
    Titelfelder(Vokabelliste& liste, Eingabefelder& eingabe, QObject* eltern);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void bearbeitet(QLineEdit* feld);
    void zeigen();

    Vokabelliste& m_liste;
    Eingabefelder& m_eingabe;
};

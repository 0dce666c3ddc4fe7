#pragma once

#include "bearbeiten/leerpuffer.h"

#include <QObject>

#include <array>

class Listensuche;
struct Programm;
struct Eingabefelder;
struct Listenfeld;
struct Loeschsymbole;

// The three "C" buttons of the editor pages: they clear the search box and its history, the two
// title fields, or the two input fields, and each takes its last clearing back once.
class Loeschknoepfe : public QObject {
    Q_OBJECT
public:
    // The page elements it works on.
    struct Teile {
        Eingabefelder& eingabe;
        Listenfeld& listenfeld;
        Loeschsymbole& loeschsymbole;
    };

    // `suche` is the search box's history, which the first button clears.
    Loeschknoepfe(Programm& programm, const Teile& teile, Listensuche& suche,
                  QObject* eltern = nullptr);

    // Button 0 (search), 1 (titles) or 2 (input fields) was clicked.
    void geklickt(int knopf);

private:
    QStringList sucheLesen() const;
    void sucheSetzen(const QStringList& eintraege);
    QStringList felderLesen(int knopf) const;
    void felderSetzen(int knopf, const QStringList& texte);

    Programm& m_programm;
    Teile m_e;
    Listensuche& m_suche;
    std::array<Leerpuffer, 3> m_puffer;
};

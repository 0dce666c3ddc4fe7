#pragma once

#include <QString>

struct Programm;
struct Eingabefelder;
struct Notenskala;

// Shows at every keystroke how the typed answer stands: the check mark or the question mark,
// the lamp, the colour of the typed text, and under the field either the marker under the first
// wrong character or, in the hint mode "Eingabehilfe (x)", the masked solution.
class Antwortanzeige {
public:
    // The page elements it works on.
    struct Teile {
        Eingabefelder& eingabe;
        Notenskala& notenskala;
    };

    Antwortanzeige(Programm& programm, const Teile& teile);

    // Judges the answer field against `loesung`; true when the check mark shows.
    bool pruefen(const QString& loesung);
    // Whether the answer field now holds a correct answer, without showing anything.
    bool richtig(const QString& loesung) const;
    // Nothing to judge (the completion text stands): the plain, empty verdict.
    void neutral();
    bool haken() const { return m_haken; }
    // The separator mark: the answer is taken as a piece of the whole solution.
    bool trennmodus() const { return m_trennmodus; }
    void trennmodusLeeren() { m_trennmodus = false; }

private:
    void zeigen(bool haken, const QString& lampe, bool rot);
    void fehlermarkeZeigen(const QString& antwort, int position);
    void maskeZeigen(const QString& antwort, const QString& loesung);
    int textanfang() const;

    Programm& m_programm;
    Teile m_e;
    bool m_haken = false;
    bool m_trennmodus = false;
};

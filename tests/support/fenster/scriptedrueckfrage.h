#pragma once

#include "platform/rueckfrage.h"

#include <QList>

// Expects the questions of a test in order, checks each one's exact text, title, icon, buttons
// and default, and answers as scripted. Any other question fails the test.
class ScriptedRueckfrage : public Rueckfrage {
public:
    void erwarten(const Frage& frage, Antwort antwort) { m_erwartet.append({frage, antwort}); }
    Antwort fragen(const Frage& frage) override;

    // Fails the test when a scripted question was not asked.
    void pruefenAllesGefragt() const;

private:
    struct Erwartung {
        Frage frage;
        Antwort antwort;
    };
    QList<Erwartung> m_erwartet;
};

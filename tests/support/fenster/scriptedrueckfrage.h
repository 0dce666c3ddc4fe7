#pragma once

#include "plattform/rueckfrage.h"

#include <QList>

#include <functional>

// Expects the questions of a test in order, checks each one's exact text, title, icon, buttons
// and default, and answers as scripted. Any other question fails the test.
class ScriptedRueckfrage : public Rueckfrage {
public:
    // `waehrenddessen` runs while the box is open, as events that reach the program then do.
    void erwarten(const Frage& frage, Antwort antwort, std::function<void()> waehrenddessen = {}) {
        m_erwartet.append({frage, antwort, std::move(waehrenddessen)});
    }
    Antwort fragen(const Frage& frage) override;

    // Fails the test when a scripted question was not asked.
    void pruefenAllesGefragt() const;

private:
    struct Erwartung {
        Frage frage;
        Antwort antwort;
        std::function<void()> waehrenddessen;
    };
    QList<Erwartung> m_erwartet;
};

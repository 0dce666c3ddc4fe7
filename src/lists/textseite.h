#pragma once

#include "seiten/seitenrolle.h"

#include <QObject>
#include <QString>

class Listenoeffner;
class Seitensteuerung;
class Speicherbefehle;
struct Programm;
struct Seitenelemente;

// The text page: the open list file as plain text to repair by hand, with a light that turns
// red on the first edit, and a question before unsaved text is left.
class Textseite : public QObject, public Seitenrolle {
    Q_OBJECT
public:
    Textseite(Programm& programm, Seitenelemente& elemente, Seitensteuerung& seiten,
              Listenoeffner& oeffner, Speicherbefehle& speicher);

    void einrichten(int seite) override;
    bool verlassen(int seite) override;
    std::function<void()> speicherbefehl(int seite) override;
    std::function<void()> zurueckbefehl(int seite) override;

    // Its marker: the text holds changes that are not saved.
    bool textGeaendert() const { return m_geaendert; }
    // Its save wrote the text: the marker clears and the light turns green.
    void textGespeichert();
    // What saves the text; without it the save button stays disabled and the text read-only.
    void speicherbefehlSetzen(std::function<void()> befehl) { m_speichern = std::move(befehl); }

private:
    // "&Abbrechen": asks when the text was changed, then goes back.
    void verlassenFragen();
    void einlesen();
    void lampeSetzen(const QString& schluessel);

    Programm& m_programm;
    Seitenelemente& m_e;
    Seitensteuerung& m_seiten;
    Listenoeffner& m_oeffner;
    Speicherbefehle& m_speicher;
    std::function<void()> m_speichern;
    bool m_gezeigt = false;
    bool m_geaendert = false;
    bool m_laedt = false;
};

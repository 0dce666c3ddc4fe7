#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class Vokabelliste;

// The direction of a step: ":" shows the current row again, "+" goes on to the next row that is
// not learned, "-" goes back along the rows shown.
enum class Richtung { Zeigen, Vor, Zurueck };

enum class Lernmodus { Lernen, Lesen, Andere };

// What the page tells a step.
struct Schrittlage {
    Lernmodus modus = Lernmodus::Lernen;
    bool haken = false;      // the typed answer was judged correct
    bool antwortLeer = true; // the answer field holds nothing to count
    bool skalaSichtbar = false;
    // The list average the scale drew last, in tenths; none before the first.
    std::optional<int> letzterSchnitt;
};

// What the page shows after a step.
struct Schritt {
    qsizetype position = 1; // from 1
    bool zeileVorhanden = false;
    QString frage;
    QString uebersetzung;
    QString loesung;            // the translation without trailing blanks, "Leer" for an empty one
    double note = 0;            // the shown row's grade
    QString notenzusatz;        // " (5 = Note 0)" after leaving a learned row
    bool fertig = false;        // no row is left to learn
    std::optional<int> schnitt; // the list average in tenths, when the scale is shown
};

// The drill's walk through the open list: it books a correct answer when the learner moves on,
// finds the next row that is not learned, remembers the rows shown so that the learner can walk
// back, and counts the answers since the list was opened.
class Lerngang {
public:
    explicit Lerngang(Vokabelliste& liste) : m_liste(liste) {}

    Schritt schritt(Richtung richtung, const Schrittlage& lage);
    // A list was opened or made: the counters and the rows shown start again.
    void zuruecksetzen();

    // `VokabelnGelernte`: steps taken with something in the answer field.
    qint64 gelernte() const { return m_gelernte; }
    // `VokabelnRichtige`: steps taken from a correctly answered row.
    qint64 richtige() const { return m_richtige; }
    // `VokabelnGelerntekleineSkala`: 6 down to 0 over the last correct answers, then 6 again.
    int kleineSkala() const { return m_kleineSkala; }
    // `Sitzungsschnitt`: the average grade the correctly answered rows reached, in tenths;
    // 60 before the first.
    int sitzungsschnitt() const;
    // `Lernverlauf` as "@3@5@7".
    QString verlauf() const;

private:
    bool vorhanden(qsizetype p) const;
    double note(qsizetype p) const;
    bool ueberNull(qsizetype p) const { return vorhanden(p) && note(p) > 0; }
    void buchen(qsizetype p);
    qsizetype vorwaerts(qsizetype p, bool* fertig) const;
    qsizetype rueckwaerts(qsizetype alt);
    bool nochZuLernen() const;

    Vokabelliste& m_liste;
    std::vector<qsizetype> m_verlauf;
    qint64 m_gelernte = 0;
    qint64 m_richtige = 0;
    qint64 m_notensummeHeute = 0; // in thousandths
    int m_kleineSkala = 6;
};

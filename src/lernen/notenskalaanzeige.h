#pragma once

#include <QObject>
#include <QTimer>

#include <optional>

class Lerngang;
class Vokabelliste;
struct Notenskala;
struct Programm;

// The grade scale beside the learn, read and statistics pages: the list average as a bar that
// rises from the bottom, where the average stood at the open, the strip of the last answers,
// and the current row's level in green.
class Notenskalaanzeige : public QObject {
    Q_OBJECT
public:
    Notenskalaanzeige(Programm& programm, Notenskala& skala, const Lerngang& lerngang);

    // `Notendurchschnitt`: computes the list average (tenths), draws it and returns it; with
    // `langsam` the bar rises from the bottom.
    int notendurchschnitt(bool langsam);
    // Draws an average already computed.
    void zeichnen(int zehntel, bool langsam);
    // The average drawn last, in tenths; none before the first in this run.
    std::optional<int> letzterSchnitt() const { return m_letzter; }
    // A list was opened with this average: its marker is placed at the next drawing.
    void startschnittSetzen(double startschnitt);
    // The current row's level in green, the others plain.
    void stufeHervorheben(double note);
    // After the window's layout: the bars follow the new height.
    void nachAnordnen();
    bool animiert() const { return m_animation.isActive(); }

Q_SIGNALS:
    // A level was clicked with `taste`.
    void stufeGeklickt(Qt::MouseButton taste);

private:
    double twipsProPixel() const;
    int pixel(double twips) const;
    int stufenhoehe() const;
    int hoeheFuer(double wert) const;
    void balkenSetzen(int oben);
    void schritt();
    void stufenFaerben();

    Programm& m_programm;
    Notenskala& m_skala;
    const Lerngang& m_lerngang;
    QTimer m_animation;
    std::optional<int> m_letzter;
    int m_startschnitt = 0; // tenths
    bool m_startGesetzt = false;
    std::optional<int> m_hervorgehoben;
    bool m_gelb = false;
};

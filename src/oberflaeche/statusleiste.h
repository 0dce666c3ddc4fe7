#pragma once

#include <QElapsedTimer>
#include <QStatusBar>

class Klickfeld;
class QLabel;
class QProgressBar;

// The status bar's four panels: status text (with the progress bar laid over it), learning
// time, clock and the error lamp.
class Statusleiste : public QStatusBar {
    Q_OBJECT
public:
    explicit Statusleiste(QWidget* eltern = nullptr);

    void textSetzen(const QString& text);
    // The learning time and the clock; a text that did not change is not set again.
    void dauerSetzen(const QString& text);
    void uhrSetzen(const QString& text);
    QString dauer() const;
    QString uhr() const;
    // The status text's tooltip.
    void hinweisSetzen(const QString& hinweis);
    QString text() const;
    void lampeSetzen(const QString& schluessel);
    QString lampe() const { return m_lampe; }

    // Shows the bar at `wert` (10 steps it on) and lets pending painting through; hidden with
    // `anzeigen` false.
    void fortschrittsanzeige(int wert, bool anzeigen = true);
    QProgressBar* fortschrittsbalken() const { return m_balken; }
    // `Fehler`: puts the bar back in order after the user interrupted a running display.
    void abgebrochen();

Q_SIGNALS:
    void lampeGeklickt();
    // A click on panel 1 (status text), 2 (learning time) or 3 (clock).
    void feldGeklickt(int feld);

private:
    Klickfeld* m_text;
    Klickfeld* m_dauer;
    Klickfeld* m_uhr;
    Klickfeld* m_lampenfeld;
    QProgressBar* m_balken;
    int m_wert = 10;
    QElapsedTimer m_seitMalen;
    QString m_lampe;
};

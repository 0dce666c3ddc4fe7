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

private:
    QLabel* m_text;
    QLabel* m_dauer;
    QLabel* m_uhr;
    Klickfeld* m_lampenfeld;
    QProgressBar* m_balken;
    int m_wert = 10;
    QElapsedTimer m_seitMalen;
    QString m_lampe;
};

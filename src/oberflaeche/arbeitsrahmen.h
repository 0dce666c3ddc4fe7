#pragma once

#include <QString>

class QLabel;
class Statusleiste;

// The frame of a long command: the page title says what is going on and the progress bar runs.
// Both are put back when the frame ends, however the command ends.
class Arbeitsrahmen {
public:
    // Remembers the page title as it is now; shows nothing yet.
    Arbeitsrahmen(QLabel& seitentitel, Statusleiste& status);
    // Remembers the page title and shows the frame at once.
    Arbeitsrahmen(QLabel& seitentitel, Statusleiste& status, const QString& text, int fortschritt);
    ~Arbeitsrahmen();
    Arbeitsrahmen(const Arbeitsrahmen&) = delete;
    Arbeitsrahmen& operator=(const Arbeitsrahmen&) = delete;

    // The page title becomes `text`, the bar shows at `fortschritt`.
    void zeigen(const QString& text, int fortschritt);
    // Title and bar back now, before the command's last words; the end does it once more.
    void beenden();

private:
    QLabel& m_seitentitel;
    Statusleiste& m_status;
    QString m_titelVorher;
    int m_breiteVorher;
};

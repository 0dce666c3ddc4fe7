#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The median, not the mean: one run disturbed by the system should not move the figure.
double median(std::vector<double> werte);

// The duration of one run of `lauf`, in seconds.
double sekunden(const std::function<void()>& lauf);

// The median duration of `laeufe` runs of `lauf`, in seconds, after one run that is not timed:
// the first run pays for fresh memory and cold caches, which says little about the code.
// `vorbereiten` runs before every run, outside the clock.
double medianSekunden(int laeufe, const std::function<void()>& vorbereiten,
                      const std::function<void()>& lauf);

// The highest resident memory of this process so far (VmHWM), in MB of 1024 * 1024 bytes;
// negative when the system does not tell.
double spitzenspeicherMB();

// Prints one line per figure with its target and keeps track of the targets missed.
class Bericht {
public:
    void mindestens(const QString& name, double wert, int stellen, const QString& einheit,
                    double ziel);
    void hoechstens(const QString& name, double wert, int stellen, const QString& einheit,
                    double ziel);
    void hinweis(const QString& text);
    // The closing line: all targets met, or which were missed.
    void schluss() const;

private:
    void zeile(const QString& name, double wert, int stellen, const QString& einheit,
               const QString& vergleich, double ziel, bool erreicht);

    QStringList m_verfehlt;
};

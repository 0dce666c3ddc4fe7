/*
 * Provides timing and reporting helpers shared by the benchmarks. median and medianSekunden turn
 * repeated runs into one figure, and spitzenspeicherMB reads peak memory from procfs. Bericht
 * prints each figure with its target and collects the names of missed targets for schluss to list
 * at the end.
 */
#include "messung.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>

// Takes a copy so sorting leaves the caller's vector alone. An even count averages the two middle
// values: {3, 1, 4, 2} sorts to 1 2 3 4 and gives 2.5. Empty input gives 0.
double median(std::vector<double> werte) {
    if (werte.empty())
        return 0;
    std::sort(werte.begin(), werte.end());
    const size_t mitte = werte.size() / 2;
    return werte.size() % 2 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}

double sekunden(const std::function<void()>& lauf) {
    QElapsedTimer uhr;
    uhr.start();
    lauf();
    return double(uhr.nsecsElapsed()) / 1e9;
}

double medianSekunden(int laeufe, const std::function<void()>& vorbereiten,
                      const std::function<void()>& lauf) {
    // The untimed warm-up also gets its own preparation, so lauf and vorbereiten each run laeufe +
    // 1 times. With laeufe of 0, the result is 0.
    vorbereiten();
    lauf();
    std::vector<double> dauern;
    for (int i = 0; i < laeufe; ++i) {
        vorbereiten();
        dauern.push_back(sekunden(lauf));
    }
    return median(std::move(dauern));
}

double spitzenspeicherMB() {
    // procfs files report a size of 0, so they must be read to the end rather than by size.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> zeilen = status.readAll().split('\n');
    for (const QByteArray& zeile : zeilen) {
        if (!zeile.startsWith("VmHWM:"))
            continue;
        bool ok = false;
        // From "VmHWM:   12345 kB", the first field after the label is 12345, and 12345 / 1024 is
        // about 12.06 MB.
        const double kilobytes = zeile.mid(6).trimmed().split(' ').value(0).toDouble(&ok);
        return ok ? kilobytes / 1024 : -1;
    }
    return -1;
}

void Bericht::mindestens(const QString& name, double wert, int stellen, const QString& einheit,
                         double ziel) {
    zeile(name, wert, stellen, einheit, QStringLiteral(">="), ziel, wert >= ziel);
}

void Bericht::hoechstens(const QString& name, double wert, int stellen, const QString& einheit,
                         double ziel) {
    // A negative value, such as -1 from a failed measure, always counts as missed.
    zeile(name, wert, stellen, einheit, QStringLiteral("<="), ziel, wert >= 0 && wert <= ziel);
}

void Bericht::hinweis(const QString& text) {
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

void Bericht::zeile(const QString& name, double wert, int stellen, const QString& einheit,
                    const QString& vergleich, double ziel, bool erreicht) {
    if (!erreicht)
        m_verfehlt << name;
    // Prints a line such as "Name: 0.123 s (Ziel <= 0.2)".
    hinweis(name + QStringLiteral(": ") + QString::number(wert, 'f', stellen) + u' ' + einheit +
            QStringLiteral(" (Ziel ") + vergleich + u' ' + QString::number(ziel) + u')');
}

void Bericht::schluss() const {
    if (m_verfehlt.isEmpty())
        std::printf("Ergebnis: alle Ziele erreicht\n");
    else
        std::printf("Ergebnis: Ziel verfehlt bei %s\n",
                    m_verfehlt.join(QStringLiteral(", ")).toUtf8().constData());
    std::fflush(stdout);
}

#pragma once

#include "statistics/wochentagseintrag.h"

#include <QDate>
#include <QString>

class Einstellungsspeicher;

// The daily statistics: the run time per weekday in the settings store, and one line per
// finished day in the statistics file that a learner pastes into a spreadsheet.
class Tagesstatistik {
public:
    // The file is "Kartuma_Statistik.csv" in the program's data folder unless given.
    explicit Tagesstatistik(Einstellungsspeicher& einstellungen, QString datei = QString());

    const QString& datei() const { return m_datei; }

    // Books `sekunden` on `datum`. A finished day (`datum` before `heute`) also gets its line in
    // the file; a new file starts with its two header lines only, so a day still running is not
    // written before it is over. The caller books each second once (see Zeitkonto).
    void buchen(const QDate& datum, qint64 sekunden, const QDate& heute);

    // The stored entry of a weekday (1 = Sunday).
    Wochentagseintrag eintrag(int nummer) const;

    // The seven entries as a text table, today's with the `laufend` seconds of this run not yet
    // booked, and today's weekday marked with " >".
    QString wochentagstabelle(const QDate& heute, qint64 laufend) const;

    // Forgets every weekday entry; the file stays as it is.
    void loeschen();

private:
    // Appends `zeile` (may be empty) to the file, with the header lines when it is new.
    void anfuegen(const QString& zeile);

    Einstellungsspeicher& m_einstellungen;
    QString m_datei;
};

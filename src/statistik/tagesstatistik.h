#pragma once

#include "statistik/wochentagseintrag.h"

#include <QDate>
#include <QString>

class Einstellungsspeicher;
class Fehlerliste;
struct Fehlschlag;

// The daily statistics: the run time per weekday in the settings store, and one line per
// finished day in the statistics file that a learner pastes into a spreadsheet.
class Tagesstatistik {
public:
    // The file is "Kartuma_Statistik.csv" in the program's data folder unless given;
    // `fehlerliste` learns why a line could not be written.
    explicit Tagesstatistik(Einstellungsspeicher& einstellungen, QString datei = QString(),
                            Fehlerliste* fehlerliste = nullptr);

    const QString& datei() const { return m_datei; }

    // Books `sekunden` on `datum`, under the settings store's lock. A finished day (`datum`
    // before `heute`) also gets its line in the file, written before the entry: when the line
    // cannot be written the entry stays as it was, the error list says why, and the result is
    // false, so that the caller keeps the seconds for the next try. A new file starts with its
    // two header lines only, so a day still running is not written before it is over. A date
    // that is no day of use (`statistiktag`) books its seconds on today. The caller books each
    // second once (see Zeitkasse).
    bool buchen(const QDate& datum, qint64 sekunden, const QDate& heute);

    // The stored entry of a weekday (1 = Sunday).
    Wochentagseintrag eintrag(int nummer) const;

    // The seven entries as a text table, today's with the `laufend` seconds of this run not yet
    // booked, and today's weekday marked with " >".
    QString wochentagstabelle(const QDate& heute, qint64 laufend) const;

    // Forgets every weekday entry; the file stays as it is.
    void loeschen();

private:
    bool buchenGesperrt(const QDate& datum, qint64 sekunden, const QDate& heute);
    // Appends `zeile` (may be empty) to the file, with the header lines when it is new. False,
    // with the reason in the error list, when the file could not be written.
    bool anfuegen(const QString& zeile);
    void melden(const Fehlschlag& fehlschlag, const QString& kontext);

    Einstellungsspeicher& m_einstellungen;
    QString m_datei;
    Fehlerliste* m_fehlerliste;
    // One notice while the file stays unwritable, not one at every try.
    bool m_gemeldet = false;
};

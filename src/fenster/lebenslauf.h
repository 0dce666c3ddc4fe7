#pragma once

#include "programm/seite.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class Listenoeffner;
class Sekundentakt;
class Speicherbefehle;
struct Programm;

// The program's start and end: the running mark that tells a second copy (or a crash) apart,
// the day's run time, the start with the last list, the notice of an abandoned session's copy,
// and the orderly end with its questions.
class Lebenslauf : public QObject {
    Q_OBJECT
public:
    // `textseiteVerlassen` is what the end asks of the text page first: false while its text
    // holds unsaved changes.
    Lebenslauf(Programm& programm, Listenoeffner& oeffner, Speicherbefehle& speicher,
               Sekundentakt& takt, std::function<bool()> textseiteVerlassen);

    // The start. `startdatei` (from the command line) is opened at once; without it the last
    // list is reopened two seconds later when the user asked for that. A file that was named
    // but cannot be opened by its name (`unlesbarerName`, its bytes) is offered a new name.
    void laden(const QString& startdatei = QString(),
               const QByteArray& unlesbarerName = QByteArray());
    // Each time the window becomes active.
    void aktiviert();
    // The end: saves or asks, then "Programm beenden?". False when the user stays.
    bool beenden();
    // The system ends the program (logout, shutdown): nothing asks. A changed list leaves its
    // abandoned-session copy, announced at the next start; the day's time is booked and the
    // running mark removed. Once per run, also when it comes while the start still asks.
    void systemEnde();
    // Whether the system's end has run: a start interrupted by it goes no further.
    bool systemBeendet() const { return m_systemEnde; }
    // "Programmstart mit Datei...".
    void programmstartMitDateiFragen();

    // How long the end waits for its closing sound; tests need not wait.
    void abschiedspauseSetzen(int millisekunden) { m_abschiedspauseMs = millisekunden; }
    bool startzeitgeberLaeuft() const { return m_startzeitgeber.isActive(); }

Q_SIGNALS:
    // The start puts the window where it was and dresses it as the learner chose.
    void erscheinungAnwenden();
    // The start shows the learn page.
    void seiteZeigen(Seite seite);
    // At the end, when the programs menu has no entry for Kartuma yet: offer to make one.
    void startmenueEintragAnbieten();
    // At the end, when the user asked for the settings to leave the store at every exit.
    void einstellungenAuslagern();
    // At the start, when no recent list is known and the settings file is there: the offer to
    // read it.
    void einstellungsdateiAnbieten();

private:
    void startzeitgeberTick();
    void abgebrocheneKopieMelden();
    void einstellungsdateiPruefen();
    double laufzeitSekunden() const;
    // The run's unbooked time into the daily statistics; the running mark goes.
    void laufzeitBuchen();
    QString kennung() const;

    Programm& m_programm;
    Listenoeffner& m_oeffner;
    Speicherbefehle& m_speicher;
    Sekundentakt& m_takt;
    const std::function<bool()> m_textseite;
    QTimer m_startzeitgeber;
    qint64 m_startMono = 0;
    bool m_geladen = false;
    bool m_aktiviertBeimLaden = false;
    bool m_abgebrochenGemeldet = false;
    bool m_einstellungsdateiGeprueft = false;
    bool m_systemEnde = false;
    int m_abschiedspauseMs = 1000;
};

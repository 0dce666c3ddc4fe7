#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class Listenoeffner;
class Speicherbefehle;
struct Programm;

// The program's start and end: the running mark that tells a second copy (or a crash) apart,
// the day's run time, the start with the last list, the notice of an abandoned session's copy,
// and the orderly end with its questions.
class Lebenslauf : public QObject {
    Q_OBJECT
public:
    Lebenslauf(Programm& programm, Listenoeffner& oeffner, Speicherbefehle& speicher);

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
    // running mark removed.
    void systemEnde();
    // What the end asks of the text page first: false while its text holds unsaved changes.
    void textseiteSetzen(std::function<bool()> verlassen) { m_textseite = std::move(verlassen); }
    // "Programmstart mit Datei...".
    void programmstartMitDateiFragen();

    // How long the end waits for its closing sound; tests need not wait.
    void abschiedspauseSetzen(int millisekunden) { m_abschiedspauseMs = millisekunden; }
    bool startzeitgeberLaeuft() const { return m_startzeitgeber.isActive(); }

Q_SIGNALS:
    // A day's run time for the daily statistics: an earlier day found at the start
    // (`abgeschlossen`), or today's time so far at the end.
    void tageszeitBuchen(const QDate& tag, double sekunden, bool abgeschlossen);
    // The start shows the learn page.
    void seiteZeigen(int seite);
    // At the end, when the programs menu has no entry for Kartuma yet: offer to make one.
    void startmenueEintragAnbieten();
    // At the end, when the user asked for the settings to leave the store at every exit.
    void einstellungenAuslagern();

private:
    void startzeitgeberTick();
    double laufzeitSekunden() const;
    // The day's run time into the settings and the daily statistics; the running mark goes.
    void laufzeitBuchen();
    QString kennung() const;

    Programm& m_programm;
    Listenoeffner& m_oeffner;
    Speicherbefehle& m_speicher;
    std::function<bool()> m_textseite;
    QTimer m_startzeitgeber;
    QDateTime m_laufzeitprogramm;
    bool m_geladen = false;
    bool m_abgebrochenGemeldet = false;
    int m_abschiedspauseMs = 1000;
};

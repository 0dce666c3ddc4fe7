#include "statistik/sekundentakt.h"

#include "gemeinsam/dateizeit.h"
#include "gemeinsam/dauertext.h"
#include "listen/speicherbefehle.h"
#include "oberflaeche/statusleiste.h"
#include "plattform/eingabewaechter.h"
#include "plattform/rueckfrage.h"
#include "plattform/uhr.h"
#include "programm/programm.h"

#include <QApplication>
#include <QThread>

namespace {

constexpr int kTakt = 60;

// A test aid: KARTUMA_PAUSENTAKT=30 brings the reminder every 30 seconds, to try it out in the
// real window without waiting 45 minutes.
qint64 pausentakt() {
    bool zahl = false;
    const qint64 sekunden = qEnvironmentVariable("KARTUMA_PAUSENTAKT").toLongLong(&zahl);
    return zahl && sekunden > 0 ? sekunden : Zeitkonto::kPausentakt;
}

// The run time as the reminder shows it: hours without a leading zero ("0:45:00").
QString laufzeitText(qint64 sekunden) {
    QString text = stundentext(double(sekunden));
    if (text.startsWith(u'0') && text.indexOf(u':') > 1)
        text.remove(0, 1);
    return text;
}

} // namespace

Sekundentakt::Sekundentakt(Programm& programm, Statusleiste& status, Speicherbefehle& speicher,
                           Fenster fenster)
    : m_programm(programm), m_status(status), m_speicher(speicher), m_fenster(std::move(fenster)),
      m_statistik(programm.einstellungen, QString(), &programm.fehlerliste),
      m_kasse(programm.einstellungen, m_statistik) {
    m_konto.pausentaktSetzen(pausentakt());
    m_zeitgeber.setInterval(kTakt);
    connect(&m_zeitgeber, &QTimer::timeout, this, &Sekundentakt::takt);
}

void Sekundentakt::starten() {
    const Uhr& uhr = m_programm.plattform.uhr;
    const QDateTime jetzt = uhr.jetzt();
    m_kasse.abrechnen(jetzt.date(), true);
    m_konto.starten(jetzt, uhr.monotonMs());
    m_offeneTage.clear();
    m_status.uhrSetzen(jetzt.toString(QStringLiteral("hh:mm:ss")));
    lernzeitZeigen();
    m_gestartet = true;
    m_zeitgeber.start();
}

void Sekundentakt::beenden() {
    m_zeitgeber.stop();
    if (!m_gestartet)
        return;
    m_gestartet = false;
    const Uhr& uhr = m_programm.plattform.uhr;
    const QDateTime jetzt = uhr.jetzt();
    const std::vector<Tageszeit> tage = m_konto.abschliessen(jetzt, uhr.monotonMs());
    m_offeneTage.insert(m_offeneTage.end(), tage.begin(), tage.end());
    einzahlen();
    // What could not be paid in is booked as it is, a last try: nothing stays with a run that
    // ends. Today needs no line, so its seconds are booked even when the file cannot be written.
    for (const Tageszeit& tag : m_offeneTage)
        m_statistik.buchen(tag.tag, tag.sekunden, jetzt.date());
    m_offeneTage.clear();
    m_kasse.abrechnen(jetzt.date(), true);
}

qint64 Sekundentakt::ungebuchteSekunden() const {
    const QDate heute = m_programm.plattform.uhr.jetzt().date();
    const Tageszeit eigene = m_konto.ungebucht();
    return (eigene.tag == heute ? eigene.sekunden : 0) + m_kasse.offen(heute);
}

// Inside a long loop or a question box the timer still runs (both let events through); its own
// work would then open a box in the middle of a save, or save inside a save.
bool Sekundentakt::beschaeftigt() const {
    return m_programm.plattform.eingabewaechter.arbeitLaeuft() ||
           QThread::currentThread()->loopLevel() > 1 || QApplication::activeModalWidget() ||
           QApplication::activePopupWidget();
}

void Sekundentakt::takt() {
    if (m_pauseOffen || !m_gestartet)
        return;
    const Uhr& uhr = m_programm.plattform.uhr;
    if (!m_konto.sekundeFaellig(uhr.monotonMs()))
        return;
    const Seite seite = m_programm.seiteaktuell;
    // A minimised window is no learning: the list is out of sight, whatever page it shows.
    const bool lernzeit =
        (seite == Seite::Lesen || seite == Seite::Lernen || seite == Seite::Einfuegen) &&
        !(m_fenster.minimiert && m_fenster.minimiert());
    const Taktergebnis e = m_konto.takt(uhr.jetzt(), uhr.monotonMs(), lernzeit, beschaeftigt());
    if (!e.neueSekunde)
        return;
    m_status.uhrSetzen(e.uhrtext);
    if (e.lernsekunde)
        m_programm.liste.lernsekundeZaehlen();
    lernzeitZeigen();
    Q_EMIT sekundeVergangen();
    tageBuchen(e.abgeschlosseneTage);
    if (e.speichern)
        einzahlen();
    if (e.minutenkopie)
        m_speicher.minutenkopieSchreiben();
    if (e.pause)
        pausenhinweis();
}

void Sekundentakt::lernzeitZeigen() {
    m_status.dauerSetzen(QStringLiteral("Dauer ") +
                         stundentext(m_programm.liste.attribute().dauerNeuSek) + u' ' +
                         wochentagKurz(m_programm.plattform.uhr.jetzt().date()));
}

// The old day's last seconds join what was paid in for it, and the day is booked as a whole,
// with its line.
void Sekundentakt::tageBuchen(const std::vector<Tageszeit>& tage) {
    if (tage.empty())
        return;
    m_offeneTage.insert(m_offeneTage.end(), tage.begin(), tage.end());
    einzahlen();
    m_kasse.abrechnen(m_programm.plattform.uhr.jetzt().date(), false);
}

void Sekundentakt::einzahlen() {
    const QDate heute = m_programm.plattform.uhr.jetzt().date();
    std::vector<Tageszeit> bleiben;
    for (const Tageszeit& tag : m_offeneTage)
        if (!m_kasse.einzahlen(tag, heute))
            bleiben.push_back(tag);
    m_offeneTage = std::move(bleiben);
    const Tageszeit eigene = m_konto.ungebucht();
    if (eigene.sekunden > 0 && m_kasse.einzahlen(eigene, heute))
        m_konto.abgegeben(eigene.sekunden);
}

void Sekundentakt::pausenhinweis() {
    m_programm.ton(Schalterton::SpeichernHarfe);
    const bool lief = m_zeitgeber.isActive();
    m_zeitgeber.stop();
    m_pauseOffen = true;
    m_programm.plattform.rueckfrage.fragen(hinweis(
        laufzeitText(m_konto.zeitVergangene()) +
            QStringLiteral(" Programmlaufzeit (45-Minutentakt mit autom. Pausen-Hinweis).") +
            kZeilenende + QStringLiteral("(Zeit für eine Pause)") + kZeilenende + kZeilenende +
            QStringLiteral("Anhalten oder die Pause beenden mit OK") + kZeilenende + kZeilenende +
            QStringLiteral("Weiter?"),
        kProgrammtitel + QStringLiteral(" - Pause"), Symbol::Frage));
    m_pauseOffen = false;
    if (lief)
        m_zeitgeber.start();
}

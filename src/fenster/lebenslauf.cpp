#include "fenster/lebenslauf.h"

#include "files/schalenbefehle.h"
#include "gemeinsam/pfadteile.h"
#include "lists/listenoeffner.h"
#include "lists/speicherbefehle.h"
#include "platform/rueckfrage.h"
#include "platform/uhr.h"
#include "programm/programm.h"
#include "statistics/tageszeit.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {

const QString kLaeuft = QStringLiteral("Programm ist AnAus");
const QString kZeitvergangene = QStringLiteral("Zeitvergangene");
const QString kStartMitDatei = QStringLiteral("ProgammstartmitletzterDatei");
const QString kBeimBeendenAuslagern = QStringLiteral("EinstellungenimPCbeimBeendenLoeschen");

constexpr int kStarttakt = 60;
constexpr double kStartNachSekunden = 2;

} // namespace

Lebenslauf::Lebenslauf(Programm& programm, Listenoeffner& oeffner, Speicherbefehle& speicher)
    : m_programm(programm), m_oeffner(oeffner), m_speicher(speicher) {
    m_startzeitgeber.setInterval(kStarttakt);
    connect(&m_startzeitgeber, &QTimer::timeout, this, &Lebenslauf::startzeitgeberTick);
}

// The process id takes the place of a window handle: it names this copy while it runs.
QString Lebenslauf::kennung() const {
    return QString::number(QCoreApplication::applicationPid());
}

double Lebenslauf::laufzeitSekunden() const {
    return double(m_laufzeitprogramm.msecsTo(m_programm.plattform.uhr.jetzt())) / 1000.0;
}

void Lebenslauf::laden(const QString& startdatei) {
    Einstellungsspeicher& einstellungen = m_programm.einstellungen;
    Rueckfrage& rueckfrage = m_programm.plattform.rueckfrage;
    if (einstellungen.zahlLesen(kOptionen, kLaeuft, 0) != 0)
        rueckfrage.fragen(
            hinweis(QStringLiteral("Hinweis:") + kZeilenende + kZeilenende +
                        QStringLiteral("Das Programm läuft schon oder war vor dem Beenden "
                                       "abgestürtzt?") +
                        kZeilenende + kZeilenende +
                        QStringLiteral("Tipp: Das Programm nur einmal starten.") + kZeilenende,
                    kProgrammtitel, Symbol::Warnung));
    einstellungen.einstellungSchreiben(kOptionen, kLaeuft, kennung());
    m_programm.gemerkte.einlesen(Merkliste::Liste);
    Q_EMIT seiteZeigen(SeiteLernen);

    const QDateTime jetzt = m_programm.plattform.uhr.jetzt();
    const std::optional<Tageszeit> vortag = abgeschlossenerTag(
        einstellungen.einstellungLesen(kOptionen, kZeitvergangene, QStringLiteral("0@0")),
        jetzt.date());
    if (vortag)
        Q_EMIT tageszeitBuchen(vortag->tag, vortag->sekunden, true);
    einstellungen.einstellungSchreiben(kOptionen, kZeitvergangene,
                                       jetzt.toString(QStringLiteral("yyyy-MM-dd")) +
                                           QStringLiteral("@0"));
    m_laufzeitprogramm = jetzt;
    m_geladen = true;
    if (!startdatei.isEmpty())
        QTimer::singleShot(0, this, [this, startdatei] { m_oeffner.listeEinlesen(startdatei); });
    else
        m_startzeitgeber.start();
}

void Lebenslauf::startzeitgeberTick() {
    if (laufzeitSekunden() < kStartNachSekunden)
        return;
    m_startzeitgeber.stop();
    if (m_programm.einstellungen.zahlLesen(kOptionen, kStartMitDatei, 0) != 1)
        return;
    const QList<Recenteintrag>& zuletzt = m_programm.gemerkte.eintraege(Merkliste::Liste);
    if (!zuletzt.isEmpty())
        m_oeffner.listeEinlesen(zuletzt.constFirst().pfad);
}

void Lebenslauf::aktiviert() {
    // Announced once per run: the setting stays until the orderly end clears it, and the notice
    // itself activates the window again.
    if (!m_geladen || m_abgebrochenGemeldet)
        return;
    const QString kopie = m_programm.einstellungen.einstellungLesen(
        kOptionen, QStringLiteral("AbgebrocheneDatei"), QString());
    if (kopie.isEmpty() || !dateiVorhanden(kopie))
        return;
    m_abgebrochenGemeldet = true;
    m_programm.gemerkte.zuletztGeoeffnet(kopie);
    m_programm.ton(3);
    m_programm.plattform.rueckfrage.fragen(
        hinweis(QStringLiteral("Hinweis: Eine abgebrochene Sicherungskopie ist unter Datei>  "
                               "Sicherungskopie>") +
                    kZeilenende + kZeilenende + dateiteil(kopie) + kZeilenende,
                kProgrammtitel, Symbol::Warnung));
}

bool Lebenslauf::beenden() {
    Vokabelliste& liste = m_programm.liste;
    Rueckfrage& rueckfrage = m_programm.plattform.rueckfrage;
    if (liste.attribute().buch.isEmpty() && liste.anzahl() > 0 &&
        rueckfrage.fragen(abbrechbareFrage(QStringLiteral("Liste ohne Datei-Namen.") + kZeilenende +
                                           kZeilenende + QStringLiteral("Liste speichern?"))) ==
            Antwort::Ok)
        m_speicher.speichern();
    m_speicher.speichernWennVeraendert();
    if (rueckfrage.fragen(abbrechbareFrage(QStringLiteral("Programm beenden?") + kZeilenende)) !=
        Antwort::Ok)
        return false;

    m_speicher.abgebrocheneKopieAufraeumen();
    Einstellungsspeicher& einstellungen = m_programm.einstellungen;
    const QDateTime jetzt = m_programm.plattform.uhr.jetzt();
    const qint64 sekunden = qint64(laufzeitSekunden());
    einstellungen.einstellungSchreiben(kOptionen, kZeitvergangene,
                                       jetzt.toString(QStringLiteral("yyyy-MM-dd")) + u'@' +
                                           QString::number(sekunden));
    if (!dateiVorhanden(spezialordner(14) + QStringLiteral("Kartuma.desktop")))
        Q_EMIT startmenueEintragAnbieten();
    Q_EMIT tageszeitBuchen(jetzt.date(), double(sekunden), false);
    // A copy started after this one has written its own mark; that one stays.
    if (einstellungen.einstellungLesen(kOptionen, kLaeuft, QString()) == kennung())
        einstellungen.einstellungLoeschen(kOptionen, kLaeuft);
    if (einstellungen.zahlLesen(kOptionen, kBeimBeendenAuslagern, 0) == 1) {
        Q_EMIT einstellungenAuslagern();
        // Moving the settings out empties the store; the wish itself must survive it.
        einstellungen.einstellungSchreiben(kOptionen, kBeimBeendenAuslagern, QStringLiteral("1"));
    }
    m_programm.ton(QStringLiteral("standard"));
    if (m_abschiedspauseMs > 0) {
        QEventLoop warten;
        QTimer::singleShot(m_abschiedspauseMs, &warten, &QEventLoop::quit);
        warten.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return true;
}

void Lebenslauf::programmstartMitDateiFragen() {
    Einstellungsspeicher& einstellungen = m_programm.einstellungen;
    const bool ein = einstellungen.schalterEin(kStartMitDatei, false);
    const Antwort antwort = m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(
        (ein ? QStringLiteral("EIN-GESCHALTET") : QStringLiteral("AUS-GESCHALTET")) + kZeilenende +
            QStringLiteral("Bei zukünftigen Programmstarts die zuletzt geöffnete Datei (1) ") +
            kZeilenende + kZeilenende + QStringLiteral("Ja = automatisch einlesen ") +
            (ein ? QStringLiteral("[x]") : QString()) + kZeilenende +
            QStringLiteral("Nein = ohne eine Datei starten ") +
            (ein ? QString() : QStringLiteral("[x]")) + kZeilenende,
        Knoepfe::JaNeinAbbrechen));
    if (antwort == Antwort::Ja)
        einstellungen.einstellungSchreiben(kOptionen, kStartMitDatei, QStringLiteral("1"));
    else if (antwort == Antwort::Nein)
        einstellungen.einstellungSchreiben(kOptionen, kStartMitDatei, QStringLiteral("0"));
}

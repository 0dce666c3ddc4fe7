#include "fenster/lebenslauf.h"

#include "fenster/unlesbarername.h"

#include "desktop/schalenbefehle.h"
#include "einstellungen/optionen.h"
#include "gemeinsam/pfadteile.h"
#include "listen/listenoeffner.h"
#include "listen/speicherbefehle.h"
#include "plattform/rueckfrage.h"
#include "plattform/uhr.h"
#include "programm/programm.h"
#include "statistik/sekundentakt.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {

constexpr int kStarttakt = 60;
constexpr double kStartNachSekunden = 2;

} // namespace

Lebenslauf::Lebenslauf(Programm& programm, Listenoeffner& oeffner, Speicherbefehle& speicher,
                       Sekundentakt& takt, std::function<bool()> textseiteVerlassen)
    : m_programm(programm), m_oeffner(oeffner), m_speicher(speicher), m_takt(takt),
      m_textseite(std::move(textseiteVerlassen)) {
    m_startzeitgeber.setInterval(kStarttakt);
    connect(&m_startzeitgeber, &QTimer::timeout, this, &Lebenslauf::startzeitgeberTick);
}

// The process id takes the place of a window handle: it names this copy while it runs.
QString Lebenslauf::kennung() const {
    return QString::number(QCoreApplication::applicationPid());
}

double Lebenslauf::laufzeitSekunden() const {
    return double(m_programm.plattform.uhr.monotonMs() - m_startMono) / 1000.0;
}

void Lebenslauf::laden(const QString& startdatei, const QByteArray& unlesbarerName) {
    Einstellungsspeicher& einstellungen = m_programm.einstellungen;
    Rueckfrage& rueckfrage = m_programm.plattform.rueckfrage;
    if (einstellungen.ein(Optionen::ProgrammIstAnAus))
        rueckfrage.fragen(
            hinweis(QStringLiteral("Hinweis:") + kZeilenende + kZeilenende +
                        QStringLiteral("Das Programm läuft schon oder war vor dem Beenden "
                                       "abgestürtzt?") +
                        kZeilenende + kZeilenende +
                        QStringLiteral("Tipp: Das Programm nur einmal starten.") + kZeilenende,
                    kProgrammtitel, Symbol::Warnung));
    // The system asked the program to end while the notice was open: that end has been carried
    // out, and a start that went on would leave a running mark behind.
    if (m_systemEnde)
        return;
    einstellungen.schreiben(Optionen::ProgrammIstAnAus, kennung());
    m_programm.gemerkte.liegengebliebeneKopieFeststellen();
    m_programm.gemerkte.einlesen(Merkliste::Liste);
    Q_EMIT erscheinungAnwenden();
    Q_EMIT seiteZeigen(Seite::Lernen);

    m_takt.starten();
    m_startMono = m_programm.plattform.uhr.monotonMs();
    m_geladen = true;
    if (m_aktiviertBeimLaden)
        QTimer::singleShot(0, this, &Lebenslauf::aktiviert);
    if (!startdatei.isEmpty())
        QTimer::singleShot(0, this, [this, startdatei] { m_oeffner.listeEinlesen(startdatei); });
    else if (!unlesbarerName.isEmpty())
        QTimer::singleShot(0, this, [this, unlesbarerName] {
            unlesbarenNamenOeffnen(m_programm, m_oeffner, unlesbarerName);
        });
    else
        m_startzeitgeber.start();
}

void Lebenslauf::startzeitgeberTick() {
    if (laufzeitSekunden() < kStartNachSekunden)
        return;
    m_startzeitgeber.stop();
    if (!m_programm.einstellungen.ein(Optionen::ProgammstartmitletzterDatei))
        return;
    const QList<Recenteintrag>& zuletzt = m_programm.gemerkte.eintraege(Merkliste::Liste);
    if (!zuletzt.isEmpty())
        m_oeffner.listeEinlesen(zuletzt.constFirst().pfad);
}

void Lebenslauf::aktiviert() {
    // The window may become active while the start is still going, behind the start's own
    // notice; the announcement then follows once the start is through.
    if (!m_geladen) {
        m_aktiviertBeimLaden = true;
        return;
    }
    abgebrocheneKopieMelden();
    einstellungsdateiPruefen();
}

void Lebenslauf::abgebrocheneKopieMelden() {
    // Only the copy the start found is announced, once: while the program runs, the setting
    // names this run's own copy, and the notice itself activates the window again. The recent
    // files take the copy only when the learner opens it.
    if (m_abgebrochenGemeldet)
        return;
    const QString kopie = m_programm.gemerkte.liegengebliebeneKopie();
    if (kopie.isEmpty() || !dateiVorhanden(kopie))
        return;
    m_abgebrochenGemeldet = true;
    m_programm.ton(Schalterton::Blubb);
    m_programm.plattform.rueckfrage.fragen(
        hinweis(QStringLiteral("Hinweis: Eine abgebrochene Sicherungskopie ist unter Datei>  "
                               "Sicherungskopie>") +
                    kZeilenende + kZeilenende + dateiteil(kopie) + kZeilenende,
                kProgrammtitel, Symbol::Warnung));
}

// Looked at once, at the first activation after the start: later activations (the offer's own
// questions among them) are no start, and a missing file is not worth a question.
void Lebenslauf::einstellungsdateiPruefen() {
    if (m_einstellungsdateiGeprueft)
        return;
    m_einstellungsdateiGeprueft = true;
    if (m_programm.gemerkte.eintraege(Merkliste::Liste).isEmpty() &&
        dateiVorhanden(m_programm.einstellungsdatei))
        Q_EMIT einstellungsdateiAnbieten();
}

bool Lebenslauf::beenden() {
    Vokabelliste& liste = m_programm.liste;
    Rueckfrage& rueckfrage = m_programm.plattform.rueckfrage;
    if (m_programm.dokument.buch().isEmpty() && liste.anzahl() > 0 &&
        rueckfrage.fragen(abbrechbareFrage(QStringLiteral("Liste ohne Datei-Namen.") + kZeilenende +
                                           kZeilenende + QStringLiteral("Liste speichern?"))) ==
            Antwort::Ok)
        m_speicher.speichern();
    // Edits of the text page that were neither saved nor given up keep the program open.
    if (!m_textseite())
        return false;
    m_speicher.speichernWennVeraendert();
    const Ausweg ausweg = m_speicher.gescheitert() ? m_speicher.nachFehlschlagFragen(Ziel::Beenden)
                                                   : Ausweg::Gespeichert;
    if (ausweg == Ausweg::Bleiben)
        return false;
    // A new or sample list whose "Speichern unter..." was cancelled has nowhere else to live.
    const bool ohneDatei = m_speicher.ohneEigeneDatei() && liste.attribute().listeVeraendert;
    if (rueckfrage.fragen(abbrechbareFrage(QStringLiteral("Programm beenden?") + kZeilenende)) !=
        Antwort::Ok)
        return false;

    // Changes the user gave up after a failed save are kept for the next start all the same.
    if (ausweg == Ausweg::OhneSpeichern || ohneDatei)
        m_programm.gemerkte.abgebrocheneDateiMerken(m_speicher.abgebrocheneKopieSichern());
    else
        m_speicher.abgebrocheneKopieAufraeumen();
    if (!dateiVorhanden(spezialordner(14) + QStringLiteral("Kartuma.desktop")))
        Q_EMIT startmenueEintragAnbieten();
    laufzeitBuchen();
    Einstellungsspeicher& einstellungen = m_programm.einstellungen;
    if (einstellungen.ein(Optionen::EinstellungenimPCbeimBeendenLoeschen)) {
        Q_EMIT einstellungenAuslagern();
        // Moving the settings out empties the store; the wish itself must survive it.
        einstellungen.schreiben(Optionen::EinstellungenimPCbeimBeendenLoeschen,
                                QStringLiteral("1"));
    }
    m_programm.ton(Schalterton::Standard);
    if (m_abschiedspauseMs > 0) {
        QEventLoop warten;
        QTimer::singleShot(m_abschiedspauseMs, &warten, &QEventLoop::quit);
        warten.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return true;
}

void Lebenslauf::laufzeitBuchen() {
    Einstellungsspeicher& einstellungen = m_programm.einstellungen;
    m_takt.beenden();
    // A copy started after this one has written its own mark; that one stays.
    if (einstellungen.lesen(Optionen::ProgrammIstAnAus) == kennung())
        einstellungen.einstellungLoeschen(kOptionen, Optionen::ProgrammIstAnAus.name);
}

void Lebenslauf::systemEnde() {
    if (m_systemEnde)
        return;
    m_systemEnde = true;
    const Listenattribute& attribute = m_programm.liste.attribute();
    if (attribute.listeVeraendert || attribute.notenVeraendert) {
        const QString kopie = m_speicher.abgebrocheneKopieSichern();
        if (!kopie.isEmpty())
            m_programm.gemerkte.abgebrocheneDateiMerken(kopie);
    }
    laufzeitBuchen();
}

void Lebenslauf::programmstartMitDateiFragen() {
    Einstellungsspeicher& einstellungen = m_programm.einstellungen;
    const bool ein = einstellungen.ein(Optionen::ProgammstartmitletzterDatei);
    const Antwort antwort = m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(
        (ein ? QStringLiteral("EIN-GESCHALTET") : QStringLiteral("AUS-GESCHALTET")) + kZeilenende +
            QStringLiteral("Bei zukünftigen Programmstarts die zuletzt geöffnete Datei (1) ") +
            kZeilenende + kZeilenende + QStringLiteral("Ja = automatisch einlesen ") +
            (ein ? QStringLiteral("[x]") : QString()) + kZeilenende +
            QStringLiteral("Nein = ohne eine Datei starten ") +
            (ein ? QString() : QStringLiteral("[x]")) + kZeilenende,
        Knoepfe::JaNeinAbbrechen));
    if (antwort == Antwort::Ja)
        einstellungen.schreiben(Optionen::ProgammstartmitletzterDatei, QStringLiteral("1"));
    else if (antwort == Antwort::Nein)
        einstellungen.schreiben(Optionen::ProgammstartmitletzterDatei, QStringLiteral("0"));
}

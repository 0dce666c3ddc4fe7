/*
 * Carries out the drill's menu commands. The two aid switches ask in a box that can be cancelled,
 * flip their option, then refresh the page: the answer is judged again, or the choice list is
 * shown or hidden with the row redrawn. The scale switch flips without asking. The grade reset
 * first shows the list, then asks yes, no or cancel and applies one of two resets to all rows.
 */
#include "lernen/lernbefehle.h"

#include "einstellungen/optionen.h"
#include "lernen/auswahlhilfe.h"
#include "lernen/lernsitzung.h"
#include "lernen/notenstufen.h"
#include "listen/listenseite.h"
#include "plattform/rueckfrage.h"
#include "programm/programm.h"
#include "seiten/seitenteile.h"

#include <QTreeWidget>

namespace {

QString umschaltfrage(const QString& was, bool ein) {
    // "Ausschalten?" while on, "Einschalten?" while off: the question names the step about to be
    // taken.
    return was + kZeilenende + kZeilenende +
           (ein ? QStringLiteral("Ausschalten?") : QStringLiteral("Einschalten?")) + kZeilenende;
}

Frage umschaltbox(const QString& text) {
    return {text, kProgrammtitel, Symbol::Information, Knoepfe::OkAbbrechen, Antwort::Abbrechen};
}

} // namespace

Lernbefehle::Lernbefehle(Programm& programm, const Teile& teile, Lernsitzung& sitzung,
                         Auswahlhilfe& auswahl, Listenseite& listenseite)
    : m_programm(programm), m_e(teile), m_sitzung(sitzung), m_auswahl(auswahl),
      m_listenseite(listenseite) {}

QString Lernbefehle::eingabehilfeFrage(bool ein) {
    return umschaltfrage(QStringLiteral("Eingabehilfe (Text = Xxxx)  (Ein / Aus)."), ein);
}

QString Lernbefehle::auswahllisteFrage(bool ein) {
    return umschaltfrage(QStringLiteral("Eingabehilfe (Vorgabenliste)  (Ein / Aus)."), ein);
}

QString Lernbefehle::zuruecksetzenFrage() {
    const QString& n = kZeilenende;
    return QStringLiteral("Notenstufen x + 1") + n + n +
           QStringLiteral("Alle Noten in der Liste 1x heruntersetzen (Kenntnisse vertiefen)") + n +
           QStringLiteral("Tipp: Wiederholungen sind möglich bis max. Anfangsstufe 6") + n +
           QStringLiteral("Tipp: Siehe M(enü) in der Liste") + n + n +
           QStringLiteral("Ja = Alle Zeilen +1") + n + n +
           QStringLiteral("Nein = Alle Zeilen auf Anfangsstufe 6");
}

// Asks `frage` and turns `option` over unless the learner cancels; true when it was turned.
bool Lernbefehle::umschaltenNachFrage(const Option& option, const QString& frage) {
    // Cancel leaves the option as it was; any other answer flips it.
    if (m_programm.plattform.rueckfrage.fragen(umschaltbox(frage)) == Antwort::Abbrechen)
        return false;
    m_programm.einstellungen.umlegen(option);
    return true;
}

void Lernbefehle::eingabehilfeUmschalten() {
    // Read before the flip, so the question offers the right step.
    const bool ein = m_programm.einstellungen.ein(Optionen::Eingabehilfex);
    // Judging again makes the mask appear or go at once.
    if (umschaltenNachFrage(Optionen::Eingabehilfex, eingabehilfeFrage(ein)))
        m_sitzung.antwortPruefen();
}

void Lernbefehle::auswahllisteUmschalten() {
    const bool ein = m_programm.einstellungen.ein(Optionen::EingabehilfeListe);
    if (!umschaltenNachFrage(Optionen::EingabehilfeListe, auswahllisteFrage(ein)))
        return;
    // `ein` is the state before the flip: the list shows only when it was off and the learn page
    // is current, and it is hidden in every other case.
    const bool lernen = m_programm.seiteaktuell == Seite::Lernen;
    m_e.eingabe.auswahlliste->setVisible(!ein && lernen);
    if (!ein && lernen)
        m_sitzung.zeileZeigen(Richtung::Zeigen);
}

void Lernbefehle::notenskalaUmschalten() {
    // umlegen returns the new state.
    const bool ein = m_programm.einstellungen.umlegen(Optionen::NotenskalaEinAus);
    // The other pages show the scale by their own rules.
    const Seite seite = m_programm.seiteaktuell;
    if (seite != Seite::Lernen && seite != Seite::Lesen)
        return;
    // On the learn and read pages the scale follows the new state; switching it on draws the
    // average again.
    m_e.notenskala.feld->setVisible(ein);
    if (ein)
        m_sitzung.notenskala().notendurchschnitt(true);
}

void Lernbefehle::vokabelnotenZuruecksetzen() {
    // The list is shown before the question, so its grades stand behind it.
    m_listenseite.listeZeigen();
    const Antwort antwort = m_programm.plattform.rueckfrage.fragen(
        abbrechbareFrage(zuruecksetzenFrage(), Knoepfe::JaNeinAbbrechen));
    if (antwort == Antwort::Abbrechen)
        return;
    // Ja passes true and Nein false, matching the two choices the question lists.
    alleNotenZuruecksetzen(m_programm.liste, antwort == Antwort::Ja);
}

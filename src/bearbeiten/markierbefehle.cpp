/*
 * Carries out the list menu's commands on the marked rows. Each command builds its question with
 * one of the static text builders, asks through the platform's rueckfrage and only on the expected
 * answer calls the matching free function from markiertezeilen on the program's list. Afterwards
 * it mostly puts the focus back on the list view and plays a sound. Pasting reads the clipboard,
 * turns it into rows with zeilenAusText, asks where to put them, then scrolls to the last new row
 * and reports it in the status bar. The full language swap also calls the stored callback while
 * the learning or reading page is current.
 */
#include "bearbeiten/markierbefehle.h"

#include "bearbeiten/zeilentext.h"
#include "gemeinsam/kurztext.h"
#include "gemeinsam/textzeilen.h"
#include "oberflaeche/listenansicht.h"
#include "oberflaeche/statusleiste.h"
#include "plattform/rueckfrage.h"
#include "programm/programm.h"
#include "seiten/seitenteile.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>

#include <utility>

namespace {

// Short name for the line end, so that the long question texts stay readable.
const QString& n() {
    return kZeilenende;
}

// Shared by the delete question and the mark-all question.
const QString kEinzelauswahlTipp =
    QStringLiteral("Tipp: Strg-Taste + Mausklick für die Einzelauswahl (Ein/Aus).");

// The caption of the list menu entry that the paste question points to.
const QString kRangKorrektur =
    QStringLiteral("Anfangssortierung neu schreiben... (Spalte 1,2,3...)");

} // namespace

Markierbefehle::Markierbefehle(Programm& programm, Listenfeld& listenfeld, Statusleiste& status,
                               std::function<void()> lernzeileZeigen, QObject* eltern)
    : QObject(eltern), m_programm(programm), m_listenfeld(listenfeld), m_status(status),
      m_lernzeileZeigen(std::move(lernzeileZeigen)) {}

QString Markierbefehle::kopierfrage() {
    return QStringLiteral("Markierte Zeilen kopieren?") + n() + n() +
           QStringLiteral("Tipp: Die Kopie aus der Zwischenablage in ein Textprogramm oder "
                          "Tabellenprogramm einfügen.") +
           n();
}

// `aufzaehlung` comes from loeschaufzaehlung and is already shortened; `anzahl` is counted
// separately from the same marks.
QString Markierbefehle::loeschfrage(const QString& aufzaehlung, qsizetype anzahl) {
    return aufzaehlung + n() + n() + QStringLiteral("Die ") + QString::number(anzahl) +
           QStringLiteral(" markierte(n) Zeile(n) löschen?") + n() + n() +
           QStringLiteral(
               "Tipp: Feststelltaste + Mausklick für die Block-Auswahl (Anfang und Ende).") +
           n() + kEinzelauswahlTipp + n();
}

// The foreign text is cut to 50 characters by kurztext. Without a current row it is empty, and Ja
// still ends at the list end, since kopierteEinfuegen checks that the row exists.
QString Markierbefehle::einfuegefrage(const QString& fremdsprache, qsizetype zeilen) {
    return QStringLiteral("Ja = Einfügen unter ") + n() + kurztext(fremdsprache, 50) + n() + n() +
           QStringLiteral("Nein = am Listenende einfügen") + n() + n() + QString::number(zeilen) +
           QStringLiteral(" Zeilen") + n() + n() + n() +
           QStringLiteral("(Tipp: Rang-Korrektur unter '' ") + kRangKorrektur +
           QStringLiteral("'' )") + n();
}

QString Markierbefehle::markierfrage() {
    return QStringLiteral("Alle Zeilen markieren?") + n() + n() + QStringLiteral("Ja = Ein") + n() +
           n() + QStringLiteral("Nein = Aus") + n() + n() + kEinzelauswahlTipp + n();
}

QString Markierbefehle::blockfrage() {
    return QStringLiteral("Die markierten Zeilen im Block sortieren? (Rang 1, 2, 3 usw.) ") + n() +
           n();
}

QString Markierbefehle::umkehrfrage(qsizetype zeilen) {
    return QString::number(zeilen) + QStringLiteral(" Zeilen") + n() + n() +
           QStringLiteral("Die markierten Zeilen mit Sprachumkehrung?") + n() + n();
}

// Shows the title order before and after the swap.
QString Markierbefehle::alleUmkehrenFrage(const QString& titel1, const QString& titel2) {
    const QString zwischen = QStringLiteral("  -  ");
    return titel1 + zwischen + titel2 + n() + n() + QStringLiteral("Nachher >") + n() + n() +
           titel2 + zwischen + titel1 + n() + n() + n() +
           QStringLiteral("Sprach-Spalten umtauschen? (Alle Zeilen)") + n();
}

// Each target has its own question; only Null replaces the default tip.
QString Markierbefehle::notenfrage(Notenziel ziel, qsizetype zeilen) {
    QString frage;
    QString tipp = QStringLiteral("Tipp: Alle Zeilen siehe unter Bearbeiten");
    switch (ziel) {
    case Notenziel::PlusEins:
        frage = QStringLiteral("Die markierten Zeilen um eine Notenstufe (+1) runtersetzen?");
        break;
    case Notenziel::Null:
        frage =
            QStringLiteral("Die markierten Zeilen auf Notenstufe Null setzen? (0 = Aussortieren)");
        tipp = QStringLiteral("Tipp: Alle Zeilen siehe auch unter Bearbeiten");
        break;
    case Notenziel::Sechs:
        frage =
            QStringLiteral("Die markierten Zeilen auf Notenstufe ''6'' setzen? (6 = Anfangsstufe)");
        break;
    }
    return QString::number(zeilen) + QStringLiteral(" Zeilen") + n() + n() + frage + n() + n() +
           tipp + n();
}

void Markierbefehle::listeFokussieren() {
    m_listenfeld.liste->setFocus();
}

// Any answer other than Ok returns false, which keeps ausschneiden from emptying rows.
bool Markierbefehle::kopieren() {
    if (m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(kopierfrage())) != Antwort::Ok)
        return false;
    const QString text = markierteAlsText(m_programm.liste);
    listeFokussieren();
    QClipboard* ablage = QGuiApplication::clipboard();
    // The clipboard is cleared before the new text is set.
    ablage->clear();
    ablage->setText(text);
    m_programm.ton(Schalterton::Standard);
    return true;
}

void Markierbefehle::ausschneiden() {
    // Rows are emptied only once they reached the clipboard; a cancelled copy cuts nothing.
    if (kopieren())
        entfernen(Entfernart::Ausschneiden);
}

void Markierbefehle::loeschen() {
    const Vokabelliste& liste = m_programm.liste;
    // Listing and count are both read before the question, from the marks as they are at that
    // moment.
    const QString frage = loeschfrage(loeschaufzaehlung(liste), markierteZaehlen(liste));
    if (m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(frage)) != Antwort::Ok)
        return;
    entfernen(Entfernart::Loeschen);
}

// Shared by cut and delete; the kind only chooses the mark the emptied rows get.
void Markierbefehle::entfernen(Entfernart art) {
    markierteEntfernen(m_programm.liste, art);
    listeFokussieren();
    m_programm.ton(Schalterton::Loeschen);
}

void Markierbefehle::einfuegen() {
    // An empty clipboard only gets a note; no question and no sound.
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) {
        m_programm.plattform.rueckfrage.fragen(hinweis(QStringLiteral("Leer.")));
        return;
    }
    Vokabelliste& liste = m_programm.liste;
    // `neue` can hold no rows; the question then shows "0 Zeilen" and nothing is inserted.
    std::vector<Listenzeile> neue = zeilenAusText(text);
    const auto k = qsizetype(neue.size());
    // The current row is read before asking; Ja passes it as the row to insert below.
    const qsizetype stand = liste.zeilenstandIndex();
    const Listenzeile* gewaehlt = liste.zeileBei(stand);
    m_programm.ton(Schalterton::Standard);
    const Antwort antwort = m_programm.plattform.rueckfrage.fragen(
        abbrechbareFrage(einfuegefrage(gewaehlt ? gewaehlt->fremdsprache() : QString(), k),
                         Knoepfe::JaNeinAbbrechen));
    if (antwort == Antwort::Abbrechen)
        return;
    // Checked after the question, so that the learner first sees the count of zero.
    if (k == 0) {
        m_programm.ton(Schalterton::Abgebrochen);
        return;
    }
    // Ja places the rows below the current row, Nein (nullopt) at the end.
    const qsizetype erste = kopierteEinfuegen(
        liste, std::move(neue), antwort == Antwort::Ja ? std::optional(stand) : std::nullopt);
    m_programm.ton(Schalterton::Einblenden);
    // Example: three new rows from index 10 give letzte 12 and the status "Zeile 13 von N (Neue
    // Zeilen = 3)".
    const qsizetype letzte = erste + k - 1;
    Listenansicht* ansicht = m_listenfeld.liste;
    listeFokussieren();
    // Scrolls so that the last new row is in sight.
    ansicht->scrollTo(ansicht->model()->index(int(letzte), 0));
    m_status.textSetzen(QStringLiteral("Zeile ") + QString::number(letzte + 1) +
                        QStringLiteral(" von ") + QString::number(liste.anzahl()) +
                        QStringLiteral(" (Neue Zeilen = ") + QString::number(k) + u')');
}

// Ja marks every row, Nein unmarks all, Abbrechen changes nothing.
void Markierbefehle::alleMarkieren() {
    const Antwort antwort = m_programm.plattform.rueckfrage.fragen(
        abbrechbareFrage(markierfrage(), Knoepfe::JaNeinAbbrechen));
    if (antwort == Antwort::Abbrechen)
        return;
    Listenansicht* ansicht = m_listenfeld.liste;
    QItemSelectionModel* auswahl = ansicht->selectionModel();
    const int zeilen = ansicht->model()->rowCount();
    // On an empty list Ja selects nothing, yet the Einblenden sound still plays.
    if (antwort == Antwort::Ja && zeilen > 0) {
        // One range, however long the list: the selection stays as small as one marked row.
        auswahl->select(
            QItemSelection(ansicht->model()->index(0, 0), ansicht->model()->index(zeilen - 1, 0)),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else if (antwort == Antwort::Nein) {
        auswahl->clearSelection();
    }
    listeFokussieren();
    // Nein is the only other answer that gets here, so it plays Ausblenden.
    m_programm.ton(antwort == Antwort::Ja ? Schalterton::Einblenden : Schalterton::Ausblenden);
}

void Markierbefehle::blockSortieren() {
    if (m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(blockfrage())) != Antwort::Ok)
        return;
    markierteAlsBlockSortieren(m_programm.liste);
    Listenansicht* ansicht = m_listenfeld.liste;
    listeFokussieren();
    // The block goes to the top of the list, so the view starts there.
    ansicht->scrollToTop();
}

void Markierbefehle::markierteUmkehren() {
    const Antwort antwort = m_programm.plattform.rueckfrage.fragen(
        abbrechbareFrage(umkehrfrage(markierteZaehlen(m_programm.liste))));
    if (antwort != Antwort::Ok)
        return;
    ::markierteUmkehren(m_programm.liste);
    listeFokussieren();
}

void Markierbefehle::alleUmkehren() {
    Vokabelliste& liste = m_programm.liste;
    Frage frage = abbrechbareFrage(
        alleUmkehrenFrage(liste.titelSpalte1(), liste.titelSpalte2()), Knoepfe::OkAbbrechen,
        kProgrammtitel + QStringLiteral(" -  ") + QStringLiteral("Sprachumkehrung A-B > B-A..."));
    // This question shows the information symbol and its own window title.
    frage.symbol = Symbol::Information;
    if (m_programm.plattform.rueckfrage.fragen(frage) != Antwort::Ok)
        return;
    ::alleUmkehren(liste);
    const Seite seite = m_programm.seiteaktuell;
    // Both pages show a row's two sides, which the swap just exchanged; the callback is optional.
    if ((seite == Seite::Lernen || seite == Seite::Lesen) && m_lernzeileZeigen)
        m_lernzeileZeigen();
}

void Markierbefehle::notenSetzen(Notenziel ziel) {
    const Antwort antwort = m_programm.plattform.rueckfrage.fragen(
        abbrechbareFrage(notenfrage(ziel, markierteZaehlen(m_programm.liste))));
    if (antwort != Antwort::Ok)
        return;
    // Only after Ok; the grades follow `ziel` as notenfrage described it.
    markierteNotenSetzen(m_programm.liste, ziel);
    listeFokussieren();
}

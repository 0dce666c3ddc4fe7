/*
 * Wires the three clear buttons of an editor page. A click asks a Ja/Nein/Abbrechen question,
 * reads the texts of the button's fields, hands them to that button's own Leerpuffer and writes
 * back the list it returns. Button 0 works on the search box's drop-down entries and the settings
 * area that stores them, button 1 on the two titles through the list, and button 2 on the two
 * input texts. felderLesen and felderSetzen map a button number to the same fields in the same
 * order, so a returned list fits the fields it was read from.
 */
#include "bearbeiten/loeschknoepfe.h"

#include "bearbeiten/listensuche.h"
#include "gemeinsam/textzeilen.h"
#include "oberflaeche/klickfeld.h"
#include "plattform/rueckfrage.h"
#include "programm/programm.h"
#include "seiten/seitenteile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Settings area of the search history; sucheSetzen deletes it and writes it again as a whole.
const QString kSuchbereich = QStringLiteral("Recent_Suche");

// Indexed by button number, in the same order as frage and felderLesen: 0 search, 1 titles, 2
// input fields.
const std::array<QString, 3> kTipps{
    QStringLiteral("Suchleingabe und Suchliste löschen"),
    QStringLiteral("Titel löschen (Spalte 1 + Spalte 2)"),
    QStringLiteral("Texteingabefelder löschen (für Vokabel + Übersetzung)")};

// Every question offers Ja to clear and Nein to take one clearing back; any number other than 0
// and 1 gets the input-field text.
QString frage(int knopf) {
    const QString zurueck = kZeilenende + kZeilenende + QStringLiteral("Nein = Rückgängig 1x");
    switch (knopf) {
    case 0:
        return QStringLiteral("Ja = Sucheingabe und Suchliste löschen") + zurueck;
    case 1:
        return QStringLiteral("Titel-Zeile") + kZeilenende + kZeilenende +
               QStringLiteral("Ja = Eingabefelder für den Spaltenkopf in Spalte 1 + Spalte 2  "
                              "löschen") +
               zurueck;
    default:
        return QStringLiteral("Vokabel-Zeile:") + kZeilenende + kZeilenende +
               QStringLiteral("Ja = Eingabefelder für Spalte 1 + Spalte 2  leeren für eine "
                              "Neueingabe") +
               zurueck;
    }
}

} // namespace

Loeschknoepfe::Loeschknoepfe(Programm& programm, const Teile& teile, Listensuche& suche,
                             QObject* eltern)
    : QObject(eltern), m_programm(programm), m_e(teile), m_suche(suche) {
    // Only indexes 0 to 2 are read, so alle() must give at least three buttons in button order.
    const auto symbole = m_e.loeschsymbole.alle();
    for (int i = 0; i < 3; ++i) {
        Klickfeld* knopf = symbole[size_t(i)];
        knopf->setToolTip(kTipps[size_t(i)]);
        knopf->setAccessibleDescription(kTipps[size_t(i)]);
        // Qt sends mouse moves without a pressed button only while tracking is on.
        knopf->setMouseTracking(true);
        // `i` is captured by value, so each lambda keeps its own button number.
        connect(knopf, &Klickfeld::geklickt, this, [this, i] { geklickt(i); });
        // The hovered button stands out; moving over the page turns it black again.
        connect(knopf, &Klickfeld::ueberfahren, knopf, [knopf] {
            // Only WindowText changes; the rest of the button's palette stays as it was.
            QPalette farben = knopf->palette();
            farben.setColor(QPalette::WindowText, Qt::red);
            knopf->setPalette(farben);
        });
    }
}

void Loeschknoepfe::geklickt(int knopf) {
    // The first button reads and empties the history: the terms waiting for a pause in typing
    // must be in it first.
    if (knopf == 0)
        m_suche.verlaufSichern();
    // Abbrechen leaves the fields and the buffer untouched; Ja clears, Nein takes back.
    const Antwort antwort = m_programm.plattform.rueckfrage.fragen(
        abbrechbareFrage(frage(knopf), Knoepfe::JaNeinAbbrechen));
    if (antwort == Antwort::Abbrechen)
        return;
    // One buffer per button, so taking back on one button never touches another's saved texts.
    Leerpuffer& puffer = m_puffer[size_t(knopf)];
    const QStringList jetzt = felderLesen(knopf);
    // The current texts go to the buffer, which can keep them for the next take-back; its result
    // becomes the new content.
    felderSetzen(knopf, antwort == Antwort::Ja ? puffer.leeren(jetzt) : puffer.zurueck(jetzt));
}

QStringList Loeschknoepfe::felderLesen(int knopf) const {
    switch (knopf) {
    case 0:
        return sucheLesen();
    case 1:
        // Question title first, answer title second, matching value(0) and value(1) in
        // felderSetzen.
        return {m_e.eingabe.fragetitel->text(), m_e.eingabe.antworttitel->text()};
    default:
        return {m_e.eingabe.fragefeld->toPlainText(), m_e.eingabe.antwortfeld->toPlainText()};
    }
}

void Loeschknoepfe::felderSetzen(int knopf, const QStringList& texte) {
    switch (knopf) {
    case 0:
        sucheSetzen(texte);
        break;
    case 1:
        // The fields show the list's titles: the headers and the file take the change too.
        m_programm.liste.titelAendern(texte.value(0), texte.value(1));
        break;
    default:
        m_e.eingabe.fragefeld->setPlainText(texte.value(0));
        m_e.eingabe.antwortfeld->setPlainText(texte.value(1));
        break;
    }
}

// Every drop-down entry in its order, which is what the buffer keeps for button 0.
QStringList Loeschknoepfe::sucheLesen() const {
    QStringList eintraege;
    QComboBox* suche = m_e.listenfeld.suche;
    for (int i = 0; i < suche->count(); ++i)
        eintraege << suche->itemText(i);
    return eintraege;
}

void Loeschknoepfe::sucheSetzen(const QStringList& eintraege) {
    QComboBox* suche = m_e.listenfeld.suche;
    Einstellungsspeicher& einstellungen = m_programm.einstellungen;
    // Box and stored area are both emptied first, so an entry missing from `eintraege` does not
    // remain in either.
    suche->clear();
    einstellungen.bereichLoeschen(kSuchbereich);
    QList<std::pair<QString, QString>> werte;
    for (const QString& eintrag : eintraege) {
        // Empty entries go neither into the box nor into the store.
        if (eintrag.isEmpty())
            continue;
        suche->addItem(eintrag);
        // Keys count only the kept entries, two digits with a leading zero: the third non-empty
        // entry becomes "Recent03", with no gap for a skipped one.
        werte.append(
            {QStringLiteral("Recent%1").arg(werte.size() + 1, 2, 10, QLatin1Char('0')), eintrag});
    }
    // A store that cannot be written reports itself in the error list.
    if (!werte.isEmpty())
        einstellungen.einstellungenSchreiben(kSuchbereich, werte);
    // The first entry becomes current, or none (-1) when the box stayed empty.
    suche->setCurrentIndex(suche->count() > 0 ? 0 : -1);
}

/*
 * Shows a question as a modal message box: the question's symbol, button set and answers are
 * mapped to Qt's icon, buttons and roles. Each added button is remembered with its answer, and
 * after exec the clicked button is looked up in that map.
 */
#include "platform/qtrueckfrage.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include <map>

namespace {

// Information covers both its own case and any value outside the switch.
QMessageBox::Icon symbolVon(Symbol symbol) {
    switch (symbol) {
    case Symbol::Frage:
        return QMessageBox::Question;
    case Symbol::Warnung:
        return QMessageBox::Warning;
    case Symbol::Information:
        break;
    }
    return QMessageBox::Information;
}

// Buttons appear in the listed order; Ok alone is also the fallback set.
std::vector<Antwort> antwortenVon(Knoepfe knoepfe) {
    switch (knoepfe) {
    case Knoepfe::OkAbbrechen:
        return {Antwort::Ok, Antwort::Abbrechen};
    case Knoepfe::JaNein:
        return {Antwort::Ja, Antwort::Nein};
    case Knoepfe::JaNeinAbbrechen:
        return {Antwort::Ja, Antwort::Nein, Antwort::Abbrechen};
    case Knoepfe::Ok:
        break;
    }
    return {Antwort::Ok};
}

// Abbrechen and any unlisted answer get the reject role.
QMessageBox::ButtonRole rolleVon(Antwort antwort) {
    switch (antwort) {
    case Antwort::Ok:
    case Antwort::Ja:
        return QMessageBox::AcceptRole;
    case Antwort::Nein:
        return QMessageBox::DestructiveRole;
    case Antwort::Abbrechen:
        break;
    }
    return QMessageBox::RejectRole;
}

} // namespace

Antwort QtRueckfrage::fragen(const Frage& frage) {
    QString text = frage.text;
    // The program's line separator becomes a newline for the box.
    text.replace(kZeilenende, QStringLiteral("\n"));
    QMessageBox box(symbolVon(frage.symbol), frage.titel, text, QMessageBox::NoButton, m_eltern);
    std::map<QAbstractButton*, Antwort> antworten;
    QPushButton* abbrechen = nullptr;
    for (const Antwort antwort : antwortenVon(frage.knoepfe)) {
        QPushButton* knopf = box.addButton(antwortName(antwort), rolleVon(antwort));
        antworten[knopf] = antwort;
        // A default button is set only when vorgabe is one of the set's answers.
        if (antwort == frage.vorgabe)
            box.setDefaultButton(knopf);
        if (antwort == Antwort::Abbrechen)
            abbrechen = knopf;
    }
    // Escape triggers Abbrechen only when the set has it; with Ok or JaNein there is no escape
    // button.
    if (abbrechen)
        box.setEscapeButton(abbrechen);
    box.exec();
    // A close without a known button falls through: JaNein with vorgabe Nein, closed from the
    // title bar, returns Nein.
    const auto gewaehlt = antworten.find(box.clickedButton());
    if (gewaehlt != antworten.end())
        return gewaehlt->second;
    // Closed by the window manager: the safe answer.
    return abbrechen ? Antwort::Abbrechen : frage.vorgabe;
}

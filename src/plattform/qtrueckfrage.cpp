#include "plattform/qtrueckfrage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

#include <map>

namespace {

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

// The title stands beside the window manager's symbol and its three buttons, about two lines
// high each, and is usually bold.
int titelbreite(const QString& titel) {
    QFont schrift = QApplication::font();
    schrift.setBold(true);
    const QFontMetrics masse(schrift);
    return masse.horizontalAdvance(titel) + 8 * masse.height();
}

// The box grows to the width of its title: a strut across the bottom row of its grid.
void titelbreiteSichern(QMessageBox& box) {
    auto* raster = qobject_cast<QGridLayout*>(box.layout());
    if (!raster)
        return;
    auto* stuetze = new QWidget(&box);
    stuetze->setObjectName(QStringLiteral("Titelbreite"));
    stuetze->setFixedSize(titelbreite(box.windowTitle()), 0);
    raster->addWidget(stuetze, raster->rowCount(), 0, 1, raster->columnCount());
}

} // namespace

Antwort QtRueckfrage::fragen(const Frage& frage) {
    QString text = frage.text;
    text.replace(kZeilenende, QStringLiteral("\n"));
    QMessageBox box(symbolVon(frage.symbol), frage.titel, text, QMessageBox::NoButton, m_eltern);
    std::map<QAbstractButton*, Antwort> antworten;
    QPushButton* abbrechen = nullptr;
    for (const Antwort antwort : antwortenVon(frage.knoepfe)) {
        // Alt and the first letter press it; the caption on screen stays the same.
        QPushButton* knopf = box.addButton(u'&' + antwortName(antwort), rolleVon(antwort));
        antworten[knopf] = antwort;
        if (antwort == frage.vorgabe)
            box.setDefaultButton(knopf);
        if (antwort == Antwort::Abbrechen)
            abbrechen = knopf;
    }
    if (abbrechen)
        box.setEscapeButton(abbrechen);
    titelbreiteSichern(box);
    box.exec();
    const auto gewaehlt = antworten.find(box.clickedButton());
    if (gewaehlt != antworten.end())
        return gewaehlt->second;
    // Closed by the window manager: the safe answer.
    return abbrechen ? Antwort::Abbrechen : frage.vorgabe;
}

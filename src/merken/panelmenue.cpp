/*
 * Builds and drives the file panel's context menu. The constructor adds the entries, each named
 * "mnuListe4MenuX_" plus a digit and tied to one member slot, and opens the menu on a right click
 * in the list or on the M button. freigeben looks the entries up again by those names and enables
 * them from the remembered row's path and the tab shown. Each action reads its path through
 * Panelstand (the remembered row or the view's current row) and asks through the platform's
 * rueckfrage where needed. It then acts directly or emits a signal that Panelseiten forwards, and
 * ends with a sound.
 */
#include "merken/panelmenue.h"

#include "desktop/schalenbefehle.h"
#include "einstellungen/gemerktedateien.h"
#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/pfadteile.h"
#include "gemeinsam/textzeilen.h"
#include "merken/panelbefehle.h"
#include "merken/panelstand.h"
#include "plattform/dateiwahl.h"
#include "plattform/rueckfrage.h"
#include "programm/programm.h"
#include "seiten/seitenteile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>

#include <algorithm>

namespace {

const QString kTippBlock =
    QStringLiteral("Tipp: Feststelltaste + Mausklick für die Block-Auswahl (Anfang und Ende).");
const QString kTippEinzel =
    QStringLiteral("Tipp: Strg-Taste + Mausklick für die Einzelauswahl (Ein/Aus).");

} // namespace

// The menu's parent is the list widget, so Qt deletes it together with the list.
Panelmenue::Panelmenue(Programm& programm, Dateipanel& panel, Panelstand& stand,
                       std::function<QString(const QString&)> dateigroesse)
    : m_programm(programm), m_panel(panel), m_stand(stand), m_dateigroesse(std::move(dateigroesse)),
      m_menue(new QMenu(panel.liste)) {
    m_menue->setObjectName(QStringLiteral("mnuListe4"));
    eintrag(QStringLiteral("mnuListe4Neu"), QStringLiteral("Neu einlesen"),
            &Panelmenue::neuEinlesen);
    m_menue->addSeparator();
    // The digits after this prefix are what freigeben looks up; renaming an entry here stops its
    // enabling there.
    const QString x = QStringLiteral("mnuListe4MenuX_");
    eintrag(x + u'0', QStringLiteral("Öffnen"), &Panelmenue::oeffnen);
    eintrag(x + u'1', QStringLiteral("Öffnen im Standardprogramm"),
            &Panelmenue::imStandardprogramm);
    eintrag(x + u'2', QStringLiteral("Ordner öffnen... (umbenennen, verschieben, löschen)"),
            &Panelmenue::ordnerOeffnen);
    eintrag(x + u'3', QStringLiteral("Ordner wählen..."), &Panelmenue::ordnerWaehlen);
    eintrag(x + u'4', QStringLiteral("Markierte Zeilen in die Merkliste (Dateien)..."),
            &Panelmenue::inMerkliste);
    eintrag(x + u'5', QStringLiteral("Zeilen-Info  (Datei oder Wert)"), &Panelmenue::zeilenInfo);
    eintrag(x + u'6', QStringLiteral("Zeile kopieren... (Ordner+Datei oder Wert)"),
            &Panelmenue::zeileKopieren);
    // Entries 7 and 8 get names but no slot, so "[ Abbrechen ]" only closes the menu.
    m_menue->addSeparator()->setObjectName(x + u'7');
    m_menue->addAction(QStringLiteral("[ Abbrechen ]"))->setObjectName(x + u'8');

    // The request position is in viewport coordinates and is mapped to the screen before the
    // popup.
    connect(panel.liste, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& ort) { zeigen(m_panel.liste->viewport()->mapToGlobal(ort)); });
    QPushButton* m = panel.knoepfe[Panelknopf::M];
    connect(m, &QPushButton::clicked, this, [this, m] {
        freigeben();
        // A y offset of minus the menu's height puts the menu's top that far above the button, so
        // it opens upward over it.
        zeigen(m->mapToGlobal(QPoint(0, -m_menue->sizeHint().height())));
    });
}

Panelmenue::~Panelmenue() = default;

// Adds an entry with the given object name and connects its triggered signal to the member slot,
// which runs on this object.
QAction* Panelmenue::eintrag(const QString& name, const QString& text,
                             void (Panelmenue::*aktion)()) {
    QAction* a = m_menue->addAction(text);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, aktion);
    return a;
}

// Enabling runs before every popup, so the entries match the row remembered at that moment.
void Panelmenue::zeigen(const QPoint& ort) {
    freigeben();
    m_menue->popup(ort);
}

// The remembered row comes from m_stand.gemerkte(); with none the path is empty, and every file
// test in freigeben then fails.
QString Panelmenue::gemerkterPfad() const {
    const Panelzeile* z = m_stand.gemerkte();
    return z ? z->zelle(kPfad) : QString();
}

QString Panelmenue::aktuellerWert(int zelle) const {
    const QModelIndex aktuell = m_panel.liste->currentIndex();
    // An invalid current index, or a row beyond the model's rows, gives an empty string instead of
    // reading past the rows.
    if (!aktuell.isValid() || size_t(aktuell.row()) >= m_stand.modell.zeilen().size())
        return {};
    return m_stand.modell.zeilen()[size_t(aktuell.row())].zellen[size_t(zelle)];
}

void Panelmenue::freigeben() {
    const QString p = gemerkterPfad();
    const bool datei = dateiVorhanden(p);
    const QString x = QStringLiteral("mnuListe4MenuX_");
    auto setzen = [this, &x](char nummer, bool an) {
        if (QAction* a = m_menue->findChild<QAction*>(x + QLatin1Char(nummer)))
            a->setEnabled(an);
    };
    // Open, open in the standard program and add to the Merkliste need an existing file, and the
    // folder entry takes an existing file or folder. Choosing a folder is enabled only on the
    // folder tab; entries not set here ("Neu einlesen", info, copy) stay enabled.
    setzen('0', datei);
    setzen('1', datei);
    setzen('4', datei);
    setzen('2', datei || ordnerVorhanden(p));
    setzen('3', m_stand.seite == Seite::Ordnerdateien);
}

void Panelmenue::neuEinlesen() {
    // Only an OK answer emits; the signal carries the current tab, so that same tab is read again.
    if (m_programm.plattform.rueckfrage.fragen(
            abbrechbareFrage(QStringLiteral("Daten neu einlesen?") + kZeilenende,
                             Knoepfe::OkAbbrechen, m_stand.titel())) == Antwort::Ok)
        Q_EMIT einlesenGewuenscht(m_stand.seite);
}

void Panelmenue::oeffnen() {
    // The path is not checked here; the entry is enabled only while the remembered row names an
    // existing file.
    Q_EMIT oeffnenGewuenscht(gemerkterPfad());
    m_programm.ton(Schalterton::Blubb);
}

void Panelmenue::imStandardprogramm() {
    Schalenbefehle(m_programm.plattform.schale, m_programm.fehlerliste)
        .programmDateiStarten(QString(), gemerkterPfad());
    m_programm.ton(Schalterton::Blubb);
}

void Panelmenue::ordnerOeffnen() {
    QString p = gemerkterPfad();
    // Neither a file nor a folder: only a notice is shown and nothing is opened.
    if (!dateiVorhanden(p) && !ordnerVorhanden(p)) {
        m_programm.plattform.rueckfrage.fragen(
            hinweis(QStringLiteral("Keine Datei: ") + kZeilenende + p + kZeilenende));
    } else {
        // A folder path gets "Datei.txt" appended, so ordnerZeigenExtern receives a path inside
        // that folder; a non-empty return is an error text for the error list.
        if (p.endsWith(u'/'))
            p += QStringLiteral("Datei.txt");
        const QString fehler = Schalenbefehle(m_programm.plattform.schale, m_programm.fehlerliste)
                                   .ordnerZeigenExtern(p);
        if (!fehler.isEmpty())
            m_programm.fehlerliste.eintragen(fehler);
    }
    m_programm.ton(Schalterton::Blubb);
}

void Panelmenue::ordnerWaehlen() {
    // An empty result or a folder that does not exist emits nothing; otherwise Panelseiten refills
    // the current tab from the chosen folder.
    const QString gewaehlt = m_programm.plattform.dateiwahl.ordnerWaehlen(QString());
    if (!gewaehlt.isEmpty() && ordnerVorhanden(gewaehlt))
        Q_EMIT ordnerGewaehlt(gewaehlt);
    m_programm.ton(Schalterton::Blubb);
}

void Panelmenue::inMerkliste() {
    // Sorting the selected row numbers puts the names in the question, and the additions to the
    // Merkliste, in list order.
    std::vector<qsizetype> markiert;
    if (QItemSelectionModel* auswahl = m_panel.liste->selectionModel())
        for (const QModelIndex& index : auswahl->selectedRows())
            markiert.push_back(index.row());
    std::sort(markiert.begin(), markiert.end());
    std::vector<QString> namen;
    for (const qsizetype i : markiert)
        namen.push_back(m_stand.modell.zeilen()[size_t(i)].zelle(kName));
    // The question shows the chosen names and their count, with hints on block and single
    // selection.
    const QString text =
        Panelbefehle::namenstext(namen) + kZeilenende + kZeilenende + QStringLiteral("Die ") +
        QString::number(markiert.size()) +
        QStringLiteral(" markierte(n) Datei-Namen in die Merklise (Dateien)?") + kZeilenende +
        kZeilenende +
        QStringLiteral("Tipp: Liste danach speichern und neu einlesen (autom. Filterfunktion)..") +
        kZeilenende + kTippBlock + kZeilenende + kTippEinzel + kZeilenende;
    if (m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(text)) != Antwort::Ok)
        return;
    // One Fehlerbericht collects the failures of all additions and reports them once at the end.
    Fehlerbericht bericht(m_programm.fehlerliste);
    for (const qsizetype i : markiert)
        m_programm.gemerkte.inMerkdateiAufnehmen(m_stand.modell.zeilen()[size_t(i)].zelle(kPfad),
                                                 bericht);
    bericht.melden(QStringLiteral("Einstellungen, Ordner- und Dateienliste"));
    m_programm.ton(Schalterton::Blubb);
}

void Panelmenue::zeilenInfo() {
    const QString v = aktuellerWert(kPfad);
    const bool vorhanden = dateiVorhanden(v);
    QString text = vorhanden ? QStringLiteral("Datei vorhanden:") : QStringLiteral("Keine Datei:");
    text += kZeilenende;
    // On the settings tab the section and key are shown before the value; elsewhere only the path.
    if (m_stand.seite == Seite::Einstellungen)
        text += aktuellerWert(kName) + kZeilenende + aktuellerWert(kVerzeichnis) + kZeilenende;
    text += v;
    // The size text comes from the callback given to the constructor and is asked for only when
    // the file exists.
    if (vorhanden)
        text += kZeilenende + m_dateigroesse(v);
    m_programm.plattform.rueckfrage.fragen(hinweis(text + kZeilenende));
    m_programm.ton(Schalterton::Blubb);
}

void Panelmenue::zeileKopieren() {
    const QString v = aktuellerWert(kPfad);
    const QString text =
        (dateiVorhanden(v) ? QStringLiteral("Datei vorhanden:") : QStringLiteral("Keine Datei:")) +
        kZeilenende + v + kZeilenende + kZeilenende + QStringLiteral("Kopieren?") + kZeilenende;
    if (m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(text)) == Antwort::Ok) {
        // The clipboard is cleared before the text is set; a cancel leaves it untouched but still
        // plays the closing sound.
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(v);
        m_programm.ton(Schalterton::Standard);
    }
    m_programm.ton(Schalterton::Blubb);
}

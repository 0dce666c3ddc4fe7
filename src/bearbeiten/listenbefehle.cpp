/*
 * Ties the list view to Vokabelliste in both directions: the learner's selection is written into
 * the rows' marks, and when the list reorders or gains rows, the marks are drawn back as the
 * view's selection. m_zeigtMarkierung guards the second path. Selecting in the view fires
 * selectionChanged, which would otherwise write the marks back while they are being shown. The
 * menu commands ask through rueckfrage where a choice is needed, call the free functions for undo
 * and sorting, and give focus back to the list.
 */
#include "bearbeiten/listenbefehle.h"

#include "bearbeiten/listenrueckgaengig.h"
#include "bearbeiten/listensortierung.h"
#include "gemeinsam/textzeilen.h"
#include "oberflaeche/listenansicht.h"
#include "plattform/rueckfrage.h"
#include "programm/programm.h"
#include "seiten/seitensteuerung.h"
#include "seiten/seitenteile.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QWidget>

Listenbefehle::Listenbefehle(Programm& programm, Listenfeld& listenfeld, Seitensteuerung& seiten,
                             QObject* eltern)
    : QObject(eltern), m_programm(programm), m_listenfeld(listenfeld), m_seiten(seiten) {
    Listenansicht* ansicht = m_listenfeld.liste;
    // Without clickable sections the header sends no sectionClicked, so the header sort would
    // never run.
    ansicht->header()->setSectionsClickable(true);
    connect(ansicht->header(), &QHeaderView::sectionClicked, this, &Listenbefehle::kopfGeklickt);
    connect(ansicht->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Listenbefehle::auswahlUebernehmen);
    connect(&programm.liste, &Vokabelliste::umgeordnet, this, &Listenbefehle::markierungZeigen);
    // New rows come marked as their command chose (an insert, a paste); the view shows that.
    connect(&programm.liste, &Vokabelliste::zeilenEingefuegt, this,
            &Listenbefehle::markierungZeigen);
}

void Listenbefehle::auswahlUebernehmen() {
    if (m_zeigtMarkierung)
        return;
    // Whole ranges, so that marking 1 000 rows of a long list costs no more than a few.
    Vokabelliste& liste = m_programm.liste;
    // The vector covers every row and starts all false, so the call replaces every mark rather
    // than adding to the old ones.
    std::vector<bool> markiert(size_t(liste.anzahl()), false);
    const QItemSelection auswahl = m_listenfeld.liste->selectionModel()->selection();
    for (const QItemSelectionRange& bereich : auswahl)
        for (int zeile = bereich.top(); zeile <= bereich.bottom() && zeile < liste.anzahl();
             ++zeile)
            markiert[size_t(zeile)] = true;
    liste.markierungSetzen(markiert);
}

void Listenbefehle::markierungZeigen() {
    Listenansicht* ansicht = m_listenfeld.liste;
    const Vokabelliste& liste = m_programm.liste;
    QItemSelection auswahl;
    // Runs of consecutive marked rows become one range each: marks on rows 2, 3, 4 and 7 give the
    // ranges 2–4 and 7–7.
    for (qsizetype i = 0; i < liste.anzahl(); ++i) {
        if (!liste.zeile(i).markiert)
            continue;
        qsizetype ende = i;
        while (ende + 1 < liste.anzahl() && liste.zeile(ende + 1).markiert)
            ++ende;
        auswahl.select(ansicht->model()->index(int(i), 0), ansicht->model()->index(int(ende), 0));
        i = ende;
    }
    m_zeigtMarkierung = true;
    // ClearAndSelect with Rows replaces the old selection with whole rows; when no row is marked,
    // the selection is cleared.
    ansicht->selectionModel()->select(auswahl, QItemSelectionModel::ClearAndSelect |
                                                   QItemSelectionModel::Rows);
    // The current row is set only when zeileBei accepts the index; NoUpdate moves it without
    // touching the selection just made.
    const qsizetype stand = liste.zeilenstandIndex();
    if (liste.zeileBei(stand))
        ansicht->selectionModel()->setCurrentIndex(ansicht->model()->index(int(stand), 0),
                                                   QItemSelectionModel::NoUpdate);
    // The flag is reset only after both calls, so the selection signals they emit are ignored.
    m_zeigtMarkierung = false;
}

void Listenbefehle::rueckgaengigMachen() {
    // Ja undoes only the marked rows, Nein undoes all rows, and Abbrechen does nothing.
    const Antwort antwort = m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(
        QStringLiteral("Ja = Markierte Zeile(n) rückgängig machen") + kZeilenende + kZeilenende +
            QStringLiteral("Nein = Alle Zeilen rückgängig machen") + kZeilenende,
        Knoepfe::JaNeinAbbrechen));
    if (antwort == Antwort::Abbrechen)
        return;
    // The leading :: reaches the free function that the member of the same name hides. The sound
    // plays only when at least one row swapped; otherwise the learner gets a notice.
    if (::listeRueckgaengigMachen(m_programm.liste, antwort == Antwort::Ja) > 0)
        m_programm.ton(Schalterton::Blubb);
    else
        m_programm.plattform.rueckfrage.fragen(hinweis(QStringLiteral("Keine Veränderung")));
}

void Listenbefehle::listeRueckgaengigMachen() {
    // Switches to the list page only when the list field is hidden, then asks the same question.
    if (m_listenfeld.feld->isHidden())
        m_seiten.umschalten(Seite::Liste);
    rueckgaengigMachen();
}

void Listenbefehle::nachVeraenderungenSortieren() {
    ::nachVeraenderungenSortieren(m_programm.liste);
    m_listenfeld.liste->setFocus();
    // Scrolls to the bottom, where the groups of changed rows end up after the unchanged ones.
    m_listenfeld.liste->scrollToBottom();
}

void Listenbefehle::anfangssortierung() {
    m_programm.liste.anfangssortierung();
    m_listenfeld.liste->setFocus();
}

void Listenbefehle::anfangssortierungNeuSchreiben() {
    const Antwort antwort = m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(
        QStringLiteral("Ja = Spalte einblenden und Anfangssortierung neu schreiben "
                       "(Zeilennummern)") +
            kZeilenende + kZeilenende +
            QStringLiteral("Nein = Nur die Spalte Anfangssortierung einblenden") + kZeilenende,
        Knoepfe::JaNeinAbbrechen));
    if (antwort == Antwort::Abbrechen)
        return;
    // Both Ja and Nein show the column; only Ja goes on to renumber, then puts focus on the list
    // and shows the current row.
    m_listenfeld.liste->anfangsrangZeigen();
    if (antwort == Antwort::Nein)
        return;
    ::anfangssortierungNeuSchreiben(m_programm.liste);
    m_listenfeld.liste->setFocus();
    m_seiten.zeilenstandZeigen();
}

void Listenbefehle::kopfGeklickt(int spalte) {
    // Indices outside the columns are ignored; the others are passed on as Spalte by their number.
    if (spalte < 0 || spalte >= kSpaltenzahl)
        return;
    spalteSortieren(m_programm.liste, static_cast<Spalte>(spalte));
}

/*
 * Runs the file panel's tabs: it shows the parts each tab needs, fills the list, and reacts to
 * clicks, typing and leaving. It holds the Panelstand whose model the view shows, and shares it
 * and the panel with the three helpers Panelbefehle, Panelsuche and Panelmenue, whose signals it
 * forwards. einrichten shows the parts and calls einlesen, which resets the state and hides the
 * list, lets fuellen run the tab's fill, and then shows the list with the first row current. Each
 * fill builds rows with the functions of panelfuellung through an interruption callback and stores
 * in m_stand.vollstaendig whether it completed.
 */
#include "merken/panelseiten.h"

#include "desktop/schalenbefehle.h"
#include "einstellungen/gemerktedateien.h"
#include "gemeinsam/pfadteile.h"
#include "gemeinsam/textzeilen.h"
#include "merken/panelbefehle.h"
#include "merken/panelfuellung.h"
#include "merken/panelmenue.h"
#include "merken/panelsuche.h"
#include "oberflaeche/sichtbarkeit.h"
#include "oberflaeche/statusleiste.h"
#include "plattform/rueckfrage.h"
#include "programm/programm.h"
#include "programm/unterbrechung.h"
#include "seiten/seitenregeln.h"
#include "seiten/seitenteile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTreeView>
#include <QTreeWidget>

namespace {

const QColor kPink(255, 192, 192);

// Twips to pixels: 15 twips per pixel at 96 DPI, scaled by the widget's logical DPI; 3000 twips
// give 200 pixels at 96 DPI and 300 at 144.
int twips(int wert, const QWidget& w) {
    return qRound(wert / 15.0 * w.logicalDpiX() / 96.0);
}

Frage unterbrochenFrage() {
    return abbrechbareFrage(QStringLiteral("Unterbrochen durch eine Eingabe!") + kZeilenende +
                                kZeilenende + QStringLiteral("Weiter? (Empfohlen)") + kZeilenende,
                            Knoepfe::JaNeinAbbrechen);
}

// The Base role is the field's text area, so only the value field's background is tinted.
void hintergrundSetzen(QLineEdit* feld, const QColor& farbe) {
    QPalette palette = feld->palette();
    palette.setColor(QPalette::Base, farbe);
    feld->setPalette(palette);
}

// Returns the caption of the tab registered for seite in panelreiter, or an empty string if no tab
// matches.
QString reitertitel(Seite seite) {
    for (const Reiter& reiter : panelreiter())
        if (reiter.seite == seite)
            return reiter.beschriftung;
    return {};
}

} // namespace

Panelseiten::Panelseiten(Programm& programm, Dateipanel& panel, Statusleiste& status,
                         std::function<QString(const QString&)> dateigroesse)
    : m_programm(programm), m_panel(panel), m_status(status),
      m_befehle(std::make_unique<Panelbefehle>(programm, panel, m_stand)),
      m_suche(std::make_unique<Panelsuche>(programm, panel, m_stand, status)),
      m_menue(std::make_unique<Panelmenue>(programm, panel, m_stand, std::move(dateigroesse))) {
    // The view shows the shared model, so every change made through m_stand.modell appears in the
    // list.
    panel.liste->setModel(&m_stand.modell);
    connect(panel.liste, &QTreeView::clicked, this, &Panelseiten::zeileGeklickt);
    connect(panel.liste, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        // A double click opens the row's file only if it exists, and never on the settings tab.
        const QString pfad = m_stand.modell.zeilen()[size_t(index.row())].zelle(kPfad);
        if (m_stand.seite != Seite::Einstellungen && dateiVorhanden(pfad))
            Q_EMIT oeffnenGewuenscht(pfad);
    });
    connect(panel.liste->header(), &QHeaderView::sectionClicked, this, &Panelseiten::kopfGeklickt);
    connect(panel.wert, &QLineEdit::textEdited, this, &Panelseiten::wertGetippt);
    connect(m_befehle.get(), &Panelbefehle::schliessen, this, &Panelseiten::schliessenGewuenscht);
    connect(m_menue.get(), &Panelmenue::einlesenGewuenscht, this, &Panelseiten::einlesenGewuenscht);
    connect(m_menue.get(), &Panelmenue::oeffnenGewuenscht, this, &Panelseiten::oeffnenGewuenscht);
    // A folder chosen in the menu refills the current tab from that folder.
    connect(m_menue.get(), &Panelmenue::ordnerGewaehlt, this,
            [this](const QString& ordner) { einlesen(m_stand.seite, ordner); });
    // A search changes ranks and look, so no row stays remembered for the menu.
    connect(m_suche.get(), &Panelsuche::gesucht, this, [this] { m_stand.gemerkteZeile = -1; });
}

Panelseiten::~Panelseiten() = default;

void Panelseiten::einrichten(Seite seite) {
    teileZeigen(seite);
    einlesen(seite);
}

void Panelseiten::teileZeigen(Seite seite) {
    const bool konvertieren = seite == Seite::Konvertieren;
    Q_EMIT konvertierseiteGezeigt(konvertieren);
    Dateipanel& panel = m_panel;
    // Set while the list is still out of sight, so the caption does not search.
    panel.suche->setEditText(QStringLiteral("Suche"));
    panel.feld->show();
    panel.reiter->show();
    Q_EMIT panelsymbolSetzen(true);
    // The conversion page names its separator where the others edit a value.
    const size_t nummer = size_t(seitennummer(seite) - seitennummer(Seite::Einstellungen));
    panel.wert->setVisible(!konvertieren);
    panel.trenner->setVisible(konvertieren);
    // Each button is shown only on the tabs its table entry marks.
    for (const Panelknopf art : kAllePanelknoepfe)
        panel.knoepfe[art]->setVisible(panelknopfangabe(art).seiten[nummer]);
    panel.suche->show();
    // The source field, open and columns buttons, preview and instructions are shown only on the
    // conversion tab.
    zeigen({panel.datei, panel.oeffnen, panel.spalten, panel.vorschau, panel.anleitung},
           konvertieren);
    if (konvertieren) {
        // The source field names the file to convert, never the open list of the address line.
        if (panel.datei->text().isEmpty())
            panel.datei->setText(QStringLiteral("Eine Datei öffnen... >"));
        panel.anleitung->setText(QStringLiteral("1. Eine Datei öffnen") + kZeilenende +
                                 QStringLiteral("2. Spalten auswählen (LED=grün)") + kZeilenende +
                                 QStringLiteral("3. Die Reihenfolge der Spalten korrigieren <") +
                                 kZeilenende + QStringLiteral("4. Speichern..."));
    }
}

void Panelseiten::einlesen(Seite seite, const QString& ordner) {
    // The value field and its tint are reset, and no row stays remembered from the tab shown
    // before.
    m_panel.wert->clear();
    hintergrundSetzen(m_panel.wert, Qt::white);
    m_stand.gemerkteZeile = -1;
    // Progress starts at 30; the fills move it up to at most 99, and the end hides it again with
    // 0.
    m_status.fortschrittsanzeige(30);
    m_stand.seite = seite;
    m_stand.reitertitel = reitertitel(seite);
    m_stand.geaendert = false;
    m_stand.vollstaendig = true;
    // The list stays hidden while the model is emptied and refilled.
    m_panel.liste->hide();
    m_stand.modell.zeilenSetzen({});
    m_stand.modell.pfeilSetzen(QStringLiteral("PFEILOBEN"));
    fuellen(seite, ordner);
    m_panel.liste->show();
    m_panel.liste->setFocus();
    // The fills set aufsteigend, so the arrow is chosen only after fuellen.
    m_stand.modell.pfeilSetzen(m_stand.aufsteigend ? QStringLiteral("PFEILOBEN")
                                                   : QStringLiteral("PFEILUNTEN"));
    // With rows, the first becomes current and is scrolled into view; an empty list has no current
    // row.
    if (m_stand.modell.rowCount() > 0) {
        m_panel.liste->setCurrentIndex(m_stand.modell.index(0, 0));
        m_panel.liste->scrollToTop();
    }
    zeilenstandZeigen();
    m_status.fortschrittsanzeige(0, false);
}

void Panelseiten::fuellen(Seite seite, const QString& ordner) {
    // One report collects the errors of the whole fill and shows them after it.
    Fehlerbericht bericht(m_programm.fehlerliste);
    switch (seite) {
    case Seite::Einstellungen:
        einstellungenFuellen();
        break;
    case Seite::Ordnerdateien:
        ordnerFuellen(ordner);
        break;
    case Seite::Merkdateien:
        merkdateienFuellen();
        break;
    default:
        // Other tabs get these captions but no widths, so spaltenSetzen hides every column.
        spaltenSetzen({QStringLiteral("Fremdsprache"), QStringLiteral("Übersetzung"),
                       QStringLiteral("Note"), QStringLiteral("Anfangsrang")},
                      {});
        break;
    }
    bericht.melden(QStringLiteral("Einstellungen, Ordner- und Dateienliste"));
}

// Widths in twips; a width of 0 hides its column.
void Panelseiten::spaltenSetzen(const QStringList& koepfe, const QList<int>& breiten) {
    m_stand.modell.kopfSetzen(koepfe);
    QTreeView* liste = m_panel.liste;
    liste->setHeaderHidden(false);
    for (int spalte = 0; spalte < kPanelzellen; ++spalte) {
        // Columns beyond the width list count as width 0 and are hidden.
        const int breite = spalte < breiten.size() ? breiten[spalte] : 0;
        liste->setColumnHidden(spalte, breite <= 0);
        if (breite > 0)
            liste->setColumnWidth(spalte, twips(breite, *liste));
    }
}

QString Panelseiten::ordnerFuerListe() const {
    // An open list decides the folder.
    const QString buch = m_programm.dokument.buch();
    if (!buch.isEmpty())
        return ordnerteil(buch);
    // Without an open list: the folder of the most recent one, else the documents folder, never
    // the folder the program happened to be started in.
    const QList<std::pair<QString, QString>> letzte =
        m_programm.einstellungen.bereichAuflisten(merklistenBereich(Merkliste::Liste));
    // The first entry of the recent-lists section with a usable folder wins.
    for (const auto& [schluessel, pfad] : letzte)
        if (!pfad.isEmpty() && !ordnerVonPfad(pfad).isEmpty())
            return ordnerVonPfad(pfad);
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/';
}

void Panelseiten::ordnerFuellen(const QString& ordner) {
    // Without a folder given, the folder from ordnerFuerListe is used.
    const QString gewuenscht = ordnerVonPfad(ordner.isEmpty() ? ordnerFuerListe() : ordner);
    // A folder that cannot be listed leaves the one shown before.
    if (!gewuenscht.isEmpty() && QDir(gewuenscht).isReadable())
        m_stand.ordner = gewuenscht;
    // The list's width converted from pixels to twips: 800 pixels at 96 DPI are 12000, leaving
    // 8700 for the names after the 3300 reserved, and never less than 1000.
    const int breite = m_panel.liste->width() * 15 * 96 / qMax(1, m_panel.liste->logicalDpiX());
    spaltenSetzen({QStringLiteral("Dateien im Ordner ") + m_stand.ordner + QStringLiteral("..."),
                   QString(), QString(), QStringLiteral("Anfangsrang")},
                  {qMax(1000, breite - 3300), 0, 0, 3000});
    m_stand.modell.hintergrundSetzen(Qt::white);
    Unterbrechung unterbrechung(m_programm, unterbrochenFrage(), Antwort::Nein);
    Panelfuellung f = ordnerzeilen(m_stand.ordner, [&](qsizetype) {
        m_status.fortschrittsanzeige(qMin(99, 30 + int(m_stand.modell.rowCount())));
        return unterbrechung.weiter();
    });
    m_stand.vollstaendig = f.vollstaendig;
    // Only a complete list is sorted newest first; a stopped fill keeps the name order QDir gave.
    const bool sortieren = f.vollstaendig;
    m_stand.modell.zeilenSetzen(std::move(f.zeilen));
    if (sortieren)
        m_stand.modell.sortieren(kDatum, Qt::DescendingOrder);
    m_stand.aufsteigend = false;
}

void Panelseiten::merkdateienFuellen() {
    const int breite = m_panel.liste->width() * 15 * 96 / qMax(1, m_panel.liste->logicalDpiX());
    spaltenSetzen({QStringLiteral("Dateien"), QStringLiteral("Verzeichnisse"), QString(),
                   QStringLiteral("Anfangsrang")},
                  {qMax(1000, (breite - 3000) / 2), qMax(1000, (breite - 3000) / 2), 0, 3000});
    m_stand.modell.hintergrundSetzen(m_panel.liste->palette().color(QPalette::ToolTipBase));
    const QString merkdatei = GemerkteDateien::merkdatei();
    QStringList merkliste;
    // The Merkliste is read only if its file exists. Otherwise a notice reports it missing, and
    // only once for the life of this object, since m_merklisteVermisst stays set.
    if (QFile::exists(merkdatei)) {
        merkliste = m_programm.gemerkte.merkdateiLesen();
    } else if (!m_merklisteVermisst) {
        m_merklisteVermisst = true;
        m_programm.plattform.rueckfrage.fragen(
            hinweis(merkdatei + kZeilenende + kZeilenende +
                        QStringLiteral("Datei nicht gefunden. Verschoben, umbenannt, gelöscht?") +
                        kZeilenende + kZeilenende +
                        QStringLiteral("Tipp: Die Datei suchen oder den neuen Inhalt speichern.") +
                        kZeilenende,
                    kProgrammtitel, Symbol::Frage));
    }
    QStringList gemerkte;
    // Remembered files come before the recent lists, which is the order merkzeilen numbers them
    // and checks them for repeats.
    for (const Merkliste liste : {Merkliste::Dateien, Merkliste::Liste})
        for (const auto& [schluessel, pfad] :
             m_programm.einstellungen.bereichAuflisten(merklistenBereich(liste)))
            gemerkte << pfad;
    Unterbrechung unterbrechung(
        m_programm,
        abbrechbareFrage(QStringLiteral("Der Ladevorgang wurde durch eine Eingabe abgebrochen.") +
                             kZeilenende + kZeilenende + QStringLiteral("Weiter einlesen?") +
                             kZeilenende,
                         Knoepfe::JaNeinAbbrechen),
        Antwort::Nein);
    Panelfuellung f = merkzeilen(merkliste, gemerkte, [&](qsizetype gezaehlt) {
        // Progress moves every 100 counted rows: 2500 rows give 30 + 25 = 55, capped at 99.
        if (gezaehlt % 100 == 0)
            m_status.fortschrittsanzeige(qMin(99, 30 + int(gezaehlt / 100)));
        return unterbrechung.weiter();
    });
    m_stand.vollstaendig = f.vollstaendig;
    m_stand.modell.zeilenSetzen(std::move(f.zeilen));
    // Unlike the folder tab, this list is sorted newest first even after a stop.
    m_stand.modell.sortieren(kDatum, Qt::DescendingOrder);
    m_stand.aufsteigend = false;
}

void Panelseiten::einstellungenFuellen() {
    const int breite = m_panel.liste->width() * 15 * 96 / qMax(1, m_panel.liste->logicalDpiX());
    spaltenSetzen({QStringLiteral("Bereich"), QStringLiteral("Schlüssel"), QStringLiteral("Wert"),
                   QStringLiteral("Anfangsrang")},
                  {2000, 2000, qMax(1000, breite - 6300), 2000});
    m_stand.modell.hintergrundSetzen(m_panel.liste->palette().color(QPalette::Button));
    const Frage frage = unterbrochenFrage();
    // LangeArbeit is held on the input watcher for the whole fill.
    LangeArbeit arbeit(m_programm.plattform.eingabewaechter);
    Panelfuellung f = einstellungszeilen(m_programm.einstellungen, [&](qsizetype gezaehlt) {
        // Asked only at every other row of each 300, as the settings tab always has.
        if (gezaehlt % 300 % 2 == 0 || !m_programm.plattform.eingabewaechter.eingabeAnstehend())
            return true;
        // Only the answer Nein stops the fill; Ja and Abbrechen both let it go on.
        return m_programm.plattform.rueckfrage.fragen(frage) != Antwort::Nein;
    });
    m_status.fortschrittsanzeige(70);
    m_stand.vollstaendig = f.vollstaendig;
    m_stand.modell.zeilenSetzen(std::move(f.zeilen));
    // The settings tab is sorted ascending on the date cell, which einstellungszeilen fills with
    // the rank text, and marked ascending for the arrow.
    m_stand.modell.sortieren(kDatum, Qt::AscendingOrder);
    m_stand.aufsteigend = true;
}

void Panelseiten::zeilenstandZeigen() {
    const int zeilen = m_stand.modell.rowCount();
    if (zeilen == 0) {
        m_status.textSetzen(m_stand.reitertitel +
                            QStringLiteral(": Zeile 0 von 0 Zeilen (leere Liste)"));
        return;
    }
    const QModelIndex aktuell = m_panel.liste->currentIndex();
    // Shows the current row 1-based: index 4 of 10 rows gives "Zeile 5 von 10 Zeilen", and no
    // current row shows 0.
    m_status.textSetzen(m_stand.reitertitel + QStringLiteral(": Zeile ") +
                        QString::number(aktuell.isValid() ? aktuell.row() + 1 : 0) +
                        QStringLiteral(" von ") + QString::number(zeilen) +
                        QStringLiteral(" Zeilen"));
}

void Panelseiten::zeileGeklickt(const QModelIndex& index) {
    if (!index.isValid())
        return;
    const Panelzeile& z = m_stand.modell.zeilen()[size_t(index.row())];
    hintergrundSetzen(m_panel.wert, Qt::white);
    // On the settings tab the value field shows the value for editing, elsewhere the row's name;
    // the clicked row becomes the one the menu acts on.
    m_panel.wert->setText(m_stand.seite == Seite::Einstellungen ? z.zelle(kPfad) : z.zelle(kName));
    m_stand.gemerkteZeile = index.row();
    zeilenstandZeigen();
}

void Panelseiten::kopfGeklickt(int spalte) {
    // The conversion tab's header does not sort.
    if (m_stand.seite == Seite::Konvertieren)
        return;
    // Each click flips the direction whichever column was sorted before, so a newly clicked column
    // may sort descending first.
    m_stand.aufsteigend = !m_stand.aufsteigend;
    m_stand.modell.sortieren(spalte,
                             m_stand.aufsteigend ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_stand.modell.pfeilSetzen(m_stand.aufsteigend ? QStringLiteral("PFEILUNTEN")
                                                   : QStringLiteral("PFEILOBEN"));
    // The rows moved, so the remembered row number no longer points to the same entry.
    m_stand.gemerkteZeile = -1;
}

// Only values on the settings tab get the pink hint; on other tabs typing never tints the field.
void Panelseiten::wertGetippt(const QString& text) {
    if (m_stand.seite == Seite::Einstellungen)
        hintergrundSetzen(m_panel.wert, pfadFehlt(text) ? kPink : QColor(Qt::white));
}

bool Panelseiten::verlassen(Seite seite) {
    if (m_stand.geaendert) {
        // verlassenFragen may settle the changes, so geaendert is read again after it.
        m_befehle->verlassenFragen();
        // Only the lists of remembered files and folders hold their page.
        if (m_stand.geaendert && (seite == Seite::Ordnerdateien || seite == Seite::Merkdateien))
            return false;
    }
    // Leaving clears the changes flag and the rows, and turns off the panel icon and the
    // conversion page.
    m_stand.geaendert = false;
    m_stand.modell.zeilenSetzen({});
    Q_EMIT panelsymbolSetzen(false);
    Q_EMIT konvertierseiteGezeigt(false);
    return true;
}

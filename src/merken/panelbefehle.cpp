/*
 * Carries out the file panel's buttons on the rows in the panel state's model: blanking marked
 * rows, undoing, saving, leaving and changing one setting. When a row is full, blanking and
 * changing first copy its three cells into its before-copies. Undo swaps the cells with those
 * copies, so a second undo goes back again. Each of these steps sets the state's changed flag.
 * Saving writes either the settings or the remember file, depending on the panel's page, and
 * clears the flag only after a successful write. Leaving asks about unsaved changes and may save
 * first.
 */
#include "merken/panelbefehle.h"

#include "einstellungen/gemerktedateien.h"
#include "gemeinsam/dateiersetzen.h"
#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/kurztext.h"
#include "gemeinsam/pfadteile.h"
#include "gemeinsam/programmordner.h"
#include "gemeinsam/textkodierung.h"
#include "gemeinsam/textzeilen.h"
#include "merken/panelfuellung.h"
#include "merken/panelstand.h"
#include "plattform/rueckfrage.h"
#include "plattform/uhr.h"
#include "programm/programm.h"
#include "programm/unterbrechung.h"
#include "seiten/seitenteile.h"

#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include <algorithm>

namespace {

// A line shown under both the delete question and the undo question.
const QString kTippNeu =
    QStringLiteral("Tipp: Neu einlesen ohne speichern = Alles Wiederherstellen");
// The context name passed with every save error report.
const QString kSpeicherkontext = QStringLiteral("EinstellungenOrdnerDateiListe_Speichern");

// The first line of the save question, depending on the changed flag.
QString zustandszeile(bool geaendert) {
    return geaendert ? QStringLiteral("Der Inhalt wurde verändert.")
                     : QStringLiteral("Der Inhalt wurde noch NICHT verändert.");
}

} // namespace

// Wires five panel buttons. The save button saves with a question first.
Panelbefehle::Panelbefehle(Programm& programm, Dateipanel& panel, Panelstand& stand)
    : m_programm(programm), m_panel(panel), m_stand(stand) {
    connect(panel.knoepfe[Panelknopf::MarkierteLoeschen], &QPushButton::clicked, this,
            &Panelbefehle::zeilenLoeschen);
    connect(panel.knoepfe[Panelknopf::Rueckgaengig], &QPushButton::clicked, this,
            &Panelbefehle::rueckgaengig);
    connect(panel.knoepfe[Panelknopf::Speichern], &QPushButton::clicked, this,
            [this] { speichern(true); });
    connect(panel.knoepfe[Panelknopf::Abbrechen], &QPushButton::clicked, this,
            &Panelbefehle::abbrechen);
    connect(panel.knoepfe[Panelknopf::Aendern], &QPushButton::clicked, this,
            &Panelbefehle::aendern);
}

// Empty when the view has no selection model. selectedRows gives rows in selection order, hence
// the sort. zeilenLoeschen walks the result in step with the rows, and rueckgaengig
// binary-searches it.
std::vector<qsizetype> Panelbefehle::markierteZeilen() const {
    std::vector<qsizetype> zeilen;
    if (QItemSelectionModel* auswahl = m_panel.liste->selectionModel())
        for (const QModelIndex& index : auswahl->selectedRows())
            zeilen.push_back(index.row());
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

QString Panelbefehle::namenstext(const std::vector<QString>& namen) {
    QString text;
    for (const QString& name : namen)
        text += name + kZeilenende;
    // Counts as empty when only line breaks remain, for example when every marked name is blank.
    // That text, or no names at all, gives "Leer".
    if (QString(text).remove(u'\r').remove(u'\n').isEmpty())
        return QStringLiteral("Leer");
    // Over 800 characters the text is cut by kurztext with 400, and its "..." is put on a line of
    // its own.
    if (text.size() > 800)
        text = kurztext(text, 400).replace(QStringLiteral("..."),
                                           kZeilenende + QStringLiteral("...") + kZeilenende);
    return text;
}

void Panelbefehle::zeilenLoeschen() {
    const std::vector<qsizetype> markiert = markierteZeilen();
    std::vector<QString> namen;
    for (const qsizetype i : markiert)
        namen.push_back(m_stand.modell.zeilen()[size_t(i)].zelle(kName));
    const QString text =
        namenstext(namen) + kZeilenende + kZeilenende + QStringLiteral("Die ") +
        QString::number(markiert.size()) + QStringLiteral(" markierte(n) Zeile(n) löschen?") +
        kZeilenende + kZeilenende + kTippNeu + kZeilenende +
        QStringLiteral(
            "Tipp: Feststelltaste + Mausklick für die Block-Auswahl (Anfang und Ende).") +
        kZeilenende +
        QStringLiteral("Tipp: Strg-Taste + Mausklick für die Einzelauswahl (Ein/Aus).") +
        kZeilenende;
    // Nothing is blanked unless the answer is OK.
    if (m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(text)) != Antwort::Ok)
        return;
    // naechste steps through the sorted marks alongside i, so each row is checked against one mark
    // only. For example, with marks {1, 4}, rows 1 and 4 match and every other row does not.
    qsizetype naechste = 0;
    for (qsizetype i = 0; i < m_stand.modell.rowCount(); ++i) {
        const bool markiertJa =
            naechste < qsizetype(markiert.size()) && markiert[size_t(naechste)] == i;
        if (markiertJa)
            ++naechste;
        // Every row is touched and loses its symbol, but only marked rows are blanked.
        m_stand.modell.zeileAendern(i, [&](Panelzeile& z) {
            z.symbol.clear();
            if (!markiertJa)
                return;
            // A full row's cells are first kept as its before-copy so that undo can bring them
            // back. A row that is not full keeps the copy it already had.
            if (z.voll())
                z.vorherMerken();
            // Only the first three cells are cleared. The row then turns blue with the delete
            // symbol, and its found mark is reset.
            for (int zelle = 0; zelle < 3; ++zelle)
                z.zellen[size_t(zelle)].clear();
            z.symbol = QStringLiteral("MENULOESCHEN");
            z.farbe = Panelfarbe::Blau;
            z.gefunden.reset();
            m_stand.geaendert = true;
        });
    }
    m_panel.liste->setFocus();
    m_programm.ton(Schalterton::Loeschen);
}

void Panelbefehle::rueckgaengig() {
    const Antwort antwort = m_programm.plattform.rueckfrage.fragen(
        abbrechbareFrage(QStringLiteral("Ja = Markierte Zeile(n) rückgängig machen") + kZeilenende +
                             kZeilenende + QStringLiteral("Nein = Alle Zeilen rückgängig machen") +
                             kZeilenende + kZeilenende + kTippNeu + kZeilenende,
                         Knoepfe::JaNeinAbbrechen));
    // Yes undoes only the marked rows; No undoes every row.
    if (antwort == Antwort::Abbrechen)
        return;
    const std::vector<qsizetype> markiert = markierteZeilen();
    bool getauscht = false;
    for (qsizetype i = 0; i < m_stand.modell.rowCount(); ++i) {
        const bool geht =
            antwort == Antwort::Nein || std::binary_search(markiert.begin(), markiert.end(), i);
        m_stand.modell.zeileAendern(i, [&](Panelzeile& z) {
            z.symbol.clear();
            // A row that was never blanked has nothing to bring back; an undone one has its
            // blanking in the copies, so a second undo blanks it again.
            if (!geht || (z.zelle(kPfadVorher).isEmpty() && z.zelle(kPfad).isEmpty()))
                return;
            // When the cells already equal their copies, a swap would change nothing, so the row
            // is skipped and does not count as a change.
            if (std::equal(z.zellen.begin(), z.zellen.begin() + 3, z.zellen.begin() + kNameVorher))
                return;
            // The colour flips with each swap. A blue row turns black with UNDO, and any other row
            // turns blue with UNDORECHTS.
            if (z.farbe == Panelfarbe::Blau) {
                z.farbe = Panelfarbe::Schwarz;
                z.symbol = QStringLiteral("UNDO");
            } else {
                z.farbe = Panelfarbe::Blau;
                z.symbol = QStringLiteral("UNDORECHTS");
            }
            z.gefunden.reset();
            // Swaps the three cells with the three copies starting at kNameVorher, so the copies
            // then hold what was shown before.
            for (int zelle = 0; zelle < 3; ++zelle)
                std::swap(z.zellen[size_t(zelle)], z.zellen[size_t(kNameVorher + zelle)]);
            m_stand.geaendert = true;
            getauscht = true;
        });
    }
    // A notice appears when no row was swapped, for example when no rows are marked or none has
    // anything to bring back.
    if (getauscht)
        m_programm.ton(Schalterton::Blubb);
    else
        m_programm.plattform.rueckfrage.fragen(hinweis(QStringLiteral("Keine Veränderung")));
}

bool Panelbefehle::speichern(bool fragen, const QString& ziel) {
    Rueckfrage& rueckfrage = m_programm.plattform.rueckfrage;
    if (!m_stand.vollstaendig) {
        // A list cut short by the learner would replace the whole with a part.
        rueckfrage.fragen(hinweis(
            QStringLiteral("Die Liste wurde nicht vollständig eingelesen und wird nicht "
                           "gespeichert.") +
                kZeilenende + kZeilenende +
                QStringLiteral("Tipp: Die Liste neu einlesen (Menü ''m'' > Neu einlesen).") +
                kZeilenende,
            m_stand.titel()));
        // Returns false without asking and without writing.
        return false;
    }
    if (fragen) {
        // The default answer is No, and anything but Yes returns false before writing.
        Frage frage{zustandszeile(m_stand.geaendert) + kZeilenende + kZeilenende +
                        QStringLiteral("Speichern?") + kZeilenende,
                    m_stand.titel(), Symbol::Frage, Knoepfe::JaNeinAbbrechen, Antwort::Nein};
        if (rueckfrage.fragen(frage) != Antwort::Ja)
            return false;
    }
    // The settings page writes the settings; every other page writes the remember file. A failed
    // write leaves the changed flag set.
    const bool geschrieben =
        m_stand.seite == Seite::Einstellungen ? einstellungenSpeichern() : merkdateiSpeichern(ziel);
    if (!geschrieben)
        return false;
    m_stand.geaendert = false;
    m_programm.ton(Schalterton::Speichern);
    return true;
}

bool Panelbefehle::einstellungenSpeichern() {
    const std::vector<Panelzeile>& zeilen = m_stand.modell.zeilen();
    Fehlerbericht bericht(m_programm.fehlerliste);
    // All changed settings go to the store in one call. Any failure is reported, and no row is
    // marked as saved.
    bericht.fehlschlag(
        m_programm.einstellungen.einstellungenAendern(geaenderteEinstellungen(zeilen)));
    if (bericht.anstehend()) {
        bericht.melden(kSpeicherkontext);
        return false;
    }
    // Rows whose three cells differ from what was read get the check symbol. Their read values are
    // replaced, so the next save compares against what was just written.
    for (qsizetype i = 0; i < qsizetype(zeilen.size()); ++i)
        if (zeilen[size_t(i)].zellen[0] != zeilen[size_t(i)].gelesen[0] ||
            zeilen[size_t(i)].zellen[1] != zeilen[size_t(i)].gelesen[1] ||
            zeilen[size_t(i)].zellen[2] != zeilen[size_t(i)].gelesen[2])
            m_stand.modell.zeileAendern(i, [](Panelzeile& z) {
                z.symbol = QStringLiteral("HAKEN");
                z.gelesen = {z.zellen[0], z.zellen[1], z.zellen[2]};
            });
    return true;
}

bool Panelbefehle::merkdateiSpeichern(const QString& ziel) {
    const QString merkdatei = GemerkteDateien::merkdatei();
    // An empty target means the default remember file.
    const QString datei = ziel.isEmpty() ? merkdatei : ziel;
    Fehlerbericht bericht(m_programm.fehlerliste);
    const std::vector<Panelzeile>& zeilen = m_stand.modell.zeilen();
    {
        Unterbrechung unterbrechung(
            m_programm,
            Frage{QStringLiteral("Speichervorgang durch Eingabe unterbrochen.") + kZeilenende +
                      kZeilenende + QStringLiteral("OK = Speichern der Vokabel-Liste fortsetzen?") +
                      kZeilenende,
                  m_stand.titel(), Symbol::Frage, Knoepfe::OkAbbrechen, Antwort::Abbrechen},
            Antwort::Abbrechen);
        // unterbrechung.weiter() is asked once per row. A false answer returns before anything is
        // backed up or written.
        for (size_t i = 0; i < zeilen.size(); ++i)
            if (!unterbrechung.weiter())
                return false;
    }
    // The program folder must exist or be created. Otherwise a path error is reported and nothing
    // is written.
    if (!programmordnerAnlegen()) {
        bericht.fehlschlag(Fehlerart::PfadNichtGefunden);
        bericht.melden(kSpeicherkontext);
        return false;
    }
    // When the target exists, it is first copied to a backup named after the default remember file
    // and placed in that file's folder, even when another target is written. Any old backup is
    // removed first.
    if (QFile::exists(datei)) {
        const QString sicherung =
            ordnerteil(merkdatei) + QStringLiteral("Sicherungskopie_") + dateiteil(merkdatei);
        QFile::remove(sicherung);
        Fehlschlag fehlschlag;
        if (!dateiKopieren(datei, sicherung, &fehlschlag)) {
            // Without its backup the old list is not replaced.
            bericht.fehlschlag(fehlschlag);
            bericht.melden(kSpeicherkontext);
            return false;
        }
    }
    // The list text carries the current time and a final line end, and is written encoded as
    // Windows-1252.
    const QString text = merklistentext(zeilen, m_programm.plattform.uhr.jetzt()) + kZeilenende;
    Fehlschlag fehlschlag;
    if (!dateiErsetzen(datei, {textKodieren(text, Textkodierung::Windows1252)},
                       Verknuepfung::Ablehnen, &fehlschlag)) {
        bericht.fehlschlag(fehlschlag);
        bericht.melden(kSpeicherkontext);
        return false;
    }
    // Only rows with a name and a path containing a slash get the check symbol after writing.
    for (qsizetype i = 0; i < qsizetype(zeilen.size()); ++i)
        if (!zeilen[size_t(i)].zelle(kName).isEmpty() &&
            zeilen[size_t(i)].zelle(kPfad).contains(u'/'))
            m_stand.modell.zeileAendern(i,
                                        [](Panelzeile& z) { z.symbol = QStringLiteral("HAKEN"); });
    return true;
}

bool Panelbefehle::verlassenFragen() {
    // Without changes the panel is left with no question.
    if (m_stand.geaendert) {
        const Antwort antwort = m_programm.plattform.rueckfrage.fragen(
            abbrechbareFrage(QStringLiteral("Der Inhalt wurde verändert.") + kZeilenende +
                                 kZeilenende + QStringLiteral("Ja = Speichern") + kZeilenende +
                                 kZeilenende + QStringLiteral("Nein = Verlassen") + kZeilenende,
                             Knoepfe::JaNeinAbbrechen, m_stand.titel()));
        if (antwort == Antwort::Abbrechen)
            return false;
        // An interrupted or refused save keeps the rows and their mark: they were not written.
        if (antwort == Antwort::Ja && !speichern(false))
            return false;
    }
    // Reached after a successful save, after No, or when nothing changed. The flag is cleared so
    // the panel can be left.
    m_stand.geaendert = false;
    return true;
}

void Panelbefehle::abbrechen() {
    // The close signal goes out only when leaving was allowed.
    if (verlassenFragen())
        Q_EMIT schliessen();
}

void Panelbefehle::aendern() {
    // Works only on the settings page with a remembered row chosen. Otherwise nothing happens.
    if (m_stand.seite != Seite::Einstellungen || !m_stand.gemerkte())
        return;
    const qsizetype zeile = m_stand.gemerkteZeile;
    const QString alt = m_stand.gemerkte()->zelle(kPfad);
    const QString neu = m_panel.wert->text();
    // The old path (or "?" when it is empty) and the new text from the value field are shown
    // before confirming.
    const QString text = (alt.isEmpty() ? QStringLiteral("?") : alt) + kZeilenende + kZeilenende +
                         QStringLiteral("Ändern in...") + kZeilenende + neu + kZeilenende +
                         kZeilenende +
                         QStringLiteral("(Dateien bleiben unberührt. Kein Eintrag = Standard)") +
                         kZeilenende + kZeilenende + QStringLiteral("Ändern?") + kZeilenende;
    if (m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(
            text, Knoepfe::OkAbbrechen, kProgrammtitel + QStringLiteral(" - < Ändern"))) !=
        Antwort::Ok)
        return;
    // As in blanking, a full row is first copied into its before-copies so that undo can restore
    // it. The path cell then takes the new text, and the row turns blue with the change symbol.
    m_stand.modell.zeileAendern(zeile, [&](Panelzeile& z) {
        if (z.voll())
            z.vorherMerken();
        z.zelle(kPfad) = neu;
        z.symbol = QStringLiteral("AENDERN");
        z.farbe = Panelfarbe::Blau;
        z.gefunden.reset();
    });
    // The change is only in the model until a save writes it.
    m_stand.geaendert = true;
}

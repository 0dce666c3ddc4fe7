/*
 * Shows the open list file as editable plain text and guards its unsaved changes. einrichten shows
 * the shared box and calls einlesen. einlesen may first settle unsaved list changes, then reads
 * and decodes the file and fills the box while m_laedt is set. After that, the textChanged handler
 * sets m_geaendert and turns the lamp red. The ways out (verlassen, the back command and
 * vorDemBeenden) run through verlassenFragen, which offers speichern before leaving.
 */
#include "listen/textseite.h"

#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/textzeilen.h"
#include "listen/listenoeffner.h"
#include "listen/speicherbefehle.h"
#include "listen/textpruefung.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/sichtbarkeit.h"
#include "oberflaeche/symbole.h"
#include "plattform/rueckfrage.h"
#include "plattform/uhr.h"
#include "programm/programm.h"
#include "seiten/seitensteuerung.h"
#include "seiten/seitenteile.h"

#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextBrowser>

namespace {

// Every line end of the file becomes one paragraph of the box, so that the file's lines and the
// box's paragraphs correspond one to one and the text is written back as it was read.
QString alsAbsaetze(QString text) {
    // CR LF is replaced first; replacing lone CRs first would turn each CR LF into two line ends
    // and add an empty paragraph. Example: "a" CR LF "b" CR "c" becomes three paragraphs, "a", "b"
    // and "c".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

Textseite::Textseite(Programm& programm, const Teile& teile, Seitensteuerung& seiten,
                     Listenoeffner& oeffner, Speicherbefehle& speicher, Statusleiste& status)
    : m_programm(programm), m_e(teile), m_seiten(seiten), m_oeffner(oeffner), m_speicher(speicher),
      m_status(status) {
    // Edits mark the text as changed. Text that is set while loading, while another page uses the
    // box, or while the box is read-only is not an edit.
    connect(m_e.textbereich.textbox, &QTextBrowser::textChanged, this, [this] {
        // The shared box also shows the other text pages, and is emptied with every switch.
        if (!m_gezeigt || m_laedt || m_e.textbereich.textbox->isReadOnly())
            return;
        m_geaendert = true;
        lampeSetzen(QStringLiteral("ROT"));
    });
    // The lamp shows the file's date and size, but only while the text page is the current page,
    // since the lamp belongs to the shared text area.
    connect(m_e.textbereich.textlampe, &Klickfeld::geklickt, this, [this] {
        if (m_programm.seiteaktuell != Seite::Text)
            return;
        m_programm.plattform.rueckfrage.fragen(
            hinweis(dateigroesse(m_programm.dokument.buch(), m_programm.plattform.uhr.jetzt())));
    });
}

void Textseite::einrichten(Seite) {
    m_gezeigt = true;
    m_e.textbereich.textboxZeigen(true);
    // A TAB is a column separator here, typed into the text like any other character.
    m_e.textbereich.textbox->setTabChangesFocus(false);
    einlesen();
    // einlesen leaves the box hidden and the list shown when the user cancels its question about a
    // changed list; the frame is then not shown.
    if (m_e.textbereich.textbox->isHidden())
        return;
    m_e.textbereich.rahmenZeigen(m_e.notenskala);
}

// Refuses to leave only when changes remain and the text page is still current, that is after a
// cancel or after a save that left changes. Otherwise both markers are reset for the next visit.
bool Textseite::verlassen(Seite) {
    if (m_geaendert) {
        verlassenFragen();
        if (m_geaendert && m_programm.seiteaktuell == Seite::Text)
            return false;
    }
    m_geaendert = false;
    m_gezeigt = false;
    return true;
}

std::function<void()> Textseite::speicherbefehl(Seite) {
    return [this] {
        speichern();
    };
}

std::function<void()> Textseite::zurueckbefehl(Seite) {
    return [this] {
        verlassenFragen();
    };
}

// Any other command gets no function from this page.
std::function<void()> Textseite::eigenerBefehl(Befehl befehl, Seite) {
    if (befehl != Befehl::Speichern && befehl != Befehl::SpeichernUnter)
        return {};
    return [this] {
        speichern();
    };
}

// True when nothing is unsaved: either there were no changes, or the user saved them or chose to
// drop them.
bool Textseite::vorDemBeenden() {
    if (m_geaendert)
        verlassenFragen();
    return !m_geaendert;
}

void Textseite::verlassenFragen() {
    if (m_geaendert) {
        const Antwort antwort = m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(
            QStringLiteral("Der Inhalt in der Textseite wurde verändert.") + kZeilenende +
                kZeilenende + QStringLiteral("Ja = Speichern") + kZeilenende + kZeilenende +
                QStringLiteral("Nein = Verlassen") + kZeilenende,
            Knoepfe::JaNeinAbbrechen, kProgrammtitel + QStringLiteral(" - Textseite")));
        // Cancel keeps both the changes and the page.
        if (antwort == Antwort::Abbrechen)
            return;
        if (antwort == Antwort::Ja) {
            speichern();
            // Whatever the save did not keep must not be dropped by leaving.
            if (m_geaendert)
                return;
        }
    }
    // Reached after "Nein", after a save that kept everything, or when there were no changes: the
    // changes are dropped and the page goes back.
    m_geaendert = false;
    m_seiten.zurueck();
}

void Textseite::einlesen() {
    Vokabelliste& liste = m_programm.liste;
    // A changed list in memory differs from the file the text will show, so the user decides
    // first. The list field is shown while the question is asked.
    if (liste.attribute().listeVeraendert) {
        m_e.textbereich.textbox->hide();
        m_e.listenfeld.feld->show();
        const Antwort antwort = m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(
            QStringLiteral("Die Liste wurde verändert.") + kZeilenende + kZeilenende +
                QStringLiteral("Ja = Veränderungen in der Liste vorher speichern") + kZeilenende +
                kZeilenende + QStringLiteral("Nein = ohne die Veränderungen neu einlesen") +
                kZeilenende,
            Knoepfe::JaNeinAbbrechen,
            kProgrammtitel + QStringLiteral(" - Datei als Textseite einlesen...")));
        // Cancel returns with the box hidden and the list shown; the file's text is not read.
        if (antwort == Antwort::Abbrechen)
            return;
        // "Ja" saves the list and reads the file back as the list before its text is read. "Nein"
        // reads the file as it is, without the list's changes.
        if (antwort == Antwort::Ja) {
            m_speicher.speichernWennVeraendert();
            m_oeffner.listeEinlesen(m_programm.dokument.buch());
        }
        m_e.textbereich.textbox->show();
        m_e.listenfeld.feld->hide();
    } else if (liste.attribute().notenVeraendert) {
        // The file shown must hold the grades learned so far: the text's save reads it back as
        // the list and would otherwise drop them.
        m_speicher.listeSpeichern(m_programm.dokument.buch(), false);
    }
    {
        // While m_laedt is true, clearing and filling the box do not count as edits; the rollback
        // resets it when this block ends.
        const QScopedValueRollback<bool> laedt(m_laedt, true);
        m_e.textbereich.textbox->clear();
        const Listendokument& dokument = m_programm.dokument;
        // The document's encoding applies when nothing is read, for example for a list without a
        // file. A file that is read replaces it with the encoding the decoder found, and the save
        // uses that encoding again.
        m_kodierung = dokument.kodierung();
        Fehlerbericht bericht(m_programm.fehlerliste);
        QByteArray bytes;
        // Without a file name, or when reading fails, the box stays empty and any error goes to
        // the error list.
        if (!dokument.buch().isEmpty() && m_oeffner.dateiLesen(dokument.buch(), &bytes, bericht)) {
            DekodierterText gelesen = textDekodieren(bytes);
            m_kodierung = gelesen.kodierung;
            m_e.textbereich.textbox->setPlainText(alsAbsaetze(std::move(gelesen.text)));
        }
        bericht.melden(QStringLiteral("Umschaltseite"));
    }
    // Freshly read text counts as unchanged, whatever happened while loading.
    m_geaendert = false;
    lampeSetzen(QStringLiteral("GRUEN"));
    m_e.textbereich.textlampe->setToolTip(
        QStringLiteral("Grün = unverändert, Rot = verändert (Text speichern oder abbrechen)"));
    zeigen({m_e.textbereich.textlampe, m_e.textbereich.speichern});
}

void Textseite::lampeSetzen(const QString& schluessel) {
    m_e.textbereich.textlampe->setPixmap(symbol(schluessel).pixmap(16, 16));
}

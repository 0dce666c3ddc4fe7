/*
 * Turns the editor's controls into edits of the open list. The action button, Enter in the input
 * fields, a click on a list row and the Delete key on the list lead here. The current page decides
 * what the button does, and the lock option stops it before anything else. A click sets
 * m_gewaehlt, which changing and deleting need. It is reset when the list begins to be replaced,
 * as the current row then no longer refers to the same row. The duplicate question is shared by
 * inserting and changing.
 */
#include "bearbeiten/zeilenbefehle.h"

#include "bearbeiten/zeilenbearbeitung.h"
#include "einstellungen/optionen.h"
#include "gemeinsam/kurztext.h"
#include "gemeinsam/textzeilen.h"
#include "listen/listenoeffner.h"
#include "oberflaeche/feldbereinigung.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/listenansicht.h"
#include "oberflaeche/statusleiste.h"
#include "plattform/rueckfrage.h"
#include "programm/programm.h"
#include "seiten/seitenregeln.h"
#include "seiten/seitenteile.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The status symbol beside the answer field: both fields filled, one or both empty, list locked.
const QString kSymbolGefuellt = QStringLiteral("✓");
const QString kSymbolHalb = QStringLiteral("?");
const QString kSymbolGesperrt = QStringLiteral("✕");

// Return and the keypad's Enter count alike.
bool eingabetaste(int taste) {
    return taste == Qt::Key_Return || taste == Qt::Key_Enter;
}

} // namespace

Zeilenbefehle::Zeilenbefehle(Programm& programm, const Teile& teile, Statusleiste& status,
                             Listenoeffner& oeffner, QObject* eltern)
    : QObject(eltern), m_programm(programm), m_e(teile), m_status(status), m_oeffner(oeffner) {
    connect(m_e.eingabe.editorknopf, &QPushButton::clicked, this, &Zeilenbefehle::aktionsknopf);
    // A click outside any row gives an invalid index and is ignored.
    connect(m_e.listenfeld.liste, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) {
                if (index.isValid())
                    zeileGewaehlt(index.row());
            });
    // Each input field is watched for text changes and, through eventFilter, for Enter.
    for (QPlainTextEdit* feld : m_e.eingabe.felder()) {
        connect(feld, &QPlainTextEdit::textChanged, this, [this, feld] { textGeaendert(feld); });
        feld->installEventFilter(this);
    }
    m_e.listenfeld.liste->installEventFilter(this);
    connect(&programm.liste, &Vokabelliste::ersetzenBeginnt, this,
            &Zeilenbefehle::auswahlVergessen);
}

bool Zeilenbefehle::editorseite() const {
    return istEditorseite(m_programm.seiteaktuell);
}

// The input fields are cleared only on an editor page; elsewhere they keep their text.
void Zeilenbefehle::auswahlVergessen() {
    m_gewaehlt = false;
    if (!editorseite())
        return;
    for (QPlainTextEdit* feld : m_e.eingabe.felder())
        feld->clear();
}

void Zeilenbefehle::textGeaendert(QPlainTextEdit* feld) {
    if (!editorseite())
        return;
    // A TAB or a line break would split the row when the file is read again.
    if (!feldBereinigen(feld))
        zustandssymbolSetzen();
}

bool Zeilenbefehle::eventFilter(QObject* objekt, QEvent* ereignis) {
    const Seite seite = m_programm.seiteaktuell;
    if (ereignis->type() == QEvent::KeyPress && editorseite()) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        // Enter in the question field moves on to the answer field instead of adding a line break.
        if (objekt == m_e.eingabe.fragefeld && eingabetaste(taste)) {
            m_e.eingabe.antwortfeld->setFocus();
            return true;
        }
        // Enter in the answer field presses the action button on the insert and change pages only;
        // on the other editor pages it is swallowed, so no line break gets in.
        if (objekt == m_e.eingabe.antwortfeld && eingabetaste(taste)) {
            if (seite == Seite::Einfuegen || seite == Seite::Aendern)
                m_e.eingabe.editorknopf->click();
            return true;
        }
    }
    // Only the Delete key's release on the list, on the delete page, and not an auto-repeat, so
    // holding the key asks just once.
    if (ereignis->type() == QEvent::KeyRelease && objekt == m_e.listenfeld.liste &&
        seite == Seite::Loeschen && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Delete &&
        !static_cast<QKeyEvent*>(ereignis)->isAutoRepeat()) {
        markierteLoeschen();
        return true;
    }
    return QObject::eventFilter(objekt, ereignis);
}

void Zeilenbefehle::aktionsknopf() {
    // A locked list shows the lock symbol and runs no action.
    if (m_programm.einstellungen.ein(Optionen::Listesperren)) {
        m_e.eingabe.uebersetzungssymbol->setText(kSymbolGesperrt);
        return;
    }
    switch (m_programm.seiteaktuell) {
    case Seite::Einfuegen:
        einfuegen();
        break;
    case Seite::Aendern:
        aendernOderLoeschen(false);
        break;
    case Seite::Loeschen:
        aendernOderLoeschen(true);
        break;
    // The open dialog is started with an empty name, and the info text is shown.
    case Seite::PlusDatei:
        m_oeffner.oeffnendialog(QString());
        m_e.eingabe.info->show();
        break;
    default:
        break;
    }
    // Refreshed after every action, whether it ran or was cancelled.
    zustandssymbolSetzen();
}

void Zeilenbefehle::zustandssymbolSetzen() {
    if (m_programm.einstellungen.ein(Optionen::Listesperren)) {
        m_e.eingabe.uebersetzungssymbol->setText(kSymbolGesperrt);
        return;
    }
    // Both fields need text for the filled symbol; otherwise the half symbol is shown.
    const bool beide = !m_e.eingabe.fragefeld->toPlainText().isEmpty() &&
                       !m_e.eingabe.antwortfeld->toPlainText().isEmpty();
    m_e.eingabe.uebersetzungssymbol->setText(beide ? kSymbolGefuellt : kSymbolHalb);
}

void Zeilenbefehle::einfuegen() {
    Vokabelliste& liste = m_programm.liste;
    const QString uebersetzung = m_e.eingabe.antwortfeld->toPlainText();
    // Nothing is inserted unless both fields hold text.
    if (m_e.eingabe.fragefeld->toPlainText().isEmpty() || uebersetzung.isEmpty())
        return;
    m_e.listenfeld.suche->setCurrentText(QString());
    const QString fremdsprache = doppelteFragen(m_e.eingabe.fragefeld->toPlainText(), uebersetzung);
    // A null text means the duplicate question was cancelled.
    if (fremdsprache.isNull())
        return;
    // The field shows the text actually inserted, which may carry the duplicate suffix.
    m_e.eingabe.fragefeld->setPlainText(fremdsprache);
    std::optional<qsizetype> unter;
    const qsizetype stand = liste.zeilenstandIndex();
    // The question is asked only when the current row exists and is not the last one. Yes inserts
    // below it, No appends at the end, Cancel stops. Otherwise the row is appended without asking.
    if (liste.zeileBei(stand) && stand < liste.anzahl() - 1) {
        m_programm.ton(Schalterton::Standard);
        const Antwort antwort = m_programm.plattform.rueckfrage.fragen(
            abbrechbareFrage(QStringLiteral("Einfügen unter ") + kZeilenende +
                                 kurztext(liste.zeile(stand).fremdsprache(), 50) + kZeilenende +
                                 kZeilenende + QStringLiteral("Zwischenfügen?"),
                             Knoepfe::JaNeinAbbrechen));
        if (antwort == Antwort::Abbrechen)
            return;
        if (antwort == Antwort::Ja)
            unter = stand;
    }
    const qsizetype neu = zeileEinfuegen(liste, fremdsprache, uebersetzung, unter);
    m_e.listenfeld.liste->zeileZeigen(neu);
    // The status counts from 1: the new row at index 9 in 10 rows reads "10 von 10".
    m_status.textSetzen(QStringLiteral("%1 von %2").arg(neu + 1).arg(liste.anzahl()));
    for (QPlainTextEdit* feld : m_e.eingabe.felder())
        feld->clear();
    m_e.eingabe.fragefeld->setFocus();
}

void Zeilenbefehle::aendernOderLoeschen(bool loeschen) {
    Vokabelliste& liste = m_programm.liste;
    const qsizetype stand = liste.zeilenstandIndex();
    // Changing or deleting needs a row clicked since the last list replacement, and that row must
    // still exist.
    if (!m_gewaehlt || !liste.zeileBei(stand)) {
        m_programm.plattform.rueckfrage.fragen(
            hinweis(QStringLiteral("Bitte zuerst eine Zeile in der Liste markieren, die "
                                   "verändert werden soll.")));
        return;
    }
    if (loeschen) {
        zeileLoeschen(liste, stand);
    } else {
        QString fremdsprache = m_e.eingabe.fragefeld->toPlainText();
        const QString uebersetzung = m_e.eingabe.antwortfeld->toPlainText();
        // Equality is checked first, because the row itself holds these texts and the duplicate
        // check would find it. Equal texts still go on to zeileAendern, which then gives the
        // smiley mark.
        if (zeileGleich(liste, stand, fremdsprache, uebersetzung)) {
            m_programm.plattform.rueckfrage.fragen(
                hinweis(QStringLiteral("Keine Veränderung. Text und Eintrag sind gleich.")));
        } else {
            fremdsprache = doppelteFragen(fremdsprache, uebersetzung);
            if (fremdsprache.isNull())
                return;
            m_e.eingabe.fragefeld->setPlainText(fremdsprache);
        }
        zeileAendern(liste, stand, fremdsprache, uebersetzung);
    }
    m_e.listenfeld.liste->setFocus();
    m_e.listenfeld.liste->zeileZeigen(stand);
    m_status.textSetzen(QStringLiteral("%1 von %2").arg(stand + 1).arg(liste.anzahl()));
}

QString Zeilenbefehle::doppelteFragen(const QString& fremdsprache, const QString& uebersetzung) {
    const Vokabelliste& liste = m_programm.liste;
    // No duplicate: the text is used as it is.
    if (doppelteZeile(liste, fremdsprache, uebersetzung) < 0)
        return fremdsprache;
    // The suggested suffix uses the row count plus one. With 41 rows, "Haus" becomes "Haus, (Zeile
    // 42)".
    const QString n = QString::number(liste.anzahl() + 1);
    const Antwort antwort = m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(
        QStringLiteral("Eine solche Zeile ist schon vorhanden.") + kZeilenende + kZeilenende +
            QStringLiteral("Ja = Vorschlag: Zeile + Ergänzung '', (Zeile ") + n +
            QStringLiteral(")'' ") + kZeilenende + kZeilenende +
            QStringLiteral("Nein = vorhandene Zeile ersetzen"),
        Knoepfe::JaNeinAbbrechen));
    switch (antwort) {
    case Antwort::Ja:
        return fremdsprache + QStringLiteral(", (Zeile ") + n + u')';
    // No keeps the text unchanged, so the new or changed row stands beside the existing one with
    // the same texts.
    case Antwort::Nein:
        return fremdsprache;
    default:
        // Any other answer returns a null string, which callers take as cancelling.
        return QString();
    }
}

void Zeilenbefehle::zeileGewaehlt(qsizetype index) {
    Vokabelliste& liste = m_programm.liste;
    const Listenzeile* zeile = liste.zeileBei(index);
    // An index outside the list changes nothing.
    if (!zeile)
        return;
    const QString position = QString::number(index + 1);
    // The current row is stored 1-based, as in zeileEinfuegen.
    liste.zeilenstandSetzen(position);
    m_gewaehlt = true;
    m_e.eingabe.lampe->setToolTip(QStringLiteral("Liste. Zeile ") + position);
    m_e.eingabe.fragefeld->setPlainText(zeile->fremdsprache());
    // On the learning page the answer field is cleared, so the answer is not shown with the
    // question.
    if (m_programm.seiteaktuell == Seite::Lernen)
        m_e.eingabe.antwortfeld->clear();
    else
        m_e.eingabe.antwortfeld->setPlainText(zeile->uebersetzung());
    if (editorseite() && m_programm.seiteaktuell != Seite::PlusDatei)
        m_e.eingabe.info->hide();
    m_status.textSetzen(QStringLiteral("Zeile ") + position + QStringLiteral(" von ") +
                        QString::number(liste.anzahl()) + QStringLiteral("  (Anfangszeile: ") +
                        QString::number(qint64(zeile->eingangsrangZahl())) + u')');
    const bool fremdLeer = zeile->fremdsprache().isEmpty();
    // Read from the field, so on the learning page it always counts as empty.
    const bool uebersetzungLeer = m_e.eingabe.antwortfeld->toPlainText().isEmpty();
    // The hint and the symbol are updated on editor pages only.
    if (!editorseite())
        return;
    if (fremdLeer && uebersetzungLeer) {
        m_e.eingabe.hinweis->setText(QStringLiteral("Leere Zeile"));
        m_e.eingabe.hinweis->show();
    } else {
        m_e.eingabe.hinweis->clear();
    }
    // The symbol shows when exactly one side is empty, or while the list is locked.
    m_e.eingabe.uebersetzungssymbol->setVisible(
        fremdLeer != uebersetzungLeer || m_programm.einstellungen.ein(Optionen::Listesperren));
}

void Zeilenbefehle::markierteLoeschen() {
    const Antwort antwort = m_programm.plattform.rueckfrage.fragen(
        abbrechbareFrage(QStringLiteral("Markierte Zeilen löschen?") + kZeilenende));
    // Only Ok goes on; the number of emptied rows is not used.
    if (antwort != Antwort::Ok)
        return;
    markierteLeeren(m_programm.liste);
}

void Zeilenbefehle::listeSperren() {
    Einstellungsspeicher& einstellungen = m_programm.einstellungen;
    // Read before writing, so it tells which way the confirmed toggle goes.
    const bool gesperrt = einstellungen.ein(Optionen::Listesperren);
    Frage frage = abbrechbareFrage(
        QStringLiteral("Die Sperrung schützt vor versehentlichen Änderungen in der Liste (Ein / "
                       "Aus).") +
        kZeilenende + kZeilenende +
        (gesperrt ? QStringLiteral("Ausschalten?") : QStringLiteral("Einschalten?")) + kZeilenende);
    frage.symbol = Symbol::Information;
    if (m_programm.plattform.rueckfrage.fragen(frage) != Antwort::Ok)
        return;
    // The option is stored as "1" for locked and "0" for unlocked.
    einstellungen.schreiben(Optionen::Listesperren,
                            gesperrt ? QStringLiteral("0") : QStringLiteral("1"));
    // Locking renames the button "Gesperrt" and shows the lock symbol; the button itself then
    // stops in aktionsknopf.
    if (!gesperrt) {
        m_e.eingabe.uebersetzungssymbol->setText(kSymbolGesperrt);
        m_e.eingabe.editorknopf->setText(QStringLiteral("Gesperrt"));
        m_e.eingabe.editorknopf->setToolTip(
            QStringLiteral("Liste gesperrt. Siehe im Menü BEARBEITEN"));
        return;
    }
    m_e.eingabe.hinweis->clear();
    // Unlocking restores the button's caption from its "beschriftung" property and the page's
    // tooltip.
    m_e.eingabe.editorknopf->setText(m_e.eingabe.editorknopf->property("beschriftung").toString());
    m_e.eingabe.editorknopf->setToolTip(editorknopfTooltip(m_programm.seiteaktuell));
    zustandssymbolSetzen();
}

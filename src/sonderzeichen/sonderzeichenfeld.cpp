/*
 * Drives the panel widget it is given: the constructor adds a scroll area, an inner widget for the
 * Klickfeld cells and a preview label beside the panel. aufbauen sizes the panel over the list and
 * fills the cells with the selection named by the SonderzeichenX setting. Hovering colours the
 * cells and shows the character under the caret of the target field; a click types it and flags
 * the cell, or in selection mode only toggles the flag. m_merkfolge keeps the flagged cells in
 * order, and merkenIn stores their characters in one of three setting slots and makes that slot
 * active.
 */
#include "sonderzeichen/sonderzeichenfeld.h"

#include "einstellungen/optionen.h"
#include "gemeinsam/textzeilen.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/listenansicht.h"
#include "oberflaeche/textfeldbefehle.h"
#include "plattform/rueckfrage.h"
#include "programm/programm.h"
#include "seiten/seitenteile.h"
#include "sonderzeichen/sonderzeichen.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace {

const QString kEinfuegenHinweis = QStringLiteral("   als Sonderzeichen einfügen");

// Maps slots 1 to 3 to their options; callers keep to that range, as at() throws for any other.
const Option& merkoption(int index) {
    static const std::array<const Option*, 3> kOptionen{&Optionen::Sonderzeichenmerkenin1,
                                                        &Optionen::Sonderzeichenmerkenin2,
                                                        &Optionen::Sonderzeichenmerkenin3};
    return *kOptionen.at(size_t(index - 1));
}

// The flag lives as a dynamic property on the cell; a cell never flagged reads false.
bool gemerkt(const Klickfeld* zelle) {
    return zelle->property("gemerkt").toBool();
}

// aufbauen measures with this same font, so the minimum cell size fits the cells' text.
QFont zellschrift() {
    QFont schrift(QStringLiteral("MS Sans Serif"), 18);
    schrift.setBold(true);
    return schrift;
}

} // namespace

Sonderzeichenfeld::Sonderzeichenfeld(Programm& programm, const Teile& teile)
    : m_programm(programm), m_e(teile) {
    QWidget* panel = m_e.sonderzeichen;
    panel->setFocusPolicy(Qt::NoFocus);
    panel->setAutoFillBackground(true);
    // The border of selection mode is drawn by the style sheet.
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setToolTip(QStringLiteral("Rechtsklick: Menü Sonderzeichen"));
    m_rollflaeche = new QScrollArea(panel);
    m_rollflaeche->setObjectName(QStringLiteral("VScroll1"));
    m_rollflaeche->setFocusPolicy(Qt::NoFocus);
    m_rollflaeche->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    m_rollflaeche->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rollflaeche->setFrameShape(QFrame::NoFrame);
    m_innen = new QWidget;
    m_innen->setObjectName(QStringLiteral("Picture2b"));
    m_innen->setFocusPolicy(Qt::NoFocus);
    m_rollflaeche->setWidget(m_innen);
    // Parented beside the panel so it can stand over the input fields; it lets mouse events
    // through to what lies below.
    m_vorschau = new QLabel(panel->parentWidget());
    m_vorschau->setObjectName(QStringLiteral("Sonderzeichenvorschau"));
    m_vorschau->setAccessibleDescription(QStringLiteral("Vorschau des Sonderzeichens"));
    m_vorschau->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_vorschau->setStyleSheet(QStringLiteral("color: blue;"));
    m_vorschau->hide();
    panel->installEventFilter(this);
    m_innen->installEventFilter(this);
}

bool Sonderzeichenfeld::gezeigt() const {
    return !m_e.sonderzeichen->isHidden();
}

void Sonderzeichenfeld::umschalten() {
    QWidget* panel = m_e.sonderzeichen;
    if (panel->isHidden()) {
        panel->show();
    } else if (m_auswahlmodus) {
        const Antwort antwort = m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(
            QStringLiteral("Ausgewählte Zeichen merken?"), Knoepfe::JaNeinAbbrechen));
        if (antwort == Antwort::Abbrechen)
            return;
        if (antwort == Antwort::Nein) {
            m_auswahlmodus = false;
            panel->setStyleSheet(QString());
            return;
        }
        QPlainTextEdit* antwortfeld = m_e.eingabe.antwortfeld;
        Q_EMIT merkmenueGewuenscht(antwortfeld->mapToGlobal(antwortfeld->rect().bottomLeft()));
        panel->hide();
    } else {
        panel->hide();
    }
    m_vorschau->hide();
    // From here on only a panel just shown: it always starts out of selection mode and is built
    // afresh.
    if (panel->isHidden())
        return;
    m_auswahlmodus = false;
    panel->setStyleSheet(QString());
    Q_EMIT eingeblendet();
    aufbauen();
    panel->raise();
}

void Sonderzeichenfeld::aufbauen() {
    QWidget* panel = m_e.sonderzeichen;
    // The preview stood under the caret before the fields moved.
    m_vorschau->hide();
    const QRect liste = m_e.listenfeld.feld->geometry();
    const QWidget* seitenbild = panel->parentWidget()->findChild<QWidget*>(
        QStringLiteral("Picture3"), Qt::FindDirectChildrenOnly);
    const int seitenbreite = seitenbild ? seitenbild->width() : 0;
    int hoehe =
        m_e.listenfeld.liste->height() > 0 ? m_e.listenfeld.liste->height() : liste.height();
    // Where the list is hidden (the learn and read pages), the panel takes the room down to the
    // question, so that more than a strip of characters shows.
    if (m_e.listenfeld.feld->isHidden())
        for (const QWidget* zeile : {static_cast<QWidget*>(m_e.eingabe.frage),
                                     static_cast<QWidget*>(m_e.eingabe.fragefeld),
                                     static_cast<QWidget*>(m_e.eingabe.antwortfeld)})
            if (!zeile->isHidden() && zeile->y() - 8 - liste.y() > hoehe) {
                // Example: list top 100, height 150, question visible at 400: 400 − 8 − 100 = 292
                // beats 150, so the panel grows to 292.
                hoehe = zeile->y() - 8 - liste.y();
                break;
            }
    // Leaves out the width of the Picture3 child beside the list, or nothing when there is none.
    const int panelbreite = qMax(1, liste.width() - seitenbreite);

    const int auswahl = int(m_programm.einstellungen.zahl(Optionen::SonderzeichenX));
    QStringList zeichen = alleSonderzeichen();
    bool linksbuendig = false;
    // Slots 1 to 3 show their kept value; 0 and any other number show the full set. An empty
    // slot's lone "Leer" cell reads left-aligned.
    if (auswahl >= 1 && auswahl <= 3) {
        const QString gespeichert = auswahlGespeichert(auswahl);
        linksbuendig = gespeichert.isEmpty();
        zeichen = auswahlzellen(auswahlwert(gespeichert));
    }
    // The cells are matched to the character count first, so zeichen[k] below exists for every
    // cell.
    zellenAnpassen(int(zeichen.size()));

    const QFontMetrics masse(zellschrift());
    const int zellbreite = masse.horizontalAdvance(QStringLiteral("W")) + 12;
    const int zellhoehe = masse.height() + 12;
    // The inner width leaves room for the vertical scroll bar, as horizontal scrolling is off.
    const int breite = panelbreite - m_rollflaeche->verticalScrollBar()->sizeHint().width();
    const Zeichenraster raster =
        zeichenraster(int(m_zellen.size()), zellbreite, zellhoehe, breite, hoehe);
    // A grid taller than the panel scrolls; the panel then ends with a whole row.
    if (raster.zeilen * raster.hoehe > hoehe)
        hoehe = qMax(raster.hoehe, hoehe / raster.hoehe * raster.hoehe);
    panel->setGeometry(liste.x(), liste.y(), panelbreite, hoehe);
    m_rollflaeche->setGeometry(panel->rect());
    int unten = 0;
    for (int k = 0; k < m_zellen.size(); ++k) {
        Klickfeld* zelle = m_zellen[k];
        // Cells go row by row: cell k sits in column k % spalten of row k / spalten.
        zelle->setGeometry((k % raster.spalten) * raster.breite,
                           (k / raster.spalten) * raster.hoehe, raster.breite, raster.hoehe);
        const QString& z = zeichen[k];
        zelle->setText(z);
        zelle->setAlignment(linksbuendig ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        zelle->setToolTip(z + kEinfuegenHinweis);
        zelle->setAccessibleName(QStringLiteral("Sonderzeichen ") + z);
        // Clears the blue of an earlier hover; flagged cells keep their red.
        zelleFaerben(zelle, false);
        zelle->show();
        unten = zelle->geometry().bottom() + 1;
    }
    // The inner widget ends at the last cell's bottom, at least 1 pixel high, which sets how far
    // the area scrolls.
    m_innen->resize(breite, qMax(unten, 1));
    panel->setPalette(panel->parentWidget()->palette());
}

void Sonderzeichenfeld::zellenAnpassen(int anzahl) {
    // With the same count the cells, their flags and m_merkfolge are kept; otherwise every cell is
    // deleted and m_merkfolge is cleared with them so it holds no deleted cells.
    if (m_zellen.size() == anzahl)
        return;
    qDeleteAll(m_zellen);
    m_zellen.clear();
    m_merkfolge.clear();
    for (int k = 0; k < anzahl; ++k) {
        auto* zelle = new Klickfeld(m_innen);
        zelle->setObjectName(QStringLiteral("Label8_") + QString::number(k));
        zelle->setFont(zellschrift());
        // The caret stays in the input field the character goes to.
        zelle->setFocusPolicy(Qt::NoFocus);
        zelle->setMouseTracking(true);
        zelle->setAutoFillBackground(true);
        // Each cell passes itself to the handlers; Qt drops these connections when the cell is
        // deleted.
        connect(zelle, &Klickfeld::geklickt, this, [this, zelle] { zellGeklickt(zelle); });
        connect(zelle, &Klickfeld::ueberfahren, this, [this, zelle] { zelleUeberfahren(zelle); });
        m_zellen << zelle;
    }
}

void Sonderzeichenfeld::zelleFaerben(Klickfeld* zelle, bool blau) {
    QPalette farben = zelle->palette();
    const bool rot = gemerkt(zelle);
    // Blue for the hovered or just clicked cell, red for a flagged one, else black; only flagged
    // cells fill their background.
    farben.setColor(QPalette::WindowText, blau ? Qt::blue : (rot ? Qt::red : Qt::black));
    zelle->setPalette(farben);
    zelle->setAutoFillBackground(rot);
}

QPlainTextEdit* Sonderzeichenfeld::zielfeld() const {
    QWidget* fokus = QApplication::focusWidget();
    // The focused input field comes first, then the visible question field, then the visible
    // answer field; with none the result is null.
    for (QPlainTextEdit* feld : m_e.eingabe.felder())
        if (fokus == feld)
            return feld;
    if (!m_e.eingabe.fragefeld->isHidden())
        return m_e.eingabe.fragefeld;
    return m_e.eingabe.antwortfeld->isHidden() ? nullptr : m_e.eingabe.antwortfeld;
}

void Sonderzeichenfeld::zelleUeberfahren(Klickfeld* zelle) {
    // Every cell is repainted so only the hovered one stays blue.
    for (Klickfeld* andere : m_zellen)
        zelleFaerben(andere, andere == zelle);
    QPlainTextEdit* ziel = zielfeld();
    // With no target field, or on the empty cell after the last kept character, no preview shows.
    if (!ziel || zelle->text().isEmpty()) {
        m_vorschau->hide();
        return;
    }
    // Just under the caret: the character is seen where it would go.
    const QRect caret = ziel->cursorRect();
    // The caret rectangle is in viewport coordinates, so it is mapped into the preview's parent.
    const QPoint ort = ziel->viewport()->mapTo(m_vorschau->parentWidget(), caret.bottomLeft());
    QFont schrift = ziel->font();
    schrift.setBold(true);
    schrift.setPointSizeF(schrift.pointSizeF() * 1.5);
    m_vorschau->setFont(schrift);
    m_vorschau->setText(zelle->text());
    m_vorschau->adjustSize();
    m_vorschau->move(ort);
    m_vorschau->show();
    m_vorschau->raise();
}

void Sonderzeichenfeld::zellGeklickt(Klickfeld* zelle) {
    const QString zeichen = zelle->text();
    if (zeichen.isEmpty())
        return;
    // Selection mode toggles the flag without typing; otherwise the character is typed and its
    // cell flagged, so typed characters also collect in m_merkfolge.
    if (m_auswahlmodus) {
        merkenSetzen(zelle, !gemerkt(zelle));
        zelleFaerben(zelle, true);
        return;
    }
    einfuegen(zeichen);
    merkenSetzen(zelle, true);
    zelleFaerben(zelle, true);
}

void Sonderzeichenfeld::merkenSetzen(Klickfeld* zelle, bool an) {
    zelle->setProperty("gemerkt", an);
    // m_merkfolge holds each cell once: flagging again keeps its first place, unflagging removes
    // it.
    if (!an)
        m_merkfolge.removeAll(zelle);
    else if (!m_merkfolge.contains(zelle))
        m_merkfolge << zelle;
}

QString Sonderzeichenfeld::markierte() const {
    QString zeichen;
    for (const Klickfeld* zelle : m_merkfolge)
        zeichen += zelle->text();
    return zeichen;
}

bool Sonderzeichenfeld::einfuegen(const QString& zeichen) {
    // The focused widget is tried first, then the field zielfeld picks.
    if (textEinfuegen(QApplication::focusWidget(), zeichen))
        return true;
    QPlainTextEdit* ziel = zielfeld();
    return ziel && textEinfuegen(ziel, zeichen);
}

void Sonderzeichenfeld::auswaehlen() {
    if (m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(
            QStringLiteral("Auswählen?") + kZeilenende + kZeilenende +
            QStringLiteral("Sonderzeichen markieren und danach ''Auswahl merken in...'' ") +
            kZeilenende)) != Antwort::Ok)
        return;
    // Shows the full set through umschalten, which clears selection mode, so the mode and its red
    // border are set only after it. Flags are cleared by hand because cells of an unchanged count
    // keep theirs.
    auswahlAktivieren(0);
    for (Klickfeld* zelle : m_zellen) {
        merkenSetzen(zelle, false);
        zelleFaerben(zelle, false);
    }
    m_auswahlmodus = true;
    m_e.sonderzeichen->setStyleSheet(
        QStringLiteral("QWidget#Picture2 { border: 2px solid #c00000; }"));
    Q_EMIT anordnenNoetig();
}

void Sonderzeichenfeld::merkenIn(int slot) {
    if (slot < 1 || slot > 3)
        return;
    QStringList markiert;
    // Empty cells are skipped; using the joined characters as the order makes the stored form
    // follow the flagging order: ñ flagged before é gives "2 ñ é ".
    for (const Klickfeld* zelle : m_merkfolge)
        if (!zelle->text().isEmpty())
            markiert << zelle->text();
    int anzahl = 0;
    const QString wert = auswahlSpeicherform(markiert.join(QString()), markiert, &anzahl);
    // The stored value without its count, shown in the question.
    const QString auswahl = wert.section(u' ', 1);
    const QString auswahltext =
        anzahl == 0 || m_zellen.isEmpty()
            ? QStringLiteral("Keine Sonderzeichen ausgewählt (Leer).") + kZeilenende +
                  QStringLiteral("Tipp: 1. Menü Sonder-Zeichen 2. Markieren")
            : auswahl;
    if (m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(
            auswahltext + kZeilenende + kZeilenende + QStringLiteral("Speichern in ") +
            auswahlbeschriftung(slot, auswahlGespeichert(slot)) + u'?' + kZeilenende)) !=
        Antwort::Ok)
        return;
    m_programm.einstellungen.schreiben(merkoption(slot), wert);
    // The slot becomes the active selection; the panel is rebuilt only if it is showing.
    m_programm.einstellungen.schreiben(Optionen::SonderzeichenX, QString::number(slot));
    m_auswahlmodus = false;
    m_e.sonderzeichen->setStyleSheet(QString());
    if (gezeigt())
        aufbauen();
}

QString Sonderzeichenfeld::auswahlGespeichert(int index) const {
    // Both paths cap the value, so a selection never gives more than 301 cells.
    if (index < 1 || index > 3)
        return auswahlBegrenzt(m_programm.einstellungen.einstellungLesen(
            QStringLiteral("Optionen"),
            QStringLiteral("Sonderzeichenmerkenin") + QString::number(index), QString()));
    return auswahlBegrenzt(m_programm.einstellungen.lesen(merkoption(index)));
}

void Sonderzeichenfeld::auswahlAktivieren(int index) {
    m_programm.einstellungen.schreiben(Optionen::SonderzeichenX, QString::number(index));
    // The answer field keeps what the learner typed.
    m_e.sonderzeichen->hide();
    umschalten();
}

void Sonderzeichenfeld::gemerkteLoeschen() {
    const QString titel = kProgrammtitel + QStringLiteral("  -  Sonderzeichen");
    Rueckfrage& rueckfrage = m_programm.plattform.rueckfrage;
    const std::array<QString, 3> werte{auswahlGespeichert(1), auswahlGespeichert(2),
                                       auswahlGespeichert(3)};
    if (rueckfrage.fragen(abbrechbareFrage(
            QStringLiteral("Die Liste mit den gemerkten Sonderzeichen löschen?") + kZeilenende +
                QStringLiteral("(Die Sonderzeichen bleiben unberührt)") + kZeilenende +
                kZeilenende + auswahlliste(werte),
            Knoepfe::OkAbbrechen, titel)) != Antwort::Ok)
        return;
    if (rueckfrage.fragen(abbrechbareFrage(
            QStringLiteral("Liste löschen? (Die Sonderzeichen bleiben unberührt)") + kZeilenende,
            Knoepfe::OkAbbrechen, titel)) != Antwort::Ok)
        return;
    // Only the three slot keys go; SonderzeichenX and the cells now showing stay as they are.
    for (int i = 1; i <= 3; ++i)
        m_programm.einstellungen.einstellungLoeschen(QStringLiteral("Optionen"),
                                                     merkoption(i).name);
    m_programm.ton(Schalterton::Loeschen);
}

void Sonderzeichenfeld::funktionstaste(int nummer) {
    const int auswahl = int(m_programm.einstellungen.zahl(Optionen::SonderzeichenX));
    // Only with a kept selection active; with the full set the keys type nothing. Example: with "3
    // é ñ ç ", F2 types ñ.
    if (auswahl < 1 || auswahl > 3)
        return;
    const QString zeichen =
        funktionstastenzeichen(auswahlwert(auswahlGespeichert(auswahl)), nummer);
    if (!zeichen.isEmpty())
        textEinfuegen(QApplication::focusWidget(), zeichen);
}

QStringList Sonderzeichenfeld::zellen() const {
    QStringList zeichen;
    for (const Klickfeld* zelle : m_zellen)
        zeichen << zelle->text();
    return zeichen;
}

bool Sonderzeichenfeld::eventFilter(QObject* objekt, QEvent* ereignis) {
    // However the panel goes (its switch, Esc, another page), its preview goes with it.
    if (objekt == m_e.sonderzeichen && ereignis->type() == QEvent::Hide)
        m_vorschau->hide();
    if (ereignis->type() == QEvent::ContextMenu) {
        // Right clicks on the panel or the inner area open the menu and are consumed; all other
        // events go on.
        Q_EMIT menueGewuenscht(static_cast<QContextMenuEvent*>(ereignis)->globalPos());
        return true;
    }
    return QObject::eventFilter(objekt, ereignis);
}

/*
 * A QTreeWidget that rolls down or up under the address bar, changing its height by one step on
 * each 60 ms timer tick. fuellen builds the rows from the two Merklisten, and hidden columns keep
 * each row's full path and the area of its list for clicks and menu commands. A click or Enter
 * stores the path, arms the list and rolls it up. Only rollenBeenden emits dateiOeffnen, after the
 * list has rolled up and hidden, so nothing opens while it still shows. Esc and ausblenden clear
 * the pick first. In conversion mode a click emits konvertierDateiGewaehlt instead.
 */
#include "adressleiste/adressliste.h"

#include "gemeinsam/pfadteile.h"
#include "oberflaeche/symbole.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

namespace {

constexpr int kRolltaktMs = 60;
// What the file name column leaves free on its right, in twips.
constexpr int kRandTwips = 300;

// The keys the list keeps from the window's shortcuts while it has the focus.
bool istListentaste(int taste) {
    return taste == Qt::Key_Escape || taste == Qt::Key_Return || taste == Qt::Key_Enter;
}

} // namespace

// The list starts hidden and shows only once rolling begins. Columns 1 and 2 hold data only, which
// is why they are hidden.
Adressliste::Adressliste(Adresslistendienste dienste, QWidget* eltern)
    : QTreeWidget(eltern), m_dienste(std::move(dienste)) {
    setObjectName(QStringLiteral("Rolladen"));
    setAccessibleName(QStringLiteral("Zuletzt geöffnete und gemerkte Dateien"));
    setHeaderLabels(
        {QStringLiteral("Datei"), QStringLiteral("OrdnerDatei"), QStringLiteral("RecentBereich")});
    setHeaderHidden(true);
    hideColumn(SpalteOrdnerDatei);
    hideColumn(SpalteRecentBereich);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hide();
    m_rolluhr.setInterval(kRolltaktMs);
    connect(&m_rolluhr, &QTimer::timeout, this, &Adressliste::schritt);
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* zeile) { zeileGeklickt(zeile); });
    menueAufbauen();
}

void Adressliste::menueAufbauen() {
    m_menue = new QMenu(this);
    m_menue->setObjectName(QStringLiteral("mnuListeRecentMenu"));
    // Each action gets an object name, so that menuebefehl can find it with findChild.
    const auto eintrag = [this](const QString& text, const QString& name) {
        QAction* aktion = m_menue->addAction(text);
        aktion->setObjectName(name);
        return aktion;
    };
    connect(eintrag(QStringLiteral("Datei merken M"), QStringLiteral("mnuListeRecentMerken")),
            &QAction::triggered, this, &Adressliste::dateiMerkenBefehl);
    connect(eintrag(QStringLiteral("Löschen..."), QStringLiteral("mnuListeRecentLoeschen")),
            &QAction::triggered, this, &Adressliste::loeschenBefehl);
    connect(eintrag(QStringLiteral("Datei-Info"), QStringLiteral("mnuListeRecentDateiInfo")),
            &QAction::triggered, this, [this] {
                // Acts only on a current row that has a path. A row removed with "Löschen" still
                // keeps its path in the hidden column.
                const QTreeWidgetItem* zeile = currentItem();
                if (zeile && !zeile->text(SpalteOrdnerDatei).isEmpty())
                    Q_EMIT dateiInfoGewuenscht(zeile->text(SpalteOrdnerDatei));
            });
    m_menue->addSeparator();
    // Closes the menu and does nothing else.
    eintrag(QStringLiteral("[Abbrechen]"), QStringLiteral("mnuListeRecentAbbrechen"));
}

// A negative full height becomes 0 and a step below 1 becomes 1, so every tick moves the list.
void Adressliste::rollbereichSetzen(int oben, int volleHoehe, int schrittPixel) {
    m_oben = oben;
    m_volleHoehe = qMax(0, volleHoehe);
    m_schritt = qMax(1, schrittPixel);
}

void Adressliste::fuellen() {
    // QPointer turns null once the model widget is deleted; the list then keeps its own font and
    // colours.
    if (m_vorbild) {
        setFont(m_vorbild->font());
        QPalette farben = palette();
        farben.setColor(QPalette::Base, m_vorbild->palette().color(QPalette::Base));
        setPalette(farben);
    }
    clear();
    raise();
    setFocus();
    GemerkteDateien& gemerkte = m_dienste.gemerkte;
    // A Merkliste is read from storage only while it is empty in memory. A list that is also empty
    // on disk is read again on every fill.
    for (const Merkliste liste : {Merkliste::Liste, Merkliste::Dateien})
        if (gemerkte.eintraege(liste).isEmpty())
            gemerkte.einlesen(liste);
    zeilenHinzufuegen(Merkliste::Liste, QStringLiteral("DATEI"));
    zeilenHinzufuegen(Merkliste::Dateien, QStringLiteral("GEMERKT"));
    // The first row is made current, so Enter straight after rolling down picks it.
    if (topLevelItemCount() > 0)
        setCurrentItem(topLevelItem(0));
}

// Numbering starts at 1 again for each list. A file that exists gets `symbolVorhanden`; a missing
// one gets the question mark.
void Adressliste::zeilenHinzufuegen(Merkliste liste, const QString& symbolVorhanden) {
    const QString bereich = merklistenBereich(liste);
    int nummer = 0;
    for (const Recenteintrag& eintrag : m_dienste.gemerkte.eintraege(liste)) {
        auto* zeile = new QTreeWidgetItem(this);
        zeile->setText(SpalteDatei, zeilentext(++nummer, eintrag));
        zeile->setToolTip(SpalteDatei, eintrag.pfad);
        zeile->setText(SpalteOrdnerDatei, eintrag.pfad);
        zeile->setText(SpalteRecentBereich, bereich);
        zeile->setIcon(SpalteDatei, symbol(dateiVorhanden(eintrag.pfad) ? symbolVorhanden
                                                                        : QStringLiteral("FRAGE")));
    }
}

QString Adressliste::zeilentext(int nummer, const Recenteintrag& eintrag) const {
    const QString vorsatz = QString::number(nummer) + QStringLiteral(". ");
    // The file part, with the program's suffix removed, behind a number such as "3. ".
    const QString text = vorsatz + dateiteil(eintrag.pfad).remove(QStringLiteral("_Kartuma"));
    // The list's own width: a hidden list's viewport is not laid out yet.
    const int spaltenbreite =
        width() - 2 * frameWidth() - qRound(kRandTwips * logicalDpiX() / 1440.0);
    if (fontMetrics().horizontalAdvance(text) > spaltenbreite)
        return vorsatz + eintrag.text;
    return text;
}

void Adressliste::rollen(QChar plusMinus, int oben, int volleHoehe, int schrittPixel) {
    rollbereichSetzen(oben, volleHoehe, schrittPixel);
    // Any character other than '+' counts as '-'.
    m_richtung = plusMinus == u'+' ? u'+' : u'-';
    if (m_richtung == u'+') {
        // Rolling down starts at height 0 at the top of the roll. Rolling up starts from the full
        // height.
        setGeometry(x(), m_oben, width(), 0);
        show();
    } else {
        setGeometry(x(), m_oben, width(), m_volleHoehe);
    }
    // One LangeArbeit is kept for the whole roll and reset in rollenBeenden or ausblenden, so a
    // second call while rolling adds none.
    if (!m_rollarbeit)
        m_rollarbeit.emplace(m_dienste.eingabewaechter);
    m_rolluhr.start();
}

void Adressliste::schritt() {
    // A press while rolling stops nothing: the status line says so and the roll goes on.
    if (m_dienste.eingabewaechter.eingabeAnstehend())
        Q_EMIT abgebrochen();
    if (m_richtung == u'-') {
        // With a full height of 100 and a step of 30, the height goes 70, 40, 10. The roll then
        // ends because 10 ≤ 30, and the list hides.
        resize(width(), qMax(0, height() - m_schritt));
        if (height() <= m_schritt)
            rollenBeenden();
        return;
    }
    resize(width(), height() + m_schritt);
    show();
    // With a full height of 100 and a step of 30, the height goes 30, 60, 90, 120. The last is cut
    // back to 100 and the roll ends.
    if (height() > m_volleHoehe) {
        resize(width(), m_volleHoehe);
        rollenBeenden();
    }
}

void Adressliste::rollenBeenden() {
    // The direction is read before it is reset, so the right branch follows.
    const QChar richtung = m_richtung;
    m_rolluhr.stop();
    m_richtung = QChar();
    m_rollarbeit.reset();
    if (richtung == u'+') {
        m_dienste.ton(Schalterton::Einblenden);
        return;
    }
    hide();
    m_dienste.ton(Schalterton::Ausblenden);
    const QString pfad = m_gewaehlt;
    // The pick and the arm are cleared before the signal, so a handler that starts a new roll
    // finds the list unarmed and empty.
    const bool oeffnen = m_scharf && !pfad.isEmpty();
    m_gewaehlt.clear();
    m_scharf = false;
    if (oeffnen)
        Q_EMIT dateiOeffnen(pfad);
}

void Adressliste::pfeilGeklickt() {
    m_scharf = true;
    // When the list is shown, it rolls up armed, so a file opens only if a row was already picked.
    if (isVisible()) {
        rollen(u'-', m_oben, m_volleHoehe, m_schritt);
        return;
    }
    fuellen();
    rollen(u'+', m_oben, m_volleHoehe, m_schritt);
    // Clears any pick left over, so the fresh roll down opens nothing until a row is clicked.
    m_gewaehlt.clear();
}

void Adressliste::zeileGeklickt(QTreeWidgetItem* zeile) {
    // Enter with no current row arrives here as null and does nothing.
    if (!zeile)
        return;
    const QString pfad = zeile->text(SpalteOrdnerDatei);
    if (m_konvertierModus) {
        Q_EMIT konvertierDateiGewaehlt(pfad);
        // Rolls up unarmed, so the file goes only to the conversion and is not opened.
        ohneOeffnenEinrollen();
        return;
    }
    m_gewaehlt = pfad;
    m_scharf = true;
    rollen(u'-', m_oben, m_volleHoehe, m_schritt);
}

void Adressliste::ohneOeffnenEinrollen() {
    m_scharf = false;
    m_gewaehlt.clear();
    rollen(u'-', m_oben, m_volleHoehe, m_schritt);
}

void Adressliste::ausblenden() {
    // Stops the roll without going through rollenBeenden, so no sound is played and no signal is
    // sent.
    m_rolluhr.stop();
    m_richtung = QChar();
    m_rollarbeit.reset();
    m_scharf = false;
    m_gewaehlt.clear();
    hide();
}

bool Adressliste::event(QEvent* ereignis) {
    // Enter and Esc belong to the list while it shows, not to the window's shortcuts.
    if (ereignis->type() == QEvent::ShortcutOverride) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Only without modifiers, so combinations such as Ctrl+Enter still reach the window's
        // shortcuts.
        if (taste->modifiers() == Qt::NoModifier && istListentaste(taste->key())) {
            ereignis->accept();
            return true;
        }
    }
    return QTreeWidget::event(ereignis);
}

void Adressliste::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        zeileGeklickt(currentItem());
        return;
    case Qt::Key_Escape:
        ohneOeffnenEinrollen();
        return;
    default:
        QTreeWidget::keyPressEvent(ereignis);
    }
}

void Adressliste::contextMenuEvent(QContextMenuEvent* ereignis) {
    // A right click on a row makes it current, so the menu acts on it. On empty space the current
    // row stays as it was.
    if (QTreeWidgetItem* zeile = itemAt(ereignis->pos()))
        setCurrentItem(zeile);
    m_menue->popup(ereignis->globalPos());
}

void Adressliste::menuebefehl(const QString& aktionsname, int zeile) {
    // An index out of range gives null. The commands then run with no current row, for example
    // dateiMerken with an empty path; an unknown action name runs nothing.
    QTreeWidgetItem* eintrag = topLevelItem(zeile);
    if (eintrag) {
        setCurrentItem(eintrag);
    } else {
        setCurrentItem(nullptr);
        clearSelection();
    }
    if (QAction* aktion = m_menue->findChild<QAction*>(aktionsname))
        aktion->trigger();
}

void Adressliste::dateiMerkenBefehl() {
    const QTreeWidgetItem* zeile = currentItem();
    m_dienste.merken.dateiMerken(zeile ? zeile->text(SpalteOrdnerDatei) : QString());
}

void Adressliste::loeschenBefehl() {
    QTreeWidgetItem* zeile = currentItem();
    const QString pfad = zeile ? zeile->text(SpalteOrdnerDatei) : QString();
    const QString bereich = zeile ? zeile->text(SpalteRecentBereich) : QString();
    // The row stays in place, with the delete picture and blank text, until the next fill.
    if (m_dienste.merken.eintragEntfernen(pfad, bereich) > 0) {
        zeile->setIcon(SpalteDatei, symbol(QStringLiteral("LOESCHEN")));
        zeile->setText(SpalteDatei, QString());
    }
}

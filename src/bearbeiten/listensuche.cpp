/*
 * Runs the list search from the combo box. A change of text, an activated entry and each key
 * release all call suchen, which does nothing while the list is hidden or when m_lauf already
 * shows that text. Terms are remembered through m_verlauf on key release and saved one second
 * after the last remembered term, or when focus leaves. The history is loaded into the box on
 * focus-in while the box is empty. m_fuellt marks the box's own changes to its entries, so they
 * start no search and clear no history.
 */
#include "bearbeiten/listensuche.h"

#include "listen/listenmodell.h"
#include "oberflaeche/listenansicht.h"
#include "oberflaeche/statusleiste.h"
#include "programm/programm.h"
#include "seiten/seitenteile.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace {

// Long enough for a word typed in one go, short enough that a term is kept before the learner
// turns to something else.
constexpr int kPauseMs = 1000;

QColor mischen(const QColor& a, const QColor& b, double anteilB) {
    // Blends each channel: with anteilB 0.4 the colour is 60 % of a and 40 % of b.
    return QColor::fromRgbF(float(a.redF() * (1 - anteilB) + b.redF() * anteilB),
                            float(a.greenF() * (1 - anteilB) + b.greenF() * anteilB),
                            float(a.blueF() * (1 - anteilB) + b.blueF() * anteilB));
}

} // namespace

Listensuche::Listensuche(Programm& programm, Listenfeld& listenfeld, Statusleiste& status,
                         Listenmodell& modell, QObject* eltern)
    : QObject(eltern), m_listenfeld(listenfeld), m_status(status), m_modell(modell),
      m_box(listenfeld.suche), m_lauf(programm.liste),
      m_verlauf(programm.einstellungen, programm.fehlerliste) {
    m_box->setPlaceholderText(QStringLiteral("Suche"));
    m_box->setToolTip(QStringLiteral("Suchzeichen oder Text eingeben"));
    m_box->setAccessibleDescription(QStringLiteral("Suchzeichen oder Text eingeben"));
    // An inline completion would put a remembered term in place of the letters typed.
    m_box->setCompleter(nullptr);
    m_box->installEventFilter(this);
    connect(m_box, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!m_fuellt)
            suchen(text);
    });
    connect(m_box, &QComboBox::textActivated, this, &Listensuche::suchen);
    // Emptied by the clear button: the terms may be remembered anew.
    const auto geleert = [this] {
        // An empty box while not filling means the learner cleared it.
        if (!m_fuellt && m_box->count() == 0)
            m_verlauf.vergessen();
    };
    connect(m_box->model(), &QAbstractItemModel::modelReset, this, geleert);
    connect(m_box->model(), &QAbstractItemModel::rowsRemoved, this, geleert);
    m_pause.setSingleShot(true);
    m_pause.setInterval(kPauseMs);
    // The timer is single-shot and restarted by every remembered term, so the save follows the
    // last of them.
    connect(&m_pause, &QTimer::timeout, this, &Listensuche::verlaufSichern);
}

bool Listensuche::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == m_box) {
        switch (ereignis->type()) {
        case QEvent::FocusIn:
            if (m_box->count() == 0)
                verlaufLaden();
            // m_lauf is prepared on every focus-in, whether or not the history was loaded.
            m_lauf.vorbereiten();
            break;
        case QEvent::FocusOut:
            verlaufSichern();
            break;
        // Remembers before searching, so the term is kept even when m_lauf already shows it and
        // suchen returns early.
        case QEvent::KeyRelease:
            merken();
            suchen(m_box->currentText());
            break;
        default:
            break;
        }
    }
    // Events are only watched, never swallowed.
    return QObject::eventFilter(objekt, ereignis);
}

void Listensuche::suchen(const QString& text) {
    if (!m_listenfeld.liste->isVisible() || m_lauf.zeigt(text))
        return;
    farbenSetzen();
    const Suchergebnis ergebnis = m_lauf.suchen(text);
    // Each search scrolls to the top of the list.
    m_listenfeld.liste->scrollToTop();
    m_status.textSetzen(QStringLiteral("Suchergebnis: ") + QString::number(ergebnis.treffer) +
                        QStringLiteral(" von ") + QString::number(ergebnis.zeilen) +
                        QStringLiteral(" Zeilen"));
}

void Listensuche::farbenSetzen() {
    const QPalette liste = m_listenfeld.liste->palette();
    // Near enough to the text to be read on any list background, far enough to stand back.
    m_modell.suchfarbenSetzen(
        m_box->palette().color(QPalette::Text),
        mischen(liste.color(QPalette::Text), liste.color(QPalette::Base), 0.4));
}

void Listensuche::merken() {
    const QString text = m_box->currentText();
    // When the history does not take the term, the box stays as it is and the timer is not
    // restarted.
    if (!m_verlauf.merken(text))
        return;
    eintraegeAendern([this, &text] {
        // An exact, case-sensitive copy is removed before the term is put first, so the box holds
        // no twins and the latest term comes first.
        const int vorhanden = m_box->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (vorhanden >= 0)
            m_box->removeItem(vorhanden);
        m_box->insertItem(0, text);
    });
    m_pause.start();
}

void Listensuche::verlaufLaden() {
    const QStringList eintraege = m_verlauf.laden();
    eintraegeAendern([this, &eintraege] {
        m_box->clear();
        m_box->addItems(eintraege);
    });
}

// Clearing or inserting entries can change the line edit's text. The typed text and cursor are
// saved and put back only if they changed, and m_fuellt stays true through the restore so that no
// search runs.
void Listensuche::eintraegeAendern(const std::function<void()>& aenderung) {
    QLineEdit* zeile = m_box->lineEdit();
    const QString text = zeile->text();
    const int cursor = zeile->cursorPosition();
    m_fuellt = true;
    aenderung();
    if (zeile->text() != text) {
        zeile->setText(text);
        zeile->setCursorPosition(cursor);
    }
    m_fuellt = false;
}

void Listensuche::verlaufSichern() {
    // Stops the timer so a pending timeout does not save a second time after a focus-out save; it
    // saves only when the history has something waiting.
    m_pause.stop();
    if (m_verlauf.wartet())
        m_verlauf.sichern();
}

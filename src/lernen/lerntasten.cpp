/*
 * Handles the keys of the learn and read pages through one application-wide event filter, so the
 * drill keys work whichever control of the window has the focus. `eventFilter` looks at each key
 * event only at the window's focus widget and asks `taste` in query mode whether the key belongs
 * to the drill; a drill key is then swallowed on press and release and carried out once on a
 * release that is not an auto-repeat. Steps go to the session, numbers to the choice help, and Esc
 * toggles the solution only on the page's own controls.
 */
#include "lernen/lerntasten.h"

#include "lernen/auswahlhilfe.h"
#include "lernen/lernsitzung.h"
#include "plattform/klang.h"
#include "programm/programm.h"
#include "seiten/seitenteile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

bool eingabetaste(int taste) {
    return taste == Qt::Key_Return || taste == Qt::Key_Enter;
}

bool nummernblock(const QKeyEvent* ereignis) {
    return ereignis->modifiers().testFlag(Qt::KeypadModifier);
}

} // namespace

Lerntasten::Lerntasten(Programm& programm, const Teile& teile, Lernsitzung& sitzung,
                       Auswahlhilfe& auswahl, QWidget* fenster, QWidget* flaeche)
    : QObject(fenster), m_programm(programm), m_e(teile), m_sitzung(sitzung), m_auswahl(auswahl),
      m_fenster(fenster), m_flaeche(flaeche) {
    // Tracking lets mouse moves over the background arrive without a pressed button.
    m_flaeche->setMouseTracking(true);
    // Installed on the application, the filter sees every event of every object, not only those of
    // the window.
    qApp->installEventFilter(this);
}

// With `ausfuehren` false it only answers whether the key is the drill's; with true it also acts.
bool Lerntasten::taste(const QKeyEvent* ereignis, QObject* objekt, bool ausfuehren) {
    const Seite seite = m_programm.seiteaktuell;
    const int k = ereignis->key();
    const bool strg = ereignis->modifiers().testFlag(Qt::ControlModifier);
    // Ctrl+A is taken on every page, before the page check.
    if (strg && k == Qt::Key_A) {
        if (ausfuehren)
            Q_EMIT naechsterSchrifttyp();
        return true;
    }
    if (seite != Seite::Lesen && seite != Seite::Lernen)
        return false;
    // Esc also closes what lies over the page; the key stays theirs.
    if (k == Qt::Key_Escape) {
        if (ausfuehren && eigenesElement(objekt)) {
            m_e.sonderzeichen->hide();
            m_sitzung.uebersetzungUmschalten();
            m_programm.plattform.klang.anhalten();
        }
        // Esc is never claimed, so the focused control still gets it; `eventFilter` carries out
        // its action on release.
        return false;
    }
    const auto schritt = [this, ausfuehren](Richtung richtung) {
        if (ausfuehren)
            m_sitzung.zeileZeigen(richtung);
        return true;
    };
    if (seite == Seite::Lesen) {
        if (eingabetaste(k) || k == Qt::Key_Space || k == Qt::Key_Down || k == Qt::Key_PageUp ||
            (k == Qt::Key_Plus && nummernblock(ereignis)))
            return schritt(Richtung::Vor);
        if (k == Qt::Key_Up || k == Qt::Key_PageDown ||
            (k == Qt::Key_Minus && nummernblock(ereignis)))
            return schritt(Richtung::Zurueck);
        return false;
    }
    // Keypad 1 to 3 pick from the choice list while it is shown: `Key_2` − `Key_0` gives 2.
    if (m_auswahl.gezeigt() && nummernblock(ereignis) && k >= Qt::Key_1 && k <= Qt::Key_3) {
        if (ausfuehren)
            m_auswahl.nummerGewaehlt(k - Qt::Key_0);
        return true;
    }
    // Space is not a step key here, so the learner can type it into the answer.
    if (objekt == m_e.eingabe.antwortfeld) {
        if (eingabetaste(k) || k == Qt::Key_PageUp)
            return schritt(Richtung::Vor);
        if (k == Qt::Key_PageDown)
            return schritt(Richtung::Zurueck);
        // The answer keeps the focus: the learner types, steps and types again.
        if (k == Qt::Key_Tab || k == Qt::Key_Backtab)
            return true;
    }
    // Enter or Tab in the question field hands the focus to the answer field.
    if (objekt == m_e.eingabe.fragefeld && (eingabetaste(k) || k == Qt::Key_Tab)) {
        if (ausfuehren)
            m_e.eingabe.antwortfeld->setFocus();
        return true;
    }
    return false;
}

bool Lerntasten::eigenesElement(const QObject* objekt) const {
    // The window itself and these seven objects count as the page's own.
    const std::array<const QObject*, 7> eigene{m_e.eingabe.fragefeld,
                                               m_e.eingabe.antwortfeld,
                                               m_e.eingabe.auswahlliste,
                                               m_e.navigation.ende.knopf,
                                               m_e.navigation.weiter.knopf,
                                               m_e.navigation.rueckwaerts.knopf,
                                               m_flaeche};
    return objekt == m_fenster || std::find(eigene.begin(), eigene.end(), objekt) != eigene.end();
}

bool Lerntasten::eventFilter(QObject* objekt, QEvent* ereignis) {
    const QEvent::Type art = ereignis->type();
    // Mouse moves over the background end the hover highlights before key handling.
    if (art == QEvent::MouseMove && objekt == m_flaeche)
        m_sitzung.nullschalter();
    if (art != QEvent::KeyPress && art != QEvent::KeyRelease && art != QEvent::ShortcutOverride)
        return QObject::eventFilter(objekt, ereignis);
    // A key reaches the focus widget first and then, unhandled, its parents: it is looked at
    // once, at the focus widget of this window while no dialog is open.
    auto* widget = qobject_cast<QWidget*>(objekt);
    // Events of other windows and any time a modal dialog is open pass untouched.
    if (!widget || widget != QApplication::focusWidget() || widget->window() != m_fenster ||
        QApplication::activeModalWidget())
        return QObject::eventFilter(objekt, ereignis);
    auto* tastenereignis = static_cast<QKeyEvent*>(ereignis);
    // Accepting the override makes Qt deliver the key as a key press instead of running a shortcut
    // that uses it.
    if (art == QEvent::ShortcutOverride) {
        if (taste(tastenereignis, objekt, false))
            ereignis->accept();
        return QObject::eventFilter(objekt, ereignis);
    }
    if (!taste(tastenereignis, objekt, false)) {
        // Esc, not claimed by `taste`, is carried out here on its first release.
        if (art == QEvent::KeyRelease && tastenereignis->key() == Qt::Key_Escape &&
            !tastenereignis->isAutoRepeat())
            taste(tastenereignis, objekt, true);
        return QObject::eventFilter(objekt, ereignis);
    }
    // A drill key is swallowed on press and on each auto-repeat, so it acts once per key.
    if (art == QEvent::KeyRelease && !tastenereignis->isAutoRepeat())
        taste(tastenereignis, objekt, true);
    return true;
}

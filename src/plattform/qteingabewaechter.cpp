/*
 * Installs itself as an application-wide event filter. While the nesting depth is above zero it
 * swallows presses and records them, and eingabeAnstehend pumps events at most every 50 ms so
 * those presses can arrive. Only the outermost start clears the flag and notes the modal dialog
 * active then.
 */
#include "plattform/qteingabewaechter.h"

#include <QApplication>
#include <QEvent>

namespace {

constexpr qint64 kPauseAbstandMs = 50;

// The events counted as a press: key, mouse button, double click, touch start and shortcut.
bool istDruck(QEvent::Type typ) {
    return typ == QEvent::KeyPress || typ == QEvent::MouseButtonPress ||
           typ == QEvent::MouseButtonDblClick || typ == QEvent::TouchBegin ||
           typ == QEvent::Shortcut;
}

} // namespace

QtEingabewaechter::QtEingabewaechter() {
    qApp->installEventFilter(this);
}

QtEingabewaechter::~QtEingabewaechter() {
    if (qApp)
        qApp->removeEventFilter(this);
}

void QtEingabewaechter::langeArbeitBeginnt() {
    // Nested starts only raise the depth; the state is reset once, by the outermost start.
    if (m_tiefe++ == 0) {
        m_gedrueckt = false;
        m_dialogBeimBeginn = QApplication::activeModalWidget();
        m_seitPause.start();
    }
}

void QtEingabewaechter::langeArbeitEndet() {
    // Surplus ends stop at zero, so the depth never goes negative.
    if (m_tiefe > 0)
        --m_tiefe;
}

bool QtEingabewaechter::eingabeAnstehend() {
    // Just after the outermost start the timer is fresh, so the first pump waits for 50 ms to
    // pass.
    if (!m_seitPause.isValid() || m_seitPause.elapsed() >= kPauseAbstandMs) {
        QCoreApplication::processEvents();
        m_seitPause.start();
    }
    const bool gedrueckt = m_gedrueckt;
    // Reading clears the flag, so a burst of presses is reported once.
    m_gedrueckt = false;
    return gedrueckt;
}

bool QtEingabewaechter::eventFilter(QObject* ziel, QEvent* ereignis) {
    // Only presses on widgets count, and only while the modal widget is still the one from the
    // start; a dialog opened later gets its input. Returning true swallows the press.
    if (m_tiefe > 0 && istDruck(ereignis->type()) &&
        QApplication::activeModalWidget() == m_dialogBeimBeginn && ziel->isWidgetType()) {
        m_gedrueckt = true;
        return true;
    }
    return QObject::eventFilter(ziel, ereignis);
}

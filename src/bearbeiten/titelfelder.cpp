#include "bearbeiten/titelfelder.h"

#include "oberflaeche/feldbereinigung.h"
#include "seiten/seitenelemente.h"
#include "vokabeln/vokabelliste.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <array>

Titelfelder::Titelfelder(Vokabelliste& liste, Seitenelemente& elemente, QObject* eltern)
    : QObject(eltern), m_liste(liste), m_e(elemente) {
    for (QLineEdit* feld : m_e.titel) {
        // Only the learner's edits: a title set by the program is the list's already.
        connect(feld, &QLineEdit::textEdited, this, [this, feld] { bearbeitet(feld); });
        feld->installEventFilter(this);
    }
    connect(&m_liste, &Vokabelliste::titelGeaendert, this, &Titelfelder::zeigen);
    connect(&m_liste, &Vokabelliste::ersetzt, this, &Titelfelder::zeigen);
    zeigen();
}

void Titelfelder::bearbeitet(QLineEdit* feld) {
    // A title is the first cells of the file's title row: a TAB or a line break pasted into it
    // would shift the learning time and the current row into the wrong fields.
    feldBereinigen(feld);
    m_liste.titelAendern(m_e.titel[0]->text(), m_e.titel[1]->text());
}

void Titelfelder::zeigen() {
    const std::array<const QString*, 2> titel{&m_liste.titelSpalte1(), &m_liste.titelSpalte2()};
    for (size_t i = 0; i < titel.size(); ++i) {
        // Setting the same text again would throw the caret of a learner typing to the end.
        if (m_e.titel[i]->text() != *titel[i])
            m_e.titel[i]->setText(*titel[i]);
        m_e.eingabe[i]->setToolTip(*titel[i]);
    }
}

bool Titelfelder::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress)
        return QObject::eventFilter(objekt, ereignis);
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    if (taste != Qt::Key_Tab && taste != Qt::Key_Return && taste != Qt::Key_Enter)
        return QObject::eventFilter(objekt, ereignis);
    if (objekt == m_e.titel[0]) {
        m_e.titel[1]->setFocus(Qt::TabFocusReason);
        m_e.titel[1]->end(false);
        return true;
    }
    if (objekt == m_e.titel[1]) {
        QPlainTextEdit* naechstes = m_e.eingabe[0];
        naechstes->setFocus(Qt::TabFocusReason);
        naechstes->moveCursor(QTextCursor::End);
        return true;
    }
    return QObject::eventFilter(objekt, ereignis);
}

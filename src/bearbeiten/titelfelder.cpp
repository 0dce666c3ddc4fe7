#include "bearbeiten/titelfelder.h"

#include "oberflaeche/feldbereinigung.h"
#include "seiten/seitenteile.h"
#include "vokabeln/vokabelliste.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <array>

Titelfelder::Titelfelder(Vokabelliste& liste, Eingabefelder& eingabe, QObject* eltern)
    : QObject(eltern), m_liste(liste), m_eingabe(eingabe) {
    for (QLineEdit* feld : m_eingabe.titelfelder()) {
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
    m_liste.titelAendern(m_eingabe.fragetitel->text(), m_eingabe.antworttitel->text());
}

void Titelfelder::zeigen() {
    const std::array<const QString*, 2> titel{&m_liste.titelSpalte1(), &m_liste.titelSpalte2()};
    const auto titelfelder = m_eingabe.titelfelder();
    const auto felder = m_eingabe.felder();
    for (size_t i = 0; i < titel.size(); ++i) {
        // Setting the same text again would throw the caret of a learner typing to the end.
        if (titelfelder[i]->text() != *titel[i])
            titelfelder[i]->setText(*titel[i]);
        felder[i]->setToolTip(*titel[i]);
    }
}

bool Titelfelder::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress)
        return QObject::eventFilter(objekt, ereignis);
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    if (taste != Qt::Key_Tab && taste != Qt::Key_Return && taste != Qt::Key_Enter)
        return QObject::eventFilter(objekt, ereignis);
    if (objekt == m_eingabe.fragetitel) {
        m_eingabe.antworttitel->setFocus(Qt::TabFocusReason);
        m_eingabe.antworttitel->end(false);
        return true;
    }
    if (objekt == m_eingabe.antworttitel) {
        QPlainTextEdit* naechstes = m_eingabe.fragefeld;
        naechstes->setFocus(Qt::TabFocusReason);
        naechstes->moveCursor(QTextCursor::End);
        return true;
    }
    return QObject::eventFilter(objekt, ereignis);
}

/*
 * Runs a field's text through `zelltextBereinigt` and, only when that changed it, writes the
 * cleaned text back and restores the caret.
 */
#include "oberflaeche/feldbereinigung.h"

#include "gemeinsam/zelltext.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

bool feldBereinigen(QPlainTextEdit* feld) {
    const QString text = feld->toPlainText();
    const QString sauber = zelltextBereinigt(text);
    if (sauber == text)
        return false;
    // The caret moves back by the characters removed, then is clamped: caret 6 in 10 characters
    // cleaned to 8 lands at 4.
    const int cursor = feld->textCursor().position() - int(text.size() - sauber.size());
    feld->setPlainText(sauber);
    QTextCursor c = feld->textCursor();
    c.setPosition(std::clamp(cursor, 0, int(sauber.size())));
    feld->setTextCursor(c);
    return true;
}

bool feldBereinigen(QLineEdit* feld) {
    const QString text = feld->text();
    const QString sauber = zelltextBereinigt(text);
    if (sauber == text)
        return false;
    const int cursor = feld->cursorPosition() - int(text.size() - sauber.size());
    feld->setText(sauber);
    feld->setCursorPosition(std::clamp(cursor, 0, int(sauber.size())));
    return true;
}

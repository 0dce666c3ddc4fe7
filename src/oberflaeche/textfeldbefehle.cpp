/*
 * Sends clipboard, delete and insert commands to whichever of the three Qt text field types has
 * the focus, found by qobject_cast. Any other widget, or null, is left alone. One template runs
 * each command, so a single switch serves all three field types.
 */
#include "oberflaeche/textfeldbefehle.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <type_traits>

namespace {

template <typename Feld> void ausfuehren(Feld* feld, Textfeldbefehl befehl) {
    switch (befehl) {
    case Textfeldbefehl::Ausschneiden:
        feld->cut();
        break;
    case Textfeldbefehl::Kopieren:
        feld->copy();
        break;
    case Textfeldbefehl::Einfuegen:
        feld->paste();
        break;
    case Textfeldbefehl::Loeschen:
        // On a line edit del() without a selection would delete the character after the caret, so
        // it runs only with a selection; removeSelectedText on the editors does nothing when
        // nothing is selected.
        if constexpr (std::is_same_v<Feld, QLineEdit>) {
            if (feld->hasSelectedText())
                feld->del();
        } else
            feld->textCursor().removeSelectedText();
        break;
    }
}

} // namespace

void textfeldbefehl(QWidget* fokus, Textfeldbefehl befehl) {
    if (auto* zeile = qobject_cast<QLineEdit*>(fokus))
        ausfuehren(zeile, befehl);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(fokus))
        ausfuehren(text, befehl);
    else if (auto* reich = qobject_cast<QTextEdit*>(fokus))
        ausfuehren(reich, befehl);
}

bool beschreibbaresTextfeld(const QWidget* fokus) {
    if (const auto* zeile = qobject_cast<const QLineEdit*>(fokus))
        return !zeile->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(fokus))
        return !text->isReadOnly();
    if (const auto* reich = qobject_cast<const QTextEdit*>(fokus))
        return !reich->isReadOnly();
    return false;
}

bool textEinfuegen(QWidget* fokus, const QString& text) {
    // The read-only check comes first, so a read-only field returns false and is not touched.
    if (!beschreibbaresTextfeld(fokus))
        return false;
    // Insertion is always plain text, also in a rich text field, and replaces the current
    // selection.
    if (auto* zeile = qobject_cast<QLineEdit*>(fokus))
        zeile->insert(text);
    else if (auto* feld = qobject_cast<QPlainTextEdit*>(fokus))
        feld->insertPlainText(text);
    else if (auto* reich = qobject_cast<QTextEdit*>(fokus))
        reich->insertPlainText(text);
    return true;
}

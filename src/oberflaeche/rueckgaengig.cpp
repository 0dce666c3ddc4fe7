/*
 * Reads the focused field's text, sends it an undo, reads it again, and shows the old text
 * shortened plus either the new text or a tip through the given question service. Comparing the
 * two reads is how undo's effect is detected. A widget that is no text field, or a null one, reads
 * as empty both times, so it always gets the tip.
 */
#include "oberflaeche/rueckgaengig.h"

#include "gemeinsam/kurztext.h"
#include "gemeinsam/textzeilen.h"
#include "plattform/rueckfrage.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <optional>

namespace {

// Cap handed to kurztext for the old text, so a long field does not flood the message.
constexpr int kKurztextlaenge = 400;

// The text of a text field, or nothing for any other widget.
std::optional<QString> feldtext(const QWidget* feld) {
    if (const auto* zeile = qobject_cast<const QLineEdit*>(feld))
        return zeile->text();
    if (const auto* reich = qobject_cast<const QTextEdit*>(feld))
        return reich->toPlainText();
    if (const auto* schlicht = qobject_cast<const QPlainTextEdit*>(feld))
        return schlicht->toPlainText();
    return std::nullopt;
}

void undoSenden(QWidget* feld) {
    if (auto* zeile = qobject_cast<QLineEdit*>(feld))
        zeile->undo();
    else if (auto* reich = qobject_cast<QTextEdit*>(feld))
        reich->undo();
    else if (auto* schlicht = qobject_cast<QPlainTextEdit*>(feld))
        schlicht->undo();
}

} // namespace

void rueckgaengig(Rueckfrage& rueckfrage, QWidget* feld) {
    const QString vorher = feldtext(feld).value_or(QString());
    // Must run between the two reads; the message rests only on their difference, since undo
    // itself reports nothing.
    undoSenden(feld);
    const QString nachher = feldtext(feld).value_or(QString());
    const QString& z = kZeilenende;
    QString text = kurztext(vorher, kKurztextlaenge) + z + z;
    // Equal texts mean nothing was undone: no undo history, a foreign widget, or an undo that left
    // the same text.
    if (nachher == vorher)
        text += QStringLiteral("Tipp: Textfeld zur eindeutigen Erkennung anklicken.");
    else
        text += QStringLiteral("Rueckgaengig") + z + nachher;
    rueckfrage.fragen(hinweis(text, kProgrammtitel + QStringLiteral(" - Rueckgaengig")));
}

#pragma once

class QString;
class QWidget;

enum class Textfeldbefehl { Ausschneiden, Kopieren, Einfuegen, Loeschen };

// Runs a clipboard or delete command on the text field that has the focus; any other widget is
// left alone.
void textfeldbefehl(QWidget* fokus, Textfeldbefehl befehl);

// Whether `fokus` is a text field that takes typing.
bool beschreibbaresTextfeld(const QWidget* fokus);

// Types `text` at the caret of the text field `fokus`, replacing its selection, as a key press
// would; the clipboard stays as it is. False when `fokus` is no text field that takes typing.
bool textEinfuegen(QWidget* fokus, const QString& text);

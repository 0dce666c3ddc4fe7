#pragma once

class QWidget;

enum class Textfeldbefehl { Ausschneiden, Kopieren, Einfuegen, Loeschen };

// Runs a clipboard or delete command on the text field that has the focus; any other widget is
// left alone.
void textfeldbefehl(QWidget* fokus, Textfeldbefehl befehl);

// Whether `befehl` would find nothing to act on in `fokus`: copy, cut and delete need selected
// text, and a widget that is no text field has none. Pasting needs no selection.
bool ohneAuswahl(QWidget* fokus, Textfeldbefehl befehl);

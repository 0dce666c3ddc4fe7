#pragma once

class QWidget;

enum class Textfeldbefehl { Ausschneiden, Kopieren, Einfuegen, Loeschen };

// Runs a clipboard or delete command on the text field that has the focus; any other widget is
// left alone.
void textfeldbefehl(QWidget* fokus, Textfeldbefehl befehl);

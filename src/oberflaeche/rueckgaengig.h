#pragma once

class QWidget;
class Rueckfrage;

// Undoes the last change of the focused text field (a line, rich text or plain text field) and
// tells the user what the text was and what it is now, or, when undoing changed nothing, that he
// should click the field he means first. Without a text field in focus there is nothing to undo,
// and the tip is what helps.
void rueckgaengig(Rueckfrage& rueckfrage, QWidget* feld);

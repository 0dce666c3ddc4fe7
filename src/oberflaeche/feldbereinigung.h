#pragma once

class QLineEdit;
class QPlainTextEdit;

// Cleans what a key, a paste or a middle click brought into `feld` so that it can become a cell
// (gemeinsam/zelltext.h), the caret staying where it was in the text. True when it changed.
bool feldBereinigen(QPlainTextEdit* feld);
// The same for a one-line field (the column titles).
bool feldBereinigen(QLineEdit* feld);

#pragma once

#include <QPlainTextEdit>

class QLineEdit;

// The address line's multi-line form: the whole path wrapped over several lines, lying over the
// one-line field. Both edit the same text; a line break typed here never reaches the field,
// since a path has none.
class Ganzezeile : public QPlainTextEdit {
    Q_OBJECT
public:
    Ganzezeile(QLineEdit& feld, QWidget* eltern);

    // Takes the field's font, background and tooltip and lies over it, five times as high.
    void ueberFeldLegen();

private:
    void vomFeldUebernehmen();
    void insFeldSchreiben();

    QLineEdit& m_feld;
};

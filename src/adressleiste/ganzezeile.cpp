/*
 * Keeps a multi-line editor and a one-line path field showing the same text: each side's
 * textChanged copies its text to the other, and line breaks are removed on the way into the field.
 * Each copy first compares the two texts, so a write that changes nothing is skipped and the two
 * signals do not keep triggering each other. ueberFeldLegen takes the field's look and place at
 * the moment of the call, so it has to be called again after the field moves or resizes.
 */
#include "adressleiste/ganzezeile.h"

#include <QLineEdit>

namespace {

constexpr int kHoehenfaktor = 5;

QString ohneZeilenumbruch(QString text) {
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

} // namespace

Ganzezeile::Ganzezeile(QLineEdit& feld, QWidget* eltern) : QPlainTextEdit(eltern), m_feld(feld) {
    setObjectName(QStringLiteral("Adresszeile"));
    setAccessibleName(QStringLiteral("Ganze Adresszeile"));
    setAccessibleDescription(QStringLiteral("Der ganze Pfad der offenen Liste, umbrochen"));
    // A path has no blanks to break at; it wraps wherever the line ends.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    hide();
    connect(this, &QPlainTextEdit::textChanged, this, &Ganzezeile::insFeldSchreiben);
    connect(&m_feld, &QLineEdit::textChanged, this, &Ganzezeile::vomFeldUebernehmen);
}

void Ganzezeile::ueberFeldLegen() {
    setFont(m_feld.font());
    QPalette farben = palette();
    farben.setColor(QPalette::Base, m_feld.palette().color(QPalette::Base));
    setPalette(farben);
    setToolTip(m_feld.toolTip());
    // The field's top-left corner is mapped into the parent's coordinates, because this editor is
    // a child of the parent and not of the field.
    const QPoint links = m_feld.mapTo(parentWidget(), QPoint(0, 0));
    setGeometry(QRect(links, QSize(m_feld.width(), m_feld.height() * kHoehenfaktor)));
}

void Ganzezeile::vomFeldUebernehmen() {
    // The comparison ignores line breaks, so a path the learner wrapped by hand is not replaced by
    // the field's unbroken copy of the same text.
    if (ohneZeilenumbruch(toPlainText()) != m_feld.text())
        setPlainText(m_feld.text());
}

void Ganzezeile::insFeldSchreiben() {
    const QString text = ohneZeilenumbruch(toPlainText());
    if (text != m_feld.text())
        m_feld.setText(text);
}

/*
 * Shows how far the typed answer matches the solution through a symbol, a lamp colour, the text
 * colour and a label under the field. That label carries either a red underscore under the first
 * wrong character or a mask hint. pruefen checks with the cursor position, keeps the separator
 * mode it reports and picks the display. richtig repeats the check on the whole text without
 * touching the display. zeigen stores whether the check mark shows, and pruefen returns that.
 * Error mark and mask share the label, so pruefen hides and clears it first.
 */
#include "lernen/antwortanzeige.h"

#include "einstellungen/optionen.h"
#include "lernen/antwortpruefung.h"
#include "oberflaeche/klickfeld.h"
#include "programm/programm.h"
#include "seiten/seitenteile.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

const QString kHaken = QStringLiteral("✓");
const QString kFragezeichen = QStringLiteral("?");
const QString kMaskenfarbe = QStringLiteral("#1c4f8c");

void textfarbe(QPlainTextEdit* feld, const QColor& farbe) {
    QPalette palette = feld->palette();
    // Returns early when the colour already matches, so an unchanged field gets no new palette.
    if (palette.color(QPalette::Text) == farbe)
        return;
    palette.setColor(QPalette::Text, farbe);
    feld->setPalette(palette);
}

} // namespace

Antwortanzeige::Antwortanzeige(Programm& programm, const Teile& teile)
    : m_programm(programm), m_e(teile) {}

// Where the typed text begins inside the answer field, from the field's left edge.
int Antwortanzeige::textanfang() const {
    const QPlainTextEdit* feld = m_e.eingabe.antwortfeld;
    return feld->frameWidth() + int(feld->document()->documentMargin());
}

void Antwortanzeige::zeigen(bool haken, const QString& lampe, bool rot) {
    m_haken = haken;
    m_e.eingabe.uebersetzungssymbol->setText(haken ? kHaken : kFragezeichen);
    m_e.eingabe.lampeSetzen(lampe);
    textfarbe(m_e.eingabe.antwortfeld, rot ? QColor(Qt::red) : QColor(Qt::black));
}

void Antwortanzeige::neutral() {
    m_e.eingabe.hinweis->hide();
    zeigen(false, QStringLiteral("GRAU"), false);
}

bool Antwortanzeige::richtig(const QString& loesung) const {
    const QString antwort = m_e.eingabe.antwortfeld->toPlainText();
    // The answer's length is passed as the position, where pruefen passes the cursor position.
    return antwortPruefen(antwort, loesung, m_programm.liste.attribute().trennzeichenInSpalte,
                          int(antwort.size()))
               .zustand == Antwortzustand::Richtig;
}

bool Antwortanzeige::pruefen(const QString& loesung) {
    QPlainTextEdit* feld = m_e.eingabe.antwortfeld;
    const QString antwort = feld->toPlainText();
    m_e.eingabe.info->hide();
    QLabel* hinweis = m_e.eingabe.hinweis;
    hinweis->hide();
    hinweis->clear();
    hinweis->setStyleSheet(QString());
    const Antworturteil urteil =
        antwortPruefen(antwort, loesung, m_programm.liste.attribute().trennzeichenInSpalte,
                       feld->textCursor().position());
    // The separator mode changes only when the check reports one; otherwise the earlier one stays.
    if (urteil.trennmodus)
        m_trennmodus = *urteil.trennmodus;
    switch (urteil.zustand) {
    case Antwortzustand::Leer:
    case Antwortzustand::Anfang:
        zeigen(false, QStringLiteral("GRAU"), false);
        break;
    case Antwortzustand::Richtig:
        zeigen(true, QStringLiteral("GRUEN"), false);
        m_programm.ton(Schalterton::Blubb);
        break;
    case Antwortzustand::Falsch:
        zeigen(false, QStringLiteral("ROT"), true);
        fehlermarkeZeigen(antwort, urteil.fehlerposition);
        // Returns at once, so the mask never replaces the error mark in the shared label.
        return false;
    }
    // Reached for Leer, Anfang and Richtig. The mask follows only with Eingabehilfex on, and the
    // result is true only after Richtig.
    if (m_programm.einstellungen.ein(Optionen::Eingabehilfex))
        maskeZeigen(antwort, loesung);
    return m_haken;
}

// The underscore stands under the wrong character: the label is as wide as the text typed up to
// it and shows "_" at its right end.
void Antwortanzeige::fehlermarkeZeigen(const QString& antwort, int position) {
    const QPlainTextEdit* feld = m_e.eingabe.antwortfeld;
    QLabel* hinweis = m_e.eingabe.hinweis;
    const QFontMetrics schrift(feld->font());
    hinweis->setFont(feld->font());
    hinweis->setStyleSheet(QStringLiteral("color: red;"));
    hinweis->setWordWrap(false);
    // A position below 0 counts as 0, so the width is measured over no text.
    const int breite = schrift.horizontalAdvance(antwort.left(std::max(0, position)));
    const int strich = schrift.horizontalAdvance(QStringLiteral("_"));
    const QRect f = feld->geometry();
    const int hoehe = schrift.height();
    // If the text before the error is wider than the field, the label spans the field with a
    // shortened mark. Otherwise its right edge ends at the error, at least one underscore wide.
    // With textanfang 4, breite 120 and a field 200 wide, the label is 124 wide.
    if (textanfang() + breite > f.width()) {
        hinweis->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        hinweis->setText(kurzeFehlermarke(antwort, position));
        hinweis->setGeometry(f.x(), f.bottom() + 1, f.width(), hoehe);
    } else {
        hinweis->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        hinweis->setText(QStringLiteral("_"));
        hinweis->setGeometry(f.x(), f.bottom() + 1, textanfang() + std::max(breite, strich), hoehe);
    }
    hinweis->raise();
    hinweis->show();
}

void Antwortanzeige::maskeZeigen(const QString& antwort, const QString& loesung) {
    const QPlainTextEdit* feld = m_e.eingabe.antwortfeld;
    QLabel* hinweis = m_e.eingabe.hinweis;
    hinweis->setFont(feld->font());
    hinweis->setStyleSheet(QStringLiteral("color: %1;").arg(kMaskenfarbe));
    hinweis->setWordWrap(false);
    hinweis->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QRect f = feld->geometry();
    // The mask may reach the grade scale's left edge while that is visible, else the field's right
    // edge, and is never narrower than the field.
    const int rechts = m_e.notenskala.feld->isHidden() ? f.right() : m_e.notenskala.feld->x();
    const int breite = std::max(f.width(), rechts - f.x());
    const QFontMetrics schrift(feld->font());
    // The label begins where the typed text begins, not at the field's edge.
    hinweis->setGeometry(f.x() + textanfang(), f.bottom() + 1, breite - textanfang(),
                         schrift.height());
    const Maskenhinweis maske =
        maskenhinweis(antwort, loesung, m_programm.liste.attribute().trennzeichenInSpalte);
    QString text = maske.maske;
    const int platz = hinweis->width();
    // Too wide a text makes the mask start one before the position, and if still too wide, later
    // again. With position 5 and a 20-character answer, it starts at index 4, then at max(0, 4 +
    // 20 − 10) = 14.
    if ((schrift.horizontalAdvance(antwort) > platz ||
         schrift.horizontalAdvance(loesung) > platz) &&
        maske.position >= 1) {
        text = maske.maske.mid(maske.position - 1);
        if (schrift.horizontalAdvance(text) > platz)
            text = maske.maske.mid(std::max(0, maske.position - 1 + int(antwort.size()) - 10));
    }
    hinweis->setText(text);
    hinweis->raise();
    hinweis->show();
}

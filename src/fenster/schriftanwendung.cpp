/*
 * Applies one font type's family and italic setting to the widgets a learner reads and types in,
 * keeping each widget's size but rounded to whole points. `schriftfamilie` picks the family, and
 * `schrifttypAnwenden` then walks the input fields, the special-character cells, the list, the
 * question and the hint before setting the text page's format for the next typed text.
 */
#include "fenster/schriftanwendung.h"

#include "lernen/schrifttypen.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/listenansicht.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTreeWidget>

#include <cmath>

namespace {

// A fractional point size is rounded to whole points, e.g. 10.5 becomes 11; a font sized in pixels
// reports -1 and keeps its size.
void schriftSetzen(QWidget* w, const QString& familie, bool kursiv, bool fett) {
    QFont schrift = w->font();
    schrift.setFamily(familie);
    schrift.setItalic(kursiv);
    schrift.setBold(fett);
    if (schrift.pointSizeF() > 0)
        schrift.setPointSizeF(std::round(schrift.pointSizeF()));
    w->setFont(schrift);
}

} // namespace

QString schriftfamilie(const Schrifttyp& typ) {
    if (typ.ersatz.isEmpty())
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return typ.ersatz;
}

void schrifttypAnwenden(int nummer, const Seitenelemente& e) {
    const Schrifttyp& typ = schrifttyp(nummer);
    const QString familie = schriftfamilie(typ);
    const Eingabefelder& f = e.eingabe;
    for (QWidget* feld : std::initializer_list<QWidget*>{f.fragefeld, f.antwortfeld, f.fragetitel,
                                                         f.antworttitel, f.info})
        schriftSetzen(feld, familie, typ.kursiv, true);
    // Matches only labels named Label8_ followed by digits, e.g. Label8_12 but not Label8_ or
    // Label8_1a; static, so the pattern is built once.
    static const QRegularExpression zeichenzelle(QStringLiteral("^Label8_\\d+$"));
    for (QLabel* zelle : e.sonderzeichen->findChildren<QLabel*>(zeichenzelle))
        schriftSetzen(zelle, familie, typ.kursiv, true);
    // The list keeps the boldness it already has, unlike the fields above, which are always bold.
    schriftSetzen(e.listenfeld.liste, familie, typ.kursiv, e.listenfeld.liste->font().bold());
    schriftSetzen(f.frage, familie, typ.kursiv, true);
    schriftSetzen(f.hinweis, familie, typ.kursiv, f.antwortfeld->font().bold());
    // This must come after the answer field got its new font, because the choice list copies that
    // font.
    f.auswahlliste->setFont(f.antwortfeld->font());
    QTextCharFormat naechster;
    naechster.setFontFamilies({familie});
    naechster.setFontItalic(typ.kursiv);
    naechster.setFontPointSize(16);
    naechster.setForeground(Qt::black);
    e.textbereich.textbox->setCurrentCharFormat(naechster);
}

#pragma once

#include "oberflaeche/befehl.h"
#include "programm/seite.h"

#include <QList>
#include <QString>

#include <optional>

// One of the toolbar's buttons: its key (also its tooltip and how the stored arrangement names
// it), the name of its picture among the program's icons, and the command it runs.
struct Leistenknopf {
    QString schluessel;
    QString bild;
    std::optional<Befehl> befehl = {};
};

// The button that opens the overflow menu; it is always the last and always shown.
inline const QString kMenueKnopf = QStringLiteral("Menue");

// The 22 buttons in their standard order, "Drucken" first and "Menue" last.
const QList<Leistenknopf>& leistenknoepfe();
bool istLeistenknopf(const QString& schluessel);
// The command a key runs: a button's, and for "Ausschneiden", which has no button, cutting the
// focused field's selection. "Menue" and unknown keys run none.
std::optional<Befehl> knopfbefehl(const QString& schluessel);
// The caption under the picture: the key's first nine characters, or nothing without captions.
QString knopfbeschriftung(const QString& schluessel, bool mitText);

// Whether the button of `schluessel` stands pressed: the button of the page shown, and
// "Zeichen" while the special-character panel is open.
bool knopfGedrueckt(const QString& schluessel, Seite seite, bool zeichenpanel);

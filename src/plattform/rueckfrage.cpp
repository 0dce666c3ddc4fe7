/*
 * Builds the two standard kinds of question and turns a question into one readable line: names for
 * its symbol, buttons and default answer, and its text with line breaks escaped so the line never
 * breaks.
 */
#include "plattform/rueckfrage.h"

namespace {

QString symbolName(Symbol symbol) {
    switch (symbol) {
    case Symbol::Information:
        return QStringLiteral("Information");
    case Symbol::Frage:
        return QStringLiteral("Frage");
    case Symbol::Warnung:
        return QStringLiteral("Warnung");
    }
    // Reached only for a value outside the enum, which gets an empty name.
    return {};
}

QString knoepfeName(Knoepfe knoepfe) {
    switch (knoepfe) {
    case Knoepfe::Ok:
        return QStringLiteral("OK");
    case Knoepfe::OkAbbrechen:
        return QStringLiteral("OK|Abbrechen");
    case Knoepfe::JaNein:
        return QStringLiteral("Ja|Nein");
    case Knoepfe::JaNeinAbbrechen:
        return QStringLiteral("Ja|Nein|Abbrechen");
    }
    return {};
}

} // namespace

QString antwortName(Antwort antwort) {
    switch (antwort) {
    case Antwort::Ok:
        return QStringLiteral("OK");
    case Antwort::Abbrechen:
        return QStringLiteral("Abbrechen");
    case Antwort::Ja:
        return QStringLiteral("Ja");
    case Antwort::Nein:
        return QStringLiteral("Nein");
    }
    return {};
}

Frage hinweis(const QString& text, const QString& titel, Symbol symbol) {
    // OK is the only button, so it is also the default.
    return {text, titel, symbol, Knoepfe::Ok, Antwort::Ok};
}

Frage abbrechbareFrage(const QString& text, Knoepfe knoepfe, const QString& titel) {
    return {text, titel, Symbol::Frage, knoepfe, Antwort::Abbrechen};
}

QString beschreibung(const Frage& frage) {
    QString text = frage.text;
    // A text "a\r\nb" becomes "a\\r\\nb", backslashes shown literally.
    text.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
    // For example "[Kartuma] Frage {OK|Abbrechen, Vorgabe Abbrechen}: Weiter?".
    return QStringLiteral("[%1] %2 {%3, Vorgabe %4}: %5")
        .arg(frage.titel, symbolName(frage.symbol), knoepfeName(frage.knoepfe),
             antwortName(frage.vorgabe), text);
}

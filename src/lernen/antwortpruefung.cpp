/*
 * Judges a typed answer against a solution whose meanings are joined by a separator, builds the
 * hint mask with the answer shown in place, and shortens the wrong-character marker.
 * antwortPruefen tries, in order, an exact match, a run of whole neighbouring meanings, and a
 * beginning of one meaning, and only then places the marker; maskenhinweis and kurzeFehlermarke
 * work alone from the same strings.
 */
#include "lernen/antwortpruefung.h"

#include <QStringList>

namespace {

// Up to three leading blanks go: a cell may hold more blanks after a comma than the separator.
QString ohneFuehrendeBlanks(QString teil) {
    // Three passes at most, so "    Haus" keeps one blank and becomes " Haus".
    for (int i = 0; i < 3 && teil.startsWith(u' '); ++i)
        teil.remove(0, 1);
    return teil;
}

// The first position (from 1) at which `antwort` differs from `teil`; beyond its end counts as
// different.
int ersteAbweichung(const QString& antwort, const QString& teil) {
    const qsizetype n = antwort.size();
    for (qsizetype i = 0; i < n; ++i)
        if (i >= teil.size() || antwort[i] != teil[i])
            return int(i + 1);
    // Example: "Hbus" against "Haus" stops at index 1 and gives 2.
    return int(n + 1);
}

QChar maskenzeichen(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
        return u'X';
    if (u >= u'a' && u <= u'z')
        return u'x';
    if (c.isLetter() && !c.isSurrogate() && c.script() != QChar::Script_Latin &&
        c.script() != QChar::Script_Common && c.script() != QChar::Script_Inherited)
        return c.isUpper() ? u'X' : u'x';
    return c;
}

} // namespace

Antworturteil antwortPruefen(const QString& antwort, const QString& loesung,
                             const QString& trennzeichen, int cursor) {
    Antworturteil urteil;
    // An empty answer clears the separator mark explicitly and keeps the state Leer.
    if (antwort.isEmpty()) {
        urteil.trennmodus = false;
        return urteil;
    }
    // Returning here leaves trennmodus unset, so the page keeps its mark.
    if (antwort == loesung) {
        urteil.zustand = Antwortzustand::Richtig;
        return urteil;
    }
    // Only the separator's first character decides: with ", " a bare comma is enough.
    const bool trennmodus = !trennzeichen.isEmpty() && antwort.contains(trennzeichen[0]);
    urteil.trennmodus = trennmodus;
    const QString umrahmt = trennzeichen + loesung + trennzeichen;
    // Framing both sides requires whole meanings: "Haus, Heim, Bau" with "Heim, Bau" finds ",
    // Heim, Bau, " and is right, while "eim, Bau" is not.
    if (!trennzeichen.isEmpty() && umrahmt.contains(trennzeichen + antwort + trennzeichen)) {
        urteil.zustand = Antwortzustand::Richtig;
        return urteil;
    }
    const QStringList teile =
        trennzeichen.isEmpty() ? QStringList{loesung} : loesung.split(trennzeichen);
    QString ersterTeil = teile.front();
    for (qsizetype i = 0; i < teile.size(); ++i) {
        // Split on ", ", "Haus,  Heim" gives the part " Heim", which is compared as "Heim".
        const QString teil = trennmodus ? teile[i] : ohneFuehrendeBlanks(teile[i]);
        if (i == 0)
            ersterTeil = teil;
        // In trennmodus the test ignores the part, so the first pass decides: "s, H" inside "Haus,
        // Heim" gives Anfang.
        const bool passt = trennmodus ? loesung.contains(antwort) : teil.startsWith(antwort);
        if (passt) {
            urteil.zustand = antwort == teil ? Antwortzustand::Richtig : Antwortzustand::Anfang;
            return urteil;
        }
    }
    urteil.zustand = Antwortzustand::Falsch;
    if (cursor >= 0 && cursor < antwort.size()) {
        // The text before the caret is looked for in the solution and its offset added; when it is
        // absent, indexOf gives -1 and the marker lands at cursor - 1. Cursor 0 looks for an empty
        // text and gives 0.
        const qsizetype fundstelle = loesung.indexOf(QStringView(antwort).left(cursor));
        urteil.fehlerposition = cursor + int(fundstelle);
    } else if (trennmodus) {
        urteil.fehlerposition = int(antwort.size());
    } else {
        // Measured against the first meaning with its leading blanks gone.
        urteil.fehlerposition = ersteAbweichung(antwort, ersterTeil);
    }
    return urteil;
}

Maskenhinweis maskenhinweis(const QString& antwort, const QString& loesung,
                            const QString& trennzeichen) {
    QString maske = loesung;
    for (QChar& c : maske)
        c = maskenzeichen(c);
    // Keeps a second blank visible: four blanks become " _ _".
    maske.replace(QStringLiteral("  "), QStringLiteral(" _"));
    qsizetype stelle = -1;
    // An index found in the framed text is already the position in the solution: ", Haus, Heim, "
    // holds ", Heim, " at 6, where "Heim" stands in "Haus, Heim".
    if (!trennzeichen.isEmpty())
        stelle = QString(trennzeichen + loesung + trennzeichen)
                     .indexOf(trennzeichen + antwort + trennzeichen);
    if (stelle < 0)
        stelle = loesung.indexOf(antwort);
    Maskenhinweis hinweis{maske, 0};
    if (stelle >= 0) {
        // The typed characters replace their masked counterparts, so the mask keeps the solution's
        // length.
        hinweis.maske = maske.left(stelle) + antwort + maske.mid(stelle + antwort.size());
        hinweis.position = int(stelle + 1);
    }
    return hinweis;
}

QString kurzeFehlermarke(const QString& antwort, int fehlerposition) {
    // A marker under the first character, or beyond the typed text, has no pair to show.
    if (fehlerposition < 2 || fehlerposition > antwort.size())
        return QStringLiteral("_");
    // Example: "Hallo" at 4 takes indices 2 and 3 and gives "ll_ 4".
    return antwort.mid(fehlerposition - 2, 2) + QStringLiteral("_ ") +
           QString::number(fehlerposition);
}

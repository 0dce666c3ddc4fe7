// The settings file, as people and other tools see it:
//
//     [Optionen]
//     Adressleiste=1
//     FFARBE=12632256
//
//     [Recent_Liste]
//     Recent00=/home/anna/Listen/Englisch 1.txt
//
// UTF-8 without byte-order mark, lines ending in LF. A section's keys follow its header line;
// names keep the letter case they were first created with. Sections without keys are left out.
//
// Any name and any value can be stored, so a backslash escapes what would break the line apart:
//
//     \\  backslash               \n  line feed (LF)        \r  carriage return (CR)
//     \t  TAB                     \0  NUL                   \s  blank
//     \=  "="    \[  "["    \]  "]"    \;  ";"    \#  "#"
//
// Backslash, LF, CR, TAB and NUL are escaped wherever they occur. Blanks are escaped only at the
// start and the end of a name or value, so that a hand edit with blanks around "=" reads the
// same. "=", "[" and "]" are escaped in names only: a value runs from the first unescaped "="
// to the end of the line. ";" and "#" are escaped only as the first character of a key, where
// they would start a comment.
//
// Reading accepts what a text editor may add: a byte-order mark, CR LF line ends, blank lines,
// comment lines beginning with ";" or "#" (not kept when the program next writes the file),
// blanks and TABs around names and values, a backslash before any other character (that
// character) and a lone backslash at the end of a line (a backslash). A key given twice keeps
// its first place and its last value. A line that is not UTF-8 was most likely written by an
// editor in Latin-1 and is read so; the lines around it stay UTF-8.
//
// Anything else is a damaged line, passed over while the others are kept: a NUL byte, a line
// that is neither blank, a comment, a header "[…]" nor a key line "…=…", a key line before the
// first header or below a damaged one, and an empty section or key name.

#include "einstellungen/inidatei.h"

#include <QString>
#include <QStringDecoder>
#include <QStringView>

#include <optional>

namespace {

bool istBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Only blanks and TABs: QString::trimmed() would also take a no-break space or a form feed that
// belongs to the value.
QStringView ohneRandBlanks(QStringView text) {
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && istBlank(text[anfang]))
        ++anfang;
    while (ende > anfang && istBlank(text[ende - 1]))
        --ende;
    return text.sliced(anfang, ende - anfang);
}

QString maskiert(QStringView text, bool istName) {
    const qsizetype n = text.size();
    qsizetype fuehrend = 0;
    while (fuehrend < n && text[fuehrend] == u' ')
        ++fuehrend;
    qsizetype folgendAb = n;
    while (folgendAb > fuehrend && text[folgendAb - 1] == u' ')
        --folgendAb;

    QString ergebnis;
    ergebnis.reserve(n + 8);
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u' ' && (i < fuehrend || i >= folgendAb))
            ergebnis += QStringLiteral("\\s");
        else if (c == u'\\')
            ergebnis += QStringLiteral("\\\\");
        else if (c == u'\n')
            ergebnis += QStringLiteral("\\n");
        else if (c == u'\r')
            ergebnis += QStringLiteral("\\r");
        else if (c == u'\t')
            ergebnis += QStringLiteral("\\t");
        else if (c == QChar(0))
            ergebnis += QStringLiteral("\\0");
        else if (istName &&
                 (c == u'=' || c == u'[' || c == u']' || (i == 0 && (c == u';' || c == u'#'))))
            ergebnis.append(u'\\').append(c);
        else
            ergebnis += c;
    }
    return ergebnis;
}

QString demaskiert(QStringView text) {
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\\' || i + 1 == text.size()) {
            ergebnis += c;
            continue;
        }
        const QChar folgt = text[++i];
        switch (folgt.unicode()) {
        case u'n':
            ergebnis += u'\n';
            break;
        case u'r':
            ergebnis += u'\r';
            break;
        case u't':
            ergebnis += u'\t';
            break;
        case u'0':
            ergebnis += QChar(0);
            break;
        case u's':
            ergebnis += u' ';
            break;
        default:
            ergebnis += folgt;
        }
    }
    return ergebnis;
}

// The index of the first `zeichen` that no backslash escapes, or -1.
qsizetype unmaskiertFinden(QStringView text, QChar zeichen, qsizetype ab) {
    for (qsizetype i = ab; i < text.size(); ++i) {
        if (text[i] == u'\\')
            ++i;
        else if (text[i] == zeichen)
            return i;
    }
    return -1;
}

// The section name of a header line "[…]", or nothing when the closing bracket is missing, is
// escaped, or is not the line's last character.
std::optional<QString> kopfname(QStringView zeile) {
    const qsizetype schluss = unmaskiertFinden(zeile, u']', 1);
    if (schluss != zeile.size() - 1)
        return std::nullopt;
    return demaskiert(ohneRandBlanks(zeile.sliced(1, schluss - 1)));
}

// A line as its bytes are most likely meant: UTF-8, else Latin-1.
QString zeilentext(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return text;
}

class Leser {
public:
    // False when the line is a damaged one.
    bool zeile(QStringView roh) {
        if (roh.endsWith(u'\r'))
            roh.chop(1);
        const QStringView zeile = ohneRandBlanks(roh);
        if (zeile.isEmpty() || zeile.startsWith(u';') || zeile.startsWith(u'#'))
            return true;
        if (zeile.startsWith(u'[')) {
            const std::optional<QString> name = kopfname(zeile);
            // The keys below a damaged header belong to a section that is not known.
            m_bereich = name.value_or(QString());
            return !m_bereich.isEmpty();
        }
        const qsizetype gleich = unmaskiertFinden(zeile, u'=', 0);
        if (gleich < 0 || m_bereich.isEmpty())
            return false;
        const QString schluessel = demaskiert(ohneRandBlanks(zeile.first(gleich)));
        if (schluessel.isEmpty())
            return false;
        m_daten.setzen(m_bereich, schluessel, demaskiert(ohneRandBlanks(zeile.sliced(gleich + 1))));
        return true;
    }

    Inidaten ergebnis() { return std::move(m_daten); }

private:
    Inidaten m_daten;
    QString m_bereich;
};

} // namespace

Inilesung iniLesen(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    Leser leser;
    int verworfen = 0;
    qsizetype anfang = 0;
    while (anfang <= bytes.size()) {
        qsizetype ende = bytes.indexOf('\n', anfang);
        if (ende < 0)
            ende = bytes.size();
        const QByteArrayView zeile = bytes.sliced(anfang, ende - anfang);
        if (zeile.contains('\0') || !leser.zeile(zeilentext(zeile)))
            ++verworfen;
        anfang = ende + 1;
    }
    return {leser.ergebnis(), verworfen};
}

QByteArray iniSchreiben(const Inidaten& daten) {
    QString text;
    for (const Inidaten::Bereich& bereich : daten.bereiche()) {
        if (bereich.eintraege.isEmpty())
            continue;
        if (!text.isEmpty())
            text += u'\n';
        text += u'[' + maskiert(bereich.name, true) + QStringLiteral("]\n");
        for (const Inidaten::Eintrag& eintrag : bereich.eintraege)
            text += maskiert(eintrag.first, true) + u'=' + maskiert(eintrag.second, false) + u'\n';
    }
    return text.toUtf8();
}

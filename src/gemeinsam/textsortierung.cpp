#include "gemeinsam/textsortierung.h"

#include <QLocale>

#include <algorithm>

namespace {

// Writes the base letter of `zeichen`, a character beyond ASCII, folded to lower case ("Ä"
// gives "a", "ß" gives "ss") at `ziel`; returns how many characters it wrote, one or two.
int grundbuchstabe(QChar zeichen, char16_t* ziel) {
    const char16_t c = zeichen.unicode();
    if (c == u'ß' || c == u'ẞ') {
        ziel[0] = ziel[1] = u's';
        return 2;
    }
    // Latin-1 letters, the most frequent beyond ASCII, from a table instead of a decomposition.
    static constexpr char16_t latein1[] = u"aaaaaaæceeeeiiii"
                                          u"ðnooooo×øuuuuyþß"
                                          u"aaaaaaæceeeeiiii"
                                          u"ðnooooo÷øuuuuyþy";
    if (c >= 0xC0 && c <= 0xFF) {
        ziel[0] = latein1[c - 0xC0];
        return 1;
    }
    if (zeichen.decompositionTag() == QChar::Canonical) {
        const QString zerlegt = zeichen.decomposition();
        if (!zerlegt.isEmpty())
            zeichen = zerlegt.front();
    }
    ziel[0] = zeichen.toCaseFolded().unicode();
    return 1;
}

} // namespace

Textsortierung::Textsortierung() : m_sortierer(QLocale(QLocale::German, QLocale::Germany)) {}

QString Textsortierung::grobschluessel(const QString& text) {
    // One allocation per text: no character becomes more than two.
    QString schluessel(text.size() * 2, Qt::Uninitialized);
    char16_t* ziel = reinterpret_cast<char16_t*>(schluessel.data());
    qsizetype laenge = 0;
    for (const QChar zeichen : text) {
        const char16_t c = zeichen.unicode();
        if (c < 0x80)
            ziel[laenge++] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
        else
            laenge += grundbuchstabe(zeichen, ziel + laenge);
    }
    schluessel.truncate(laenge);
    return schluessel;
}

Textsortierung::Praefix Textsortierung::praefix(const QString& grobschluessel) {
    Praefix zahlen{0, 0};
    for (qsizetype i = 0; i < 8; ++i) {
        const quint64 zeichen = i < grobschluessel.size() ? grobschluessel[i].unicode() : 0;
        zahlen[size_t(i / 4)] |= zeichen << (16 * (3 - i % 4));
    }
    return zahlen;
}

bool Textsortierung::vor(const QString& a, const QString& grobA, const QString& b,
                         const QString& grobB) const {
    // The coarse keys hold folded characters only, so their order is that of the code units;
    // a plain loop beats the general comparison, which looks at letter case.
    const qsizetype laenge = std::min(grobA.size(), grobB.size());
    const QChar* x = grobA.constData();
    const QChar* y = grobB.constData();
    for (qsizetype i = 0; i < laenge; ++i) {
        if (x[i] != y[i])
            return x[i].unicode() < y[i].unicode();
    }
    if (grobA.size() != grobB.size())
        return grobA.size() < grobB.size();
    // Most ties are the same text; the collation library is asked only about the others.
    return a != b && m_sortierer.compare(a, b) < 0;
}

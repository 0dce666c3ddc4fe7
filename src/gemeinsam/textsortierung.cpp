#include "gemeinsam/textsortierung.h"

#include <QLocale>

namespace {

// The base letter of a letter with an accent ("ä" gives "a"), folded to lower case.
void grundbuchstabeAnfuegen(QChar zeichen, QString& ziel) {
    const char16_t c = zeichen.unicode();
    if (c < 0x80) {
        ziel.append(c >= u'A' && c <= u'Z' ? QChar(c + (u'a' - u'A')) : zeichen);
        return;
    }
    if (c == u'ß' || c == u'ẞ') {
        ziel.append(QStringLiteral("ss"));
        return;
    }
    // Latin-1 letters, the most frequent beyond ASCII, from a table instead of a decomposition.
    static constexpr char16_t latein1[] = u"aaaaaaæceeeeiiii"
                                          u"ðnooooo×øuuuuyþß"
                                          u"aaaaaaæceeeeiiii"
                                          u"ðnooooo÷øuuuuyþy";
    if (c >= 0xC0 && c <= 0xFF) {
        ziel.append(QChar(latein1[c - 0xC0]));
        return;
    }
    if (zeichen.decompositionTag() == QChar::Canonical) {
        const QString zerlegt = zeichen.decomposition();
        if (!zerlegt.isEmpty()) {
            grundbuchstabeAnfuegen(zerlegt.front(), ziel);
            return;
        }
    }
    ziel.append(zeichen.toCaseFolded());
}

} // namespace

Textsortierung::Textsortierung() : m_sortierer(QLocale(QLocale::German, QLocale::Germany)) {}

QString Textsortierung::grobschluessel(const QString& text) {
    QString schluessel;
    schluessel.reserve(text.size());
    for (const QChar zeichen : text)
        grundbuchstabeAnfuegen(zeichen, schluessel);
    return schluessel;
}

bool Textsortierung::vor(const QString& a, const QString& grobA, const QString& b,
                         const QString& grobB) const {
    const int grob = grobA.compare(grobB);
    if (grob != 0)
        return grob < 0;
    // Most ties are the same text; the collation library is asked only about the others.
    return a != b && m_sortierer.compare(a, b) < 0;
}

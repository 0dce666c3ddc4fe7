#pragma once

#include <QCollator>
#include <QString>

#include <array>

// Texts in the order a German reader expects: by their letters whatever their case and accents
// ("Äpfel" among the a's, ß as ss), and texts that are equal that way by the full German
// collation. The coarse key is made with a table instead of the collation library, which makes
// sorting 100 000 texts several times faster; the library is asked only about the few ties.
class Textsortierung {
public:
    Textsortierung();

    // The coarse key of `text`: what it is compared by first.
    static QString grobschluessel(const QString& text);
    // The first eight characters of a coarse key as two numbers that order as the characters
    // do: a sort compares these first and looks at the texts only when they are equal.
    using Praefix = std::array<quint64, 2>;
    static Praefix praefix(const QString& grobschluessel);
    // Whether `a` (coarse key `grobA`) comes before `b` (coarse key `grobB`).
    bool vor(const QString& a, const QString& grobA, const QString& b, const QString& grobB) const;

private:
    QCollator m_sortierer;
};

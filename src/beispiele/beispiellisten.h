#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <random>

// The sample lists of the help menu: a language sample and arithmetic drills, each a small list
// file that a new user can read and learn at once.

struct Beispielart {
    QString beschriftung; // the menu caption
    QString frage;        // what the user is asked before the list is made
    QString dateiteil;    // joins the product name in the file name
    QString titel1;
    QString titel2;
};

inline constexpr int kBeispielarten = 6;
// Index 2, plus and minus, asks for its number range besides.
inline constexpr int kPlusMinus = 2;

const std::array<Beispielart, kBeispielarten>& beispielarten();

// A whole number drawn uniformly from `von` to `bis`, both included.
int zufallszahl(int von, int bis, std::mt19937& zufall);

// The rows of sample `art`, each "column 1" TAB "column 2". `grenze` is the number range of the
// plus and minus sample (20 or 100). Random rows are drawn anew until they differ, as the reader
// drops a repeated row.
QStringList beispielzeilen(int art, int grenze, std::mt19937& zufall);

// The whole file text: the information line, the title row and `zeilen`, each ended by CR LF.
QString beispieltext(int art, const QStringList& zeilen, const QDateTime& jetzt);

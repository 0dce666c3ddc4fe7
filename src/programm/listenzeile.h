#pragma once

#include <QString>

#include <array>

// The eight cells of a row, in column order. Cells 4 to 8 never reach a list file.
enum class Spalte : int {
    Fremdsprache,
    Uebersetzung,
    Note,
    Eingangsrang, // initial position, 12 digits so that a text sort restores the file order
    Suchrang,     // 12 digits, load position, rewritten by the search
    VorherFremdsprache,
    VorherUebersetzung,
    VorherNote, // empty: no change recorded for undo
};
inline constexpr int kSpaltenzahl = 8;

// Text colour of a row. Rows read from a file take the design's answer-field colour, which the
// view resolves, so a change of design recolours them.
enum class Zeilenfarbe : quint8 { Design, Blau, Schwarz };

// Keys of the small picture in front of a row; the logic tests the key, the view draws it.
namespace Zeilenmarke {
inline const QString Keine;
inline const QString Haken = QStringLiteral("HAKEN");
inline const QString FrageRot = QStringLiteral("FRAGEROT");
inline const QString Gruen = QStringLiteral("GRUEN");
inline const QString MenuPlusDatei = QStringLiteral("MENUPLUSDATEI");
} // namespace Zeilenmarke

struct Listenzeile {
    std::array<QString, kSpaltenzahl> zellen;
    QString zeilenmarke;
    QString suchschluessel;
    Zeilenfarbe zeilenfarbe = Zeilenfarbe::Design;
    bool markiert = false;
    bool hervorgehoben = false;

    const QString& zelle(Spalte spalte) const { return zellen[static_cast<int>(spalte)]; }
    QString& zelle(Spalte spalte) { return zellen[static_cast<int>(spalte)]; }
    const QString& fremdsprache() const { return zelle(Spalte::Fremdsprache); }
    const QString& uebersetzung() const { return zelle(Spalte::Uebersetzung); }
    const QString& note() const { return zelle(Spalte::Note); }

    // An empty side makes the row incomplete: it stays in the list but is never saved.
    bool unvollstaendig() const { return fremdsprache().isEmpty() || uebersetzung().isEmpty(); }
    // "Fremdsprache@Uebersetzung@", what the search matches against.
    void suchschluesselSetzen();
};

// A whole number as the 12-digit text of the rank cells ("000000000017").
QString zwoelfstellig(qint64 zahl);

#pragma once

#include <QString>

#include <array>
#include <limits>
#include <memory>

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
// view resolves, so a change of design recolours them; so do the two looks of the search.
enum class Zeilenfarbe : quint8 {
    Design,
    Blau,
    Schwarz,
    Suchtreffer, // the search box's text colour
    Blass,       // a row the search did not find
};

// Which of its two triples a row with an undo record shows. Kept apart from the colour, which
// the search repaints: undo reads this to know which way it goes.
enum class Aenderungsstand : quint8 {
    Neu, // the change: undo takes it back
    Alt, // the recorded triple: undo applies the change again
};

// Keys of the small picture in front of a row; the logic tests the key, the view draws it.
namespace Zeilenmarke {
inline const QString Keine;
inline const QString Haken = QStringLiteral("HAKEN");
inline const QString FrageRot = QStringLiteral("FRAGEROT");
inline const QString Gruen = QStringLiteral("GRUEN");
inline const QString MenuPlusDatei = QStringLiteral("MENUPLUSDATEI");
inline const QString Plus = QStringLiteral("PLUS");
inline const QString Null = QStringLiteral("NULL");
inline const QString Sechs = QStringLiteral("SECHS");
inline const QString MenuEinfuegen = QStringLiteral("MENUEINFUEGEN");
inline const QString MenuAendern = QStringLiteral("MENUAENDERN");
inline const QString MenuLoeschen = QStringLiteral("MENULOESCHEN");
inline const QString MenuAusschneiden = QStringLiteral("MENUAUSSCHNEIDEN");
inline const QString Loeschen = QStringLiteral("LOESCHEN");
inline const QString Einfuegen = QStringLiteral("EINFUEGEN");
inline const QString Smiley = QStringLiteral("SMILEY");
inline const QString Undo = QStringLiteral("UNDO");
inline const QString UndoRechts = QStringLiteral("UNDORECHTS");
} // namespace Zeilenmarke

// What few rows carry: a grade or rank cell whose text is not the short form the row keeps as
// a number, a mark of the program's own choosing, and the cells kept for undo. Copies of a row
// share it until one of them changes it.
struct Zeilenzusatz {
    QString note;         // read only while the grade is no single digit
    QString eingangsrang; // null while the rank is a number
    QString suchrang;
    QString zeilenmarke;           // read only while the mark is none of Zeilenmarke's
    std::array<QString, 3> vorher; // VorherFremdsprache, VorherUebersetzung, VorherNote
};

// A list may hold a million rows, so a row allocates nothing of its own when it is read: both
// sides are usually pieces of the text read from the file and share its memory, the grade is a
// digit that stands for one of ten shared texts, the mark points to one of Zeilenmarke's, and
// the two ranks are numbers whose 12 digits are made when asked for. 96 bytes in all.
class Listenzeile {
public:
    // The text of a cell as the view and the file see it.
    QString zelle(Spalte spalte) const;
    // A rank text that is the 12 digits of a number is kept as the number; any other text as is.
    void zelleSetzen(Spalte spalte, const QString& text);
    void eingangsrangSetzen(qint64 rang) { rangSetzen(Spalte::Eingangsrang, rang); }
    void suchrangSetzen(qint64 rang) { rangSetzen(Spalte::Suchrang, rang); }

    const QString& fremdsprache() const { return m_fremdsprache; }
    const QString& uebersetzung() const { return m_uebersetzung; }
    const QString& note() const;
    // The grade as the drill reads it: the leading number of the grade cell, 0 when it has none.
    // Most rows keep a digit, so a scan over a long list does not parse.
    double notenwert() const { return m_note < 10 ? double(m_note) : notenwertAusText(); }
    // The leading number of the initial-position cell, 0 when it has none: what a file keeps.
    double eingangsrangZahl() const;
    // The same for the search rank.
    double suchrangZahl() const;

    // An empty side makes the row incomplete: it stays in the list but is never saved.
    bool unvollstaendig() const { return fremdsprache().isEmpty() || uebersetzung().isEmpty(); }
    // Both sides empty: a deleted row, kept until the next save.
    bool leer() const { return fremdsprache().isEmpty() && uebersetzung().isEmpty(); }
    // "Fremdsprache@Uebersetzung@", what the search matches against.
    QString suchschluessel() const;

    // Keeps the current texts and grade (as the number text of its leading number) in the undo
    // cells; the row now shows its change.
    void aenderungAufzeichnen();

    // Whether `a` comes before `b` when the cells of `spalte` are sorted as text.
    static bool vor(const Listenzeile& a, const Listenzeile& b, Spalte spalte);

    // The key of the picture in front of the row, usually one of Zeilenmarke's.
    const QString& zeilenmarke() const;
    void zeilenmarkeSetzen(const QString& marke);

private:
    static constexpr qint64 kKeinRang = std::numeric_limits<qint64>::min(); // the empty cell
    static constexpr quint8 kNoteLeer = 10;
    static constexpr quint8 kNoteAlsText = 11;

    // The stored text of a cell; nullptr for a rank kept as a number.
    const QString* gespeichert(Spalte spalte) const;
    qint64 rang(Spalte spalte) const;
    void rangSetzen(Spalte spalte, qint64 rang);
    Zeilenzusatz& eigenerZusatz();
    double notenwertAusText() const;

    QString m_fremdsprache;
    QString m_uebersetzung;
    qint64 m_eingangsrang = kKeinRang;
    qint64 m_suchrang = kKeinRang;
    std::shared_ptr<const Zeilenzusatz> m_zusatz;
    const QString* m_zeilenmarke = &Zeilenmarke::Keine; // nullptr: in m_zusatz
    quint8 m_note = kNoteLeer;                          // 0 to 9: that digit

public:
    // Last, so that they share the eight bytes of the grade.
    Zeilenfarbe zeilenfarbe = Zeilenfarbe::Design;
    Aenderungsstand aenderungsstand = Aenderungsstand::Neu;
    bool markiert = false;
    bool hervorgehoben = false;
};

// The grade "0" to "9" as a text that all rows with that grade share.
const QString& geteilteZiffer(int ziffer);

// A whole number as the 12-digit text of the rank cells ("000000000017").
QString zwoelfstellig(qint64 zahl);

/*
 * Stores a vocabulary row compactly. A grade digit 0 to 9 lives in one byte and stands for a
 * shared text. A rank whose text is exactly its 12 digits lives as a number. Any other text goes
 * into a Zeilenzusatz that copies of the row share until eigenerZusatz copies it on write. zelle
 * and gespeichert rebuild a cell's text from whichever form holds it, and zelleSetzen chooses the
 * form. vor compares rows by number where both ranks allow it and by text otherwise.
 */
#include "vokabeln/listenzeile.h"

#include "gemeinsam/fuehrendezahl.h"

#include <QStringBuilder>

#include <optional>

// What a million rows cost is what this allows; a new cell that most rows lack belongs in
// Zeilenzusatz.
static_assert(sizeof(Listenzeile) <= 96);

namespace {

// Below this bound the 12-digit texts sort as their numbers do.
constexpr qint64 kZwoelfStellen = 1000000000000;

// The number whose 12-digit text `text` is, if it is one.
std::optional<qint64> rangAusText(const QString& text, qint64 keinRang) {
    bool ok = false;
    const qint64 zahl = text.toLongLong(&ok);
    // Only texts that come back unchanged through zwoelfstellig are taken, so zelle later returns
    // exactly what was set: "17" parses to 17 but would come back as "000000000017", so it stays
    // text. kKeinRang is refused because it marks the empty cell.
    if (!ok || zahl == keinRang || zwoelfstellig(zahl) != text)
        return std::nullopt;
    return zahl;
}

} // namespace

QString Listenzeile::zelle(Spalte spalte) const {
    // Sides, grades and ranks held as text return their stored text; only a rank kept as a number
    // reaches the lines below.
    if (const QString* text = gespeichert(spalte))
        return *text;
    const qint64 zahl = rang(spalte);
    return zahl == kKeinRang ? QString() : zwoelfstellig(zahl);
}

void Listenzeile::zelleSetzen(Spalte spalte, const QString& text) {
    switch (spalte) {
    case Spalte::Fremdsprache:
        m_fremdsprache = text;
        return;
    case Spalte::Uebersetzung:
        m_uebersetzung = text;
        return;
    case Spalte::Note:
        // "" stores kNoteLeer and "7" stores m_note = 7; "10" or "7,5" store kNoteAlsText, and the
        // text goes into the extra cells.
        if (text.isEmpty()) {
            m_note = kNoteLeer;
        } else if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9') {
            m_note = quint8(text[0].unicode() - u'0');
        } else {
            m_note = kNoteAlsText;
            eigenerZusatz().note = text;
        }
        return;
    case Spalte::Eingangsrang:
    case Spalte::Suchrang:
        // An empty rank becomes kKeinRang, and rangSetzen also clears any earlier text form, so
        // zelle gives the empty text.
        if (text.isEmpty()) {
            rangSetzen(spalte, kKeinRang);
        } else if (const std::optional<qint64> zahl = rangAusText(text, kKeinRang)) {
            rangSetzen(spalte, *zahl);
        } else {
            // The number is reset first, which clears an old rank text; the new text is then
            // stored, and gespeichert returns it from now on.
            rangSetzen(spalte, kKeinRang);
            (spalte == Spalte::Eingangsrang ? eigenerZusatz().eingangsrang
                                            : eigenerZusatz().suchrang) = text;
        }
        return;
    case Spalte::VorherFremdsprache:
    case Spalte::VorherUebersetzung:
    case Spalte::VorherNote:
        // An empty undo cell on a row without extra cells creates none, so rows read with no undo
        // data allocate nothing. Once extra cells exist, the empty text must still overwrite the
        // old one.
        if (!text.isEmpty() || m_zusatz)
            eigenerZusatz().vorher[size_t(int(spalte) - int(Spalte::VorherFremdsprache))] = text;
        return;
    }
}

double Listenzeile::notenwertAusText() const {
    return m_note == kNoteAlsText ? fuehrendeZahl(m_zusatz->note) : 0;
}

const QString& Listenzeile::note() const {
    static const QString leer;
    // A grade held as text comes from the extra cells; kNoteLeer gives the static empty text.
    if (m_note < 10)
        return geteilteZiffer(m_note);
    return m_note == kNoteAlsText ? m_zusatz->note : leer;
}

const QString& Listenzeile::zeilenmarke() const {
    // m_zeilenmarke is null only after zeilenmarkeSetzen stored a mark that is none of
    // Zeilenmarke's.
    return m_zeilenmarke ? *m_zeilenmarke : m_zusatz->zeilenmarke;
}

void Listenzeile::zeilenmarkeSetzen(const QString& marke) {
    // Known marks are matched by text and kept as a pointer to the shared constant, so most rows
    // need no extra cells; only an unknown mark is copied into them.
    for (const QString* bekannt :
         {&Zeilenmarke::Keine, &Zeilenmarke::Haken, &Zeilenmarke::FrageRot, &Zeilenmarke::Gruen,
          &Zeilenmarke::MenuPlusDatei, &Zeilenmarke::Plus, &Zeilenmarke::Null, &Zeilenmarke::Sechs,
          &Zeilenmarke::MenuEinfuegen, &Zeilenmarke::MenuAendern, &Zeilenmarke::MenuLoeschen,
          &Zeilenmarke::MenuAusschneiden, &Zeilenmarke::Loeschen, &Zeilenmarke::Einfuegen,
          &Zeilenmarke::Smiley, &Zeilenmarke::Undo, &Zeilenmarke::UndoRechts}) {
        if (marke == *bekannt) {
            m_zeilenmarke = bekannt;
            return;
        }
    }
    eigenerZusatz().zeilenmarke = marke;
    m_zeilenmarke = nullptr;
}

double Listenzeile::eingangsrangZahl() const {
    if (const QString* text = gespeichert(Spalte::Eingangsrang))
        return fuehrendeZahl(*text);
    // A rank kept as a number converts directly; the empty cell counts as 0.
    return m_eingangsrang == kKeinRang ? 0.0 : double(m_eingangsrang);
}

double Listenzeile::suchrangZahl() const {
    if (const QString* text = gespeichert(Spalte::Suchrang))
        return fuehrendeZahl(*text);
    return m_suchrang == kKeinRang ? 0.0 : double(m_suchrang);
}

QString Listenzeile::suchschluessel() const {
    return m_fremdsprache % u'@' % m_uebersetzung % u'@';
}

void Listenzeile::aenderungAufzeichnen() {
    zelleSetzen(Spalte::VorherFremdsprache, m_fremdsprache);
    zelleSetzen(Spalte::VorherUebersetzung, m_uebersetzung);
    // The grade goes through notenwert, so what is recorded is the text of its leading number, not
    // the grade text itself.
    zelleSetzen(Spalte::VorherNote, zahlAlsText(notenwert()));
    aenderungsstand = Aenderungsstand::Neu;
}

bool Listenzeile::vor(const Listenzeile& a, const Listenzeile& b, Spalte spalte) {
    const QString* textA = a.gespeichert(spalte);
    const QString* textB = b.gespeichert(spalte);
    if (textA && textB)
        return *textA < *textB;
    if (!textA && !textB) {
        const qint64 rangA = a.rang(spalte);
        const qint64 rangB = b.rang(spalte);
        // The empty cell sorts first, as the empty text does.
        if (rangA == kKeinRang || rangB == kKeinRang)
            return rangA == kKeinRang && rangB != kKeinRang;
        // Numbers compare as numbers only where their texts would order the same way. -5 and -7
        // give "-000000000005" and "-000000000007", which text order puts with -5 first, and
        // values of 13 digits or more have longer texts, so these fall through to the text
        // comparison.
        if (rangA >= 0 && rangB >= 0 && rangA < kZwoelfStellen && rangB < kZwoelfStellen)
            return rangA < rangB;
    }
    // Reached when one cell is text and the other a number, or when numbers lie outside that
    // range.
    return a.zelle(spalte) < b.zelle(spalte);
}

const QString* Listenzeile::gespeichert(Spalte spalte) const {
    static const QString leer;
    switch (spalte) {
    case Spalte::Fremdsprache:
        return &m_fremdsprache;
    case Spalte::Uebersetzung:
        return &m_uebersetzung;
    case Spalte::Note:
        return &note();
    case Spalte::Eingangsrang:
        // A null text means the rank is kept as a number; rangSetzen marks that by storing
        // QString().
        return m_zusatz && !m_zusatz->eingangsrang.isNull() ? &m_zusatz->eingangsrang : nullptr;
    case Spalte::Suchrang:
        return m_zusatz && !m_zusatz->suchrang.isNull() ? &m_zusatz->suchrang : nullptr;
    case Spalte::VorherFremdsprache:
    case Spalte::VorherUebersetzung:
    case Spalte::VorherNote:
        break;
    }
    // A row without extra cells has empty undo cells; the static empty text gives them an address.
    if (!m_zusatz)
        return &leer;
    // The undo columns are the last three of Spalte, so their offset from VorherFremdsprache
    // indexes vorher 0 to 2.
    return &m_zusatz->vorher[size_t(int(spalte) - int(Spalte::VorherFremdsprache))];
}

qint64 Listenzeile::rang(Spalte spalte) const {
    return spalte == Spalte::Eingangsrang ? m_eingangsrang : m_suchrang;
}

void Listenzeile::rangSetzen(Spalte spalte, qint64 rang) {
    (spalte == Spalte::Eingangsrang ? m_eingangsrang : m_suchrang) = rang;
    // eigenerZusatz runs only when a rank text exists to clear, so setting a number on an ordinary
    // row copies nothing.
    if (m_zusatz && gespeichert(spalte))
        (spalte == Spalte::Eingangsrang ? eigenerZusatz().eingangsrang : eigenerZusatz().suchrang) =
            QString();
}

Zeilenzusatz& Listenzeile::eigenerZusatz() {
    // Copy on write: a copy of this row may share the extra cells.
    std::shared_ptr<Zeilenzusatz> eigener =
        m_zusatz ? std::make_shared<Zeilenzusatz>(*m_zusatz) : std::make_shared<Zeilenzusatz>();
    // Each call makes a new copy, even when no other row shares the old one, so the row never
    // writes into extra cells that a copy may still read.
    m_zusatz = eigener;
    return *eigener;
}

const QString& geteilteZiffer(int ziffer) {
    static const std::array<QString, 10> ziffern = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
        QStringLiteral("8"), QStringLiteral("9")};
    // Callers pass 0 to 9; note() does so only while m_note is below 10.
    return ziffern[size_t(ziffer)];
}

QString zwoelfstellig(qint64 zahl) {
    // A negative number puts its sign in front of the digits of its absolute value: -17 gives
    // "-000000000017".
    if (zahl < 0)
        return u'-' + zwoelfstellig(-zahl);
    // The text starts as twelve zeros and is filled from the right: 17 writes "7" at index 11 and
    // "1" at index 10, leaving "000000000017".
    QString text(12, u'0');
    char16_t* ziffern = reinterpret_cast<char16_t*>(text.data());
    for (int i = 11; i >= 0 && zahl > 0; --i, zahl /= 10)
        ziffern[i] = char16_t(u'0' + zahl % 10);
    // Digits left after twelve places go in front: 1234567890123 gives "1" followed by
    // "234567890123".
    if (zahl > 0)
        return QString::number(zahl) + text;
    return text;
}

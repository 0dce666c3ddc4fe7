#include "gemeinsam/textkodierung.h"

#include "gemeinsam/grosseseiten.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five bytes that Windows leaves
// undefined map to the C1 control of the same value, so every byte survives a round trip.
constexpr std::array<char16_t, 32> kZeichen80bis9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString windows1252Dekodieren(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    grosseSeitenErbitten(text.constData(), text.size() * qsizetype(sizeof(QChar)));
    char16_t* ziel = reinterpret_cast<char16_t*>(text.data());
    static const std::array<char16_t, 256> zeichen = [] {
        std::array<char16_t, 256> tabelle{};
        for (int b = 0; b < 256; ++b)
            tabelle[size_t(b)] =
                (b >= 0x80 && b <= 0x9F) ? kZeichen80bis9F[size_t(b - 0x80)] : char16_t(b);
        return tabelle;
    }();
    const auto* quelle = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        ziel[i] = zeichen[quelle[i]];
    return text;
}

// The byte for a character, or -1 when it has none.
int windows1252Byte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kZeichen80bis9F[i] == c)
            return 0x80 + i;
    return -1;
}

QByteArray windows1252Kodieren(QStringView text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = static_cast<char>(windows1252Byte(text[i].unicode()));
    return bytes;
}

bool nurAscii(QByteArrayView bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// A byte that no UTF-8 text can hold where it stands: a continuation byte without a lead, a
// lead without its continuations, or a byte never used. Finding one spares a Windows-1252 file,
// whose first umlaut is such a byte, the decoding of the whole file as UTF-8 only to see it
// fail; a file without one still goes through the decoder, which has the last word.
bool gewissKeinUtf8(QByteArrayView bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (b[i] < 0x80)
            continue;
        int folgebytes = 0;
        if (b[i] >= 0xC2 && b[i] <= 0xDF)
            folgebytes = 1;
        else if (b[i] >= 0xE0 && b[i] <= 0xEF)
            folgebytes = 2;
        else if (b[i] >= 0xF0 && b[i] <= 0xF4)
            folgebytes = 3;
        else
            return true;
        for (int k = 1; k <= folgebytes; ++k)
            if (i + k >= n || (b[i + k] & 0xC0) != 0x80)
                return true;
        i += folgebytes;
    }
    return false;
}

QString dekodieren(QStringConverter::Encoding kodierung, QByteArrayView bytes, bool* fehler) {
    QStringDecoder decoder(kodierung, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    *fehler = decoder.hasError();
    return text;
}

// The encoder for a file that is written in a Unicode form: a UTF-8 or UTF-16 file keeps its
// form and its mark; everything else, a Windows-1252 file that a character no longer fits
// among it, becomes UTF-8 with a mark.
QStringEncoder unicodeKodierer(Textkodierung form) {
    switch (form) {
    case Textkodierung::Utf8:
        return QStringEncoder(QStringConverter::Utf8);
    case Textkodierung::Utf16LE:
        return QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    case Textkodierung::Utf16BE:
        return QStringEncoder(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
    case Textkodierung::Windows1252:
    case Textkodierung::Utf8MitBom:
        break;
    }
    return QStringEncoder(QStringConverter::Utf8, QStringConverter::Flag::WriteBom);
}

} // namespace

DekodierterText textDekodieren(QByteArrayView bytes) {
    bool fehler = false;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {dekodieren(QStringConverter::Utf8, bytes.sliced(3), &fehler),
                Textkodierung::Utf8MitBom};
    if (bytes.startsWith("\xFF\xFE"))
        return {dekodieren(QStringConverter::Utf16LE, bytes.sliced(2), &fehler),
                Textkodierung::Utf16LE};
    if (bytes.startsWith("\xFE\xFF"))
        return {dekodieren(QStringConverter::Utf16BE, bytes.sliced(2), &fehler),
                Textkodierung::Utf16BE};
    // ASCII is the same in Windows-1252, whose decoder writes into a buffer of huge pages.
    if (nurAscii(bytes))
        return {windows1252Dekodieren(bytes), Textkodierung::Windows1252};
    if (!gewissKeinUtf8(bytes)) {
        QString utf8 = dekodieren(QStringConverter::Utf8, bytes, &fehler);
        if (!fehler)
            return {std::move(utf8), Textkodierung::Utf8};
    }
    return {windows1252Dekodieren(bytes), Textkodierung::Windows1252};
}

bool passtInWindows1252(QStringView text) {
    for (const QChar c : text)
        if (windows1252Byte(c.unicode()) < 0)
            return false;
    return true;
}

QByteArray textKodieren(const QString& text, Textkodierung gelesenAls) {
    if (gelesenAls == Textkodierung::Windows1252 && passtInWindows1252(text))
        return windows1252Kodieren(text);
    QStringEncoder encoder = unicodeKodierer(gelesenAls);
    return encoder.encode(text);
}

Textkodierer::Textkodierer(Textkodierung form, qsizetype geschaetzt)
    : m_einByte(form == Textkodierung::Windows1252), m_unicode(unicodeKodierer(form)) {
    m_bytes.resize(qMax<qsizetype>(geschaetzt, 64));
}

char* Textkodierer::platz(qsizetype bytes) {
    if (m_laenge + bytes > m_bytes.size())
        m_bytes.resize(qMax(m_bytes.size() * 2, m_laenge + bytes));
    return m_bytes.data() + m_laenge;
}

bool Textkodierer::anhaengen(QStringView text) {
    if (!m_einByte) {
        // Room for a byte-order mark and a surrogate held over from the piece before, too.
        char* anfang = platz(m_unicode.requiredSpace(text.size()) + 8);
        m_laenge += m_unicode.appendToBuffer(anfang, text) - anfang;
        return true;
    }
    char* ziel = platz(text.size());
    const char16_t* zeichen = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int byte = windows1252Byte(zeichen[i]);
        if (byte < 0)
            return false;
        ziel[i] = static_cast<char>(byte);
    }
    m_laenge += text.size();
    return true;
}

QByteArray Textkodierer::bytes() && {
    m_bytes.truncate(m_laenge);
    return std::move(m_bytes);
}

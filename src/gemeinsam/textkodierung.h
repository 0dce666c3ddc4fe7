#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringEncoder>

// How a text file's bytes were (or are to be) turned into characters. The writer keeps a file
// in the encoding it was read in where it can, so that other tools see what they saw before.
enum class Textkodierung {
    Windows1252, // single bytes, no byte-order mark (also for plain ASCII)
    Utf8,        // UTF-8 without a byte-order mark
    Utf8MitBom,
    Utf16LE, // with byte-order mark
    Utf16BE, // with byte-order mark
};

struct DekodierterText {
    QString text;
    Textkodierung kodierung = Textkodierung::Windows1252;
};

// A byte-order mark decides; else valid UTF-8 is UTF-8; else Windows-1252.
DekodierterText textDekodieren(QByteArrayView bytes);

// A file keeps the form it was read in: Windows-1252 while every character fits, UTF-8 with or
// without its byte-order mark, UTF-16 with its mark. A Windows-1252 file that a character no
// longer fits becomes UTF-8 with a byte-order mark, so that no character is ever lost.
QByteArray textKodieren(const QString& text, Textkodierung gelesenAls);

// Whether every character has a Windows-1252 byte.
bool passtInWindows1252(QStringView text);

// Encodes a text piece by piece into one buffer, with the bytes `textKodieren` gives for the
// whole: a file's lines and cells never have to be joined into one text first.
class Textkodierer {
public:
    // Into `form`, as `textKodieren` writes a file read in that form, except that Windows-1252
    // stays Windows-1252 and reports what does not fit. `geschaetzt` bytes are reserved.
    Textkodierer(Textkodierung form, qsizetype geschaetzt);

    // False when a character has no Windows-1252 byte; the bytes are then incomplete, and the
    // text must go to an encoder for UTF-8.
    bool anhaengen(QStringView text);
    QByteArray bytes() &&;

private:
    char* platz(qsizetype bytes);

    bool m_einByte;
    QByteArray m_bytes;
    qsizetype m_laenge = 0;
    QStringEncoder m_unicode;
};

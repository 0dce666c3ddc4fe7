#pragma once

#include <QString>
#include <QStringView>

// The line end the program writes, in files and in the texts of its questions.
inline const QString kZeilenende = QStringLiteral("\r\n");

// Walks the lines of a text. CR LF, a lone CR and a lone LF all end a line, so files saved on
// Windows, old Macs and Linux read alike. A terminator at the very end opens no further line.
class Textzeilen {
public:
    explicit Textzeilen(QStringView text) : m_text(text) {}

    // The next line without its terminator; false at the end of the text.
    bool naechste(QStringView* zeile);

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

#pragma once

#include "gemeinsam/textkodierung.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class Vokabelliste;

// What a full save asks of the writer while it composes.
struct Schreibaufsicht {
    // Asked before each row; false ends the composition without a text (the user chose to stop).
    std::function<bool()> weiterSchreiben;
    // Called after every 300th row.
    std::function<void()> fortschritt;
};

// The first line of a list file. It holds no TAB, so every reader skips it; it names the
// program, which is how a full save recognises a list before it overwrites a file.
QString infozeile(const QDateTime& jetzt, const QString& trennzeichenInSpalte);

// The complete text of the list's file, every line ended by CR LF: the info line stamped with
// `jetzt`, the title row, then one line per row in list order. Rows with an empty side are left
// out: a file line without both sides could not be read back as the same row.
QString listentextErstellen(const Vokabelliste& liste, const QDateTime& jetzt);

// The same with `aufsicht` asked before every row: nothing when it said stop. `geschrieben`,
// when given, is filled with the indexes of the rows written, so that a full save can mark
// them; it is left empty when the composition stopped.
std::optional<QString> listentextErstellen(const Vokabelliste& liste, const QDateTime& jetzt,
                                           const Schreibaufsicht& aufsicht,
                                           std::vector<qsizetype>* geschrieben = nullptr);

// The whole file of the list as `textdateiSchreiben` would write the text of the same call:
// composed and encoded in one pass into one buffer, in `kodierung` (the encoding the list was
// read in) where every character fits, else UTF-8 with a byte-order mark, ended by one more
// CR LF. Nothing when `aufsicht` said stop; `geschrieben` as above.
std::optional<QByteArray> listendateiErstellen(const Vokabelliste& liste, Textkodierung kodierung,
                                               const QDateTime& jetzt,
                                               const Schreibaufsicht& aufsicht,
                                               std::vector<qsizetype>* geschrieben = nullptr);

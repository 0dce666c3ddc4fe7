#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

class Vokabelliste;

// A generated list as the benchmark needs to know it: where it lies and what reading it must
// yield, so that a figure is never taken from a read that went wrong.
struct Testliste {
    QString pfad;
    int zeilen = 0;   // data lines in the file, duplicates included
    int doppelte = 0; // lines that repeat an earlier one, ignoring letter case
    qint64 bytes = 0;
};

// The bytes of a list file as a user's Windows editor would have saved it: Windows-1252,
// CR LF, an info line, a title row and `zeilen` rows of about 40 bytes, about one in a hundred
// a repeat of an earlier line. The same `saat` gives the same bytes on every machine.
QByteArray listentextErzeugen(int zeilen, std::uint32_t saat, int* doppelte);

// Such a list of `zeilen` rows as the reader makes it from the file, in initial order, into
// `liste`.
void generierteListeLaden(Vokabelliste& liste, int zeilen);

// Writes such a list into `ordner`; an empty `pfad` in the result means it could not be written.
Testliste testlisteSchreiben(const QString& ordner, int zeilen, std::uint32_t saat);

#pragma once

#include "vokabeln/listenzeile.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

enum class Lesemodus {
    Normal,    // the file becomes the open list; its first TAB line is the title row
    Einfuegen, // the file's rows are appended to the open list
};

struct Titelzeile {
    QString spalte1;
    QString spalte2;
    double dauerSek = 0;
    QString zeilenstand; // empty when the title row has no fourth field
};

struct Leseergebnis {
    std::vector<Listenzeile> zeilen; // the rows added, in file order
    int doppelte = 0;
    double notensumme = 0;
    bool titelzeileGefunden = false;
    std::optional<Titelzeile> titelzeile; // normal mode only
    bool abgebrochen = false;
    bool zuViele = false; // the file holds more rows than the reader was allowed to take
};

// The most rows a list may have. A row takes 96 bytes (vokabeln/listenzeile.h), and with its
// place in the duplicate filter and the file's text some 160: opening two million short rows
// takes about 350 MB. A 64 MB file of very short rows holds four times as many and would exhaust
// the memory of many machines; no list a person learns from comes near this.
inline constexpr qsizetype kHoechstzeilen = 2'000'000;

// What the reader asks of its caller while it runs.
struct Leseaufsicht {
    // Asked once per line; false ends the read (the user chose to abort).
    std::function<bool()> weiterLesen;
    // Called after every 100th accepted line.
    std::function<void()> fortschritt;
};

// Turns the lines of a list file into rows. In insert mode `bekannteZeilen` holds every row of
// the open list as "Fremdsprache TAB Uebersetzung TAB Note"; lines equal to one of them, or to
// an earlier line of this read, ignoring letter case, are counted as duplicates.
// The rows' sides are pieces of `text` and share its memory, so a text that is moved in is
// never copied. A file with more than `hoechstzeilen` new rows is not read to its end: the
// result then says `zuViele`, and its rows are not meant to be used.
Leseergebnis listeLesen(QString text, Lesemodus modus, const QStringList& bekannteZeilen,
                        const Leseaufsicht& aufsicht, qsizetype hoechstzeilen = kHoechstzeilen);

// The text of a grade field: as is when it holds a number, else "6".
QString noteAusFeld(QStringView feld);

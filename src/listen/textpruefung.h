#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>

// The rules of the text page: its lines, the check of one line against the list format, and
// the file information text.

// The lines of a text box's raw text: split at its paragraph and line separators, nothing else
// changed (no-break spaces stay, unlike in a plain-text export of the box).
QStringList textseitenzeilen(QStringView rohtext);

// The file's text: the lines joined by CR LF.
QString textseitenInhalt(const QStringList& zeilen);

// What the check finds in one line.
struct Zeilenbefund {
    bool fehler = false;
    // The question's first line: what kind of line is wrong.
    QString ueberschrift;
    // The number of TAB characters; an empty line counts as correct, as 3.
    int trennzeichen = 3;
    // The line as the question shows it: each TAB as "@", its line end as "¶".
    QString anzeige;
};

// Checks line `nummer` (from 1): the first must name the program, the second (the title row)
// and every later one must hold three TABs. `mitZeilenende` tells whether a line end follows it.
Zeilenbefund textzeilePruefen(qsizetype nummer, QStringView zeile, bool mitZeilenende);

// The question asked for a faulty line.
QString fehlerfrageText(const Zeilenbefund& befund);

// The closing notice of a check that reached the end.
QString pruefungsendeText(qsizetype zeilen, qsizetype listenzeilen);

// A size in whole kilobytes of 1000 bytes, rounded: 1500 bytes are 2.
qint64 kilobyteGerundet(qint64 bytes);

// `Dateigröße`: "Heute, 14:05:33 Uhr,   1 KB" for a file changed today, else the weekday and the
// date in front; a hint about moving out follows for a very large file. Empty when `pfad` names
// no file.
QString dateigroesse(const QString& pfad, const QDateTime& jetzt);

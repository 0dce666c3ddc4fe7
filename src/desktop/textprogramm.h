#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The program a learner means by "Textprogramm": the desktop's editor for plain text. The
// default program of a ".csv" file is no choice, since that is usually a spreadsheet.
struct Textprogramm {
    QString programm; // an executable's path
    QStringList argumente;
    // Where the file goes among the arguments; after them when negative.
    qsizetype dateiStelle = -1;

    // The arguments that open `datei`.
    QStringList aufruf(const QString& datei) const;

    bool operator==(const Textprogramm&) const = default;
};

// The command of the "Exec" key of a desktop entry's text: its first word as the program, as
// written, and the file where the first field code for files ("%f", "%F", "%u", "%U") stands, as
// a sandboxed program needs it between its markers; other field codes go. Nothing when the
// entry has no command.
std::optional<Textprogramm> desktopBefehl(const QString& eintrag);

// The editors tried in order when the desktop names none.
QStringList bekannteTexteditoren();

// Which editor: the command of `standardEintrag` (the desktop entry of the default program for
// plain text, or empty) when `finden` locates its program, else the first of the known editors
// that `finden` locates. `finden` turns a program name into an executable's path, or empty.
std::optional<Textprogramm>
textprogrammWaehlen(const QString& standardEintrag,
                    const std::function<QString(const QString&)>& finden);

// The same on this machine: asks xdg-mime for the default and looks on PATH.
std::optional<Textprogramm> textprogramm();

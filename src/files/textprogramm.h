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

    bool operator==(const Textprogramm&) const = default;
};

// The command of the "Exec" key of a desktop entry's text, without its field codes ("%f", "%U"
// ...), so that the file goes after the arguments; nothing when the entry has no command.
std::optional<QStringList> desktopBefehl(const QString& eintrag);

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

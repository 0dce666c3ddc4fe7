#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The command line "kartuma [Qt options] [--] [DATEI]". A lone "--" ends the options: what
// follows it is never shown to Qt, so a list named like one of Qt's options ("-reverse") is
// opened, not obeyed.
class Befehlszeile {
public:
    // The arguments as given, before Qt takes its own.
    Befehlszeile(int argc, const char* const* argv);

    // How many arguments Qt may see: those before "--".
    int qtAnzahl() const { return m_qtAnzahl; }
    // The list file: the first argument after "--", else the first of `qtUebrig` (what Qt left
    // of the arguments before "--", the program name first). Empty when none is given, and when
    // its name is no UTF-8.
    QString startdatei(const QList<QByteArray>& qtUebrig) const;
    // The list file's full path as the file system holds it, when its name is no UTF-8 (a file
    // named on a Latin-1 system), which Qt cannot open by name. Empty when the name is fine or
    // none is given.
    QByteArray unlesbarerName(const QList<QByteArray>& qtUebrig) const;

private:
    QByteArray name(const QList<QByteArray>& qtUebrig) const;

    int m_qtAnzahl;
    QList<QByteArray> m_nachTrenner;
};

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Fehlerliste;
struct Textprogramm;
class Schale;

// The few ways the program hands files and folders to the desktop. Programs are started with an
// argument list, never through a shell: the texts recorded in the error list still show the
// joined command line, because that is what the user recognises.
class Schalenbefehle {
public:
    Schalenbefehle(Schale& schale, Fehlerliste& fehlerliste)
        : m_schale(schale), m_fehlerliste(fehlerliste) {}

    // Starts `programm` with `datei` as its one argument, or, with an empty `programm`, opens
    // `datei` with the desktop's default program. `programm` is a path or a name looked up on
    // PATH. Failures go to the error list; nothing is asked.
    void programmDateiStarten(const QString& programm, const QString& datei) const;
    // Opens `datei` in the text editor `editor`; false, with the failure in the error list, when
    // there is none or it does not start.
    bool textprogrammStarten(const std::optional<Textprogramm>& editor, const QString& datei) const;
    // Shows `pfad` selected in the file manager; failures are ignored.
    void imOrdnerZeigen(const QString& pfad) const;
    // The same with fallbacks; empty `pfad` means the program file. Returns the failure text for
    // the error list, or empty.
    QString ordnerZeigenExtern(const QString& pfad) const;
    // The desktop's file-search tool for `ordner`, or the folder itself when none is installed.
    void sucheOeffnen(const QString& ordner) const;

    // The joined form of a start, only ever shown as text.
    static QString befehlszeile(const QString& programm, const QString& datei);
    // The tools tried by `sucheOeffnen`, in order, and the arguments each takes for a folder.
    static QStringList suchprogramme();
    static QStringList suchargumente(const QString& suchprogramm, const QString& ordner);

private:
    void alternativStart(const QString& datei) const;

    Schale& m_schale;
    Fehlerliste& m_fehlerliste;
};

// The temporary folder, then `unterordner` (created, one level), each ending with "/"; empty
// when the folder does not exist afterwards.
QString tempOrdner(const QString& unterordner);
// Whether `pfad` names a file right in the temporary folder or in the learner's private folder
// for the program's own lists, which the system may empty at its next start or at logout.
bool imTempordner(const QString& pfad);
// A fresh file name, without a folder; every call gives another.
QString tempName();
// `pfad` made absolute when it names a folder, else its folder part when that exists; with a
// final "/", or empty.
QString ordnerVonPfad(const QString& pfad);
// The program file's full path, or empty.
QString programmDatei();
// The desktop folder behind the program's folder numbers (11 documents, 8 desktop, 3 temporary
// folder, 14 and 17 programs menu, 18 autostart ...), ending with "/"; empty for a number that
// has no counterpart here.
QString spezialordner(int nummer);

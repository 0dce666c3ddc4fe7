#pragma once

#include "einstellungen/einstellungsspeicher.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

// The settings file a learner takes to another computer: the whole store as a text file, one
// "section TAB key TAB value TAB" line per value, readable by people and by the program.

inline const QString kEinstellungsdateiName = QStringLiteral("Kartuma_Einstellungen.txt");

// Beside the program when its folder is writable (a copy on a stick, a build folder), else in the
// learner's documents folder.
QString einstellungsdateiStandard();

// The eight sections the file holds, in the order it holds them. The toolbar's arrangement is
// left out: it belongs to the toolbar's own save and restore.
const QStringList& einstellungsdateiBereiche();

// Whether the key is a mark of one computer's run: the running mark, the unbooked seconds, the
// abandoned-session copy. A copy carried to another computer would report a running program or
// book time there, so such keys are neither written to the file nor read from it.
bool laufzeitmarke(const QString& bereich, const QString& schluessel);

// The values the file takes: every key of the eight sections in order, run-time marks left out.
// `weiter` is asked before each entry with the number of entries taken so far; false stops the
// collection and gives nothing. `bereichBeginnt` hears the index of each section as it begins.
std::optional<QList<Einstellung>>
einstellungenSammeln(const Einstellungsspeicher& speicher,
                     const std::function<bool(qsizetype gezaehlt)>& weiter = {},
                     const std::function<void(qsizetype bereich)>& bereichBeginnt = {});

// "[+++ Kartuma, Liste gespeichert:  Mo 03.02.2025 17:45. Trennzeichen = TABulator. ...+++]"
QString einstellungsdateiInfozeile(const QDateTime& jetzt);

// The whole file: the information line, each entry as "section TAB key TAB value TAB", every line
// ended by CR LF, and an empty last line. Windows-1252 as the list files are, or UTF-8 with its
// byte-order mark when a value holds a character Windows-1252 lacks.
QByteArray einstellungsdateiBytes(const QList<Einstellung>& eintraege, const QDateTime& jetzt);

// Reads a settings file line by line. A line is taken when it has a TAB, was not taken before
// (whole lines, letter case ignored), names one of the eight sections and has a non-empty key and
// value in its second and third fields; further fields, a TAB in a value among them, are cut off.
// Lines of other sections, and lines of text without a TAB, are counted as skipped, so that a
// vocabulary list chosen by mistake does not become settings; the information line, empty lines,
// repeated lines and run-time marks are passed over without counting.
class Einstellungsleser {
public:
    void zeileLesen(QStringView zeile);

    // Every line given, the information line and the empty last line included.
    qsizetype zeilen() const { return m_zeilen; }
    qsizetype uebersprungen() const { return m_uebersprungen; }
    // The values to store, in the order of the file; sections named as the store names them.
    const QList<Einstellung>& einstellungen() const { return m_einstellungen; }

private:
    qsizetype m_zeilen = 0;
    qsizetype m_uebersprungen = 0;
    QSet<QString> m_gelesen;
    QList<Einstellung> m_einstellungen;
};

// The text of a settings file's bytes, in either encoding (a byte-order mark decides, else valid
// UTF-8 is UTF-8, else Windows-1252), every line given to a reader.
Einstellungsleser einstellungsdateiLesen(QByteArrayView bytes);

/*
 * Keeps the recent-files list capped and newest first, and appends paths to the remembered-files
 * file, read in its present encoding and rewritten whole; each failure goes to the caller's error
 * report.
 */
#include "preferences/gemerktedateien.h"

#include "lists/textkodierung.h"
#include "lists/textzeilen.h"
#include "shell/fehlerbericht.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr int kZuletztHoechstens = 12;

} // namespace

void GemerkteDateien::zuletztGeoeffnet(const QString& pfad) {
    // Removing first keeps each path once: reopening the third entry moves it to the front and the
    // size stays the same.
    m_zuletzt.removeAll(pfad);
    m_zuletzt.prepend(pfad);
    // With twelve entries a new path makes thirteen, and the oldest drops.
    while (m_zuletzt.size() > kZuletztHoechstens)
        m_zuletzt.removeLast();
}

bool GemerkteDateien::istZuletztGeoeffnet(const QString& pfad) const {
    return m_zuletzt.contains(pfad);
}

QString GemerkteDateien::merkdatei() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Kartuma/Kartuma_Merkliste.txt");
}

void GemerkteDateien::inMerkdateiAufnehmen(const QString& pfad, Fehlerbericht& bericht) const {
    const QString datei = merkdatei();
    if (!QDir().mkpath(QFileInfo(datei).path())) {
        bericht.fehlschlag(Fehlerart::PfadNichtGefunden);
        return;
    }
    DekodierterText bisher;
    QFile alt(datei);
    // A missing file is no error: the list starts empty and the file is created.
    if (alt.exists()) {
        if (!alt.open(QIODevice::ReadOnly)) {
            bericht.fehlschlag(dateiFehlschlag(datei, alt.error()));
            return;
        }
        bisher = textDekodieren(alt.readAll());
    }
    // A last line without a line break gets one, so the new path starts its own line; an empty
    // file gets none, so it never begins with a blank line.
    if (!bisher.text.isEmpty() && !bisher.text.endsWith(u'\n') && !bisher.text.endsWith(u'\r'))
        bisher.text += kZeilenende;
    // Rewritten whole and renamed into place, so a crash never leaves half a list behind.
    QSaveFile neu(datei);
    if (!neu.open(QIODevice::WriteOnly) ||
        neu.write(textKodieren(bisher.text + pfad + kZeilenende, bisher.kodierung)) < 0 ||
        !neu.commit())
        bericht.fehlschlag(dateiFehlschlag(datei, neu.error()));
}

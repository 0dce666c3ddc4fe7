/*
 * Turns failures into numbered German messages and records them. fehlschlagVon gives each
 * Fehlerart its number and text, and dateiFehlschlag and fehlschlagAusErrno map Qt file errors and
 * errno values onto those kinds. Fehlerbericht holds one pending Fehlschlag until melden or
 * meldenDirekt writes it to the Fehlerliste and clears it. A later fehlschlag call before that
 * replaces the pending one, so only the most recent failure is recorded.
 */
#include "gemeinsam/fehlerbericht.h"

#include "gemeinsam/fehlerliste.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

Fehlschlag fehlschlagVon(Fehlerart art) {
    // The number is the enum's own value, e.g. 53 for DateiNichtGefunden.
    const int nummer = static_cast<int>(art);
    switch (art) {
    case Fehlerart::UngueltigesArgument:
        return {nummer, QStringLiteral("Unzulässiger Prozeduraufruf oder ungültiges Argument")};
    case Fehlerart::KeinSpeicher:
        return {nummer, QStringLiteral("Nicht genügend Speicher")};
    case Fehlerart::IndexAusserhalb:
        return {nummer, QStringLiteral("Index außerhalb des gültigen Bereichs")};
    case Fehlerart::DateinameFalsch:
        return {nummer, QStringLiteral("Dateiname oder -nummer falsch")};
    case Fehlerart::DateiNichtGefunden:
        return {nummer, QStringLiteral("Datei nicht gefunden")};
    case Fehlerart::GeraeteFehler:
        return {nummer, QStringLiteral("Geräte-E/A-Fehler")};
    case Fehlerart::VerknuepfungVorhanden:
        return {nummer, QStringLiteral("Datei existiert bereits als symbolische Verknüpfung (nicht "
                                       "überschrieben)")};
    case Fehlerart::DatentraegerVoll:
        return {nummer, QStringLiteral("Datenträger voll")};
    case Fehlerart::LesenHinterEnde:
        return {nummer, QStringLiteral("Einlesen hinter Dateiende")};
    case Fehlerart::ZugriffVerweigert:
        return {nummer, QStringLiteral("Zugriff verweigert")};
    case Fehlerart::PfadZugriffsfehler:
        return {nummer, QStringLiteral("Fehler beim Zugriff auf Pfad/Datei")};
    case Fehlerart::PfadNichtGefunden:
        return {nummer, QStringLiteral("Pfad nicht gefunden")};
    case Fehlerart::OrdnerNichtPrivat:
        return {nummer, QStringLiteral("Ordner ist nicht privat (symbolische Verknüpfung, "
                                       "fremder Besitzer oder offen für andere)")};
    }
    // Reached only for a value outside the listed enumerators, e.g. one cast from an int: it keeps
    // its number with an empty description.
    return {nummer, QString()};
}

// The order of the checks decides the kind. ResourceError is a full disk whatever the path. A
// missing folder is tested before a missing file, so a file in a missing folder gives 76, not 53.
// A folder in the file's place gives 75, a remaining open or permission error gives 70, and
// anything else gives 57.
Fehlschlag dateiFehlschlag(const QString& pfad, QFileDevice::FileError fehler) {
    const QFileInfo info(pfad);
    if (fehler == QFileDevice::ResourceError)
        return fehlschlagVon(Fehlerart::DatentraegerVoll);
    if (!info.dir().exists())
        return fehlschlagVon(Fehlerart::PfadNichtGefunden);
    if (!info.exists())
        return fehlschlagVon(Fehlerart::DateiNichtGefunden);
    if (info.isDir())
        return fehlschlagVon(Fehlerart::PfadZugriffsfehler);
    if (fehler == QFileDevice::OpenError || fehler == QFileDevice::PermissionsError)
        return fehlschlagVon(Fehlerart::ZugriffVerweigert);
    return fehlschlagVon(Fehlerart::GeraeteFehler);
}

// Several errno values share one kind: EEXIST and ENOTEMPTY count as a path access error (75), and
// any errno not listed, EIO among them, becomes GeraeteFehler (57).
Fehlschlag fehlschlagAusErrno(int fehler) {
    switch (fehler) {
    case ENOSPC:
    case EDQUOT:
        return fehlschlagVon(Fehlerart::DatentraegerVoll);
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return fehlschlagVon(Fehlerart::ZugriffVerweigert);
    case ENOENT:
        return fehlschlagVon(Fehlerart::DateiNichtGefunden);
    case ENOTDIR:
        return fehlschlagVon(Fehlerart::PfadNichtGefunden);
    case EISDIR:
    case EBUSY:
    case EEXIST:
    case ENOTEMPTY:
        return fehlschlagVon(Fehlerart::PfadZugriffsfehler);
    case ENAMETOOLONG:
        return fehlschlagVon(Fehlerart::DateinameFalsch);
    default:
        return fehlschlagVon(Fehlerart::GeraeteFehler);
    }
}

void Fehlerbericht::melden(const QString& kontext) {
    eintragen(QStringLiteral(", "), kontext);
}

void Fehlerbericht::meldenDirekt(const QString& kontext) {
    eintragen(QString(), kontext);
}

// Nothing is written while no failure is pending (number 0), so melden after a step that succeeded
// leaves the list untouched. With 53 pending, melden("Liste laden") writes "53 = Datei nicht
// gefunden, Liste laden"; meldenDirekt joins with no separator.
void Fehlerbericht::eintragen(const QString& verbindung, const QString& kontext) {
    if (!anstehend())
        return;
    m_liste.eintragen(QString::number(m_anstehend.nummer) + QStringLiteral(" = ") +
                      m_anstehend.beschreibung + verbindung + kontext);
    // Clearing means a second melden without a new failure writes nothing.
    m_anstehend = {};
}

/*
 * Turns file and folder requests into calls on the Schale object and records what fails in the
 * error list through Fehlerbericht. A program is first resolved to an executable and then started
 * with an argument list. When that fails, the file falls back to the desktop's default opener in
 * alternativStart. befehlszeile only builds the quoted text shown in reports. The free functions
 * supply temporary and special folder paths, fresh temporary names and the folder part of a path,
 * and each folder they return ends in "/".
 */
#include "desktop/schalenbefehle.h"

#include "desktop/textprogramm.h"
#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/fehlerliste.h"
#include "gemeinsam/pfadteile.h"
#include "gemeinsam/privatordner.h"
#include "plattform/schale.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

namespace {

QString mitSchraegstrich(const QString& ordner) {
    return ordner.endsWith(u'/') ? ordner : ordner + u'/';
}

QString anfuehrung(const QString& text) {
    return u'"' + text + u'"';
}

// A relative name with a leading dash would be read as an option by almost any program; "./"
// names the same file and keeps it an operand.
QString alsArgument(const QString& datei) {
    // "-x.txt" becomes "./-x.txt"; an absolute path starts with "/" and passes unchanged.
    return datei.startsWith(u'-') ? QStringLiteral("./") + datei : datei;
}

QString fehlschlagText(const Fehlschlag& fehlschlag, const QString& kontext) {
    // The text reads as the error number, " = ", the description, ", " and the context.
    return QString::number(fehlschlag.nummer) + QStringLiteral(" = ") + fehlschlag.beschreibung +
           QStringLiteral(", ") + kontext;
}

QString ausStandardpfad(QStandardPaths::StandardLocation ort) {
    // writableLocation may be empty; only a nonempty path is converted to "/" separators and given
    // its final "/".
    const QString pfad = QStandardPaths::writableLocation(ort);
    return pfad.isEmpty() ? QString() : mitSchraegstrich(QDir::fromNativeSeparators(pfad));
}

} // namespace

QString Schalenbefehle::befehlszeile(const QString& programm, const QString& datei) {
    // "my editor" with "a.txt" gives "\"my editor\" \"a.txt\"". The blank between the parts is
    // left out when the program part is empty or already ends in one, so an empty program gives
    // only the quoted file.
    const QString teil = programm.contains(u' ') ? anfuehrung(programm) : programm;
    if (datei.isEmpty())
        return teil;
    const QString trenner =
        !teil.isEmpty() && !teil.endsWith(u' ') ? QStringLiteral(" ") : QString();
    return teil + trenner + anfuehrung(datei);
}

void Schalenbefehle::programmDateiStarten(const QString& programm, const QString& datei) const {
    // With no program and a file that dateiVorhanden rejects, only the "missing" entry is written,
    // and nothing is started.
    if (programm.isEmpty() && !dateiVorhanden(datei)) {
        m_fehlerliste.eintragen(QStringLiteral(" Programm+Datei: Fehlt: ") + programm +
                                QStringLiteral(" + ") + datei);
        return;
    }
    if (programm.isEmpty()) {
        alternativStart(datei);
        return;
    }
    // A bare name is looked up here rather than by the start itself, so that a name that is not
    // installed is reported as missing and not as a failed start.
    // Older settings may carry a blank after a program name.
    const QString name = programm.trimmed();
    // A name containing "/" is used as a path as it stands; a bare name is looked up on PATH,
    // which gives an empty text when it is not found.
    const QString ausfuehrbar = name.contains(u'/') ? name : QStandardPaths::findExecutable(name);
    QStringList argumente;
    if (!datei.isEmpty())
        argumente << alsArgument(datei);
    // An empty executable skips the start. The report kind then depends on whether the resolved
    // path is a regular file: a file that did not start counts as an invalid argument, and no file
    // counts as not found. The default opener is tried either way.
    if (!ausfuehrbar.isEmpty() && m_schale.programmStarten(ausfuehrbar, argumente))
        return;
    Fehlerbericht bericht(m_fehlerliste);
    bericht.fehlschlag(QFileInfo(ausfuehrbar).isFile() ? Fehlerart::UngueltigesArgument
                                                       : Fehlerart::DateiNichtGefunden);
    bericht.melden(QStringLiteral("Programm+Datei: ") + befehlszeile(programm, datei));
    alternativStart(datei);
}

bool Schalenbefehle::textprogrammStarten(const std::optional<Textprogramm>& editor,
                                         const QString& datei) const {
    // aufruf puts the file where the editor's entry marked it, or at the end.
    if (editor && m_schale.programmStarten(editor->programm, editor->aufruf(alsArgument(datei))))
        return true;
    Fehlerbericht bericht(m_fehlerliste);
    bericht.fehlschlag(editor ? Fehlerart::UngueltigesArgument : Fehlerart::DateiNichtGefunden);
    bericht.melden(QStringLiteral("Textprogramm: ") +
                   befehlszeile(editor ? editor->programm : QString(), datei));
    return false;
}

void Schalenbefehle::alternativStart(const QString& datei) const {
    // Only a nonempty path that exists is handed to dateiOeffnen; anything else is reported as not
    // found.
    const bool vorhanden = !datei.isEmpty() && QFileInfo::exists(datei);
    if (vorhanden && m_schale.dateiOeffnen(datei))
        return;
    Fehlerbericht bericht(m_fehlerliste);
    bericht.fehlschlag(vorhanden ? Fehlerart::UngueltigesArgument : Fehlerart::DateiNichtGefunden);
    bericht.melden(QStringLiteral("Programm+Datei Alternativstart: ") + anfuehrung(datei));
}

void Schalenbefehle::imOrdnerZeigen(const QString& pfad) const {
    if (pfad.isEmpty())
        return;
    // Absolute and cleaned, so the file manager gets a full path whatever the current folder is.
    m_schale.imOrdnerZeigen(QDir::cleanPath(QFileInfo(pfad).absoluteFilePath()));
}

QString Schalenbefehle::ordnerZeigenExtern(const QString& pfad) const {
    // Tries to select the target first, then to open its folder. The failure text is returned only
    // when both fail: "path not found" when there is no folder, and "invalid argument" when the
    // folder exists but does not open.
    const QString ziel = pfad.isEmpty() ? programmDatei() : pfad;
    const QString absolut =
        ziel.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(ziel).absoluteFilePath());
    if (!absolut.isEmpty() && QFileInfo::exists(absolut) && m_schale.imOrdnerZeigen(absolut))
        return {};
    // What cannot be selected may still have a folder to show.
    const QString ordner = ordnerVonPfad(absolut);
    Fehlschlag fehlschlag = fehlschlagVon(Fehlerart::PfadNichtGefunden);
    if (!ordner.isEmpty()) {
        if (m_schale.dateiOeffnen(ordner))
            return {};
        fehlschlag = fehlschlagVon(Fehlerart::UngueltigesArgument);
    }
    return u'(' + fehlschlagText(fehlschlag, QStringLiteral("Extern. Datei-Ordner öffnen...")) +
           u')';
}

QStringList Schalenbefehle::suchprogramme() {
    return {QStringLiteral("catfish"), QStringLiteral("kfind"), QStringLiteral("gnome-search-tool"),
            QStringLiteral("mate-search-tool")};
}

QStringList Schalenbefehle::suchargumente(const QString& suchprogramm, const QString& ordner) {
    // These two tools take the folder as a "--path=" option; the others take it as a plain
    // operand.
    if (suchprogramm == QLatin1String("gnome-search-tool") ||
        suchprogramm == QLatin1String("mate-search-tool"))
        return {QStringLiteral("--path=") + ordner};
    return {ordner};
}

void Schalenbefehle::sucheOeffnen(const QString& ordner) const {
    // Absolute, so the folder can never look like an option to the search tool.
    const QString absolut = ordnerVonPfad(ordner);
    if (absolut.isEmpty())
        return;
    // The first installed tool that starts wins. If none does, the folder opens with the default
    // program, and the result of that is not checked.
    for (const QString& suchprogramm : suchprogramme()) {
        const QString ausfuehrbar = QStandardPaths::findExecutable(suchprogramm);
        if (!ausfuehrbar.isEmpty() &&
            m_schale.programmStarten(ausfuehrbar, suchargumente(suchprogramm, absolut)))
            return;
    }
    m_schale.dateiOeffnen(absolut);
}

QString tempOrdner(const QString& unterordner) {
    // A temporary path "/tmp" with `unterordner` "x" gives "/tmp/x/". mkdir creates one level
    // only, so the isDir check afterwards decides. An empty `unterordner` gives the temporary
    // folder itself.
    QString ordner = mitSchraegstrich(QDir::fromNativeSeparators(QDir::tempPath())) + unterordner;
    ordner = mitSchraegstrich(ordner);
    const QFileInfo info(ordner);
    if (!info.isDir())
        QDir().mkdir(ordner);
    return QFileInfo(ordner).isDir() ? ordner : QString();
}

bool imTempordner(const QString& pfad) {
    if (pfad.isEmpty())
        return false;
    const QFileInfo info(pfad);
    // Only the file's own folder is compared, so a file in a subfolder of the temporary folder
    // counts only when imPrivatordner accepts it.
    return QDir::cleanPath(info.absolutePath()) == QDir::cleanPath(QDir::tempPath()) ||
           imPrivatordner(pfad);
}

QString tempName() {
    // Id128 gives 32 hex digits without braces or dashes, so each name differs from the last.
    return QStringLiteral("kartuma") + QUuid::createUuid().toString(QUuid::Id128) +
           QStringLiteral(".tmp");
}

QString ordnerVonPfad(const QString& pfad) {
    if (pfad.isEmpty())
        return {};
    // A relative path is resolved against the current folder.
    const QString absolut = QDir::cleanPath(QDir::current().absoluteFilePath(pfad));
    if (QFileInfo(absolut).isDir())
        return mitSchraegstrich(absolut);
    // For a file, its folder part is kept only when that part is an existing folder.
    const QString teil = ordnerteil(absolut);
    return !teil.isEmpty() && QFileInfo(teil).isDir() ? teil : QString();
}

QString programmDatei() {
    const QString datei = QCoreApplication::applicationFilePath();
    return !datei.isEmpty() && QFileInfo(datei).isFile() ? datei : QString();
}

QString spezialordner(int nummer) {
    // The cases follow the program's folder numbers; several numbers share one result.
    switch (nummer) {
    case 3:
        return tempOrdner(QString());
    case 5:
    case 6:
        // The menu entries every user sees.
        return QStringLiteral("/usr/share/applications/");
    case 7:
        return QStringLiteral("/etc/xdg/autostart/");
    case 8:
        return ausStandardpfad(QStandardPaths::DesktopLocation);
    case 10:
        return ausStandardpfad(QStandardPaths::FontsLocation);
    case 11:
        return ausStandardpfad(QStandardPaths::DocumentsLocation);
    case 14:
    case 17:
        return ausStandardpfad(QStandardPaths::ApplicationsLocation);
    case 18: {
        // 18 is the user's configuration folder with "autostart/" added, or empty when there is
        // none.
        const QString einstellungen = ausStandardpfad(QStandardPaths::GenericConfigLocation);
        return einstellungen.isEmpty() ? QString() : einstellungen + QStringLiteral("autostart/");
    }
    default:
        // The Windows and system folders, favourites, network and printer shortcuts, "send to"
        // and templates have no counterpart a caller could use.
        return {};
    }
}

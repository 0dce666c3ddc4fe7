/*
 * Finds a text editor and builds its call. textprogramm asks xdg-mime for the default desktop
 * entry of text/plain and reads that file. textprogrammWaehlen then takes the entry's Exec line
 * through desktopBefehl, or else the first installed name from bekannteTexteditoren. aufruf later
 * puts the file into the argument list where the Exec line's field code marked it.
 */
#include "desktop/textprogramm.h"

#include "gemeinsam/textzeilen.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

QStringList Textprogramm::aufruf(const QString& datei) const {
    QStringList ergebnis = argumente;
    // Arguments {"--new"} with dateiStelle 1 give {"--new", file}. A dateiStelle of -1 appends at
    // the end, and a position past the end is clipped to the end.
    ergebnis.insert(dateiStelle >= 0 ? std::min(dateiStelle, ergebnis.size()) : ergebnis.size(),
                    datei);
    return ergebnis;
}

std::optional<Textprogramm> desktopBefehl(const QString& eintrag) {
    bool hauptgruppe = false;
    Textzeilen zeilen(eintrag);
    QStringView zeile;
    while (zeilen.naechste(&zeile)) {
        const QStringView z = zeile.trimmed();
        if (z.startsWith(u'[')) {
            // Only keys of the [Desktop Entry] group count; any other group header turns them off.
            hauptgruppe = z == u"[Desktop Entry]";
            continue;
        }
        if (!hauptgruppe || !z.startsWith(u"Exec"))
            continue;
        const QStringView rest = z.mid(4).trimmed();
        // Only the key "Exec" itself passes, with or without blanks before "="; a longer key such
        // as "ExecX" leaves a rest that does not start with "=".
        if (!rest.startsWith(u'='))
            continue;
        Textprogramm befehl;
        bool erstes = true;
        for (QString teil : QProcess::splitCommand(rest.mid(1))) {
            // Two-character field codes such as %i are dropped. The first file code (%f, %F, %u or
            // %U) records its position, counted among the arguments after the program. "%%" stays
            // as a literal "%".
            if (teil.size() == 2 && teil.startsWith(u'%') && teil != u"%%") {
                if (befehl.dateiStelle < 0 && QStringLiteral("fFuU").contains(teil.at(1)))
                    befehl.dateiStelle = befehl.argumente.size();
                continue;
            }
            teil.replace(QStringLiteral("%%"), QStringLiteral("%"));
            if (erstes)
                befehl.programm = teil;
            else
                befehl.argumente << teil;
            erstes = false;
        }
        // The first Exec line of the main group decides; an empty program gives no editor.
        if (befehl.programm.isEmpty())
            return std::nullopt;
        return befehl;
    }
    return std::nullopt;
}

QStringList bekannteTexteditoren() {
    return {QStringLiteral("gnome-text-editor"),
            QStringLiteral("gedit"),
            QStringLiteral("kate"),
            QStringLiteral("kwrite"),
            QStringLiteral("mousepad"),
            QStringLiteral("pluma"),
            QStringLiteral("xed"),
            QStringLiteral("featherpad"),
            QStringLiteral("leafpad"),
            QStringLiteral("geany")};
}

std::optional<Textprogramm>
textprogrammWaehlen(const QString& standardEintrag,
                    const std::function<QString(const QString&)>& finden) {
    if (std::optional<Textprogramm> befehl = desktopBefehl(standardEintrag)) {
        // The entry's program is resolved through `finden`; if that fails, the known editors are
        // tried.
        befehl->programm = finden(befehl->programm);
        if (!befehl->programm.isEmpty())
            return befehl;
    }
    for (const QString& editor : bekannteTexteditoren()) {
        const QString programm = finden(editor);
        if (!programm.isEmpty())
            return Textprogramm{programm, {}};
    }
    return std::nullopt;
}

namespace {

QString standardEintrag() {
    QProcess abfrage;
    abfrage.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                               QStringLiteral("text/plain")});
    // The query may take 3 seconds at most. A reply containing "/" is refused, so locate searches
    // only the application folders.
    if (!abfrage.waitForFinished(3000) || abfrage.exitCode() != 0)
        return {};
    const QString name = QString::fromUtf8(abfrage.readAllStandardOutput()).trimmed();
    if (name.isEmpty() || name.contains(u'/'))
        return {};
    QFile datei(QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    // At most 1 << 20 bytes, that is 1 MiB, are read.
    return QString::fromUtf8(datei.read(1 << 20));
}

QString ausfuehrbar(const QString& name) {
    // An absolute path is accepted only when it exists.
    if (name.startsWith(u'/'))
        return QFile::exists(name) ? name : QString();
    return QStandardPaths::findExecutable(name);
}

} // namespace

std::optional<Textprogramm> textprogramm() {
    return textprogrammWaehlen(standardEintrag(), ausfuehrbar);
}

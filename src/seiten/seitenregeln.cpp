/*
 * Holds the page-switch rules that need no widget: which page "back" returns to, how a page
 * becomes a tab key and back, the fixed contents of the two tab strips, and the captions, lights
 * and colours of the four editor pages. The two tab tables are built once and handed out by
 * reference. seiteAusReiterschluessel strips the quotes that reiterschluessel adds and passes the
 * number to seiteAusNummer. The three predicates sort pages into editor, text box and panel
 * groups.
 */
#include "seiten/seitenregeln.h"

Seite seitevorherNach(Seite aktuell, Seite ziel) {
    Seite vorher = aktuell;
    // Only these three panel pages are never remembered as "back"; leaving one returns to Lernen.
    // Konvertieren is not among them, so it can still be a back target. Example: Merkdateien to
    // Liste gives Lernen.
    if (aktuell == Seite::Einstellungen || aktuell == Seite::Ordnerdateien ||
        aktuell == Seite::Merkdateien)
        vorher = Seite::Lernen;
    // Checked after the panel substitution, so "back" can never point at the page being opened.
    // Example: Liste to Liste gives Lernen, and Merkdateien to Lernen also gives Lernen.
    if (vorher == ziel)
        vorher = Seite::Lernen;
    return vorher;
}

QString reiterschluessel(Seite seite) {
    // Both quote characters are part of the key, e.g. a page numbered 7 gives "7" with its quotes.
    return u'"' + QString::number(seitennummer(seite)) + u'"';
}

std::optional<Seite> seiteAusReiterschluessel(const QString& schluessel) {
    QString zahl = schluessel;
    // Every quote is removed, not only an outer pair, and whitespace is trimmed, so both ' "7" '
    // and '7' parse to 7.
    zahl.remove(u'"');
    bool ok = false;
    const int nummer = zahl.trimmed().toInt(&ok);
    // Text that toInt rejects, such as "abc", gives nullopt without consulting seiteAusNummer.
    return ok ? seiteAusNummer(nummer) : std::nullopt;
}

const std::array<Reiter, 9>& reiterleiste() {
    // This is a function-local static, built on first call, so the returned reference stays valid
    // for the program's life. The entries run in left-to-right tab order; Hilfe alone has no
    // tooltip.
    static const std::array<Reiter, 9> reiter{{
        {QStringLiteral("Liste"), Seite::Liste, QStringLiteral("Liste aus der Vokabel-Textdatei")},
        {QStringLiteral("Lesen"), Seite::Lesen, QStringLiteral("Lesen und einprägen")},
        {QStringLiteral("Lernen"), Seite::Lernen, QStringLiteral("Vokabeln lernen")},
        {QStringLiteral("Einfügen"), Seite::Einfuegen, QStringLiteral("Einfügen in die Liste")},
        {QStringLiteral("Löschen"), Seite::Loeschen,
         QStringLiteral("Einträge in der Liste löschen")},
        {QStringLiteral("Ändern"), Seite::Aendern, QStringLiteral("Ändern in der Liste")},
        {QStringLiteral("+Datei"), Seite::PlusDatei,
         QStringLiteral("Eine Datei zur Liste hinzufügen")},
        {QStringLiteral("Statistik"), Seite::Statistik, QStringLiteral("Noten, Dauer, Datei")},
        {QStringLiteral("Hilfe"), Seite::Hilfe, QString()},
    }};
    return reiter;
}

const std::array<Reiter, 4>& panelreiter() {
    // Also built once on first call, in the panel strip's left-to-right order.
    static const std::array<Reiter, 4> reiter{{
        {QStringLiteral("Dateien"), Seite::Merkdateien,
         QStringLiteral("Liste bisheriger Verzeichnisse (Datei-Pfade)")},
        {QStringLiteral("Ordner"), Seite::Ordnerdateien,
         QStringLiteral("Dateien im letzten Ordner unter Öffnen....")},
        {QStringLiteral("Einstellungen"), Seite::Einstellungen,
         QStringLiteral("Programm-Einstellungen wie Design, Listen usw.")},
        {QStringLiteral("Konvertieren"), Seite::Konvertieren,
         QStringLiteral("Spaltentrennung ändern")},
    }};
    return reiter;
}

Editorseite editorseite(Seite seite) {
    // Only Einfuegen leaves its background empty, which means the window colour. Any page other
    // than the four editor pages falls to the default: an Editorseite with all four strings empty.
    switch (seite) {
    case Seite::Einfuegen:
        return {QStringLiteral("&Einfügen"), QStringLiteral("MENUEINFUEGEN"), QString(),
                QStringLiteral("Einfügen")};
    case Seite::Aendern:
        return {QStringLiteral("&Ändern"), QStringLiteral("MENUAENDERN"), QStringLiteral("#f0fff0"),
                QStringLiteral("Ändern")};
    case Seite::Loeschen:
        return {QStringLiteral("&Löschen"), QStringLiteral("MENULOESCHEN"),
                QStringLiteral("#faf0f0"), QStringLiteral("Löschen")};
    case Seite::PlusDatei:
        return {QStringLiteral("+Datei"), QStringLiteral("MENUPLUSDATEI"),
                QStringLiteral("#f0f0f0"), QStringLiteral("+Datei")};
    default:
        return {};
    }
}

QString editorknopfTooltip(Seite seite) {
    // Einfuegen and Aendern share one tooltip. Non-editor pages get an empty string, which clears
    // any tooltip left from before.
    switch (seite) {
    case Seite::Einfuegen:
    case Seite::Aendern:
        return QStringLiteral("Bearbeitung in der Liste ohne Absätze (große Return-Taste)");
    case Seite::Loeschen:
        return QStringLiteral("Löscht die Zeile");
    case Seite::PlusDatei:
        return QStringLiteral("Eine Datei öffnen. Der Inhalt wird in der Liste anhängt.");
    default:
        return {};
    }
}

bool istEditorseite(Seite seite) {
    return seite == Seite::Einfuegen || seite == Seite::Aendern || seite == Seite::Loeschen ||
           seite == Seite::PlusDatei;
}

bool istTextboxseite(Seite seite) {
    return seite == Seite::Hilfe || seite == Seite::Text || seite == Seite::Druck;
}

// Unlike seitevorherNach's set, this group includes Konvertieren.
bool istPanelseite(Seite seite) {
    return seite == Seite::Einstellungen || seite == Seite::Ordnerdateien ||
           seite == Seite::Merkdateien || seite == Seite::Konvertieren;
}

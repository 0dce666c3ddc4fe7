#include "seiten/seitenregeln.h"

#include "programm/seite.h"

int seitevorherNach(int aktuell, int ziel) {
    int vorher = aktuell;
    if (aktuell == SeiteEinstellungen || aktuell == SeiteOrdnerdateien ||
        aktuell == SeiteMerkdateien)
        vorher = SeiteLernen;
    if (vorher == ziel)
        vorher = SeiteLernen;
    return vorher;
}

QString reiterschluessel(int seite) {
    return u'"' + QString::number(seite) + u'"';
}

int seiteAusReiterschluessel(const QString& schluessel) {
    QString zahl = schluessel;
    zahl.remove(u'"');
    bool ok = false;
    const int seite = zahl.trimmed().toInt(&ok);
    return ok && seite >= SeiteLesen && seite <= SeiteKonvertieren ? seite : -1;
}

const std::array<Reiter, 9>& reiterleiste() {
    static const std::array<Reiter, 9> reiter{{
        {QStringLiteral("Liste"), SeiteListe, QStringLiteral("Liste aus der Vokabel-Textdatei")},
        {QStringLiteral("Lesen"), SeiteLesen, QStringLiteral("Lesen und einprägen")},
        {QStringLiteral("Lernen"), SeiteLernen, QStringLiteral("Vokabeln lernen")},
        {QStringLiteral("Einfügen"), SeiteEinfuegen, QStringLiteral("Einfügen in die Liste")},
        {QStringLiteral("Löschen"), SeiteLoeschen, QStringLiteral("Einträge in der Liste löschen")},
        {QStringLiteral("Ändern"), SeiteAendern, QStringLiteral("Ändern in der Liste")},
        {QStringLiteral("+Datei"), SeitePlusDatei,
         QStringLiteral("Eine Datei zur Liste hinzufügen")},
        {QStringLiteral("Statistik"), SeiteStatistik, QStringLiteral("Noten, Dauer, Datei")},
        {QStringLiteral("Hilfe"), SeiteHilfe, QString()},
    }};
    return reiter;
}

const std::array<Reiter, 4>& panelreiter() {
    static const std::array<Reiter, 4> reiter{{
        {QStringLiteral("Dateien"), SeiteMerkdateien,
         QStringLiteral("Liste bisheriger Verzeichnisse (Datei-Pfade)")},
        {QStringLiteral("Ordner"), SeiteOrdnerdateien,
         QStringLiteral("Dateien im letzten Ordner unter Öffnen....")},
        {QStringLiteral("Einstellungen"), SeiteEinstellungen,
         QStringLiteral("Programm-Einstellungen wie Design, Listen usw.")},
        {QStringLiteral("Konvertieren"), SeiteKonvertieren,
         QStringLiteral("Spaltentrennung ändern")},
    }};
    return reiter;
}

Editorseite editorseite(int seite) {
    switch (seite) {
    case SeiteEinfuegen:
        return {QStringLiteral("&Einfügen"), QStringLiteral("MENUEINFUEGEN"), QString(),
                QStringLiteral("Einfügen")};
    case SeiteAendern:
        return {QStringLiteral("&Ändern"), QStringLiteral("MENUAENDERN"), QStringLiteral("#f0fff0"),
                QStringLiteral("Ändern")};
    case SeiteLoeschen:
        return {QStringLiteral("&Löschen"), QStringLiteral("MENULOESCHEN"),
                QStringLiteral("#faf0f0"), QStringLiteral("Löschen")};
    case SeitePlusDatei:
        return {QStringLiteral("+Datei"), QStringLiteral("MENUPLUSDATEI"),
                QStringLiteral("#f0f0f0"), QStringLiteral("+Datei")};
    default:
        return {};
    }
}

QString editorknopfTooltip(int seite) {
    switch (seite) {
    case SeiteEinfuegen:
    case SeiteAendern:
        return QStringLiteral("Bearbeitung in der Liste ohne Absätze (große Return-Taste)");
    case SeiteLoeschen:
        return QStringLiteral("Löscht die Zeile");
    case SeitePlusDatei:
        return QStringLiteral("Eine Datei öffnen. Der Inhalt wird in der Liste anhängt.");
    default:
        return {};
    }
}

bool istEditorseite(int seite) {
    return seite >= SeiteEinfuegen && seite <= SeitePlusDatei;
}

bool istTextboxseite(int seite) {
    return seite == SeiteHilfe || seite == SeiteText || seite == SeiteDruck;
}

bool istPanelseite(int seite) {
    return seite >= SeiteEinstellungen && seite <= SeiteKonvertieren;
}

/*
 * Builds two plain-text reports, each line ending in kZeilenende. zeilenstatistik walks every row
 * of a Vokabelliste once. It counts rows by their mark through a fixed name table and counts rows
 * with grade 0, then lays the counts out in a fixed order. statistiktext turns a Statistikdaten
 * gathered elsewhere into labelled lines, with averages formatted by zehntelText and durations by
 * dauertext, and it appends the weekday table last.
 */
#include "statistik/listenstatistik.h"

#include "gemeinsam/dauertext.h"
#include "gemeinsam/pfadteile.h"
#include "gemeinsam/textzeilen.h"
#include "vokabeln/vokabelliste.h"

#include <array>

namespace {

// Zahl is not a counter but the number of counters, and it sizes the counter array in
// zeilenstatistik.
enum Zaehler { Eingefuegt, Angefuegt, Geloescht, Ausgeschnitten, Umbenannt, Rueckgaengig, Zahl };

int zaehlerVon(const QString& marke) {
    // Several marks feed one counter: both "MENUEINFUEGEN" and "EINFUEGEN" count as Eingefuegt. A
    // mark not in the table, or an empty one, gives -1 and is not counted.
    static const std::array<std::pair<QString, int>, 10> kMarken = {{
        {QStringLiteral("MENUEINFUEGEN"), Eingefuegt},
        {QStringLiteral("EINFUEGEN"), Eingefuegt},
        {QStringLiteral("MENUPLUSDATEI"), Angefuegt},
        {QStringLiteral("MENULOESCHEN"), Geloescht},
        {QStringLiteral("LOESCHEN"), Geloescht},
        {QStringLiteral("MENUAUSSCHNEIDEN"), Ausgeschnitten},
        {QStringLiteral("MENUAENDERN"), Umbenannt},
        {QStringLiteral("AENDERN"), Umbenannt},
        {QStringLiteral("UNDO"), Rueckgaengig},
        {QStringLiteral("UNDORECHTS"), Rueckgaengig},
    }};
    if (marke.isEmpty())
        return -1;
    for (const auto& [name, zaehler] : kMarken)
        if (marke == name)
            return zaehler;
    return -1;
}

} // namespace

QString zeilenstatistik(const Vokabelliste& liste, qint64 richtige, qint64 gelernte) {
    // Every counter starts at zero through value-initialisation, and one row can raise a mark
    // counter and gelernt at once.
    std::array<qint64, Zahl> zaehler{};
    qint64 gelernt = 0;
    const qsizetype zeilen = liste.anzahl();
    for (qsizetype i = 0; i < zeilen; ++i) {
        const Listenzeile& zeile = liste.zeile(i);
        const int z = zaehlerVon(zeile.zeilenmarke());
        if (z >= 0)
            ++zaehler[size_t(z)];
        // Grade-0 rows are counted whatever their mark is, including rows with no mark.
        if (zeile.notenwert() == 0)
            ++gelernt;
    }
    const auto zeile = [](qint64 zahl, const char16_t* text) -> QString {
        return QString::number(zahl) + QStringView(text) + kZeilenende;
    };
    return QStringLiteral("Zeilenstatistik in der Liste:") + kZeilenende + kZeilenende +
           zeile(zaehler[Eingefuegt], u" = eingefügt") +
           zeile(zaehler[Angefuegt], u" = angfügt (+Datei)") +
           zeile(zaehler[Geloescht], u" = gelöscht") +
           zeile(zaehler[Ausgeschnitten], u" = ausgeschnitten") +
           zeile(zaehler[Umbenannt], u" = umbenannt") + kZeilenende +
           zeile(zaehler[Rueckgaengig], u" = rückgängig") + kZeilenende +
           zeile(gelernt, u" = Note 0 (gelernte + ausgesonderte Zeilen)") + kZeilenende +
           zeile(zeilen, u" = Zeilen in der Liste") + QStringLiteral(" ") + kZeilenende +
           QStringLiteral("GELERNTE VOKABELN = ") + QString::number(richtige) +
           QStringLiteral(" von ") + QString::number(gelernte) + kZeilenende;
}

// Works on the absolute value so that division and remainder give positive digits: -45 gives
// "-4,5", 60 gives "6", and 7 gives 7/10 = 0 with remainder 7, so "0,7".
QString zehntelText(int zehntel) {
    const int betrag = zehntel < 0 ? -zehntel : zehntel;
    QString text = (zehntel < 0 ? QStringLiteral("-") : QString()) + QString::number(betrag / 10);
    if (betrag % 10 != 0)
        text += u',' + QString::number(betrag % 10);
    return text;
}

QString statistiktext(const Statistikdaten& d) {
    QString text;
    const auto zeile = [&text](const QString& inhalt) {
        text += inhalt + kZeilenende;
    };
    zeile(QStringLiteral("+++ STATISTIK +++"));
    zeile(QStringLiteral("ZEITPUNKT = ") + d.jetzt.toString(QStringLiteral("hh:mm:ss")));
    zeile(QStringLiteral("PROGRAMM-VERZEICHNIS = ") + d.programmdatei);
    zeile(QStringLiteral("ORDNER = ") + ordnerteil(d.buch));
    zeile(QStringLiteral("DATEI = ") + dateiteil(d.buch));
    zeile(QStringLiteral("DATEI-INFOS = ") + d.dateiinfo);
    // Zero rows from a file that does hold bytes means its content was not read as a vocabulary
    // list, so the hint line is added.
    if (d.zeilen == 0 && d.dateibytes > 0)
        zeile(QStringLiteral("TEST = Nicht als Vokabeldatei erkannt. Tipp. Liste neu speichern."));
    zeile(QStringLiteral("GELERNTE VOKABELN = ") + QString::number(d.richtige) +
          QStringLiteral(" von ") + QString::number(d.gelernte));
    zeile(QStringLiteral("NOTENDURCHSCHNITT AB DATEIÖFFNUNG = ") + zehntelText(d.sitzungsschnitt));
    zeile(QStringLiteral("VOKABELN = ") + QString::number(d.zeilen));
    zeile(QStringLiteral("NOTENDURCHSCHNITT = ") + zehntelText(d.listenschnitt));
    zeile(QStringLiteral("DAUER LISTE INSGESAMT = ") + dauertext(d.dauerSek, d.jetzt));
    zeile(QStringLiteral("DAUER LISTE AKTUELL = ") + dauertext(d.dauerNeuSek, d.jetzt));
    zeile(QStringLiteral("DAUER PROGRAMM = ") + dauertext(double(d.zeitVergangene), d.jetzt));
    zeile(QString());
    QString tabelle = d.wochentagstabelle;
    // Every tab in the weekday table gets a space after it, and the change is made on a copy so
    // that d stays unchanged.
    text += tabelle.replace(u'\t', QStringLiteral("\t "));
    return text;
}

#include "statistik/wochenstatistik.h"

#include "gemeinsam/dateizeit.h"
#include "gemeinsam/fuehrendezahl.h"
#include "gemeinsam/pfadteile.h"
#include "gemeinsam/textzeilen.h"
#include "statistik/wochentagseintrag.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <QStringBuilder>
#include <QTime>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <vector>

namespace {

constexpr qint64 kTag = 86400;
// The most seconds one line can hold: the day the clocks go back has 25 hours, and a run over all
// of it books them on that date. More comes from a damaged or hand-edited file, and summing it
// would overflow the week.
constexpr double kLaengsterTag = 25 * 3600;
// A count beyond this is no count of this program's, and could not be turned into a whole number.
constexpr double kHoechsteZahl = 1e15;

// The columns' widths and the cells' alignment are given once for the table, not in every
// cell: a page of ten years stays at half the size.
const QString kSpalten =
    QStringLiteral("<colgroup><col width=\"10%\"><col width=\"20%\"><col width=\"10%\"><col "
                   "width=\"20%\"><col width=\"20%\"></colgroup>");

struct Tabellenzeile {
    std::array<QString, 5> spalten; // as read, or the date alone for a filled-in day
    QDate datum;
    QString text; // the line of the file
};

QString html(const QString& text) {
    return text.toHtmlEscaped();
}

QString dateiadresse(const QString& pfad) {
    return html(QString::fromLatin1(QUrl::fromLocalFile(pfad).toEncoded()));
}

qint64 sekunden(const QString& wert) {
    const double zahl = fuehrendeZahl(wert);
    return std::isfinite(zahl) && std::fabs(zahl) <= kHoechsteZahl ? qint64(zahl) : 0;
}

// Whether a line of the file can be a day of use: a date that is a day of use when it has one,
// and the seconds of at most one day.
bool taugt(const Tabellenzeile& zeile, const QDate& heute) {
    const double dauer = fuehrendeZahl(zeile.spalten[4]);
    return (!zeile.datum.isValid() || statistiktag(zeile.datum, heute)) && dauer >= 0 &&
           dauer <= kLaengsterTag;
}

// A duration shown as a time of day; a whole day and more is counted in days before it, so that
// a week of 24 hours does not read "00:00:00".
QString zeittext(qint64 s) {
    const QString uhr = QTime(0, 0).addSecs(int(s % kTag)).toString(QStringLiteral("hh:mm:ss"));
    return s >= kTag ? QString::number(s / kTag) % QStringLiteral("T+ ") % uhr : uhr;
}

// The praise of a week by its seconds of use.
QString lob(qint64 woche) {
    if (woche < 3600)
        return QStringLiteral("<font title=\"Ermutigung\" color=\"red\" size=\"3\" "
                              "face=\"arial\">+<font color=\"RoyalBlue\">++++</font></font>");
    if (woche < 10800)
        return QStringLiteral("<font title=\"gut\" color=\"gold\" size=\"3\" "
                              "face=\"arial\">+<font color=\"RoyalBlue\">+++</font></font>");
    if (woche < 18000)
        return QStringLiteral("<font title=\"hervorragend_gut\" color=\"MediumVioletRed\" "
                              "size=\"3\" face=\"arial\">+++</font>");
    return QStringLiteral(
        "<font title=\"ungewöhnlich_gut\" color=\"RoyalBlue\" size=\"3\" face=\"arial\">++</font>");
}

QDate datumLesen(const QString& text) {
    return QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
}

Tabellenzeile zeileLesen(QStringView zeile) {
    Tabellenzeile z;
    const QList<QStringView> teile = zeile.split(u'\t');
    for (qsizetype i = 0; i < qsizetype(z.spalten.size()) && i < teile.size(); ++i)
        z.spalten[size_t(i)] = teile[i].toString();
    z.datum = datumLesen(z.spalten[1]);
    z.text = zeile.toString();
    return z;
}

struct Eingelesen {
    std::vector<Tabellenzeile> tabelle;
    QString einleitung; // the lines that are no table row, each with "<br>"
    qsizetype zeilen = 0;
};

// Every line with a TAB becomes a row unless the same line came before, or its date or its
// seconds cannot be a day of use; of two lines for the same date the later one holds, since each
// line carries the weekday's totals up to its day. What is left out is listed above the table,
// so no line of the file goes unseen.
Eingelesen einlesen(const QString& text, const QDate& heute) {
    Eingelesen e;
    QSet<QString> gesehen;
    QHash<QDate, size_t> nachDatum;
    Textzeilen zeilen(text);
    QStringView zeile;
    while (zeilen.naechste(&zeile)) {
        ++e.zeilen;
        QString klein = zeile.toString().toLower();
        if (!zeile.contains(u'\t') || gesehen.contains(klein)) {
            e.einleitung += html(zeile.toString()) % QStringLiteral("<br>") % kZeilenende;
            continue;
        }
        gesehen.insert(std::move(klein));
        Tabellenzeile neu = zeileLesen(zeile);
        if (!taugt(neu, heute)) {
            e.einleitung += html(neu.text) % QStringLiteral("<br>") % kZeilenende;
            continue;
        }
        if (neu.datum.isValid()) {
            const auto frueher = nachDatum.constFind(neu.datum);
            if (frueher != nachDatum.cend()) {
                Tabellenzeile& alt = e.tabelle[*frueher];
                e.einleitung += html(alt.text) % QStringLiteral("<br>") % kZeilenende;
                alt = std::move(neu);
                continue;
            }
            nachDatum.insert(neu.datum, e.tabelle.size());
        }
        e.tabelle.push_back(std::move(neu));
    }
    return e;
}

void sortieren(std::vector<Tabellenzeile>& tabelle) {
    std::stable_sort(
        tabelle.begin(), tabelle.end(),
        [](const Tabellenzeile& a, const Tabellenzeile& b) { return a.spalten[1] < b.spalten[1]; });
}

// Adds a row for every day without one, from the first dated row to the first Saturday that lies
// more than a day ahead; returns the days counted. Nothing to fill without a dated row.
qsizetype luekenFuellen(std::vector<Tabellenzeile>& tabelle, const QDate& heute) {
    const auto erste = std::find_if(tabelle.cbegin(), tabelle.cend(),
                                    [](const Tabellenzeile& z) { return z.datum.isValid(); });
    if (erste == tabelle.cend() || !heute.isValid())
        return 0;
    QSet<QDate> bekannt;
    for (const Tabellenzeile& z : tabelle)
        if (z.datum.isValid())
            bekannt.insert(z.datum);
    const QDate start = erste->datum;
    const QDate ende = heute.addDays(1);
    qsizetype tage = 0;
    for (QDate tag = start.addDays(1);; tag = tag.addDays(1)) {
        ++tage;
        if (!bekannt.contains(tag)) {
            Tabellenzeile leer;
            leer.spalten[0] = wochentagKurz(tag);
            leer.spalten[1] = tag.toString(QStringLiteral("yyyy-MM-dd"));
            leer.datum = tag;
            tabelle.push_back(std::move(leer));
        }
        if (tag.dayOfWeek() == Qt::Saturday && tag > ende)
            break;
    }
    sortieren(tabelle);
    return tage;
}

enum class Farbe { Keine, Wochenbestwert, Bestwert };

struct Seitenzeile {
    QString anfang; // the row up to the fifth cell's text
    QString dauer;  // the fifth cell's text
    QString ende;   // the rest of the row and the week's summary row after a Saturday
    Farbe farbe = Farbe::Keine;
};

QString zelle(size_t spalte, const QString& roh, const QString& gezeigt) {
    static const std::array<std::pair<QString, QString>, 5> kFassung = {{
        {QStringLiteral("><font face=\"arial\"><b>"), QStringLiteral("</b></font></td>")},
        {QStringLiteral("><font face=\"arial\"><b>"), QStringLiteral("</b></font></td>")},
        {QStringLiteral("><font face=\"arial\" color=\"Silver\">"), QStringLiteral("</font></td>")},
        {QStringLiteral("><font face=\"arial\" color=\"Silver\">"), QStringLiteral("</font></td>")},
        {QStringLiteral("><font face=\"arial\"><i>"), QStringLiteral("</i></font></td>")},
    }};
    return QStringLiteral("<td title=\"") % html(roh) % u'"' % kFassung[spalte].first % gezeigt %
           kFassung[spalte].second;
}

QString summenzeile(qint64 woche, qint64 gesamt, const QDate& samstag, qsizetype k) {
    static const QLocale kDeutsch(QLocale::German, QLocale::Germany);
    const QString n = QString::number(k);
    return QStringLiteral(
               "<tr bgcolor=\"#ffffd5\" title=\"Summe\"><td height=\"20\"><font face=\"arial\">") %
           lob(woche) % QStringLiteral("<br><b> ") % kDeutsch.standaloneMonthName(samstag.month()) %
           QStringLiteral("</b></font></td><td><font face=\"arial\"><b></b></font></td><td><font "
                          "face=\"arial\">") %
           n % QStringLiteral(" Woche<i><a name=\"") % QString::number(k - 1) %
           QStringLiteral("\"></a></i></font></td><td><font face=\"arial\" color=\"silver\">") %
           QStringLiteral("<a title=\"Eine_Woche_rückwärts\" href=\"#") % QString::number(k - 2) %
           QStringLiteral("\">▲ </a><a title=\"Diese_Woche\" href=\"#") % QString::number(k - 1) %
           QStringLiteral("\">● </a><a title=\"Eine_Woche_vorwärts\" href=\"#") % n %
           QStringLiteral(
               "\"> ▼</a></font></td><td><font face=\"arial\" title=\"Summe_Woche\"><i><b>") %
           zeittext(woche) %
           QStringLiteral("<font color=\"silver\" title=\"Summe_Anfang_bis_hier\"> ") %
           kDeutsch.toString(double(gesamt) / 3600.0, 'f', 2) %
           QStringLiteral(" Std. </font></b></i></font></td></tr>") % kZeilenende;
}

struct Tabelle {
    QString html;
    qsizetype wochen = 0;
};

Tabelle tabelleBauen(const std::vector<Tabellenzeile>& tabelle, const QDate& heute,
                     qint64 heuteSekunden) {
    std::vector<Seitenzeile> zeilen;
    zeilen.reserve(tabelle.size());
    // Rows whose date column holds no date (the file's header line) go on top.
    std::deque<size_t> reihenfolge;
    qint64 woche = 0;
    qint64 gesamt = 0;
    qint64 wochenbestwert = 0;
    // -1 while no row of the week was used.
    qsizetype wochenbeste = -1;
    qint64 bestwert = 0;
    qsizetype beste = -1;
    qsizetype k = 1;
    for (const Tabellenzeile& t : tabelle) {
        std::array<QString, 5> roh = t.spalten;
        const bool istHeute = t.datum.isValid() && t.datum == heute;
        // Today has no line of its own before the day is over; its time so far comes from the
        // weekday entry.
        if (istHeute && sekunden(roh[4]) == 0) {
            roh[2].clear();
            roh[3].clear();
            roh[4] = QString::number(heuteSekunden);
        }
        const qint64 tage = sekunden(roh[2]);
        const qint64 summe = sekunden(roh[3]);
        const qint64 dauer = sekunden(roh[4]);
        std::array<QString, 5> gezeigt = {
            t.datum.isValid() ? wochentagKurz(t.datum) : html(roh[0]),
            html(roh[1]),
            html(roh[2]),
            tage > 0 && summe > 0 ? zeittext(qRound64(double(summe) / double(tage))) : html(roh[3]),
            dauer > 0 ? zeittext(dauer) : html(roh[4]),
        };
        woche += dauer;
        gesamt += dauer;

        Seitenzeile z;
        if (istHeute) {
            z.anfang = QStringLiteral("<tr bgcolor=\"#b3ffb3\">");
            gezeigt[0] += QStringLiteral("<A NAME=\"HEUTE\"> &#187;</A>");
        } else if (tage > 0) {
            z.anfang = QStringLiteral("<tr bgcolor=\"WhiteSmoke\">");
        } else {
            z.anfang = QStringLiteral("<tr bgcolor=\"Ivory\">");
        }
        for (size_t s = 0; s < 4; ++s)
            z.anfang += zelle(s, roh[s], gezeigt[s]);
        z.anfang += QStringLiteral("<td title=\"") % html(roh[4]) %
                    QStringLiteral("\"><font face=\"arial\"><i>");
        z.dauer = gezeigt[4];
        z.ende = QStringLiteral("</i></font></td></tr>") % kZeilenende;

        const size_t index = zeilen.size();
        if (dauer > wochenbestwert) {
            wochenbestwert = dauer;
            wochenbeste = qsizetype(index);
        }
        if (dauer > bestwert) {
            bestwert = dauer;
            beste = qsizetype(index);
        }
        zeilen.push_back(std::move(z));
        if (fuehrendeZahl(roh[1]) > 0)
            reihenfolge.push_back(index);
        else
            reihenfolge.push_front(index);
        // A Saturday closes its week.
        if (t.datum.isValid() && t.datum.dayOfWeek() == Qt::Saturday) {
            zeilen.back().ende += summenzeile(woche, gesamt, t.datum, k);
            woche = 0;
            ++k;
            if (wochenbeste >= 0)
                zeilen[size_t(wochenbeste)].farbe = Farbe::Wochenbestwert;
            wochenbestwert = 0;
            wochenbeste = -1;
        }
    }
    if (beste >= 0)
        zeilen[size_t(beste)].farbe = Farbe::Bestwert;

    Tabelle ergebnis;
    ergebnis.wochen = k - 1;
    for (const size_t i : reihenfolge) {
        const Seitenzeile& z = zeilen[i];
        ergebnis.html += z.anfang;
        switch (z.farbe) {
        case Farbe::Keine:
            ergebnis.html += z.dauer;
            break;
        case Farbe::Wochenbestwert:
            ergebnis.html +=
                QStringLiteral("<font color=\"RoyalBlue\">") % z.dauer % QStringLiteral("</font>");
            break;
        case Farbe::Bestwert:
            ergebnis.html +=
                QStringLiteral("<font color=\"red\">") % z.dauer % QStringLiteral("</font>");
            break;
        }
        ergebnis.html += z.ende;
    }
    return ergebnis;
}

QString kopfzeilen() {
    const QString z = kZeilenende;
    return QStringLiteral("<!-- autom. erzeugt vom Programm Kartuma -->") % z %
           QStringLiteral("<html>") % z % QStringLiteral("<head>") % z %
           QStringLiteral("<meta charset=\"utf-8\">") % z %
           QStringLiteral("<title>Stastik Kartuma</title>") % z %
           QStringLiteral("<style type=\"text/css\">") % z % QStringLiteral("<!--") % z %
           QStringLiteral(
               "A:link {font-family: verdana; color: limegreen; text-decoration: none;}") %
           z %
           QStringLiteral(
               "A:visited {font-family: verdana;color: SlateGray; text-decoration: none;}") %
           z %
           QStringLiteral("A:active {font-family: verdana;color: red; text-decoration: none;}") %
           z %
           QStringLiteral("A:hover {font-family: verdana;color: navy; text-decoration: underline; "
                          "background:yellow}") %
           z % QStringLiteral("td {text-align: left; vertical-align: top;}") % z %
           QStringLiteral("//-->") % z % QStringLiteral("</style>") % z %
           QStringLiteral("</head>") % z % QStringLiteral("<body text=\"black\">") % z %
           QStringLiteral("<font face=\"arial\" size=\"3\">") % z % QStringLiteral("<h2>") % z %
           QStringLiteral("Kartuma") % z % QStringLiteral("</h2>") % z;
}

QString verweis(const QString& pfad, const QString& farbe) {
    const QString adresse = dateiadresse(pfad);
    return QStringLiteral("<a href=\"") % adresse % QStringLiteral("\" title=\"") % adresse %
           QStringLiteral("\"><font color=\"") % farbe % QStringLiteral("\">") % html(pfad) %
           QStringLiteral("</font></a><br>");
}

} // namespace

Wochenstatistik wochenstatistik(const Wochenstatistikquelle& quelle) {
    Eingelesen e = einlesen(quelle.text, quelle.heute);
    sortieren(e.tabelle);
    const qsizetype tage = luekenFuellen(e.tabelle, quelle.heute);
    const Tabelle tabelle = tabelleBauen(e.tabelle, quelle.heute, quelle.heuteSekunden);

    const QString z = kZeilenende;
    Wochenstatistik w;
    w.tage = tage;
    w.wochen = tabelle.wochen;
    w.html =
        kopfzeilen() % QStringLiteral("<font color=\"black\"> Datei: </font>") %
        verweis(quelle.datei, QStringLiteral("limegreen")) % z %
        QStringLiteral("<font color=\"LightGrey\"> Alternativ: </font>") %
        verweis(quelle.kopie, QStringLiteral("LightGrey")) % z %
        QStringLiteral("<A HREF=\"#HEUTE\"><font color=\"green\" "
                       "title=\"gehe_zum_aktuellen_Datum\"><b>&#187; Aktuelle "
                       "Zeile</b></font></A><br>") %
        z % QStringLiteral("<font size=\"2\">") % QString::number(e.zeilen) %
        QStringLiteral(" Einträge. <b><font size=\"1\">A</font><font size=\"3\">A</font><font "
                       "size=\"5\">A</font></b> Schriftgröße siehe Browsermenü</font>") %
        z % QStringLiteral("<br>") % QString::number(tage) % QStringLiteral(" Zeilen (Tage)<br>") %
        e.einleitung % z % QStringLiteral("<a name=\"0\"></a> ") % QString::number(tabelle.wochen) %
        QStringLiteral(" Wochen") % z % QStringLiteral("</font>") % z %
        QStringLiteral("<hr color=\"Silver\">") % z % z %
        QStringLiteral("</p><table width=\"100%\" border=\"0\">") % z % kSpalten % z %
        tabelle.html % z % QStringLiteral("</table>") % z %
        // The last week's link forward leads below the table. Not inside it: a browser moves
        // what stands between a table's rows to above the table.
        QStringLiteral("<a name=\"") % QString::number(tabelle.wochen) % QStringLiteral("\"></a>") %
        z % QStringLiteral("<br>") % z % QStringLiteral("<>") % z % QStringLiteral("</font>") % z %
        QStringLiteral("</body>") % z % QStringLiteral("</html>");
    return w;
}

QString wochenstatistikSeitenpfad(const QString& statistikdatei) {
    return ordnerteil(statistikdatei) + namensteil(statistikdatei) + QStringLiteral(".html");
}

QString wochenstatistikKopiepfad(const QString& statistikdatei) {
    return ordnerteil(statistikdatei) + namensteil(statistikdatei) + QStringLiteral(".tsv");
}

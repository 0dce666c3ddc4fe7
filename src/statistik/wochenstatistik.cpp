/*
 * Turns the row model of wochentabelle into the weekly statistics HTML page, and derives the paths
 * of that page and of the spreadsheet copy beside the statistics file. wochenstatistik builds the
 * table first, because the page head shows its counts and the lines it left out. It then joins a
 * fixed head, links to the file and its copy, the table rows and a closing anchor into one string.
 * Day rows and week sum rows are written in the order wochentabelle gives them, and every text
 * taken from the file goes through html() before it reaches the page.
 */
#include "statistik/wochenstatistik.h"

#include "gemeinsam/pfadteile.h"
#include "gemeinsam/textzeilen.h"
#include "statistik/wochentabelle.h"

#include <QStringBuilder>
#include <QUrl>

#include <array>
#include <utility>
#include <variant>

namespace {

// The columns' widths and the cells' alignment are given once for the table, not in every
// cell: a page of ten years stays at half the size.
const QString kSpalten =
    QStringLiteral("<colgroup><col width=\"10%\"><col width=\"20%\"><col width=\"10%\"><col "
                   "width=\"20%\"><col width=\"20%\"></colgroup>");

// Uses Qt's toHtmlEscaped, so that text from the file cannot open tags or close a quoted
// attribute.
QString html(const QString& text) {
    return text.toHtmlEscaped();
}

// The local path becomes a file URL whose non-ASCII and reserved characters are percent-encoded,
// so the Latin-1 decoding loses nothing. The result is escaped again because it goes into quoted
// attributes.
QString dateiadresse(const QString& pfad) {
    return html(QString::fromLatin1(QUrl::fromLocalFile(pfad).toEncoded()));
}

// UngewoehnlichGut falls through to the return below the switch. That return also serves any value
// outside the listed enumerators, so the function always yields a mark.
QString lobHtml(Wochenlob lob) {
    switch (lob) {
    case Wochenlob::Ermutigung:
        return QStringLiteral("<font title=\"Ermutigung\" color=\"red\" size=\"3\" "
                              "face=\"arial\">+<font color=\"RoyalBlue\">++++</font></font>");
    case Wochenlob::Gut:
        return QStringLiteral("<font title=\"gut\" color=\"gold\" size=\"3\" "
                              "face=\"arial\">+<font color=\"RoyalBlue\">+++</font></font>");
    case Wochenlob::HervorragendGut:
        return QStringLiteral("<font title=\"hervorragend_gut\" color=\"MediumVioletRed\" "
                              "size=\"3\" face=\"arial\">+++</font>");
    case Wochenlob::UngewoehnlichGut:
        break;
    }
    return QStringLiteral(
        "<font title=\"ungewöhnlich_gut\" color=\"RoyalBlue\" size=\"3\" face=\"arial\">++</font>");
}

// Picks the row background: green for today, grey for a counted day, and ivory for an empty or
// filled-in day or any other value.
QString zeilenanfang(Tagesgrund grund) {
    switch (grund) {
    case Tagesgrund::Heute:
        return QStringLiteral("<tr bgcolor=\"#b3ffb3\">");
    case Tagesgrund::Gezaehlt:
        return QStringLiteral("<tr bgcolor=\"WhiteSmoke\">");
    case Tagesgrund::Leer:
        break;
    }
    return QStringLiteral("<tr bgcolor=\"Ivory\">");
}

// Colours only the duration text: blue for the longest day of its week, red for the longest day of
// all. `dauer` arrives already escaped from the caller.
QString dauerHtml(Dauermarke marke, const QString& dauer) {
    switch (marke) {
    case Dauermarke::Wochenbestwert:
        return QStringLiteral("<font color=\"RoyalBlue\">") % dauer % QStringLiteral("</font>");
    case Dauermarke::Bestwert:
        return QStringLiteral("<font color=\"red\">") % dauer % QStringLiteral("</font>");
    case Dauermarke::Keine:
        break;
    }
    return dauer;
}

// Builds one cell with the full, escaped title as its tooltip and `gezeigt` in the style of its
// column: bold for 0 and 1, silver for 2 and 3, italic for 4. `gezeigt` is inserted as it is, so
// the caller must escape it first, and `spalte` must lie from 0 to 4 to stay within kFassung.
QString zelle(size_t spalte, const QString& titel, const QString& gezeigt) {
    static const std::array<std::pair<QString, QString>, 5> kFassung = {{
        {QStringLiteral("><font face=\"arial\"><b>"), QStringLiteral("</b></font></td>")},
        {QStringLiteral("><font face=\"arial\"><b>"), QStringLiteral("</b></font></td>")},
        {QStringLiteral("><font face=\"arial\" color=\"Silver\">"), QStringLiteral("</font></td>")},
        {QStringLiteral("><font face=\"arial\" color=\"Silver\">"), QStringLiteral("</font></td>")},
        {QStringLiteral("><font face=\"arial\"><i>"), QStringLiteral("</i></font></td>")},
    }};
    return QStringLiteral("<td title=\"") % html(titel) % u'"' % kFassung[spalte].first % gezeigt %
           kFassung[spalte].second;
}

// Writes into the page rather than returning a string per row, which made the page of ten years
// twice as slow to build.
void tageszeileAnhaengen(QString& seite, const Tageszeile& z) {
    seite += zeilenanfang(z.grund);
    // Each index s is also used for z.titel[s], so the two arrays must have the same length;
    // wochentabelle gives both five entries.
    for (size_t s = 0; s < z.zellen.size(); ++s) {
        QString gezeigt = html(z.zellen[s]);
        // Today's first cell gets the HEUTE anchor that the head's "Aktuelle Zeile" link jumps to.
        // It is added after escaping so that its markup stays intact.
        if (s == 0 && z.grund == Tagesgrund::Heute)
            gezeigt += QStringLiteral("<A NAME=\"HEUTE\"> &#187;</A>");
        // The duration is coloured after escaping, so the font tags of dauerHtml survive.
        if (s == 4)
            gezeigt = dauerHtml(z.marke, gezeigt);
        seite += zelle(s, z.titel[s], gezeigt);
    }
    seite += QStringLiteral("</tr>") % kZeilenende;
}

// The row of week n holds anchor n-1 and links to n-2 (back), n-1 (itself) and n (forward). For
// example, week 3 holds anchor 2 and links to #1, #2 and #3. The forward link of the last week
// finds the anchor that wochenstatistik places below the table.
QString summenzeileHtml(const Wochensumme& w) {
    const QString n = QString::number(w.nummer);
    return QStringLiteral(
               "<tr bgcolor=\"#ffffd5\" title=\"Summe\"><td height=\"20\"><font face=\"arial\">") %
           lobHtml(w.lob) % QStringLiteral("<br><b> ") % html(w.monat) %
           QStringLiteral("</b></font></td><td><font face=\"arial\"><b></b></font></td><td><font "
                          "face=\"arial\">") %
           n % QStringLiteral(" Woche<i><a name=\"") % QString::number(w.nummer - 1) %
           QStringLiteral("\"></a></i></font></td><td><font face=\"arial\" color=\"silver\">") %
           QStringLiteral("<a title=\"Eine_Woche_rückwärts\" href=\"#") %
           QString::number(w.nummer - 2) %
           QStringLiteral("\">▲ </a><a title=\"Diese_Woche\" href=\"#") %
           QString::number(w.nummer - 1) %
           QStringLiteral("\">● </a><a title=\"Eine_Woche_vorwärts\" href=\"#") % n %
           QStringLiteral(
               "\"> ▼</a></font></td><td><font face=\"arial\" title=\"Summe_Woche\"><i><b>") %
           html(w.dauer) %
           QStringLiteral("<font color=\"silver\" title=\"Summe_Anfang_bis_hier\"> ") %
           html(w.stunden) % QStringLiteral(" Std. </font></b></i></font></td></tr>") % kZeilenende;
}

// Rows are written in the order given. Any row that is not a Tageszeile is read as a Wochensumme.
QString tabellenHtml(const std::vector<Wochenzeile>& zeilen) {
    QString ergebnis;
    for (const Wochenzeile& zeile : zeilen) {
        if (const auto* tag = std::get_if<Tageszeile>(&zeile))
            tageszeileAnhaengen(ergebnis, *tag);
        else
            ergebnis += summenzeileHtml(std::get<Wochensumme>(zeile));
    }
    return ergebnis;
}

// Each line the table left out is shown escaped in the page head, one per line break.
QString ausgelassenHtml(const QStringList& zeilen) {
    QString ergebnis;
    for (const QString& zeile : zeilen)
        ergebnis += html(zeile) % QStringLiteral("<br>") % kZeilenende;
    return ergebnis;
}

// The head is fixed text; its charset is UTF-8, the encoding in which seiteErstellen writes the
// page.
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

// The link target and tooltip show the encoded URL, while the visible link text shows the escaped
// path as it is.
QString verweis(const QString& pfad, const QString& farbe) {
    const QString adresse = dateiadresse(pfad);
    return QStringLiteral("<a href=\"") % adresse % QStringLiteral("\" title=\"") % adresse %
           QStringLiteral("\"><font color=\"") % farbe % QStringLiteral("\">") % html(pfad) %
           QStringLiteral("</font></a><br>");
}

} // namespace

// The table must be built first, since its counts of entries, days and weeks and its skipped lines
// come before it in the page.
Wochenstatistik wochenstatistik(const Wochenstatistikquelle& quelle) {
    const Wochentabelle tabelle = wochentabelle(quelle.text, quelle.heute, quelle.heuteSekunden);

    const QString z = kZeilenende;
    Wochenstatistik w;
    w.tage = tabelle.tage;
    w.wochen = tabelle.wochen;
    // Anchor 0 stands in the head, above the table, and anchor `wochen` follows the table. The
    // result is that the links of the first and last weeks also have targets outside the sum rows.
    w.html = kopfzeilen() % QStringLiteral("<font color=\"black\"> Datei: </font>") %
             verweis(quelle.datei, QStringLiteral("limegreen")) % z %
             QStringLiteral("<font color=\"LightGrey\"> Alternativ: </font>") %
             verweis(quelle.kopie, QStringLiteral("LightGrey")) % z %
             QStringLiteral("<A HREF=\"#HEUTE\"><font color=\"green\" "
                            "title=\"gehe_zum_aktuellen_Datum\"><b>&#187; Aktuelle "
                            "Zeile</b></font></A><br>") %
             z % QStringLiteral("<font size=\"2\">") % QString::number(tabelle.eintraege) %
             QStringLiteral(" Einträge. <b><font size=\"1\">A</font><font size=\"3\">A</font><font "
                            "size=\"5\">A</font></b> Schriftgröße siehe Browsermenü</font>") %
             z % QStringLiteral("<br>") % QString::number(tabelle.tage) %
             QStringLiteral(" Zeilen (Tage)<br>") % ausgelassenHtml(tabelle.ausgelassen) % z %
             QStringLiteral("<a name=\"0\"></a> ") % QString::number(tabelle.wochen) %
             QStringLiteral(" Wochen") % z % QStringLiteral("</font>") % z %
             QStringLiteral("<hr color=\"Silver\">") % z % z %
             QStringLiteral("</p><table width=\"100%\" border=\"0\">") % z % kSpalten % z %
             tabellenHtml(tabelle.zeilen) % z % QStringLiteral("</table>") % z %
             // The last week's link forward leads below the table. Not inside it: a browser moves
             // what stands between a table's rows to above the table.
             QStringLiteral("<a name=\"") % QString::number(tabelle.wochen) %
             QStringLiteral("\"></a>") % z % QStringLiteral("<br>") % z % QStringLiteral("<>") % z %
             QStringLiteral("</font>") % z % QStringLiteral("</body>") % z %
             QStringLiteral("</html>");
    return w;
}

// Per the header, the page goes beside the file, with ".html" in place of its extension; for
// example "a.csv" gives "a.html".
QString wochenstatistikSeitenpfad(const QString& statistikdatei) {
    return ordnerteil(statistikdatei) + namensteil(statistikdatei) + QStringLiteral(".html");
}

// Same rule with ".tsv"; seiteErstellen writes this copy only after the file could be read.
QString wochenstatistikKopiepfad(const QString& statistikdatei) {
    return ordnerteil(statistikdatei) + namensteil(statistikdatei) + QStringLiteral(".tsv");
}

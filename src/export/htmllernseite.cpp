/*
 * Builds the learning page as one HTML string in two passes over the list: the first only counts
 * the rows the grade filter keeps, the second writes them as table rows. In mirror form each list
 * row is one table row of three cells; side by side, two list rows share one table row, the first
 * opening it and the second closing it. It also picks the file path the page is written to.
 */
#include "export/htmllernseite.h"

#include "desktop/schalenbefehle.h"
#include "gemeinsam/dateizeit.h"
#include "gemeinsam/pfadteile.h"
#include "gemeinsam/privatordner.h"
#include "gemeinsam/textzeilen.h"
#include "vokabeln/vokabelliste.h"

#include <QStringBuilder>

namespace {

// The attributes of the three cells of a row: the foreign text, the narrow middle column and the
// translation.
struct Zellformen {
    QString fremdsprache;
    QString mitte;
    QString uebersetzung;
};

const Zellformen kSpiegelform{QStringLiteral("width=\"47%\" align=\"right\" valign=\"top\""),
                              QStringLiteral("width=\"3%\" align=\"center\" valign=\"top\""),
                              QStringLiteral("width=\"50%\" align=\"left\" valign=\"top\"")};
// Side by side each list row is a single cell holding both texts, so the third attribute is never
// used and stays empty.
const Zellformen kNebeneinander{QStringLiteral("width=\"48%\" valign=\"top\""),
                                QStringLiteral("width=\"4%\" valign=\"top\""), QString()};

QString html(const QString& text) {
    return text.toHtmlEscaped();
}

// The tooltip of the foreign text: its number and the translation, escaped already.
QString sprechblase(qsizetype nummer, const QString& uebersetzung) {
    // Opens a font and a bold tag that the caller closes after the foreign text; the translation
    // sits inside a double-quoted attribute, so it must arrive escaped, quotes included.
    return QStringLiteral("<font face=\"arial\" title=\"") % QString::number(nummer) %
           QStringLiteral(". ") % uebersetzung % QStringLiteral("\"><b>");
}

} // namespace

QString htmlLernseite(const Vokabelliste& liste, const HtmlLernseitenwahl& wahl,
                      const QString& seitenpfad, const QDateTime& jetzt) {
    // Only the translations take this colour; the rest of the text stays black.
    const QString farbe =
        wahl.uebersetzungVerdeckt ? QStringLiteral("white") : QStringLiteral("black");
    const Zellformen& form = wahl.spiegelform ? kSpiegelform : kNebeneinander;
    qsizetype geschrieben = 0;
    // Counting first lets the filter notice and the reserve know the number of rows before any row
    // is written.
    for (qsizetype i = 0; i < liste.anzahl(); ++i)
        if (!wahl.nurAbNotenstufe3 || liste.zeile(i).notenwert() >= 3)
            ++geschrieben;

    QString hinweis;
    if (wahl.uebersetzungVerdeckt)
        hinweis = QStringLiteral("<br><i>Übersetzung ausgeblendet: Siehe Mausposition und "
                                 "Sprechblase oder weiße Übersetzung markieren. </i><br>");
    if (wahl.nurAbNotenstufe3)
        hinweis += QStringLiteral("<br>") % QString::number(geschrieben) % QStringLiteral(" von ") %
                   QString::number(liste.anzahl()) % QStringLiteral(" ab Notenstufe: 3");

    const QString z = kZeilenende;
    // The rows go straight into the page: a copy of a long list's rows would cost more than
    // building them.
    QString seite =
        QStringLiteral("<!-- autom. erzeugt vom Programm Kartuma -->") % z %
        QStringLiteral("<!-- ") % QString::number(jetzt.date().year()) %
        QStringLiteral(" Kartuma, Vokabeltrainer -->") % z % QStringLiteral("<html>") % z %
        QStringLiteral("<head>") % z % QStringLiteral("<meta charset=\"utf-8\">") % z %
        QStringLiteral("<title>Kartuma</title>") % z % QStringLiteral("<style type=\"text/css\">") %
        z % QStringLiteral("<!--") % z %
        QStringLiteral("A:link {font-family: verdana; color: limegreen; text-decoration: none;}") %
        z %
        QStringLiteral(
            "A:visited {font-family: verdana;color: SlateGray; text-decoration: none;}") %
        z % QStringLiteral("A:active {font-family: verdana;color: red; text-decoration: none;}") %
        z %
        QStringLiteral("A:hover {font-family: verdana;color: navy; text-decoration: underline; "
                       "background:yellow}") %
        z % QStringLiteral("//-->") % z % QStringLiteral("</style>") % z %
        QStringLiteral("</head>") % z % QStringLiteral("<body text=\"black\">") % z %
        QStringLiteral("<font face=\"arial\" size=\"3\">") % z % QStringLiteral("<h2>") % z %
        (wahl.spiegelform
             ? QStringLiteral("Tipp: Die ausgedruckte Seite an der Spiegelkante - falten.")
             : QString()) %
        z % QStringLiteral("</h2>") % z % QStringLiteral("<font face=\"arial\" color=\"#0\"><b>") %
        html(liste.titelSpalte1()) % QStringLiteral("</b>  -  <i>") % html(liste.titelSpalte2()) %
        QStringLiteral("</i></font><br>") % z %
        QStringLiteral("<font color=\"limegreen\"> Datei: </font><font color=\"limegreen\" "
                       "title=\"") %
        html(QString(seitenpfad).replace(u' ', QStringLiteral("%20"))) % QStringLiteral("\">") %
        html(seitenpfad) % QStringLiteral("</font><br>") % z % QStringLiteral("<font size=\"2\">") %
        QString::number(liste.anzahl()) %
        QStringLiteral(" Einträge. <b><font size=\"1\">A</font><font size=\"3\">A</font><font "
                       "size=\"5\">A</font></b> Schriftgröße siehe Browsermenü</font>") %
        z % hinweis % QStringLiteral("</font>") % z % QStringLiteral("<hr color=\"Silver\">") % z %
        z % wochentagKurz(jetzt.date()) % u' ' % jetzt.toString(QStringLiteral("dd.MM.yyyy")) %
        QStringLiteral(" Uhrzeit ") % jetzt.toString(QStringLiteral("hh:mm")) %
        QStringLiteral("</font>") % z % QStringLiteral("</p>") % z %
        QStringLiteral("<table width=\"100%\" border=\"0\">") % z;
    // For example, 1 000 rows in mirror form, whose first cell attribute has 38 characters,
    // reserve 1 000 × (300 + 76) = 376 000 characters more; long texts still make the string grow.
    seite.reserve(seite.size() + geschrieben * (300 + 2 * form.fremdsprache.size()) + 100);
    // Side by side: true when the next list row opens a table row, false when it closes one.
    bool ersteDesPaares = true;
    for (qsizetype i = 0; i < liste.anzahl(); ++i) {
        const Listenzeile& zeile = liste.zeile(i);
        // Read before the toggle, so the current row uses the state it came in with.
        const bool ersteZelle = ersteDesPaares;
        // The pair turns with every row, also with one the grade filter leaves out.
        if (!wahl.spiegelform)
            ersteDesPaares = !ersteDesPaares;
        // The tooltip keeps the row's own number in the list, `i + 1`, also after rows the filter
        // left out.
        if (wahl.nurAbNotenstufe3 && zeile.notenwert() < 3)
            continue;
        const QString fremd = html(zeile.fremdsprache());
        const QString ueber = html(zeile.uebersetzung());
        if (wahl.spiegelform) {
            seite += QStringLiteral("<tr><td ") % form.fremdsprache % u'>' %
                     sprechblase(i + 1, ueber) % fremd % QStringLiteral("</b></font></td><td ") %
                     form.mitte % QStringLiteral(">-</td><td ") % form.uebersetzung %
                     QStringLiteral("><font face=\"arial\" color=\"") % farbe %
                     QStringLiteral("\"><i>") % ueber % QStringLiteral("</i></font></td></tr>") %
                     kZeilenende;
            continue;
        }
        const QString zelle = QStringLiteral("<td ") % form.fremdsprache % u'>' %
                              sprechblase(i + 1, ueber) % fremd %
                              QStringLiteral("</b></font><br>") % kZeilenende %
                              QStringLiteral("<font face=\"arial\" color=\"") % farbe %
                              QStringLiteral("\"><i>") % ueber % QStringLiteral("</i></font></td>");
        // Rows 0, 1 and 2 give "<tr>" cell 0, the middle cell, cell 1 "</tr>", then "<tr>" cell 2
        // and a middle cell.
        if (ersteZelle)
            seite += QStringLiteral("<tr>") % zelle % QStringLiteral("<td ") % form.mitte %
                     QStringLiteral(">  </td>");
        else
            seite += zelle % QStringLiteral("</tr>") % kZeilenende;
    }

    seite += QStringLiteral("</table>") % z % QStringLiteral("<br>") % z % z %
             QStringLiteral("</font>") % z % QStringLiteral("</body>") % z %
             QStringLiteral("</html>");
    return seite;
}

// A list whose file exists gets its page beside it, "Englisch.kar" becoming "Englisch.kar.html";
// any other list gets a new name from `tempName()` in the private folder.
QString htmlLernseitenpfad(const QString& buch, Fehlschlag* fehlschlag) {
    if (dateiVorhanden(buch))
        return buch + QStringLiteral(".html");
    const QString ordner = privatordner(fehlschlag);
    // The empty path tells the caller not to write anything.
    if (ordner.isEmpty())
        return {};
    return ordner + namensteil(tempName()) + QStringLiteral(".html");
}

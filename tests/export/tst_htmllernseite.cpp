#include "kerntestmain.h"

#include "htmlbaum.h"

#include "export/htmllernseite.h"
#include "gemeinsam/privatordner.h"
#include "vokabeln/vokabelliste.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QObject>
#include <QRegularExpression>
#include <QTest>

namespace {

struct Zeile {
    QString fremd;
    QString uebersetzung;
    QString note;
};

void fuellen(Vokabelliste& liste, const QList<Zeile>& zeilen) {
    std::vector<Listenzeile> neu;
    for (const Zeile& z : zeilen) {
        Listenzeile zeile;
        zeile.zelleSetzen(Spalte::Fremdsprache, z.fremd);
        zeile.zelleSetzen(Spalte::Uebersetzung, z.uebersetzung);
        zeile.zelleSetzen(Spalte::Note, z.note);
        neu.push_back(zeile);
    }
    liste.einlesenBeginnt();
    liste.zeilenAnfuegen(std::move(neu));
    liste.titelSetzen(QStringLiteral("Englisch"), QStringLiteral("Deutsch"));
}

const QDateTime kJetzt(QDate(2026, 12, 13), QTime(9, 5));
const QString kPfad = QStringLiteral("/home/lena/Listen/englisch 1.txt.html");

// The table's rows as the page holds them, without the CR LF between them.
QString tabelle(const QString& seite) {
    const qsizetype anfang = seite.indexOf(QStringLiteral("<table"));
    const qsizetype ende = seite.indexOf(QStringLiteral("</table>"));
    return seite.mid(anfang, ende - anfang).section(u'\n', 1).remove(u'\r').remove(u'\n');
}

} // namespace

class TestHtmlLernseite : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    // Fold form: one table row per list row, the number and the translation in the tooltip of
    // the foreign text, the translation in the chosen colour.
    void spiegelform() {
        Vokabelliste liste;
        fuellen(liste, {{QStringLiteral("house"), QStringLiteral("Haus"), QStringLiteral("6")}});
        const QString seite = htmlLernseite(liste, {true, false, true}, kPfad, kJetzt);
        QCOMPARE(tabelle(seite),
                 QStringLiteral("<tr><td width=\"47%\" align=\"right\" valign=\"top\"><font "
                                "face=\"arial\" title=\"1. Haus\"><b>house</b></font></td><td "
                                "width=\"3%\" align=\"center\" valign=\"top\">-</td><td "
                                "width=\"50%\" align=\"left\" valign=\"top\"><font face=\"arial\" "
                                "color=\"white\"><i>Haus</i></font></td></tr>"));
        QVERIFY(seite.contains(
            QStringLiteral("\r\nTipp: Die ausgedruckte Seite an der Spiegelkante - falten.\r\n")));
        QVERIFY(seite.contains(QStringLiteral("<br><i>Übersetzung ausgeblendet: Siehe "
                                              "Mausposition und Sprechblase oder weiße "
                                              "Übersetzung markieren. </i><br></font>\r\n")));
    }

    // The grade filter keeps rows from grade 3 on and counts them; side by side, every row turns
    // the pair, also one that is left out, so row 3 opens a table row of its own.
    void notenfilterNebeneinander() {
        Vokabelliste liste;
        fuellen(liste, {{QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("6")},
                        {QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("1")},
                        {QStringLiteral("c"), QStringLiteral("C"), QStringLiteral("3")}});
        const QString seite = htmlLernseite(liste, {false, true, false}, kPfad, kJetzt);
        const QString zelle = QStringLiteral("<td width=\"48%\" valign=\"top\"><font "
                                             "face=\"arial\" title=\"%1. %2\"><b>%3</b></font><br>"
                                             "<font face=\"arial\" color=\"black\"><i>%2</i>"
                                             "</font></td>");
        const QString mitte = QStringLiteral("<td width=\"4%\" valign=\"top\">  </td>");
        QCOMPARE(tabelle(seite), QStringLiteral("<tr>") +
                                     zelle.arg(1).arg(QStringLiteral("A"), QStringLiteral("a")) +
                                     mitte + QStringLiteral("<tr>") +
                                     zelle.arg(3).arg(QStringLiteral("C"), QStringLiteral("c")) +
                                     mitte);
        QVERIFY(seite.contains(QStringLiteral("\r\n<br>2 von 3 ab Notenstufe: 3</font>\r\n")));
        QVERIFY(!seite.contains(QStringLiteral("Spiegelkante")));
        QVERIFY(!seite.contains(QStringLiteral("ausgeblendet")));
    }

    // What the list holds is shown as typed: markup, quotes and ampersands never become HTML,
    // and a quote cannot end the tooltip early.
    void listentextWirdMaskiert_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("maskiert");
        QTest::newRow("Skript") << QStringLiteral("<script>alert(1)</script>")
                                << QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;");
        QTest::newRow("Vergleich") << QStringLiteral("a<b") << QStringLiteral("a&lt;b");
        QTest::newRow("Anführung")
            << QStringLiteral("say \"hi\"") << QStringLiteral("say &quot;hi&quot;");
        QTest::newRow("Und") << QStringLiteral("Tom & Jerry") << QStringLiteral("Tom &amp; Jerry");
    }
    void listentextWirdMaskiert() {
        QFETCH(QString, text);
        QFETCH(QString, maskiert);
        Vokabelliste liste;
        fuellen(liste, {{text, text, QStringLiteral("6")}});
        liste.titelSetzen(text, text);
        const QString seite = htmlLernseite(liste, {true, false, true}, kPfad, kJetzt);
        QVERIFY(!seite.contains(text));
        QVERIFY(seite.contains(QStringLiteral("title=\"1. ") + maskiert + QStringLiteral("\">")));
        QVERIFY(seite.contains(QStringLiteral("<b>") + maskiert + QStringLiteral("</b>  -  <i>") +
                               maskiert + QStringLiteral("</i>")));
    }

    // The page's own path: in the tooltip with its blanks as %20 and every other character as
    // it is (escaped for the attribute only), as typed in the text.
    void seitenpfad() {
        Vokabelliste liste;
        fuellen(liste, {});
        const QString pfad = QStringLiteral("/home/jürgen/Listen #1 & 2/englisch 1.txt.html");
        const QString seite = htmlLernseite(liste, {}, pfad, kJetzt);
        QVERIFY2(seite.contains(QStringLiteral(
                     "title=\"/home/jürgen/Listen%20#1%20&amp;%202/englisch%201.txt.html\">"
                     "/home/jürgen/Listen #1 &amp; 2/englisch 1.txt.html</font><br>")),
                 qPrintable(seite));
    }

    // The page of a list without a file goes into the learner's private folder under a fresh
    // name; without that folder there is no page, and the reason is told.
    void seitenpfadOhneListendatei() {
        const QString erster = htmlLernseitenpfad(QString());
        QVERIFY2(erster.startsWith(privatordner()), qPrintable(erster));
        QVERIFY(erster.endsWith(QStringLiteral(".html")));
        QVERIFY(erster != htmlLernseitenpfad(QString()));

        const QString ordner = privatordnerPfad();
        QVERIFY(QDir(ordner).removeRecursively());
        QVERIFY(QFile::link(QDir::tempPath(), ordner));
        Fehlschlag fehlschlag;
        QCOMPARE(htmlLernseitenpfad(QString(), &fehlschlag), QString());
        QCOMPARE(fehlschlag.nummer, 77);
        QVERIFY(QFile::remove(ordner));
    }

    // Read as a browser reads it: hostile cells arrive as text in both forms, one table row per
    // list row folded and one per pair side by side.
    void imBrowser_data() {
        QTest::addColumn<bool>("spiegelform");
        QTest::addColumn<int>("tabellenzeilen");
        QTest::newRow("Spiegelform") << true << 3;
        QTest::newRow("nebeneinander") << false << 2;
    }
    void imBrowser() {
        QFETCH(bool, spiegelform);
        QFETCH(int, tabellenzeilen);
        Vokabelliste liste;
        fuellen(liste,
                {{QStringLiteral("<script>alert(1)</script>"), QStringLiteral("a<b"),
                  QStringLiteral("6")},
                 {QStringLiteral("x \"y\" & z"), QStringLiteral("<br>"), QStringLiteral("6")},
                 {QStringLiteral("tree"), QStringLiteral("Baum"), QStringLiteral("6")}});
        const QJsonObject baum =
            htmlBaum(htmlLernseite(liste, {false, false, spiegelform}, kPfad, kJetzt));
        QCOMPARE(baum.value("skripte").toInt(), 0);
        const QJsonArray zeilen = baum.value("zeilen").toArray();
        QCOMPARE(zeilen.size(), tabellenzeilen);
        QStringList texte;
        for (const QJsonValue& zeile : zeilen)
            for (const QJsonValue& zelle : zeile.toObject().value("zellen").toArray())
                texte << zelle.toString();
        const QString alles = texte.join(u'|');
        QVERIFY2(alles.contains(QStringLiteral("<script>alert(1)</script>")), qPrintable(alles));
        QVERIFY2(alles.contains(QStringLiteral("a<b")), qPrintable(alles));
        QVERIFY2(alles.contains(QStringLiteral("x \"y\" & z")), qPrintable(alles));
        QVERIFY2(alles.contains(QStringLiteral("<br>")), qPrintable(alles));
        QCOMPARE(baum.value("zeichensatz").toArray().first().toString(), QStringLiteral("utf-8"));
    }

    // An empty list: no rows, "0 Einträge.", the date and time of the export, the charset that
    // the writer uses, and every line ended by CR LF.
    void leereListe() {
        Vokabelliste liste;
        fuellen(liste, {});
        const QString seite = htmlLernseite(liste, {}, kPfad, kJetzt);
        QVERIFY(seite.startsWith(
            QStringLiteral("<!-- autom. erzeugt vom Programm Kartuma -->\r\n<!-- 2026 ")));
        QVERIFY(seite.contains(QStringLiteral("<meta charset=\"utf-8\">\r\n")));
        QVERIFY(seite.contains(QStringLiteral("<font size=\"2\">0 Einträge. ")));
        QVERIFY(
            seite.contains(QStringLiteral("\r\nSo 13.12.2026 Uhrzeit 09:05</font>\r\n</p>\r\n")));
        QVERIFY(seite.contains(QStringLiteral("<table width=\"100%\" border=\"0\">\r\n</table>")));
        QVERIFY(seite.endsWith(QStringLiteral("</body>\r\n</html>")));
        QVERIFY(!seite.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    }
};

KARTUMA_KERNTEST_MAIN(TestHtmlLernseite)

#include "tst_htmllernseite.moc"

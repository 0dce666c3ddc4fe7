#include "kerntestmain.h"

#include "htmlbaum.h"

#include "gemeinsam/textzeilen.h"
#include "statistik/wochenstatistik.h"

#include <QJsonArray>
#include <QObject>
#include <QTest>

namespace {

const QString kKopf1 = QStringLiteral(
    "[Tipp: Diese Tabelle markieren, kopieren und in ein Tabellenprogramm einfügen und bearbeiten "
    "(Datumformat, Summe usw....). Spalten-Trennzeichen = 1xTAB]");
const QString kKopf2 =
    QStringLiteral("Wochentag\tDatum-Kartuma\tW.-Tage\tpro-W.-Tag/T-(gemittelt)\tam-Datum-W.-Tag");
const QString kDatei = QStringLiteral("/home/lena/.local/share/Kartuma/Kartuma_Statistik.csv");

// The statistics file with its two header lines and `zeilen`, each "Wt|Datum|Tage|Summe|Dauer".
Wochenstatistik bauen(const QStringList& zeilen, const QDate& heute, qint64 heuteSekunden = 0,
                      const QString& datei = kDatei) {
    QString text = kKopf1 + kZeilenende + kKopf2 + kZeilenende;
    for (const QString& z : zeilen)
        text += QString(z).replace(u'|', u'\t') + kZeilenende;
    return wochenstatistik({text, datei, wochenstatistikKopiepfad(datei), heute, heuteSekunden});
}

QStringList zellen(const QJsonObject& zeile) {
    QStringList ergebnis;
    for (const QJsonValue& z : zeile.value(QStringLiteral("zellen")).toArray())
        ergebnis << z.toString();
    return ergebnis;
}

QJsonArray zeilenVon(const QJsonObject& baum) {
    return baum.value(QStringLiteral("zeilen")).toArray();
}

QStringList texte(const QJsonValue& liste) {
    QStringList ergebnis;
    for (const QJsonValue& v : liste.toArray())
        ergebnis << (v.isArray() ? texte(v).join(u'=') : v.toString());
    return ergebnis;
}

} // namespace

class TestWochenstatistik : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    // Monday and Wednesday used, built on Thursday: the header row on top, the days of the week
    // with the gaps filled, today in green with its anchor and the time of the weekday entry,
    // and the week's summary row after Saturday.
    void eineWoche() {
        const Wochenstatistik w = bauen({QStringLiteral("Mo|2025-02-03|4|18000|3600"),
                                         QStringLiteral("Mi|2025-02-05|1|1800|1800")},
                                        QDate(2025, 2, 6), 600);
        QCOMPARE(w.tage, 5);
        QCOMPARE(w.wochen, 1);
        const QJsonObject baum = htmlBaum(w.html);
        const QJsonArray zeilen = zeilenVon(baum);
        QCOMPARE(zeilen.size(), 8);
        QCOMPARE(zellen(zeilen[0].toObject()), kKopf2.split(u'\t'));
        QCOMPARE(zellen(zeilen[1].toObject()),
                 (QStringList{"Mo", "2025-02-03", "4", "01:15:00", "01:00:00"}));
        QCOMPARE(zeilen[1].toObject().value("farbe").toString(), QStringLiteral("WhiteSmoke"));
        QCOMPARE(zellen(zeilen[2].toObject()), (QStringList{"Di", "2025-02-04", "", "", ""}));
        QCOMPARE(zeilen[2].toObject().value("farbe").toString(), QStringLiteral("Ivory"));
        QCOMPARE(zellen(zeilen[4].toObject()),
                 (QStringList{"Do »", "2025-02-06", "", "", "00:10:00"}));
        QCOMPARE(zeilen[4].toObject().value("farbe").toString(), QStringLiteral("#b3ffb3"));
        QCOMPARE(zellen(zeilen[6].toObject()), (QStringList{"Sa", "2025-02-08", "", "", ""}));
        const QJsonObject summe = zeilen[7].toObject();
        QCOMPARE(summe.value("zeilentitel").toString(), QStringLiteral("Summe"));
        QCOMPARE(zellen(summe),
                 (QStringList{"++++ Februar", "", "1 Woche", "▲ ●  ▼", "01:40:00 1,67 Std. "}));
        QVERIFY(w.html.contains(QStringLiteral("<font title=\"gut\" color=\"gold\"")));
        QVERIFY(texte(baum.value("anker")).contains(QStringLiteral("HEUTE")));
        QVERIFY(texte(baum.value("verweise")).contains(QStringLiteral("#HEUTE")));
        QCOMPARE(texte(baum.value("zeichensatz")), QStringList{QStringLiteral("utf-8")});
        QCOMPARE(texte(baum.value("titel")), QStringList{QStringLiteral("Stastik Kartuma")});
        QVERIFY(w.html.contains(QStringLiteral("<br>5 Zeilen (Tage)<br>") + kKopf1.toHtmlEscaped() +
                                QStringLiteral("<br>")));
        QVERIFY(w.html.contains(QStringLiteral(" 1 Wochen\r\n")));
        QVERIFY(w.html.contains(QStringLiteral("<font size=\"2\">4 Einträge. ")));
    }

    // On Friday the filling runs on to the first Saturday more than a day ahead.
    void freitagFuelltZweiWochen() {
        const Wochenstatistik w = bauen({QStringLiteral("Mo|2025-02-03|4|18000|3600"),
                                         QStringLiteral("Mi|2025-02-05|1|1800|1800")},
                                        QDate(2025, 2, 7));
        QCOMPARE(w.tage, 12);
        QCOMPARE(w.wochen, 2);
        const QJsonArray zeilen = zeilenVon(htmlBaum(w.html));
        QCOMPARE(zeilen.size(), 1 + 13 + 2);
        QCOMPARE(zellen(zeilen.last().toObject()).value(2), QStringLiteral("2 Woche"));
        QCOMPARE(zellen(zeilen[zeilen.size() - 2].toObject()).value(1),
                 QStringLiteral("2025-02-15"));
    }

    void lob_data() {
        QTest::addColumn<qint64>("sekunden");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("summe");
        QTest::newRow("unter einer Stunde") << qint64(3599) << "Ermutigung"
                                            << "00:59:59";
        QTest::newRow("eine Stunde") << qint64(3600) << "gut"
                                     << "01:00:00";
        QTest::newRow("zwei Stunden") << qint64(7200) << "gut"
                                      << "02:00:00";
        QTest::newRow("drei Stunden") << qint64(10800) << "hervorragend_gut"
                                      << "03:00:00";
        QTest::newRow("genau fünf Stunden") << qint64(18000) << "ungewöhnlich_gut"
                                            << "05:00:00";
        QTest::newRow("ein ganzer Tag") << qint64(86400) << "ungewöhnlich_gut"
                                        << "1T+ 00:00:00";
    }

    // The praise mark follows the week's sum; a sum of a day and more counts the days.
    void lob() {
        QFETCH(qint64, sekunden);
        QFETCH(QString, titel);
        QFETCH(QString, summe);
        const QString zeile = QStringLiteral("Sa|2025-02-08|1|%1|%1").arg(sekunden);
        const Wochenstatistik w = bauen({zeile}, QDate(2025, 2, 9));
        QVERIFY(w.html.contains(QStringLiteral("<font title=\"%1\"").arg(titel)));
        const QJsonArray zeilen = zeilenVon(htmlBaum(w.html));
        QVERIFY(zellen(zeilen[2].toObject()).value(4).startsWith(summe + u' '));
    }

    // The longest day of each week in royal blue, the longest of all in red, and only those rows:
    // another day of the same length stays plain.
    void bestwerte() {
        const Wochenstatistik w = bauen({QStringLiteral("Mo|2025-02-03|1|3600|3600"),
                                         QStringLiteral("Di|2025-02-04|1|600|600"),
                                         QStringLiteral("Mo|2025-02-10|2|7200|3600"),
                                         QStringLiteral("Mi|2025-02-12|1|7200|7200")},
                                        QDate(2025, 2, 13));
        // The praise marks are coloured too; the durations are the texts with a colon.
        const QStringList farbige =
            texte(htmlBaum(w.html).value("farbige")).filter(QStringLiteral(":"));
        QCOMPARE(farbige, (QStringList{"RoyalBlue=01:00:00", "red=02:00:00"}));
    }

    // A repeated line gives one row and is listed above the table; of two lines for one date the
    // later holds.
    void doppelteZeilen() {
        const Wochenstatistik w = bauen({QStringLiteral("Mo|2025-02-03|1|600|600"),
                                         QStringLiteral("MO|2025-02-03|1|600|600"),
                                         QStringLiteral("Mo|2025-02-03|1|900|900")},
                                        QDate(2025, 2, 4));
        const QJsonArray zeilen = zeilenVon(htmlBaum(w.html));
        QCOMPARE(zellen(zeilen[1].toObject()),
                 (QStringList{"Mo", "2025-02-03", "1", "00:15:00", "00:15:00"}));
        QCOMPARE(zellen(zeilen[2].toObject()).value(1), QStringLiteral("2025-02-04"));
        QVERIFY(w.html.contains(QStringLiteral("MO\t2025-02-03\t1\t600\t600<br>")));
        QVERIFY(w.html.contains(QStringLiteral("Mo\t2025-02-03\t1\t600\t600<br>")));
    }

    // Each week's link forward leads to an anchor below its summary row, also the last week's:
    // an anchor between a table's rows would be moved above the table by a browser.
    void vorwaertsVerweiseFuehrenNachUnten() {
        const Wochenstatistik w = bauen({QStringLiteral("Mo|2025-02-03|1|3600|3600"),
                                         QStringLiteral("Mi|2025-02-12|1|600|600")},
                                        QDate(2025, 2, 14));
        QCOMPARE(w.wochen, 3);
        const QJsonArray folge = htmlBaum(w.html).value("folge").toArray();
        int summenzeilen = 0;
        int letzteSumme = -1;
        for (int i = 0; i < folge.size(); ++i) {
            const QStringList teil = texte(folge[i]);
            if (teil.value(0) == QStringLiteral("zeile")) {
                letzteSumme = teil.value(1) == QStringLiteral("Summe") ? i : -1;
                summenzeilen += letzteSumme >= 0;
            }
            if (letzteSumme < 0 || teil.value(0) != QStringLiteral("verweis") ||
                teil.value(2) != QStringLiteral("Eine_Woche_vorwärts"))
                continue;
            const QString ziel = teil.value(1).mid(1);
            bool darunter = false;
            for (int j = letzteSumme + 1; j < folge.size(); ++j)
                darunter = darunter || texte(folge[j]) == QStringList{"anker", ziel};
            QVERIFY2(darunter, qPrintable(QStringLiteral("#") + ziel));
        }
        QCOMPARE(summenzeilen, 3);
    }

    void ferneDaten_data() {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<bool>("genommen");
        QTest::newRow("1025 statt 2025") << QStringLiteral("Mo|1025-02-03|1|600|600") << false;
        QTest::newRow("Jahr 1") << QStringLiteral("Mo|0001-01-01|1|5|5") << false;
        QTest::newRow("morgen") << QStringLiteral("Fr|2025-02-07|1|5|5") << true;
        QTest::newRow("übermorgen") << QStringLiteral("Sa|2025-02-08|1|5|5") << false;
        QTest::newRow("2125") << QStringLiteral("Mo|2125-02-03|1|5|5") << false;
    }

    // A date from far away is listed above the table and fills no days up to it.
    void ferneDaten() {
        QFETCH(QString, zeile);
        QFETCH(bool, genommen);
        const QString datum = zeile.section(u'|', 1, 1);
        const Wochenstatistik w =
            bauen({QStringLiteral("Mo|2025-02-03|1|600|600"), zeile}, QDate(2025, 2, 6));
        const QJsonArray zeilen = zeilenVon(htmlBaum(w.html));
        // Filled-in days have no count of days.
        bool alsZeile = false;
        for (const QJsonValue& z : zeilen)
            alsZeile = alsZeile || zellen(z.toObject()).mid(1, 2) == QStringList{datum, "1"};
        QCOMPARE(alsZeile, genommen);
        QCOMPARE(w.html.contains(QString(zeile).replace(u'|', u'\t') + QStringLiteral("<br>")),
                 !genommen);
        if (!genommen) {
            QCOMPARE(w.tage, 5);
            QCOMPARE(w.wochen, 1);
        }
    }

    void tagesdauer_data() {
        QTest::addColumn<QString>("dauer");
        QTest::addColumn<bool>("genommen");
        QTest::newRow("ein ganzer Tag") << QStringLiteral("86400") << true;
        QTest::newRow("der Tag der Zeitumstellung") << QStringLiteral("90000") << true;
        QTest::newRow("mehr als ein Tag") << QStringLiteral("90001") << false;
        QTest::newRow("größte Zahl") << QStringLiteral("9223372036854775807") << false;
        QTest::newRow("negativ") << QStringLiteral("-9223372036854775807") << false;
    }

    // A day's line holds at most the seconds of a day; more is listed above the table and not
    // summed into the week.
    void tagesdauer() {
        QFETCH(QString, dauer);
        QFETCH(bool, genommen);
        const QString zeile = QStringLiteral("Di|2025-02-04|1|%1|%1").arg(dauer);
        const Wochenstatistik w =
            bauen({QStringLiteral("Mo|2025-02-03|1|600|600"), zeile}, QDate(2025, 2, 6));
        const QJsonArray zeilen = zeilenVon(htmlBaum(w.html));
        QCOMPARE(zellen(zeilen[2].toObject()).value(2), genommen ? QStringLiteral("1") : QString());
        QCOMPARE(w.html.contains(QString(zeile).replace(u'|', u'\t') + QStringLiteral("<br>")),
                 !genommen);
        if (!genommen)
            QCOMPARE(zellen(zeilen.last().toObject()).value(4),
                     QStringLiteral("00:10:00 0,17 Std. "));
    }

    // A weekday's sum far beyond any count is shown as it stands, not as an average.
    void riesigeSumme() {
        const Wochenstatistik w =
            bauen({QStringLiteral("Mo|2025-02-03|1|9223372036854775807|600")}, QDate(2025, 2, 4));
        const QJsonArray zeilen = zeilenVon(htmlBaum(w.html));
        QCOMPARE(zellen(zeilen[1].toObject()),
                 (QStringList{"Mo", "2025-02-03", "1", "9223372036854775807", "00:10:00"}));
    }

    void ohneDatum_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("keine Datei") << QString();
        QTest::newRow("nur die Kopfzeilen") << kKopf1 + kZeilenende + kKopf2 + kZeilenende;
        QTest::newRow("Zeile ohne gültiges Datum") << QStringLiteral("Mo\t2025-13-45\t1\t2\t3\r\n");
    }

    // Without a dated row there is nothing to fill: the page is built at once.
    void ohneDatum() {
        QFETCH(QString, text);
        const Wochenstatistik w =
            wochenstatistik({text, kDatei, wochenstatistikKopiepfad(kDatei), QDate(2025, 2, 6), 0});
        QCOMPARE(w.tage, 0);
        QCOMPARE(w.wochen, 0);
        QVERIFY(w.html.endsWith(QStringLiteral("</html>")));
    }

    // Text from the file arrives as text, and paths become file addresses that a browser follows.
    void feindlicheTexte() {
        const QString datei = QStringLiteral("/tmp/mein Ordner/#1 Übung/Kartuma_Statistik.csv");
        const Wochenstatistik w =
            bauen({QStringLiteral("<script>alert(1)</script>"),
                   QStringLiteral("Mo|2025-02-03|1|600\" onmouseover=\"x|600")},
                  QDate(2025, 2, 4), 0, datei);
        const QJsonObject baum = htmlBaum(w.html);
        QCOMPARE(baum.value("skripte").toInt(), 0);
        QVERIFY(w.html.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;<br>")));
        const QJsonObject zeile = zeilenVon(baum)[1].toObject();
        QCOMPARE(zeile.value("titel").toArray()[3].toString(),
                 QStringLiteral("600\" onmouseover=\"x"));
        QCOMPARE(
            texte(baum.value("verweise")).mid(0, 2),
            (QStringList{"file:///tmp/mein%20Ordner/%231%20%C3%9Cbung/Kartuma_Statistik.csv",
                         "file:///tmp/mein%20Ordner/%231%20%C3%9Cbung/Kartuma_Statistik.tsv"}));
    }

    void pfade() {
        QCOMPARE(wochenstatistikSeitenpfad(kDatei),
                 QStringLiteral("/home/lena/.local/share/Kartuma/Kartuma_Statistik.html"));
        QCOMPARE(wochenstatistikKopiepfad(kDatei),
                 QStringLiteral("/home/lena/.local/share/Kartuma/Kartuma_Statistik.tsv"));
    }
};

KARTUMA_KERNTEST_MAIN(TestWochenstatistik)
#include "tst_wochenstatistik.moc"

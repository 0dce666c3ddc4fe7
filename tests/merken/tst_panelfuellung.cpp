/*
 * Tests the functions that fill the panel's rows. merkzeilen builds rows from a Merkliste and the
 * remembered lists, ordnerzeilen builds them from a folder's files, and einstellungszeilen builds
 * them from a settings store. Smaller helpers are covered too: names, symbols, changed settings
 * and the saved list text. Each test builds its input, calls one free function and compares chosen
 * cells of the returned Panelzeile rows through column constants such as kPfad, kName, kRang and
 * kDatum. The two local helpers turn rows into a comparable path list or build a settings row that
 * starts out unchanged.
 */
#include "kerntestmain.h"

#include "einstellungen/einstellungsspeicher.h"
#include "merken/panelfuellung.h"
#include "testdaten.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Collects the kPfad cell of each row in row order, so a test can compare the whole result
// sequence with one QCOMPARE.
QStringList pfade(const Panelfuellung& f) {
    QStringList liste;
    for (const Panelzeile& z : f.zeilen)
        liste << z.zelle(kPfad);
    return liste;
}

// Fills the three shown cells and the read-back values gelesen with the same data, so the row
// starts out equal to what was read. The test below then edits the cells so that only some rows
// differ.
Panelzeile einstellungszeile(const QString& bereich, const QString& schluessel,
                             const QString& wert) {
    Panelzeile z;
    z.zellen[0] = bereich;
    z.zellen[1] = schluessel;
    z.zellen[2] = wert;
    z.gelesen = {bereich, schluessel, wert};
    return z;
}

} // namespace

class TestPanelfuellung : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the Merkliste entries, the remembered entries and the paths expected in the
    // result, in that order.
    void wiederholungen_data() {
        QTest::addColumn<QStringList>("merkliste");
        QTest::addColumn<QStringList>("gemerkte");
        QTest::addColumn<QStringList>("erwartet");
        // A path inside a longer one read before is a path of its own.
        QTest::newRow("Teilpfad") << QStringList{"/x/a/b.txt", "/a/b.txt"} << QStringList{}
                                  << QStringList{"/x/a/b.txt", "/a/b.txt"};
        // Paths are compared without regard to case, and the first spelling met wins, so
        // "/a/b.txt" is dropped after "/a/B.txt".
        QTest::newRow("Gross und klein")
            << QStringList{"/a/B.txt", "/a/b.txt"} << QStringList{} << QStringList{"/a/B.txt"};
        // A remembered path that repeats a Merkliste path in other case is dropped. A new one such
        // as "/c.txt" is appended after the Merkliste rows.
        QTest::newRow("aus der Merkliste")
            << QStringList{"/a/b.txt"} << QStringList{"/A/b.txt", "/c.txt"}
            << QStringList{"/a/b.txt", "/c.txt"};
        // Entries that do not start with a slash, such as a header line or a bare file name,
        // produce no row.
        QTest::newRow("ohne Schraegstrich") << QStringList{"[+++ Kartuma +++]", "b.txt", "/b.txt"}
                                            << QStringList{} << QStringList{"/b.txt"};
    }
    void wiederholungen() {
        QFETCH(QStringList, merkliste);
        QFETCH(QStringList, gemerkte);
        QFETCH(QStringList, erwartet);
        // An empty callback means nothing can interrupt, so vollstaendig must come back true.
        const Panelfuellung f = merkzeilen(merkliste, gemerkte, {});
        QCOMPARE(pfade(f), erwartet);
        QVERIFY(f.vollstaendig);
        // In each data row the first row's rank cell holds its count zero-padded to twelve digits,
        // and its symbol is FRAGEROT.
        QCOMPARE(f.zeilen.front().zelle(kRang), QStringLiteral("000000000001"));
        QCOMPARE(f.zeilen.front().symbol, QStringLiteral("FRAGEROT"));
    }

    // "Nein" drops what the Merkliste gave; the remembered lists still follow.
    void merklisteUnterbrochen() {
        // The callback gets a running count and returns whether to go on. It returns true at count
        // 1 and false at count 2, so reading stops during the Merkliste part.
        const Panelfuellung f = merkzeilen({"/a.txt", "/b.txt", "/c.txt"}, {"/d.txt"},
                                           [](qsizetype gezaehlt) { return gezaehlt < 2; });
        QCOMPARE(pfade(f), QStringList{"/d.txt"});
        QVERIFY(!f.vollstaendig);
    }

    // Rows give a file name and whether a folder listing should include it. .txt and .csv count in
    // any case, and so does an _Abgebrochen suffix. An added .html or .htm ending excludes the
    // name.
    void ordnernamen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("gelistet");
        QTest::newRow("txt") << "Lektion.txt" << true;
        QTest::newRow("CSV") << "Daten.CSV" << true;
        QTest::newRow("Abgebrochen") << "Lektion.txt_Abgebrochen" << true;
        QTest::newRow("Lernseite") << "Lektion.txt.html" << false;
        QTest::newRow("htm") << "Lektion.txt.HTM" << false;
        QTest::newRow("anderes") << "Bild.png" << false;
    }
    void ordnernamen() {
        QFETCH(QString, name);
        QFETCH(bool, gelistet);
        QCOMPARE(ordnerlistenname(name), gelistet);
    }

    // With no usable list file the panel is not left empty: it gets one hint row with the FRAGE
    // symbol. The folder path is passed with a trailing slash.
    void ordnerOhneListen() {
        QTemporaryDir ordner;
        dateiSchreiben(ordner.filePath("Bild.png"), "x");
        const Panelfuellung f = ordnerzeilen(ordner.path() + u'/', {});
        QCOMPARE(f.zeilen.size(), size_t(1));
        QCOMPARE(f.zeilen[0].zelle(kName), QStringLiteral("Siehe unter ''m''  Ordner wählen..."));
        QCOMPARE(f.zeilen[0].symbol, QStringLiteral("FRAGE"));
    }

    void ordnerSymbole() {
        QTemporaryDir ordner;
        for (const char* name : {"a.txt", "Kartuma_b.txt", "c.csv", "d.txt.html"})
            dateiSchreiben(ordner.filePath(name), "x");
        const Panelfuellung f = ordnerzeilen(ordner.path() + u'/', {});
        QStringList gesehen;
        for (const Panelzeile& z : f.zeilen)
            gesehen << z.zelle(kName) + u'=' + z.symbol + (z.fett ? "!" : "");
        // The .html file is left out, and the expected order matches a case-insensitive
        // alphabetical sort. A .txt name gets GRAU, a .csv name no symbol, and the Kartuma_ name
        // GRUEN and bold, shown here as "!".
        QCOMPARE(gesehen, (QStringList{"a.txt=GRAU", "c.csv=", "Kartuma_b.txt=GRUEN!"}));
    }

    // Rows pair a settings value with the symbol expected for it. A value ending in a slash that
    // names an existing folder gets no symbol. The same folder without the slash, or a missing
    // folder, gets FRAGEROT.
    void einstellungssymbole_data() {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("symbol");
        const QString da = QDir::tempPath();
        QTest::newRow("leer") << ""
                              << "FRAGE";
        QTest::newRow("Zahl") << "3"
                              << "";
        QTest::newRow("Ordner da") << da + u'/' << "";
        QTest::newRow("Ordner als Datei") << da << "FRAGEROT";
        QTest::newRow("Ordner fehlt") << "/gibtesnicht/"
                                      << "FRAGEROT";
    }
    void einstellungssymbole() {
        QFETCH(QString, wert);
        QFETCH(QString, symbol);
        QCOMPARE(einstellungssymbol(wert), symbol);
    }

    // The running numbers go on across sections.
    void einstellungenNummeriert() {
        QTemporaryDir ordner;
        Einstellungsspeicher speicher(ordner.filePath("k.ini"));
        speicher.einstellungSchreiben("Optionen", "Design", "3");
        speicher.einstellungSchreiben("Recent_Liste", "Recent01", "/a.txt");
        // Optionen is written first, yet the Recent_Liste row comes out first. In these rows the
        // kDatum column carries the running number.
        const Panelfuellung f = einstellungszeilen(speicher, {});
        QCOMPARE(f.zeilen.size(), size_t(2));
        QCOMPARE(f.zeilen[0].zelle(kName), QStringLiteral("Recent_Liste"));
        QCOMPARE(f.zeilen[1].zelle(kDatum), QStringLiteral("000000000002"));
        // The search text is the section, key and value joined with dots, in lower case.
        QCOMPARE(f.zeilen[1].suchtext, QStringLiteral("optionen.design.3"));
    }

    void nurGeaenderteZeilen() {
        std::vector<Panelzeile> zeilen{einstellungszeile("Optionen", "Design", "3"),
                                       einstellungszeile("Optionen", "Farbe", "1"),
                                       einstellungszeile("Optionen", "Breite", "9"),
                                       einstellungszeile("Optionen", "Hoehe", "8")};
        // Row 0 stays unchanged and is not reported. A changed value is reported with its new
        // value. A cleared value, or a row whose cells were all reset, is reported with an empty
        // value. The section and key then come from what was read.
        zeilen[1].zellen[2] = "2";
        zeilen[2].zellen[2].clear();
        zeilen[3].zellen = {};
        QCOMPARE(geaenderteEinstellungen(zeilen), (QList<Einstellung>{{"Optionen", "Farbe", "2"},
                                                                      {"Optionen", "Breite", ""},
                                                                      {"Optionen", "Hoehe", ""}}));
    }

    // An emptied value removes its key, so the default holds again; the rest stays.
    void leererWertEntferntSchluessel() {
        QTemporaryDir ordner;
        Einstellungsspeicher speicher(ordner.filePath("k.ini"));
        speicher.einstellungSchreiben("Optionen", "Design", "3");
        speicher.einstellungSchreiben("Optionen", "Farbe", "1");
        speicher.einstellungenAendern({{"Optionen", "Design", ""}, {"Optionen", "Farbe", "2"}});
        // "vorgabe" comes back only because the Design key no longer exists in the file.
        QCOMPARE(speicher.einstellungLesen("Optionen", "Design", "vorgabe"),
                 QStringLiteral("vorgabe"));
        QCOMPARE(speicher.einstellungLesen("Optionen", "Farbe", ""), QStringLiteral("2"));
    }

    void merklistentext() {
        Panelzeile leer;
        // The empty row in the middle adds no line to the text.
        std::vector<Panelzeile> zeilen{dateizeile("/b.txt", 1, true), leer,
                                       dateizeile("/a.txt", 2, true)};
        const QDateTime jetzt(QDate(2025, 2, 3), QTime(17, 45));
        // The header names the given time as weekday, day.month.year and hours:minutes. Each path
        // follows on its own line, and every line ends in CR LF.
        QCOMPARE(::merklistentext(zeilen, jetzt),
                 QStringLiteral("[+++ Kartuma, Liste gespeichert:  Mo 03.02.2025 17:45 +++]\r\n"
                                "/b.txt\r\n/a.txt\r\n"));
    }
};

KARTUMA_KERNTEST_MAIN(TestPanelfuellung)
#include "tst_panelfuellung.moc"

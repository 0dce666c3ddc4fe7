/*
 * Checks the helpers behind the remembered lists: section and key names, the rotation that moves a
 * new entry from Recent00 into the list, how many entries recentLesen returns per list, and the
 * menu texts built from paths. Each slot gets a fresh k.ini. schlitzeSchreiben fills slots from
 * Recent00 on, so the first value is the one a rotation brings in. Reading skips Recent00:
 * lesenJeListe stores /neu there and still expects /pfad1 first.
 */
#include "einstellungen/einstellungsspeicher.h"
#include "einstellungen/merklisten.h"
#include "kerntestmain.h"

#include <QTemporaryDir>

namespace {

// Writes `werte` to Recent00, Recent01 ... of the list's section.
void schlitzeSchreiben(Einstellungsspeicher& speicher, Merkliste liste, const QStringList& werte) {
    for (int i = 0; i < werte.size(); ++i)
        speicher.einstellungSchreiben(merklistenBereich(liste), recentSchluessel(i), werte[i]);
}

// Turns the section into key=value strings in the order bereichAuflisten gives them, so one row
// can state keys and values together.
QStringList schlitzeLesen(const Einstellungsspeicher& speicher, Merkliste liste) {
    QStringList werte;
    for (const auto& [schluessel, wert] : speicher.bereichAuflisten(merklistenBereich(liste)))
        werte << schluessel + u'=' + wert;
    return werte;
}

} // namespace

class TestMerklisten : public Testfall {
    Q_OBJECT

private:
    QTemporaryDir m_ordner;
    std::unique_ptr<Einstellungsspeicher> m_speicher;

private Q_SLOTS:
    void init() {
        neuesHeim();
        QFile::remove(m_ordner.filePath(QStringLiteral("k.ini")));
        m_speicher =
            std::make_unique<Einstellungsspeicher>(m_ordner.filePath(QStringLiteral("k.ini")));
    }

    void bereicheUndSchluessel() {
        QCOMPARE(merklistenBereich(Merkliste::Ordner), QStringLiteral("Recent_Ordner"));
        QCOMPARE(merklistenBereich(Merkliste::Dateien), QStringLiteral("Recent_Dateien"));
        QCOMPARE(merklistenBereich(Merkliste::Liste), QStringLiteral("Recent_Liste"));
        QCOMPARE(merklistenBereich(Merkliste::Suche), QStringLiteral("Recent_Suche"));
        QCOMPARE(merklistenBereich(Merkliste::SucheEinstellungen),
                 QStringLiteral("Recent_SucheEinstellungen"));
        QCOMPARE(merklistenBereich(Merkliste::SucheSpalttrennungen),
                 QStringLiteral("Recent_SucheSpalttrennungen"));
        QCOMPARE(recentSchluessel(0), QStringLiteral("Recent00"));
        QCOMPARE(recentSchluessel(7), QStringLiteral("Recent07"));
        QCOMPARE(recentSchluessel(20), QStringLiteral("Recent20"));
        // Enum values 1 to 6 are the six lists checked above. Each section name must map back to
        // its own list.
        for (int nummer = 1; nummer <= 6; ++nummer)
            QCOMPARE(merklisteVonBereich(merklistenBereich(Merkliste(nummer))),
                     std::optional(Merkliste(nummer)));
        // Section names match without regard to case. Other or empty names give no list.
        QCOMPARE(merklisteVonBereich(QStringLiteral("recent_liste")),
                 std::optional(Merkliste::Liste));
        QCOMPARE(merklisteVonBereich(QStringLiteral("Optionen")), std::nullopt);
        QCOMPARE(merklisteVonBereich(QString()), std::nullopt);
    }

    void rotation_data() {
        QTest::addColumn<int>("liste");
        QTest::addColumn<QStringList>("vorher");
        QTest::addColumn<int>("fenster");
        QTest::addColumn<QStringList>("nachher");
        const auto l = int(Merkliste::Liste);
        const auto s = int(Merkliste::Suche);
        // Trace: Recent00=/c, Recent01=/a, Recent02=/b with window 3 writes /c, /a, /b into
        // Recent01 to Recent03, and Recent00 keeps /c.
        QTest::newRow("neuer Eintrag vorn")
            << l << QStringList{"/c", "/a", "/b"} << 3
            << QStringList{"Recent00=/c", "Recent01=/c", "Recent02=/a", "Recent03=/b"};
        // The older /b in Recent02 is dropped, so /b appears only once, right after the new front
        // entry.
        QTest::newRow("schon da: nach vorn, einmal")
            << l << QStringList{"/b", "/a", "/b"} << 3
            << QStringList{"Recent00=/b", "Recent01=/b", "Recent02=/a"};
        QTest::newRow("Pfade unterscheiden Gross und Klein")
            << l << QStringList{"/A", "/a"} << 2
            << QStringList{"Recent00=/A", "Recent01=/A", "Recent02=/a"};
        // Search texts compare without case, so haus counts as the same as the new Haus in
        // Recent00 and is dropped.
        QTest::newRow("Suchtexte nicht: die zuerst geschriebene Form bleibt")
            << s << QStringList{"Haus", "haus", "Baum"} << 20
            << QStringList{"Recent00=Haus", "Recent01=Haus", "Recent02=Baum"};
        // Window 3 fills only Recent01 to Recent03, with /d, /a, /b. The /c from the old Recent03
        // does not move on.
        QTest::newRow("Fenster begrenzt das Gelesene")
            << l << QStringList{"/d", "/a", "/b", "/c"} << 3
            << QStringList{"Recent00=/d", "Recent01=/d", "Recent02=/a", "Recent03=/b"};
        // The empty Recent01 takes no slot, so /a closes up behind /x.
        QTest::newRow("leere Schlitze werden uebersprungen")
            << l << QStringList{"/x", "", "/a"} << 3
            << QStringList{"Recent00=/x", "Recent01=/x", "Recent02=/a"};
        // With nothing new in Recent00, the rotation leaves every slot as it was.
        QTest::newRow("leeres Recent00: nichts geschieht")
            << l << QStringList{"", "/a", "/b"} << 3
            << QStringList{"Recent00=", "Recent01=/a", "Recent02=/b"};
        // Duplicates are whole strings. /a/b.txt being the tail of /x/a/b.txt does not make the
        // two equal.
        QTest::newRow("Teiltext eines anderen Pfades ist ein eigener Eintrag")
            << l << QStringList{"/a/b.txt", "/x/a/b.txt"} << 2
            << QStringList{"Recent00=/a/b.txt", "Recent01=/a/b.txt", "Recent02=/x/a/b.txt"};
    }
    void rotation() {
        QFETCH(int, liste);
        QFETCH(QStringList, vorher);
        QFETCH(int, fenster);
        QFETCH(QStringList, nachher);
        schlitzeSchreiben(*m_speicher, Merkliste(liste), vorher);
        recentRotieren(*m_speicher, Merkliste(liste), fenster);
        QStringList ergebnis = schlitzeLesen(*m_speicher, Merkliste(liste));
        // Keys behind the rotated ones may stay from before; they are never read again.
        ergebnis = ergebnis.mid(0, nachher.size());
        QCOMPARE(ergebnis, nachher);
    }

    void rotationsfensterJeListe() {
        // Liste rotates one more slot than its shown count, so 3 gives 4. Ordner with 0 gives 1.
        // Search lists get 20 whatever count is passed.
        QCOMPARE(rotationsfenster(Merkliste::Liste, 3), 4);
        QCOMPARE(rotationsfenster(Merkliste::Ordner, 0), 1);
        QCOMPARE(rotationsfenster(Merkliste::Suche, 3), 20);
        QCOMPARE(rotationsfenster(Merkliste::SucheSpalttrennungen, 0), 20);
    }

    // 25 search texts keep the newest 20.
    void suchverlaufBehaeltZwanzig() {
        // Each round writes the new text to Recent00 and rotates, as adding does. After 25 rounds,
        // Wort 25 down to Wort 6 fill Recent01 to Recent20, and Wort 1 to Wort 5 are gone.
        for (int i = 1; i <= 25; ++i) {
            m_speicher->einstellungSchreiben(merklistenBereich(Merkliste::Suche),
                                             recentSchluessel(0), QStringLiteral("Wort %1").arg(i));
            recentRotieren(*m_speicher, Merkliste::Suche, rotationsfenster(Merkliste::Suche, 0));
        }
        const QString bereich = merklistenBereich(Merkliste::Suche);
        QCOMPARE(m_speicher->einstellungLesen(bereich, recentSchluessel(1), QString()),
                 QStringLiteral("Wort 25"));
        QCOMPARE(m_speicher->einstellungLesen(bereich, recentSchluessel(20), QString()),
                 QStringLiteral("Wort 6"));
    }

    // With three shown, a fourth file stores four entries but three are read.
    void recentAnzahlBegrenztDasMenue() {
        m_speicher->einstellungSchreiben(kOptionen, QStringLiteral("RecentAnzahl"),
                                         QStringLiteral("3"));
        schlitzeSchreiben(*m_speicher, Merkliste::Liste, {"/d", "/c", "/b", "/a"});
        // Window 4 moves /d, /c, /b, /a into Recent01 to Recent04. The fourth entry stays in the
        // store even though the menu reads only three.
        recentRotieren(*m_speicher, Merkliste::Liste, rotationsfenster(Merkliste::Liste, 3));
        QCOMPARE(m_speicher->einstellungLesen(merklistenBereich(Merkliste::Liste),
                                              recentSchluessel(4), QString()),
                 QStringLiteral("/a"));
        QCOMPARE(recentLesen(*m_speicher, Merkliste::Liste), (QStringList{"/d", "/c", "/b"}));
    }

    // The keys have two digits; a hand-edited count beyond them reads no further (two billion
    // once kept the window from ever appearing).
    void recentAnzahlHoechstens99_data() {
        QTest::addColumn<QString>("recentAnzahl");
        QTest::addColumn<int>("anzahl");
        QTest::newRow("99") << QStringLiteral("99") << 99;
        QTest::newRow("150") << QStringLiteral("150") << 99;
        QTest::newRow("zwei Milliarden") << QStringLiteral("2000000000") << 99;
        QTest::newRow("400 Stellen") << QString(400, u'9') << 99;
        QTest::newRow("negativ") << QStringLiteral("-7") << 0;
    }
    void recentAnzahlHoechstens99() {
        QFETCH(QString, recentAnzahl);
        QFETCH(int, anzahl);
        m_speicher->einstellungSchreiben(kOptionen, QStringLiteral("RecentAnzahl"), recentAnzahl);
        QList<std::pair<QString, QString>> werte;
        // 120 stored entries exceed any clamped count, so the size that is read shows the clamp
        // itself.
        for (int i = 1; i <= 120; ++i)
            werte.append({recentSchluessel(i), QStringLiteral("/pfad%1").arg(i)});
        m_speicher->einstellungenSchreiben(merklistenBereich(Merkliste::Liste), werte);
        QCOMPARE(recentLesen(*m_speicher, Merkliste::Liste).size(), anzahl);
    }

    void lesenJeListe_data() {
        QTest::addColumn<int>("liste");
        QTest::addColumn<QString>("recentAnzahl");
        QTest::addColumn<int>("anzahl");
        // With no setting, Liste reads the default of 12. Text that is not a number reads as 0
        // entries.
        QTest::newRow("Liste ohne Einstellung") << int(Merkliste::Liste) << QString() << 12;
        QTest::newRow("Liste mit 5") << int(Merkliste::Liste) << QStringLiteral("5") << 5;
        QTest::newRow("Liste mit Text") << int(Merkliste::Liste) << QStringLiteral("abc") << 0;
        // Dateien and Ordner read 20 whatever RecentAnzahl holds.
        QTest::newRow("Dateien") << int(Merkliste::Dateien) << QStringLiteral("5") << 20;
        QTest::newRow("Ordner") << int(Merkliste::Ordner) << QString() << 20;
        QTest::newRow("Suche liest kein Menue") << int(Merkliste::Suche) << QString() << 0;
    }
    void lesenJeListe() {
        QFETCH(int, liste);
        QFETCH(QString, recentAnzahl);
        QFETCH(int, anzahl);
        // A null string means the row leaves RecentAnzahl unset, which differs from an empty
        // value.
        if (!recentAnzahl.isNull())
            m_speicher->einstellungSchreiben(kOptionen, QStringLiteral("RecentAnzahl"),
                                             recentAnzahl);
        // Recent00 holds /neu, and Recent01 to Recent25 hold /pfad1 to /pfad25, so every list has
        // 25 entries past Recent00.
        QStringList werte{QStringLiteral("/neu")};
        for (int i = 1; i <= 25; ++i)
            werte << QStringLiteral("/pfad%1").arg(i);
        schlitzeSchreiben(*m_speicher, Merkliste(liste), werte);
        const QStringList gelesen = recentLesen(*m_speicher, Merkliste(liste));
        QCOMPARE(gelesen.size(), anzahl);
        if (anzahl > 0)
            QCOMPARE(gelesen.constFirst(), QStringLiteral("/pfad1"));
    }

    void anzeigetexte_data() {
        QTest::addColumn<QStringList>("pfade");
        QTest::addColumn<QStringList>("texte");
        QTest::newRow("Dateiname")
            << QStringList{"/home/anna/Listen/Lektion.txt"} << QStringList{"Lektion.txt"};
        // Only the later of two equal names gets more text: its first folder in parentheses and
        // its last folder in capitals, here /media and ALT.
        QTest::newRow("gleicher Name: Ort dazu")
            << QStringList{"/home/anna/Listen/Lektion.txt", "/media/stick/Alt/Lektion.txt"}
            << QStringList{"Lektion.txt", "Lektion.txt  (/media) [ALT]"};
        // Names compare without case, so liste.TXT clashes with Liste.txt.
        QTest::newRow("gleicher Name anders geschrieben")
            << QStringList{"/a/Liste.txt", "/b/c/liste.TXT"}
            << QStringList{"Liste.txt", "liste.TXT  (/b) [C]"};
        // A path ending in a slash has an empty name, so only the location part shows, with the
        // last folder Listen in capitals.
        QTest::newRow("Ordner zeigt immer Ort und Namen")
            << QStringList{"/home/anna/Listen/"} << QStringList{"  (/home) [LISTEN]"};
        // At the root both folder parts are empty: / goes in the parentheses and nothing goes in
        // the brackets.
        QTest::newRow("Datei im Wurzelordner, zweimal")
            << QStringList{"/x.txt", "/x.txt"} << QStringList{"x.txt", "x.txt  (/) []"};
        QTest::newRow("Teilname ist kein gleicher Name")
            << QStringList{"/a/Lektion 1.txt", "/a/ktion 1.txt"}
            << QStringList{"Lektion 1.txt", "ktion 1.txt"};
        // The name has 124 characters. The expected text keeps its first 50 and last 50, with ...
        // between them.
        const QString lang = QString(120, u'w') + QStringLiteral(".txt");
        QTest::newRow("lang: auf 100 Zeichen gekuerzt")
            << QStringList{u'/' + lang}
            << QStringList{lang.left(50) + QStringLiteral("...") + lang.right(50)};
    }
    void anzeigetexte() {
        QFETCH(QStringList, pfade);
        QFETCH(QStringList, texte);
        QCOMPARE(::anzeigetexte(pfade), texte);
    }

    void pfadkurz_data() {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("kurz");
        // Five slashes with n = 3: the text up to the second slash, /home/, is kept, then .../ and
        // the file name follow.
        QTest::newRow("lang, n = 3") << QStringLiteral("/home/anna/Dokumente/Listen/Lektion.txt")
                                     << 3 << QStringLiteral("/home/.../Lektion.txt");
        // With no more than n slashes, the path stays whole.
        QTest::newRow("genau n Schraegstriche") << QStringLiteral("/home/anna/Lektion.txt") << 3
                                                << QStringLiteral("/home/anna/Lektion.txt");
        // n = 4 keeps the text up to the third slash, /a/b/, before .../f.txt.
        QTest::newRow("n = 4") << QStringLiteral("/a/b/c/d/e/f.txt") << 4
                               << QStringLiteral("/a/b/.../f.txt");
        QTest::newRow("ohne Schraegstrich")
            << QStringLiteral("datei.txt") << 3 << QStringLiteral("datei.txt");
    }
    void pfadkurz() {
        QFETCH(QString, pfad);
        QFETCH(int, n);
        QFETCH(QString, kurz);
        QCOMPARE(::pfadkurz(pfad, n), kurz);
    }
};

KARTUMA_KERNTEST_MAIN(TestMerklisten)
#include "tst_merklisten.moc"

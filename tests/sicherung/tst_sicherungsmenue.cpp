/*
 * Checks how the four entries of the backup menu are built from a list path, a settings value and
 * an announced leftover copy, plus the date text those entries show. The three backup slots and
 * the aborted copy are looked up by path through a `Dateizeitabfrage`. Most rows replace that
 * lookup with a hash, so no files are needed; only `dateienAufDerPlatte` asks the real file system
 * through `dateizeit`. A found entry reads as number, name, three spaces and time. A missing entry
 * keeps a fixed placeholder text and has an empty path.
 */
#include "kerntestmain.h"
#include "testdaten.h"

#include "gemeinsam/dateizeit.h"
#include "sicherung/sicherungsmenue.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Zeiten = QHash<QString, QDateTime>;

// 11 March 2024 is a Monday.
const QDateTime kMinuten(QDate(2024, 3, 11), QTime(9, 5, 7));
// The four times fall on different weekdays (Mon, Sun, Sat, Wed), so `zeitText` covers four
// weekday abbreviations. `alleVorhanden` gives each slot its own time, so a row that mixes up
// slots fails.
const QDateTime kStunde(QDate(2024, 3, 10), QTime(23, 0, 0));
const QDateTime kTag(QDate(2024, 3, 2), QTime(7, 30, 59));
const QDateTime kAbgebrochen(QDate(2024, 3, 13), QTime(18, 45, 0));

// The trailing slash lets every expected path be built by plain concatenation with a file name.
const QString kOrdner = QStringLiteral("/home/anna/Listen/");

// The lambda captures the hash by value, so the lookup stays valid after the data row's local hash
// is gone. A path not in the hash yields `nullopt`, which the menu treats as "no such copy"; see
// the "keine Kopien" row.
Dateizeitabfrage abfrageAus(const Zeiten& zeiten) {
    return [zeiten](const QString& pfad) -> std::optional<QDateTime> {
        const auto it = zeiten.constFind(pfad);
        if (it == zeiten.constEnd())
            return std::nullopt;
        return *it;
    };
}

// The keys must match the paths `sicherungseintraege` asks for, character for character, including
// the space after `_von`. Otherwise the lookup misses and the entry silently stays inactive.
Zeiten alleVorhanden(const QString& name) {
    return {
        {kOrdner + QStringLiteral("Sicherungskopie3_von ") + name, kMinuten},
        {kOrdner + QStringLiteral("Sicherungskopie2_von ") + name, kStunde},
        {kOrdner + QStringLiteral("Sicherungskopie1_von ") + name, kTag},
        {kOrdner + name + QStringLiteral("_Abgebrochen"), kAbgebrochen},
    };
}

// Cycles through `a` to `z` to give a name of an exact length. For example, `buchstaben(43)` is
// the alphabet followed by `a` to `q`; adding `.txt` makes 47 characters.
QString buchstaben(int anzahl) {
    QString text;
    for (int i = 0; i < anzahl; ++i)
        text += QChar(u'a' + i % 26);
    return text;
}

} // namespace

class TestSicherungsmenue : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void zeitText_data();
    void zeitText();
    void eintraege_data();
    void eintraege();
    void ohneListeWirdNichtGefragt();
    void liegengebliebeneKopie_data();
    void liegengebliebeneKopie();
    void dateienAufDerPlatte();
};

// The expected format is a two-letter German weekday, then `dd.MM.yyyy` and `hh:mm:ss` with
// leading zeros.
void TestSicherungsmenue::zeitText_data() {
    QTest::addColumn<QDateTime>("zeit");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("Montag") << kMinuten << QStringLiteral("Mo 11.03.2024 09:05:07");
    QTest::newRow("Sonntag") << kStunde << QStringLiteral("So 10.03.2024 23:00:00");
    QTest::newRow("Samstag") << kTag << QStringLiteral("Sa 02.03.2024 07:30:59");
    QTest::newRow("Mittwoch") << kAbgebrochen << QStringLiteral("Mi 13.03.2024 18:45:00");
    // Midnight must print as 00:00:00, which checks the 24-hour clock at its lower edge.
    QTest::newRow("Mitternacht") << QDateTime(QDate(2023, 12, 28), QTime(0, 0))
                                 << QStringLiteral("Do 28.12.2023 00:00:00");
}

void TestSicherungsmenue::zeitText() {
    QFETCH(QDateTime, zeit);
    QFETCH(QString, erwartet);
    QCOMPARE(sicherungszeitText(zeit), erwartet);
}

// Each row lists the expected text, path and active flag for all four entries, in menu order: slot
// 3, slot 2, slot 1, aborted copy.
void TestSicherungsmenue::eintraege_data() {
    QTest::addColumn<QString>("listenpfad");
    QTest::addColumn<QString>("einstellung");
    QTest::addColumn<Zeiten>("zeiten");
    QTest::addColumn<QStringList>("texte");
    QTest::addColumn<QStringList>("pfade");
    QTest::addColumn<QList<bool>>("aktiv");

    const QString name = QStringLiteral("Englisch 1.txt");
    const QString liste = kOrdner + name;
    const QString eigene = liste + QStringLiteral("_Abgebrochen");
    // The texts an entry keeps when its file is missing. The slot placeholders end in a space,
    // exactly as listed.
    const QStringList gesperrt = {
        QStringLiteral("Sicherungskopie3_von "), QStringLiteral("Sicherungskopie2_von "),
        QStringLiteral("Sicherungskopie1_von "), QStringLiteral("Abgebrochene Datei")};
    // Four empty strings, the paths of four inactive entries.
    const QStringList keinePfade(4);

    QTest::newRow("keine Kopien") << liste << eigene << Zeiten() << gesperrt << keinePfade
                                  << QList<bool>{false, false, false, false};

    QTest::newRow("alle Kopien")
        << liste << eigene << alleVorhanden(name)
        << QStringList{QStringLiteral("1. Englisch 1.txt   Mo 11.03.2024 09:05:07"),
                       QStringLiteral("2. Englisch 1.txt   So 10.03.2024 23:00:00"),
                       QStringLiteral("3. Englisch 1.txt   Sa 02.03.2024 07:30:59"),
                       QStringLiteral("4. Englisch 1.txt_Abgebrochen   Mi 13.03.2024 18:45:00")}
        << QStringList{kOrdner + QStringLiteral("Sicherungskopie3_von Englisch 1.txt"),
                       kOrdner + QStringLiteral("Sicherungskopie2_von Englisch 1.txt"),
                       kOrdner + QStringLiteral("Sicherungskopie1_von Englisch 1.txt"), eigene}
        << QList<bool>{true, true, true, true};

    // Only one slot has a time, so the others must stay placeholders. This shows that each slot is
    // looked up on its own.
    Zeiten nurStunde = {{kOrdner + QStringLiteral("Sicherungskopie2_von ") + name, kStunde}};
    QTest::newRow("nur die Stundenkopie")
        << liste << eigene << nurStunde
        << QStringList{gesperrt[0], QStringLiteral("2. Englisch 1.txt   So 10.03.2024 23:00:00"),
                       gesperrt[2], gesperrt[3]}
        << QStringList{QString(), kOrdner + QStringLiteral("Sicherungskopie2_von Englisch 1.txt"),
                       QString(), QString()}
        << QList<bool>{false, true, false, false};

    // The copy of a new list in the temporary folder is the one the settings name.
    const QString neu = QStringLiteral("/tmp/Neu_3f2a_Abgebrochen");
    Zeiten nurAbgebrochen = {{eigene, kAbgebrochen}};
    // The time and name come from the copy beside the list, but choosing the entry opens the path
    // the settings name.
    QTest::newRow("Einstellung nennt eine andere Kopie")
        << liste << neu << nurAbgebrochen
        << QStringList{gesperrt[0], gesperrt[1], gesperrt[2],
                       QStringLiteral("4. Englisch 1.txt_Abgebrochen   Mi 13.03.2024 18:45:00")}
        << QStringList{QString(), QString(), QString(), neu}
        << QList<bool>{false, false, false, true};
    // With no settings value, the entry opens the copy that was found beside the list.
    QTest::newRow("leere Einstellung oeffnet die gefundene Kopie")
        << liste << QString() << nurAbgebrochen
        << QStringList{gesperrt[0], gesperrt[1], gesperrt[2],
                       QStringLiteral("4. Englisch 1.txt_Abgebrochen   Mi 13.03.2024 18:45:00")}
        << QStringList{QString(), QString(), QString(), eigene}
        << QList<bool>{false, false, false, true};
    // Only the copy beside the list counts, not the one the settings name.
    Zeiten nurNeue = {{neu, kAbgebrochen}};
    // Here the lookup only knows the settings path, and that is not asked for entry 4, so all four
    // entries stay inactive.
    QTest::newRow("Kopie nur im Temp-Ordner") << liste << neu << nurNeue << gesperrt << keinePfade
                                              << QList<bool>{false, false, false, false};

    // "1. " and a 47-character name make exactly 50 characters: still the long form.
    const QString name47 = buchstaben(43) + QStringLiteral(".txt");
    Zeiten zeiten47 = {{kOrdner + QStringLiteral("Sicherungskopie3_von ") + name47, kMinuten}};
    // Worked numbers: "1. " (3) plus 47 characters is 50, which still keeps the number in front.
    QTest::newRow("50 Zeichen") << kOrdner + name47 << QString() << zeiten47
                                << QStringList{QStringLiteral("1. ") + name47 +
                                                   QStringLiteral("   Mo 11.03.2024 09:05:07"),
                                               gesperrt[1], gesperrt[2], gesperrt[3]}
                                << QStringList{kOrdner + QStringLiteral("Sicherungskopie3_von ") +
                                                   name47,
                                               QString(), QString(), QString()}
                                << QList<bool>{true, false, false, false};

    // One more drops the number; the name itself is short enough to stay whole.
    const QString name48 = buchstaben(44) + QStringLiteral(".txt");
    Zeiten zeiten48 = {{kOrdner + QStringLiteral("Sicherungskopie1_von ") + name48, kTag}};
    // Here 3 plus 48 is 51, so the number is dropped. The 48-character name is still shown uncut.
    QTest::newRow("51 Zeichen")
        << kOrdner + name48 << QString() << zeiten48
        << QStringList{gesperrt[0], gesperrt[1],
                       name48 + QStringLiteral("   Sa 02.03.2024 07:30:59"), gesperrt[3]}
        << QStringList{QString(), QString(),
                       kOrdner + QStringLiteral("Sicherungskopie1_von ") + name48, QString()}
        << QList<bool>{false, false, true, false};

    // This name has 75 characters, and the menu shortens it. The expected text keeps the first 25
    // characters ("Vokabeln Englisch Lektion"), then "...", then the last 25 ("n mit
    // Beispielsaetzen.txt"). For entry 4, "_Abgebrochen" follows the shortened name.
    const QString lang = QStringLiteral("Vokabeln Englisch Lektion 12 unregelmaessige Verben "
                                        "mit Beispielsaetzen.txt");
    const QString gekuerzt =
        QStringLiteral("Vokabeln Englisch Lektion...n mit Beispielsaetzen.txt");
    QTest::newRow("langer Name")
        << kOrdner + lang << kOrdner + lang + QStringLiteral("_Abgebrochen") << alleVorhanden(lang)
        << QStringList{gekuerzt + QStringLiteral("   Mo 11.03.2024 09:05:07"),
                       gekuerzt + QStringLiteral("   So 10.03.2024 23:00:00"),
                       gekuerzt + QStringLiteral("   Sa 02.03.2024 07:30:59"),
                       gekuerzt + QStringLiteral("_Abgebrochen   Mi 13.03.2024 18:45:00")}
        << QStringList{kOrdner + QStringLiteral("Sicherungskopie3_von ") + lang,
                       kOrdner + QStringLiteral("Sicherungskopie2_von ") + lang,
                       kOrdner + QStringLiteral("Sicherungskopie1_von ") + lang,
                       kOrdner + lang + QStringLiteral("_Abgebrochen")}
        << QList<bool>{true, true, true, true};

    // "4. ", the name and "_Abgebrochen" pass 50 characters where "1. " and the name do not.
    const QString name36 = buchstaben(32) + QStringLiteral(".txt");
    // Worked numbers: "4. " (3) plus 36 plus "_Abgebrochen" (12) is 51, so only entry 4 loses its
    // number. Entries 1 to 3 reach 39 and keep theirs.
    QTest::newRow("nur der vierte Eintrag zu lang")
        << kOrdner + name36 << QString() << alleVorhanden(name36)
        << QStringList{QStringLiteral("1. ") + name36 + QStringLiteral("   Mo 11.03.2024 09:05:07"),
                       QStringLiteral("2. ") + name36 + QStringLiteral("   So 10.03.2024 23:00:00"),
                       QStringLiteral("3. ") + name36 + QStringLiteral("   Sa 02.03.2024 07:30:59"),
                       name36 + QStringLiteral("_Abgebrochen   Mi 13.03.2024 18:45:00")}
        << QStringList{kOrdner + QStringLiteral("Sicherungskopie3_von ") + name36,
                       kOrdner + QStringLiteral("Sicherungskopie2_von ") + name36,
                       kOrdner + QStringLiteral("Sicherungskopie1_von ") + name36,
                       kOrdner + name36 + QStringLiteral("_Abgebrochen")}
        << QList<bool>{true, true, true, true};

    // A character outside the BMP is one character, and is never cut in half.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Sixty emoji take 120 UTF-16 units. `left(50)` is therefore 25 emoji, matching the 25
    // characters kept on each side for a long name. A cut by UTF-16 units would split a surrogate
    // pair.
    QString mitEmoji;
    for (int i = 0; i < 60; ++i)
        mitEmoji += emoji;
    const QString emojiKurz = mitEmoji.left(50) + QStringLiteral("...") + mitEmoji.left(50);
    Zeiten emojiZeiten = {{kOrdner + QStringLiteral("Sicherungskopie3_von ") + mitEmoji, kMinuten}};
    QTest::newRow("Zeichen ausserhalb der BMP")
        << kOrdner + mitEmoji << QString() << emojiZeiten
        << QStringList{emojiKurz + QStringLiteral("   Mo 11.03.2024 09:05:07"), gesperrt[1],
                       gesperrt[2], gesperrt[3]}
        << QStringList{kOrdner + QStringLiteral("Sicherungskopie3_von ") + mitEmoji, QString(),
                       QString(), QString()}
        << QList<bool>{true, false, false, false};

    // With no list open, the settings value alone activates nothing.
    QTest::newRow("keine Liste") << QString() << neu << Zeiten() << gesperrt << keinePfade
                                 << QList<bool>{false, false, false, false};
}

// The third argument, the announced leftover copy, is empty here, so entry 4 depends only on the
// list and the settings.
void TestSicherungsmenue::eintraege() {
    QFETCH(QString, listenpfad);
    QFETCH(QString, einstellung);
    QFETCH(Zeiten, zeiten);
    QFETCH(QStringList, texte);
    QFETCH(QStringList, pfade);
    QFETCH(QList<bool>, aktiv);

    const auto eintraege =
        sicherungseintraege(listenpfad, einstellung, QString(), abfrageAus(zeiten));

    // Only the first four entries are compared, so the result must hold at least four.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(eintraege[i].text, texte[i]);
        QCOMPARE(eintraege[i].pfad, pfade[i]);
        QCOMPARE(eintraege[i].aktiv, aktiv[i]);
    }
}

// The lookup would report a time for any path, yet the count must stay zero. With an empty list
// path, the menu must not ask about files at all.
void TestSicherungsmenue::ohneListeWirdNichtGefragt() {
    int gefragt = 0;
    const auto eintraege =
        sicherungseintraege(QString(), QStringLiteral("/tmp/Neu_1_Abgebrochen"), QString(),
                            [&gefragt](const QString&) -> std::optional<QDateTime> {
                                ++gefragt;
                                return kMinuten;
                            });
    QCOMPARE(gefragt, 0);
    for (const Sicherungseintrag& eintrag : eintraege)
        QVERIFY(!eintrag.aktiv);
}

// The copy the start announced is offered wherever it lies, as long as the open list has none of
// its own beside it: the data folder keeps the copies of new and sample lists.
void TestSicherungsmenue::liegengebliebeneKopie_data() {
    // Here the settings value is empty and the announced copy is passed instead. Only entry 4 is
    // checked.
    QTest::addColumn<QString>("listenpfad");
    QTest::addColumn<QString>("kopie");
    QTest::addColumn<Zeiten>("zeiten");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pfad");

    const QString daten = QStringLiteral("/home/anna/.local/share/Kartuma/");
    const QString neu = daten + QStringLiteral("Neu_3f2a_Abgebrochen");
    const QString beispiel = daten + QStringLiteral("Beispiel.txt_Abgebrochen");
    const QString liste = kOrdner + QStringLiteral("Englisch 1.txt");
    const QString eigene = liste + QStringLiteral("_Abgebrochen");
    // With no list open, entry 4 shows the copy's own file name, with its number and time.
    QTest::newRow("ohne Liste") << QString() << neu << Zeiten{{neu, kAbgebrochen}}
                                << QStringLiteral(
                                       "4. Neu_3f2a_Abgebrochen   Mi 13.03.2024 18:45:00")
                                << neu;
    QTest::newRow("andere Liste ohne eigene Kopie")
        << liste << beispiel << Zeiten{{beispiel, kAbgebrochen}}
        << QStringLiteral("4. Beispiel.txt_Abgebrochen   Mi 13.03.2024 18:45:00") << beispiel;
    // Both files have times, but the copy beside the open list is shown and opened instead of the
    // announced one.
    QTest::newRow("die eigene Kopie geht vor")
        << liste << beispiel << Zeiten{{beispiel, kStunde}, {eigene, kAbgebrochen}}
        << QStringLiteral("4. Englisch 1.txt_Abgebrochen   Mi 13.03.2024 18:45:00") << eigene;
    // The announced copy no longer has a time, so the placeholder stays.
    QTest::newRow("nicht mehr da")
        << QString() << neu << Zeiten() << QStringLiteral("Abgebrochene Datei") << QString();
    // The announced copy is the open list itself, so it is not offered again.
    QTest::newRow("schon geoeffnet") << neu << neu << Zeiten{{neu, kAbgebrochen}}
                                     << QStringLiteral("Abgebrochene Datei") << QString();
}

void TestSicherungsmenue::liegengebliebeneKopie() {
    QFETCH(QString, listenpfad);
    QFETCH(QString, kopie);
    QFETCH(Zeiten, zeiten);
    QFETCH(QString, text);
    QFETCH(QString, pfad);

    const auto eintraege = sicherungseintraege(listenpfad, QString(), kopie, abfrageAus(zeiten));

    QCOMPARE(eintraege[3].text, text);
    QCOMPARE(eintraege[3].pfad, pfad);
    // The entry must be active exactly when a path to open is expected.
    QCOMPARE(eintraege[3].aktiv, !pfad.isEmpty());
}

// Only the list and the hour slot (`Sicherungskopie2_von`) exist on disk. This checks that the
// real `dateizeit` finds that slot, reads its set modification time, and leaves the other three
// entries inactive.
void TestSicherungsmenue::dateienAufDerPlatte() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString liste = ordner.path() + QStringLiteral("/liste.txt");
    const QString stunde = ordner.path() + QStringLiteral("/Sicherungskopie2_von liste.txt");
    dateiSchreiben(liste, "E\tD\r\n");
    dateiSchreiben(stunde, "E\tD\r\n");
    {
        QFile datei(stunde);
        QVERIFY(datei.open(QIODevice::ReadWrite));
        QVERIFY(datei.setFileTime(kStunde, QFileDevice::FileModificationTime));
    }

    const auto eintraege = sicherungseintraege(liste, QString(), QString(), dateizeit);

    QVERIFY(!eintraege[0].aktiv);
    QVERIFY(eintraege[1].aktiv);
    QCOMPARE(eintraege[1].text, QStringLiteral("2. liste.txt   So 10.03.2024 23:00:00"));
    QCOMPARE(eintraege[1].pfad, stunde);
    QVERIFY(!eintraege[2].aktiv);
    QVERIFY(!eintraege[3].aktiv);
}

KARTUMA_KERNTEST_MAIN(TestSicherungsmenue)
#include "tst_sicherungsmenue.moc"

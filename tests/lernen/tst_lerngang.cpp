/*
 * Tests Lerngang, which walks a Vokabelliste row by row and books answers. Each test fills a list
 * with fuellen, builds a Lerngang on it and calls schritt with a direction and a Schrittlage
 * describing the last answer. It then compares the returned Schritt, the list's notes and
 * zeilenstand, and the counters richtige, gelernte, sitzungsschnitt and kleineSkala. Positions are
 * 1-based, and each step writes its position back to the list. In the step rows, rows at note 0
 * count as learned and are passed over.
 */
#include "kerntestmain.h"

#include "lernen/lerngang.h"
#include "testdaten.h"
#include "vokabeln/vokabelliste.h"

#include <QObject>
#include <QStringList>
#include <QTest>

namespace {

// Rows get "frageN" and "antwortN" followed by two blanks, with N counting from 1, so tests can
// tell the trimmed solution from the raw translation. The position text is set only after the rows
// are added.
void fuellen(Vokabelliste& liste, const QStringList& noten, const QString& zeilenstand) {
    std::vector<Listenzeile> zeilen;
    int i = 0;
    for (const QString& note : noten) {
        Listenzeile zeile;
        zeile.zelleSetzen(Spalte::Fremdsprache, QStringLiteral("frage%1").arg(++i));
        zeile.zelleSetzen(Spalte::Uebersetzung, QStringLiteral("antwort%1  ").arg(i));
        zeile.zelleSetzen(Spalte::Note, note);
        zeilen.push_back(zeile);
    }
    liste.einlesenBeginnt();
    liste.zeilenAnfuegen(std::move(zeilen));
    liste.zeilenstandSetzen(zeilenstand);
}

// "+" steps forward, "-" steps back, and any other character (":" in the data) shows the current
// row.
Richtung richtung(QChar c) {
    return c == u'+' ? Richtung::Vor : c == u'-' ? Richtung::Zurueck : Richtung::Zeigen;
}

// The learner typed the right answer.
Schrittlage richtigeAntwort() {
    // Only haken and antwortLeer are set; the mode and the other fields stay at their defaults.
    Schrittlage lage;
    lage.haken = true;
    lage.antwortLeer = false;
    return lage;
}

} // namespace

class TestLerngang : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void schritte_data();
    void schritte();
    void buchenBeiJederRichtung_data();
    void buchenBeiJederRichtung();
    void nichtsGebuchtOhneHaken();
    void zaehler();
    void notenzusatzUndLoesung();
    void lesenEinerGutGelerntenListe();
    void fertig();
    void zeilenstandWeitHinterDemEnde_data();
    void zeilenstandWeitHinterDemEnde();
};

// Steps on the learn page without an answer: where each one lands.
void TestLerngang::schritte_data() {
    QTest::addColumn<QStringList>("noten");
    QTest::addColumn<QString>("zeilenstand");
    QTest::addColumn<QString>("schritte");
    QTest::addColumn<QList<int>>("positionen");
    QTest::addColumn<QString>("verlauf");
    // Eight rows, all at note 6, so none is learned.
    const QStringList sechs{"6", "6", "6", "6", "6", "6", "6", "6"};
    // From row 2, rows 3 and 4 are at note 0 and are passed over, so the step lands on row 5.
    QTest::newRow("gelernte übersprungen") << QStringList{"6", "6", "0", "0", "6"} << "2"
                                           << "+" << QList<int>{5} << "@5";
    // A forward step from the last row wraps to row 1 here. With a last note of 5 it stays on row
    // 3, and with row 1 at note 0 it stays as well.
    QTest::newRow("letzte leicht, erste offen") << QStringList{"3", "6", "2"} << "3"
                                                << "+" << QList<int>{1} << "@1";
    QTest::newRow("letzte schwer bleibt") << QStringList{"3", "6", "5"} << "3"
                                          << "++" << QList<int>{3, 3} << "@3@3";
    QTest::newRow("letzte leicht, erste gelernt") << QStringList{"0", "6", "2"} << "3"
                                                  << "+" << QList<int>{3} << "@3";
    QTest::newRow("zeigen am ende bleibt") << QStringList{"6", "6", "2"} << "3"
                                           << ":" << QList<int>{3} << "@3";
    // Without a stored position, showing moves on to the first open row, 2, because row 1 is at
    // note 0.
    QTest::newRow("zeigen ohne zeile geht vor") << QStringList{"0", "6", "6"} << ""
                                                << ":" << QList<int>{2} << "@2";
    // Position 9 lies past a two-row list and is shown as row 1.
    QTest::newRow("zeigen hinter dem ende") << QStringList{"6", "6"} << "9"
                                            << ":" << QList<int>{1} << "@1";
    // Going back retraces the rows stepped through (3, 4, 5, then 4, 3), and the history ends as
    // "@3".
    QTest::newRow("rückwärts im verlauf") << sechs << "2"
                                          << "+++--" << QList<int>{3, 4, 5, 4, 3} << "@3";
    // Learned rows 4 and 6 are skipped on the way out. On the way back the step from 3 goes to row
    // 1, not to the starting row 2.
    QTest::newRow("3, 5, 7 zurück") << QStringList{"6", "6", "6", "0", "6", "0", "6", "6"} << "2"
                                    << "+++---" << QList<int>{3, 5, 7, 5, 3, 1} << "@1";
    QTest::newRow("rückwärts bis zum anfang") << sechs << "2"
                                              << "+---" << QList<int>{3, 1, 1, 1} << "@1";
    // With no earlier steps, going back from row 3 lands on 2. From row 1 it stays, and with no
    // position it starts at the last row, 8.
    QTest::newRow("rückwärts ohne verlauf") << sechs << "3"
                                            << "-" << QList<int>{2} << "@2";
    QTest::newRow("rückwärts auf zeile 1") << sechs << "1"
                                           << "-" << QList<int>{1} << "@1";
    QTest::newRow("rückwärts ohne zeile") << sechs << ""
                                          << "-" << QList<int>{8} << "@8";
    // A forward step from the last row wraps to row 2, the only row not at note 0.
    QTest::newRow("vor im kreis") << QStringList{"0", "6", "0"} << "3"
                                  << "+" << QList<int>{2} << "@2";
    // An empty list reports position 1 and no row for every step.
    QTest::newRow("leere liste") << QStringList{} << ""
                                 << "+-:" << QList<int>{1, 1, 1} << "@1@1";
    QTest::newRow("hinter dem ende vor") << QStringList{"6", "6", "6"} << "7"
                                         << "+" << QList<int>{1} << "@1";
}

void TestLerngang::schritte() {
    QFETCH(QStringList, noten);
    QFETCH(QString, zeilenstand);
    QFETCH(QString, schritte);
    QFETCH(QList<int>, positionen);
    QFETCH(QString, verlauf);
    Vokabelliste liste;
    fuellen(liste, noten, zeilenstand);
    Lerngang gang(liste);
    for (qsizetype i = 0; i < schritte.size(); ++i) {
        const Schritt s = gang.schritt(richtung(schritte[i]), {});
        QCOMPARE(s.position, positionen[i]);
        // Each step writes its position back as the list's zeilenstand text.
        QCOMPARE(liste.attribute().zeilenstand, QString::number(positionen[i]));
        QCOMPARE(s.zeileVorhanden, !noten.isEmpty());
    }
    QCOMPARE(gang.verlauf(), verlauf);
}

void TestLerngang::buchenBeiJederRichtung_data() {
    QTest::addColumn<QString>("richtung");
    QTest::newRow("vor") << "+";
    QTest::newRow("zurück") << "-";
    QTest::newRow("zeigen") << ":";
}

// A correct answer is booked whichever way the learner moves on.
void TestLerngang::buchenBeiJederRichtung() {
    QFETCH(QString, richtung);
    Vokabelliste liste;
    fuellen(liste, {"6", "2.5", "0"}, "2");
    Lerngang gang(liste);
    gang.schritt(::richtung(richtung[0]), richtigeAntwort());
    // Booking lowers the current row 2 from 2.5 to 1.5 and leaves the other rows alone, whichever
    // direction follows.
    QCOMPARE(notenDerListe(liste), (QStringList{"6", "1.5", "0"}));
    QVERIFY(liste.attribute().notenVeraendert);
    QCOMPARE(gang.richtige(), 1);
    QCOMPARE(gang.gelernte(), 1);
}

void TestLerngang::nichtsGebuchtOhneHaken() {
    const struct {
        bool haken;
        bool leer;
        Lernmodus modus;
    } faelle[] = {{false, false, Lernmodus::Lernen},
                  {true, true, Lernmodus::Lernen},
                  {true, false, Lernmodus::Lesen}};
    // Three cases book nothing: no check mark, a check mark with an empty answer, and a correct
    // answer on the read page.
    for (const auto& fall : faelle) {
        Vokabelliste liste;
        fuellen(liste, {"6", "3"}, "2");
        Lerngang gang(liste);
        Schrittlage lage;
        lage.haken = fall.haken;
        lage.antwortLeer = fall.leer;
        lage.modus = fall.modus;
        gang.schritt(Richtung::Vor, lage);
        QCOMPARE(notenDerListe(liste), (QStringList{"6", "3"}));
        QVERIFY(!liste.attribute().notenVeraendert);
        QCOMPARE(gang.richtige(), 0);
    }
}

void TestLerngang::zaehler() {
    Vokabelliste liste;
    fuellen(liste, {"6", "5", "3", "6", "6", "6", "6", "6"}, "1");
    Lerngang gang(liste);
    // Before any booking the session average reads 60 and the small scale 6.
    QCOMPARE(gang.sitzungsschnitt(), 60);
    QCOMPARE(gang.kleineSkala(), 6);
    const Schrittlage richtig = richtigeAntwort();
    // Starting on row 1, each step books the row it leaves and moves on, so rows 1 to 3 drop by
    // one.
    for (int i = 0; i < 3; ++i)
        gang.schritt(Richtung::Vor, richtig);
    // 5, 4 and 2 reached: 11 / 3.
    QCOMPARE(gang.sitzungsschnitt(), 37);
    QCOMPARE(gang.kleineSkala(), 3);
    for (int i = 0; i < 4; ++i)
        gang.schritt(Richtung::Vor, richtig);
    QCOMPARE(gang.kleineSkala(), 6);
    // A wrong, non-empty answer counts as learned but not as right. The following default step
    // counts as neither, giving 7 and 8.
    Schrittlage falsch;
    falsch.antwortLeer = false;
    gang.schritt(Richtung::Vor, falsch);
    gang.schritt(Richtung::Vor, {});
    QCOMPARE(gang.richtige(), 7);
    QCOMPARE(gang.gelernte(), 8);
    // zuruecksetzen restores the starting counters and clears the history.
    gang.zuruecksetzen();
    QCOMPARE(gang.gelernte(), 0);
    QCOMPARE(gang.richtige(), 0);
    QCOMPARE(gang.kleineSkala(), 6);
    QCOMPARE(gang.sitzungsschnitt(), 60);
    QCOMPARE(gang.verlauf(), QString());
}

void TestLerngang::notenzusatzUndLoesung() {
    Vokabelliste liste;
    fuellen(liste, {"6", "6", "6", "6", "0", "2"}, "5");
    // zelleSetzen counts from 0, so this empties the translation of row 6.
    liste.zelleSetzen(5, Spalte::Uebersetzung, QString());
    Lerngang gang(liste);
    // From row 5, at note 0, the step shows row 6. The extra text " (5 = Note 0)" matches row 5
    // and its note, and the empty translation is offered as the solution "Leer".
    Schritt s = gang.schritt(Richtung::Vor, {});
    QCOMPARE(s.position, 6);
    QCOMPARE(s.notenzusatz, QStringLiteral(" (5 = Note 0)"));
    QCOMPARE(s.loesung, QStringLiteral("Leer"));
    QCOMPARE(s.frage, QStringLiteral("frage6"));
    // Wrapping to row 1 brings no extra text. The solution drops the two trailing blanks, while
    // uebersetzung keeps them.
    s = gang.schritt(Richtung::Vor, {});
    QCOMPARE(s.notenzusatz, QString());
    QCOMPARE(s.loesung, QStringLiteral("antwort1"));
    QCOMPARE(s.uebersetzung, QStringLiteral("antwort1  "));
}

// Below an average of 2 the read page shows every row in turn; from 2 on it skips learned rows.
void TestLerngang::lesenEinerGutGelerntenListe() {
    for (const int schnitt : {19, 20}) {
        Vokabelliste liste;
        fuellen(liste, {"6", "0", "0", "6"}, "1");
        Lerngang gang(liste);
        Schrittlage lage;
        lage.modus = Lernmodus::Lesen;
        lage.antwortLeer = false;
        lage.letzterSchnitt = schnitt;
        // At 19, row 2 is shown despite its note 0; at 20, rows 2 and 3 are skipped and row 4
        // follows.
        QCOMPARE(gang.schritt(Richtung::Vor, lage).position, schnitt < 20 ? 2 : 4);
    }
}

void TestLerngang::fertig() {
    Vokabelliste liste;
    fuellen(liste, {"0", "0", "1"}, "3");
    Lerngang gang(liste);
    Schrittlage richtig = richtigeAntwort();
    richtig.skalaSichtbar = true;
    // Row 3 drops from 1 to 0, so every row is at 0: the step reports fertig with a session
    // average of 0 and still has a row.
    const Schritt s = gang.schritt(Richtung::Vor, richtig);
    QVERIFY(s.fertig);
    QCOMPARE(s.schnitt.value_or(-1), 0);
    QVERIFY(s.zeileVorhanden);
    // The same Lerngang works on the refilled list: a row at note 2, or an empty list, gives no
    // fertig.
    fuellen(liste, {"0", "2"}, "1");
    QVERIFY(!gang.schritt(Richtung::Vor, {}).fertig);
    fuellen(liste, {}, "");
    QVERIFY(!gang.schritt(Richtung::Vor, {}).fertig);
}

// A damaged or hand-edited title row may name any position: far beyond the list it is beyond the
// last row, below 1 it is none, and a step over a learned list ends at once on a row of the list.
void TestLerngang::zeilenstandWeitHinterDemEnde_data() {
    QTest::addColumn<QString>("zeilenstand");
    QTest::addColumn<QString>("richtung");
    QTest::addColumn<int>("position");
    // All three rows are at 0. Showing and stepping forward from far past the end give row 1, and
    // stepping back gives row 3.
    QTest::newRow("9e17 zeigen") << "900000000000000000"
                                 << ":" << 1;
    QTest::newRow("9e17 vor") << "900000000000000000"
                              << "+" << 1;
    QTest::newRow("9e17 zurück") << "900000000000000000"
                                 << "-" << 3;
    QTest::newRow("größte ganze zahl") << "9223372036854775807"
                                       << "+" << 1;
    QTest::newRow("über jede ganze zahl") << "99999999999999999999999999999"
                                          << ":" << 1;
    QTest::newRow("weit unter null") << "-900000000000000000"
                                     << "+" << 3;
    QTest::newRow("weit unter null zurück") << "-900000000000000000"
                                            << "-" << 3;
    // The text "2.5" is shown as row 2.
    QTest::newRow("bruch in der liste") << "2.5"
                                        << ":" << 2;
}

void TestLerngang::zeilenstandWeitHinterDemEnde() {
    QFETCH(QString, zeilenstand);
    QFETCH(QString, richtung);
    QFETCH(int, position);
    Vokabelliste liste;
    fuellen(liste, {"0", "0", "0"}, zeilenstand);
    Lerngang gang(liste);
    const Schritt s = gang.schritt(::richtung(richtung[0]), {});
    QCOMPARE(s.position, position);
    QVERIFY(s.zeileVorhanden);
    QCOMPARE(liste.attribute().zeilenstand, QString::number(position));
}

KARTUMA_KERNTEST_MAIN(TestLerngang)

#include "tst_lerngang.moc"

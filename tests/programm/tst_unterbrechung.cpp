/*
 * Checks Unterbrechung, which asks whether long work may go on once the input watcher reports a
 * press. ScriptedPlattform supplies a watcher that reports a press at a set query, a question
 * double that checks the questions it expected and gives scripted answers, and a sound recorder.
 * weiter is true while no press is seen. Otherwise the abort sound plays once, the question is
 * asked, and weiter is false only when the answer equals the halt answer given to the constructor.
 */
#include "scriptedplattform.h"
#include "testmain.h"

#include "programm/unterbrechung.h"

#include <QObject>
#include <QTest>

class TestUnterbrechung : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void ohneDruckKeineFrage();
    void antwortEntscheidet_data();
    void antwortEntscheidet();
    void jedeArbeitZaehltNeu();
};

namespace {

// The abort sound path that must be recorded once for each question asked.
const QString kAbbruchton = QStringLiteral(":/sounds/abgebrochen.wav");

// The same helper builds both the expected question and the one passed to Unterbrechung, so their
// texts match exactly, line ends included.
Frage weiterFrage(Knoepfe knoepfe) {
    return abbrechbareFrage(QStringLiteral("Unterbrochen durch eine Eingabe!") + kZeilenende +
                                kZeilenende + QStringLiteral("Weiter?") + kZeilenende,
                            knoepfe);
}

} // namespace

void TestUnterbrechung::ohneDruckKeineFrage() {
    ScriptedPlattform p;
    Unterbrechung unterbrechung(p.programm, weiterFrage(Knoepfe::JaNeinAbbrechen), Antwort::Nein);
    // Without any press, five calls all go on. No sound plays and no question is expected, which
    // pruefenAllesGefragt confirms.
    for (int i = 0; i < 5; ++i)
        QVERIFY(unterbrechung.weiter());
    QVERIFY(p.klang.gespielt.isEmpty());
    p.rueckfrage.pruefenAllesGefragt();
}

void TestUnterbrechung::antwortEntscheidet_data() {
    QTest::addColumn<Knoepfe>("knoepfe");
    QTest::addColumn<Antwort>("halt");
    QTest::addColumn<Antwort>("antwort");
    QTest::addColumn<bool>("weiter");

    // The answer that halts depends on the row: with JaNeinAbbrechen, Abbrechen goes on and only
    // Nein halts; with OkAbbrechen, Abbrechen halts.
    QTest::newRow("Ja geht weiter")
        << Knoepfe::JaNeinAbbrechen << Antwort::Nein << Antwort::Ja << true;
    QTest::newRow("Abbrechen geht weiter, wo Nein haelt")
        << Knoepfe::JaNeinAbbrechen << Antwort::Nein << Antwort::Abbrechen << true;
    QTest::newRow("Nein haelt") << Knoepfe::JaNeinAbbrechen << Antwort::Nein << Antwort::Nein
                                << false;
    QTest::newRow("OK geht weiter")
        << Knoepfe::OkAbbrechen << Antwort::Abbrechen << Antwort::Ok << true;
    QTest::newRow("Abbrechen haelt")
        << Knoepfe::OkAbbrechen << Antwort::Abbrechen << Antwort::Abbrechen << false;
}

void TestUnterbrechung::antwortEntscheidet() {
    QFETCH(Knoepfe, knoepfe);
    QFETCH(Antwort, halt);
    QFETCH(Antwort, antwort);
    QFETCH(bool, weiter);
    ScriptedPlattform p;
    // With the press at the second query, the first weiter continues silently and the second asks.
    p.eingabewaechter.druckBeiFrage(2);
    p.rueckfrage.erwarten(weiterFrage(knoepfe), antwort);
    Unterbrechung unterbrechung(p.programm, weiterFrage(knoepfe), halt);
    QVERIFY(unterbrechung.weiter());
    QVERIFY(p.klang.gespielt.isEmpty());
    QCOMPARE(unterbrechung.weiter(), weiter);
    // The sound plays whatever the answer, Ja included.
    QCOMPARE(p.klang.gespielt, QStringList{kAbbruchton});
    p.rueckfrage.pruefenAllesGefragt();
}

// The watcher is armed anew for each long work: presses are counted from its start.
void TestUnterbrechung::jedeArbeitZaehltNeu() {
    ScriptedPlattform p;
    // With the press at the first query, erste asks once and goes on. Its second call sees no
    // press. zweite counts from the start again, so its first call asks and halts on Abbrechen,
    // making two sounds in all.
    p.eingabewaechter.druckBeiFrage(1);
    p.rueckfrage.erwarten(weiterFrage(Knoepfe::OkAbbrechen), Antwort::Ok);
    p.rueckfrage.erwarten(weiterFrage(Knoepfe::OkAbbrechen), Antwort::Abbrechen);
    {
        Unterbrechung erste(p.programm, weiterFrage(Knoepfe::OkAbbrechen), Antwort::Abbrechen);
        QVERIFY(erste.weiter());
        QVERIFY(erste.weiter());
    }
    Unterbrechung zweite(p.programm, weiterFrage(Knoepfe::OkAbbrechen), Antwort::Abbrechen);
    QVERIFY(!zweite.weiter());
    QCOMPARE(p.klang.gespielt, (QStringList{kAbbruchton, kAbbruchton}));
    p.rueckfrage.pruefenAllesGefragt();
}

KARTUMA_TEST_MAIN(TestUnterbrechung)
#include "tst_unterbrechung.moc"

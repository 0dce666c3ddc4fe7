/*
 * Drives the special-character panel inside a full test window the way a user would: clicks on the
 * z and P symbols and on cells, menu actions found by object name, synthetic mouse moves, and
 * function keys typed into the answer field. Checks read the panel's cells and marks, the
 * selection slots in the settings store and the answer field's text. Each confirmation question
 * must be announced with rueckfrage.erwarten, with the answer to give, before the action that asks
 * it; cleanup fails the test if an announced question never came. init gives every test a fresh
 * home and a new window.
 */
#include "adressleiste/adressliste.h"
#include "einstellungen/optionen.h"
#include "oberflaeche/klickfeld.h"
#include "seiten/seitenelemente.h"
#include "sonderzeichen/sonderzeichen.h"
#include "sonderzeichen/sonderzeichenfeld.h"
#include "testfenster.h"
#include "testmain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

class TestSonderzeichenfeld : public Testfall {
    Q_OBJECT

private:
    // Rebuilt in init and destroyed in cleanup, so no window, panel or settings carry over from
    // one test to the next.
    std::unique_ptr<Testfenster> m_t;

    Sonderzeichenfeld& feld() { return m_t->zugang().sonderzeichen(); }
    QPlainTextEdit* antwortfeld() { return m_t->zugang().elemente().eingabe.antwortfeld; }
    Einstellungsspeicher& einstellungen() { return m_t->programm.einstellungen; }
    // QVERIFY returns from the function it is written in, which only compiles in a void function,
    // so it sits in a lambda here; a missing action is recorded as a failure and the null pointer
    // is still returned.
    QAction* aktion(const QString& name) {
        auto* a = m_t->fenster->findChild<QAction*>(name);
        [&] {
            QVERIFY2(a, qPrintable(name));
        }();
        return a;
    }
    // Emits the menu's aboutToShow so that whatever the menu does on opening has happened before a
    // test reads or triggers its entries.
    void menueOeffnen() {
        Q_EMIT m_t->fenster->findChild<QMenu*>(QStringLiteral("mnuMenuZeichen"))->aboutToShow();
    }
    // The panel's characters and its cell widgets share indices; a character that is not shown
    // gives null.
    Klickfeld* zelle(const QString& zeichen) {
        const qsizetype i = feld().zellen().indexOf(zeichen);
        return i < 0 ? nullptr : feld().zellfelder().at(i);
    }
    QLabel* vorschau() {
        return m_t->fenster->findChild<QLabel*>(QStringLiteral("Sonderzeichenvorschau"));
    }
    // The mouse over a cell: its character is previewed under the caret.
    void ueberfahren(const QString& zeichen) {
        Klickfeld* z = zelle(zeichen);
        QVERIFY(z);
        QMouseEvent bewegung(QEvent::MouseMove, QPointF(2, 2), z->mapToGlobal(QPointF(2, 2)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(z, &bewegung);
        QVERIFY(vorschau()->isVisible());
        QCOMPARE(vorschau()->text(), zeichen);
    }
    // The expectation is set before the trigger because the question comes while the action runs;
    // OK is the default answer.
    void merkenIn(int slot, const QString& text, Antwort antwort = Antwort::Ok) {
        m_t->rueckfrage.erwarten(abbrechbareFrage(text), antwort);
        menueOeffnen();
        aktion(QStringLiteral("mnuSonderzeichenmerkenin_") + QString::number(slot))->trigger();
    }
    // Focus may arrive only through the event loop, so QTRY_VERIFY waits for it; the caret goes to
    // the end so typed characters are appended.
    void antwortfeldBereit(const QString& text) {
        antwortfeld()->show();
        antwortfeld()->setPlainText(text);
        antwortfeld()->moveCursor(QTextCursor::End);
        antwortfeld()->setFocus();
        QTRY_VERIFY(antwortfeld()->hasFocus());
    }

private Q_SLOTS:
    void init() {
        neuesHeim();
        m_t = std::make_unique<Testfenster>();
    }
    // The announced questions are checked before the window goes, so one that was never asked
    // fails this test.
    void cleanup() {
        m_t->rueckfrage.pruefenAllesGefragt();
        m_t.reset();
    }

    // The "z" beside the content shows and hides the panel and is blue while it shows; it stands
    // inside the window on every page.
    void zSymbolSchaltetDasFeld() {
        Klickfeld* z = m_t->zugang().elemente().sonderzeichensymbol;
        QVERIFY(z->isVisible());
        QVERIFY(m_t->fenster->rect().contains(z->geometry()));
        QCOMPARE(z->toolTip(), QStringLiteral("Sonderzeichen"));
        QTest::mouseClick(z, Qt::LeftButton);
        QVERIFY(feld().gezeigt());
        QCOMPARE(z->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QTest::mouseClick(z, Qt::LeftButton);
        QVERIFY(!feld().gezeigt());
        QCOMPARE(z->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    // "P" asks the pause reminder.
    void pSymbolHaeltAn() {
        Klickfeld* p = m_t->zugang().elemente().pausensymbol;
        QVERIFY(p->isVisible());
        QCOMPARE(p->toolTip(), QStringLiteral("Pause, Lernzeit anhalten"));
        // On a fresh window the run time in the question is 0:00:00; the click is answered with
        // OK.
        m_t->rueckfrage.erwarten(
            {QStringLiteral("0:00:00 Programmlaufzeit (45-Minutentakt mit autom. Pausen-Hinweis)."
                            "\r\n(Zeit für eine Pause)\r\n\r\nAnhalten oder die Pause beenden mit "
                            "OK\r\n\r\nWeiter?"),
             QStringLiteral("Kartuma - Pause"), Symbol::Frage, Knoepfe::Ok, Antwort::Ok},
            Antwort::Ok);
        QTest::mouseClick(p, Qt::LeftButton);
    }

    // With no kept selection the panel shows all 67 characters, and the checked menu entry _0
    // stands for that choice.
    void neuesProgrammZeigtAlleZeichen() {
        aktion(QStringLiteral("mnuSonderzeichen2"))->trigger();
        QVERIFY(feld().gezeigt());
        const QStringList zellen = feld().zellen();
        QCOMPARE(zellen.size(), 67);
        QCOMPARE(zellen.constFirst(), QStringLiteral("À"));
        QCOMPARE(zellen.mid(64),
                 (QStringList{QStringLiteral("£"), QStringLiteral("¡"), QStringLiteral("¿")}));
        const Klickfeld* a = feld().zellfelder().constFirst();
        QCOMPARE(a->toolTip(), QStringLiteral("À   als Sonderzeichen einfügen"));
        // Cells take no focus, so a click on one leaves the caret in the text field it types into.
        QCOMPARE(a->focusPolicy(), Qt::NoFocus);
        QVERIFY(a->width() > 0 && a->isVisible());
        menueOeffnen();
        QVERIFY(aktion(QStringLiteral("mnuSonderzeichen2"))->isChecked());
        QVERIFY(aktion(QStringLiteral("mnuSonderzeichen_0"))->isChecked());
        // The same action hides the panel again.
        aktion(QStringLiteral("mnuSonderzeichen2"))->trigger();
        QVERIFY(!feld().gezeigt());
    }

    // A click types at the caret; what the user copied stays on the clipboard.
    void klickTipptAnDerSchreibmarke() {
        QGuiApplication::clipboard()->setText(QStringLiteral("kopiert"));
        feld().umschalten();
        antwortfeldBereit(QStringLiteral("garcon"));
        // "garcon" with the caret at 3 loses its "c" to deleteChar, so the click on ç must land at
        // position 3 to give "garçon".
        QTextCursor marke = antwortfeld()->textCursor();
        marke.setPosition(3);
        antwortfeld()->setTextCursor(marke);
        antwortfeld()->textCursor().deleteChar();
        QTest::mouseClick(zelle(QStringLiteral("ç")), Qt::LeftButton);
        QCOMPARE(antwortfeld()->toPlainText(), QStringLiteral("garçon"));
        QVERIFY(antwortfeld()->hasFocus());
        // The clipboard still holds the user's text, so the insert leaves no trace there.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kopiert"));
    }

    // The road of a kept selection: choose, mark, keep in slot 2, type it with F1 to F8.
    void auswahlMerkenUndMitFunktionstastenTippen() {
        antwortfeldBereit(QStringLiteral("Antwort"));
        // This first question explains selection mode; answering OK lets the marking start.
        m_t->rueckfrage.erwarten(
            abbrechbareFrage(QStringLiteral("Auswählen?\r\n\r\nSonderzeichen markieren und danach "
                                            "''Auswahl merken in...'' \r\n")),
            Antwort::Ok);
        aktion(QStringLiteral("mnuSonderzeichenauswaehlen"))->trigger();
        QVERIFY(feld().auswahlmodus());
        for (const QString& z : {QStringLiteral("é"), QStringLiteral("ñ"), QStringLiteral("ç")})
            QTest::mouseClick(zelle(z), Qt::LeftButton);
        // Marking types nothing and leaves the learner's answer alone.
        QCOMPARE(antwortfeld()->toPlainText(), QStringLiteral("Antwort"));
        // Marks come back in click order.
        QCOMPARE(feld().markierte(), QStringLiteral("éñç"));
        m_t->rueckfrage.erwarten(
            abbrechbareFrage(QStringLiteral("é ñ ç \r\n\r\nSpeichern in 2. Auswahl: Leer?\r\n")),
            Antwort::Ok);
        menueOeffnen();
        aktion(QStringLiteral("mnuSonderzeichenmerkenin_2"))->trigger();
        // Keeping writes the stored form into slot 2 and makes 2 the active selection; the panel
        // then shows the three characters and the empty last cell and leaves selection mode.
        QCOMPARE(einstellungen().lesen(Optionen::Sonderzeichenmerkenin2),
                 QStringLiteral("3 é ñ ç "));
        QCOMPARE(einstellungen().lesen(Optionen::SonderzeichenX), QStringLiteral("2"));
        QCOMPARE(feld().zellen(), (QStringList{QStringLiteral("é"), QStringLiteral("ñ"),
                                               QStringLiteral("ç"), QString()}));
        QVERIFY(!feld().auswahlmodus());

        menueOeffnen();
        // The eight entries mnuSonderBuchstaben_0 to _7 are labelled with what F1 to F8 type;
        // those past the three stored characters read "Leer".
        QCOMPARE(aktion(QStringLiteral("mnuSonderBuchstaben_0"))->text(), QStringLiteral("é"));
        QCOMPARE(aktion(QStringLiteral("mnuSonderBuchstaben_2"))->text(), QStringLiteral("ç"));
        for (int j = 3; j < 8; ++j)
            QCOMPARE(aktion(QStringLiteral("mnuSonderBuchstaben_") + QString::number(j))->text(),
                     QStringLiteral("Leer"));
        QVERIFY(aktion(QStringLiteral("mnuSonderzeichen_2"))->isChecked());
        QCOMPARE(aktion(QStringLiteral("mnuSonderzeichen_2"))->text(),
                 QStringLiteral("2. Auswahl: 3 é ñ ç ..."));

        antwortfeldBereit(QString());
        // F4 and F8 have no character, so only F1 to F3 add to the text.
        for (Qt::Key taste : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F8})
            QTest::keyClick(antwortfeld(), taste);
        QCOMPARE(antwortfeld()->toPlainText(), QStringLiteral("éñç"));
    }

    // Elsewhere F1 to F8 are left to others.
    void funktionstastenNurInTextfeldern() {
        antwortfeldBereit(QString());
        QVERIFY(aktion(QStringLiteral("mnuSonderBuchstaben_0"))->isEnabled());
        // Moving focus to the list turns off the function keys' actions; the enabled state follows
        // focus, hence the waiting check.
        m_t->zugang().elemente().listenfeld.lernen->setFocus();
        QTRY_VERIFY(!aktion(QStringLiteral("mnuSonderBuchstaben_0"))->isEnabled());
    }

    void geloeschteAuswahlZeigtLeer() {
        // Slot 3 was never written, so making it active shows the single "Leer" cell.
        einstellungen().schreiben(Optionen::SonderzeichenX, QStringLiteral("3"));
        feld().umschalten();
        QCOMPARE(feld().zellen(), QStringList{QStringLiteral("Leer")});
    }

    // Choosing another selection never empties the answer being typed.
    void auswahlWechselnBehaeltDieAntwort() {
        einstellungen().schreiben(Optionen::Sonderzeichenmerkenin1, QStringLiteral("1 ß "));
        antwortfeldBereit(QStringLiteral("Stra"));
        aktion(QStringLiteral("mnuSonderzeichen_1"))->trigger();
        QVERIFY(feld().gezeigt());
        // The stored "1 ß " shows ß and the empty last cell.
        QCOMPARE(feld().zellen(), (QStringList{QStringLiteral("ß"), QString()}));
        QCOMPARE(antwortfeld()->toPlainText(), QStringLiteral("Stra"));
    }

    // The second answer is kept as an int in the data column and cast back to Antwort.
    void gemerkteListeLoeschen_data() {
        QTest::addColumn<int>("zweite");
        QTest::addColumn<bool>("geloescht");
        QTest::newRow("OK") << int(Antwort::Ok) << true;
        QTest::newRow("Abbrechen") << int(Antwort::Abbrechen) << false;
    }
    void gemerkteListeLoeschen() {
        QFETCH(int, zweite);
        QFETCH(bool, geloescht);
        einstellungen().schreiben(Optionen::Sonderzeichenmerkenin1, QStringLiteral("1 ß "));
        const QString titel = QStringLiteral("Kartuma  -  Sonderzeichen");
        // Both questions are announced in order before the trigger: the first lists the three
        // slots as auswahlliste builds them, the second asks once more, and only OK to both
        // empties slot 1.
        m_t->rueckfrage.erwarten(
            abbrechbareFrage(QStringLiteral("Die Liste mit den gemerkten Sonderzeichen löschen?\r\n"
                                            "(Die Sonderzeichen bleiben unberührt)\r\n\r\n1. 1 ß "
                                            "\r\n2. \r\n3. \r\n\r\nLöschen?\r\n"),
                             Knoepfe::OkAbbrechen, titel),
            Antwort::Ok);
        m_t->rueckfrage.erwarten(
            abbrechbareFrage(
                QStringLiteral("Liste löschen? (Die Sonderzeichen bleiben unberührt)\r\n"),
                Knoepfe::OkAbbrechen, titel),
            Antwort(zweite));
        aktion(QStringLiteral("mnuSonderzeichen_4"))->trigger();
        // With OK the slot reads empty afterwards; with Abbrechen it still holds "1 ß ".
        QCOMPARE(einstellungen().lesen(Optionen::Sonderzeichenmerkenin1).isEmpty(), geloescht);
    }

    // Every flag counts for "Auswahl merken  in...", in the order the cells were flagged: those of
    // selection mode and those a click sets afterwards.
    void merkenFolgtJedemKlick() {
        antwortfeldBereit(QString());
        m_t->rueckfrage.erwarten(
            abbrechbareFrage(QStringLiteral("Auswählen?\r\n\r\nSonderzeichen markieren und danach "
                                            "''Auswahl merken in...'' \r\n")),
            Antwort::Ok);
        aktion(QStringLiteral("mnuSonderzeichenauswaehlen"))->trigger();
        // Keeping slot 2 ends selection mode and clears the marks, so only the later clicks count
        // for slot 3.
        QTest::mouseClick(zelle(QStringLiteral("é")), Qt::LeftButton);
        merkenIn(2, QStringLiteral("é \r\n\r\nSpeichern in 2. Auswahl: Leer?\r\n"));
        // Back to all characters, where a click both types its character and marks it.
        aktion(QStringLiteral("mnuSonderzeichen_0"))->trigger();
        antwortfeldBereit(QString());
        QTest::mouseClick(zelle(QStringLiteral("ñ")), Qt::LeftButton);
        QTest::mouseClick(zelle(QStringLiteral("à")), Qt::LeftButton);
        QCOMPARE(antwortfeld()->toPlainText(), QStringLiteral("ñà"));
        QCOMPARE(feld().markierte(), QStringLiteral("ñà"));
        merkenIn(3, QStringLiteral("ñ à \r\n\r\nSpeichern in 3. Auswahl: Leer?\r\n"));
        // Click order is kept, and slot 3 becomes the active selection.
        QCOMPARE(einstellungen().lesen(Optionen::Sonderzeichenmerkenin3), QStringLiteral("2 ñ à "));
        QCOMPARE(einstellungen().lesen(Optionen::SonderzeichenX), QStringLiteral("3"));
    }

    // In selection mode a second click takes a character out again, and only that one.
    void abwaehlenNimmtHeraus() {
        m_t->rueckfrage.erwarten(
            abbrechbareFrage(QStringLiteral("Auswählen?\r\n\r\nSonderzeichen markieren und danach "
                                            "''Auswahl merken in...'' \r\n")),
            Antwort::Ok);
        aktion(QStringLiteral("mnuSonderzeichenauswaehlen"))->trigger();
        // ç is marked and then unmarked by its second click, leaving é and ñ in their click order.
        for (const QString& z :
             {QStringLiteral("ç"), QStringLiteral("é"), QStringLiteral("ç"), QStringLiteral("ñ")})
            QTest::mouseClick(zelle(z), Qt::LeftButton);
        QCOMPARE(feld().markierte(), QStringLiteral("éñ"));
        merkenIn(1, QStringLiteral("é ñ \r\n\r\nSpeichern in 1. Auswahl: Leer?\r\n"));
        QCOMPARE(einstellungen().lesen(Optionen::Sonderzeichenmerkenin1), QStringLiteral("2 é ñ "));
    }

    // The blue preview goes with the panel, with another page and with a new size of the window.
    void vorschauVerschwindet_data() {
        QTest::addColumn<int>("weg");
        QTest::newRow("Feld aus") << 0;
        QTest::newRow("andere Seite") << 1;
        QTest::newRow("Größe") << 2;
    }
    // The preview is shown first by moving over ¿; each way of leaving must then hide it, and the
    // check waits because page switches and new sizes pass through the event loop.
    void vorschauVerschwindet() {
        QFETCH(int, weg);
        feld().umschalten();
        antwortfeldBereit(QStringLiteral("que"));
        ueberfahren(QStringLiteral("¿"));
        switch (weg) {
        case 0:
            feld().umschalten();
            break;
        case 1:
            m_t->zugang().seiten().umschalten(Seite::Lesen);
            break;
        default:
            m_t->fenster->resize(m_t->fenster->width() + 120, m_t->fenster->height() + 80);
            break;
        }
        QTRY_VERIFY(vorschau()->isHidden());
    }

    // A setting with a hundred thousand characters gives a panel of a few hundred.
    void riesigeAuswahlWirdBegrenzt() {
        // The count and the entries agree: 100000 copies of "é ".
        QString wert = QStringLiteral("100000 ");
        for (int i = 0; i < 100000; ++i)
            wert += QStringLiteral("é ");
        einstellungen().schreiben(Optionen::Sonderzeichenmerkenin1, wert);
        einstellungen().schreiben(Optionen::SonderzeichenX, QStringLiteral("1"));
        feld().umschalten();
        // The cap leaves kHoechsteAuswahl characters plus the empty last cell.
        QCOMPARE(feld().zellen().size(), kHoechsteAuswahl + 1);
        QCOMPARE(feld().zellen().constLast(), QString());
        menueOeffnen();
        // The eighth function key still gets é, so the cap keeps at least eight entries.
        QCOMPARE(aktion(QStringLiteral("mnuSonderBuchstaben_7"))->text(), QStringLiteral("é"));
    }

    // The panel takes the room of the rolled-down address list.
    void feldRolltDieAdresslisteEin() {
        Adressliste* rolladen = m_t->zugang().adressliste();
        // Rolls the list down; an empty roll direction means the roll has finished.
        rolladen->pfeilGeklickt();
        QTRY_VERIFY(rolladen->rollrichtung().isNull());
        QVERIFY(rolladen->isVisible());
        feld().umschalten();
        // Showing the panel starts rolling the list up, marked by '-', until it is hidden.
        QCOMPARE(rolladen->rollrichtung(), QChar(u'-'));
        QTRY_VERIFY(rolladen->isHidden());
        QVERIFY(feld().gezeigt());
    }

    // The panel keeps its cells while their number stays.
    void zellenWerdenWiederverwendet() {
        feld().umschalten();
        const Klickfeld* erste = feld().zellfelder().constFirst();
        // A new size alone must not replace the cells; after aufbauen the first cell is still the
        // same object.
        m_t->fenster->resize(1000, 700);
        feld().aufbauen();
        QCOMPARE(feld().zellfelder().constFirst(), erste);
    }
};

KARTUMA_TEST_MAIN(TestSonderzeichenfeld)
#include "tst_sonderzeichenfeld.moc"

/*
 * Checks the Qt platform adapters: system signals, the message-box question, and the input
 * watcher. Questions are answered by a callback queued before QtRueckfrage::fragen opens its modal
 * box. The callback runs in the box's event loop, records text, title, icon, width, captions and
 * their Alt shortcuts, then clicks a button so fragen returns. Captions are compared as drawn,
 * with the mnemonic ampersand removed, so the data can name "Nein" instead of the marked caption.
 * Systemsignale is checked by raising SIGTERM and SIGHUP in the test process and waiting for one
 * Qt signal per raise.
 */
#include "plattform/qteingabewaechter.h"
#include "plattform/qtrueckfrage.h"
#include "plattform/systemsignale.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <csignal>

namespace {

struct Beobachtet {
    QString text;
    QString titel;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QStringList knoepfe;
    QString vorgabe;
    // kuerzel holds one shortcut string per button, empty for a button without a mnemonic; breite
    // is the box width once it is shown.
    QStringList kuerzel;
    int breite = 0;
};

// A caption as the screen shows it: the mnemonic's "&" is drawn as an underline.
QString aufDemSchirm(const QAbstractButton* knopf) {
    // remove works in place, so it acts on a copy, for example "&Nein" becomes "Nein".
    return QString(knopf->text()).remove(u'&');
}

// Looks at the message box once it is open, then clicks the button captioned `klick`.
void beobachtenUndKlicken(Beobachtet* beobachtet, const QString& klick) {
    // The zero delay queues the lambda until an event loop spins, which is the modal loop fragen
    // starts. The captured pointer must therefore outlive the question. If the active modal widget
    // is no QMessageBox, nothing is recorded or clicked.
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        beobachtet->text = box->text();
        beobachtet->titel = box->windowTitle();
        beobachtet->symbol = box->icon();
        beobachtet->breite = box->width();
        for (QAbstractButton* knopf : box->buttons()) {
            beobachtet->knoepfe << aufDemSchirm(knopf);
            // QKeySequence::mnemonic takes the letter after "&", so "&Ja" gives "Alt+J".
            beobachtet->kuerzel << QKeySequence::mnemonic(knopf->text()).toString();
        }
        if (box->defaultButton())
            beobachtet->vorgabe = aufDemSchirm(box->defaultButton());
        for (QAbstractButton* knopf : box->buttons())
            if (aufDemSchirm(knopf) == klick)
                knopf->click();
    });
}

} // namespace

class TestQtPorts : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void schriftenSindInstalliert() { QVERIFY(!QFontDatabase::families().isEmpty()); }

    // The system's request to end arrives on the program's thread, once per signal, and the
    // process lives on to end in order.
    void systemsignaleKommenAlsQtSignal_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    // raise delivers the signal to this process. Both signals end a process by default, so the
    // test goes on only if Systemsignale has taken them over. The spy waits up to 2000 ms while
    // the event loop runs, and exactly one emission must arrive.
    void systemsignaleKommenAlsQtSignal() {
        QFETCH(int, signal);
        Systemsignale signale;
        QSignalSpy verlangt(&signale, &Systemsignale::beendenVerlangt);
        QCOMPARE(::raise(signal), 0);
        QVERIFY(verlangt.wait(2000));
        QCOMPARE(verlangt.size(), 1);
    }

    // Rows give the button set, the default answer, the caption to click, the expected answer and
    // the captions that must appear.
    void rueckfrageZeigtDieFrageUndGibtDieAntwort_data() {
        QTest::addColumn<int>("knoepfe");
        QTest::addColumn<int>("vorgabe");
        QTest::addColumn<QString>("klick");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("OK") << int(Knoepfe::Ok) << int(Antwort::Ok) << QStringLiteral("OK")
                            << int(Antwort::Ok) << QStringList{QStringLiteral("OK")};
        QTest::newRow("OK Abbrechen")
            << int(Knoepfe::OkAbbrechen) << int(Antwort::Abbrechen) << QStringLiteral("OK")
            << int(Antwort::Ok) << QStringList{QStringLiteral("OK"), QStringLiteral("Abbrechen")};
        QTest::newRow("Ja Nein Abbrechen")
            << int(Knoepfe::JaNeinAbbrechen) << int(Antwort::Abbrechen) << QStringLiteral("Nein")
            << int(Antwort::Nein)
            << QStringList{QStringLiteral("Ja"), QStringLiteral("Nein"),
                           QStringLiteral("Abbrechen")};
    }
    void rueckfrageZeigtDieFrageUndGibtDieAntwort() {
        QFETCH(int, knoepfe);
        QFETCH(int, vorgabe);
        QFETCH(QString, klick);
        QFETCH(int, antwort);
        QFETCH(QStringList, captions);
        QtRueckfrage rueckfrage;
        Beobachtet beobachtet;
        beobachtenUndKlicken(&beobachtet, klick);
        // The CRLF line ends passed here must show as plain LF in the box.
        const Antwort gegeben = rueckfrage.fragen({QStringLiteral("Zeile 1\r\n\r\nZeile 2"),
                                                   QStringLiteral("Kartuma - Liste"), Symbol::Frage,
                                                   Knoepfe(knoepfe), Antwort(vorgabe)});
        QCOMPARE(int(gegeben), antwort);
        QCOMPARE(beobachtet.text, QStringLiteral("Zeile 1\n\nZeile 2"));
        QCOMPARE(beobachtet.titel, QStringLiteral("Kartuma - Liste"));
        QCOMPARE(beobachtet.symbol, QMessageBox::Question);
        // Sorting both sides compares only the set of captions, not their layout order.
        std::sort(beobachtet.knoepfe.begin(), beobachtet.knoepfe.end());
        std::sort(captions.begin(), captions.end());
        QCOMPARE(beobachtet.knoepfe, captions);
        QCOMPARE(beobachtet.vorgabe, antwortName(Antwort(vorgabe)));
    }

    // The expected shortcuts are listed in sorted order, for example Abbrechen gives Alt+A, Ja
    // gives Alt+J and Nein gives Alt+N, with no letter shared within one box.
    void rueckfrageKnoepfeHabenAltKuerzel_data() {
        QTest::addColumn<int>("knoepfe");
        QTest::addColumn<int>("vorgabe");
        QTest::addColumn<QStringList>("kuerzel");
        QTest::newRow("OK") << int(Knoepfe::Ok) << int(Antwort::Ok)
                            << QStringList{QStringLiteral("Alt+O")};
        QTest::newRow("OK Abbrechen")
            << int(Knoepfe::OkAbbrechen) << int(Antwort::Abbrechen)
            << QStringList{QStringLiteral("Alt+A"), QStringLiteral("Alt+O")};
        QTest::newRow("Ja Nein Abbrechen")
            << int(Knoepfe::JaNeinAbbrechen) << int(Antwort::Abbrechen)
            << QStringList{QStringLiteral("Alt+A"), QStringLiteral("Alt+J"),
                           QStringLiteral("Alt+N")};
    }
    void rueckfrageKnoepfeHabenAltKuerzel() {
        QFETCH(int, knoepfe);
        QFETCH(int, vorgabe);
        QFETCH(QStringList, kuerzel);
        QtRueckfrage rueckfrage;
        Beobachtet beobachtet;
        // Clicking the default answer closes the box; only the recorded shortcuts matter here.
        beobachtenUndKlicken(&beobachtet, antwortName(Antwort(vorgabe)));
        rueckfrage.fragen({QStringLiteral("Text"), QStringLiteral("Kartuma"), Symbol::Frage,
                           Knoepfe(knoepfe), Antwort(vorgabe)});
        std::sort(beobachtet.kuerzel.begin(), beobachtet.kuerzel.end());
        QCOMPARE(beobachtet.kuerzel, kuerzel);
    }

    // The box must be at least as wide as its title in bold application font plus 100 pixels.
    // Otherwise the title bar would cut off "Kartuma - Datei merken".
    void rueckfrageIstSoBreitWieIhrTitel() {
        const QString titel = QStringLiteral("Kartuma - Datei merken");
        QtRueckfrage rueckfrage;
        Beobachtet beobachtet;
        beobachtenUndKlicken(&beobachtet, antwortName(Antwort::Ok));
        rueckfrage.fragen(
            {QStringLiteral("Ja."), titel, Symbol::Information, Knoepfe::Ok, Antwort::Ok});
        QFont fett = QApplication::font();
        fett.setBold(true);
        // Beside the title stand the window manager's symbol and buttons.
        QVERIFY2(beobachtet.breite >= QFontMetrics(fett).horizontalAdvance(titel) + 100,
                 qPrintable(QString::number(beobachtet.breite)));
    }

    void waechterMerktDruckUndSchluecktIhn() {
        QtEingabewaechter waechter;
        QLineEdit feld;
        feld.show();
        QVERIFY(QTest::qWaitForWindowExposed(&feld));
        {
            // Inside the scope the first query reports the press of A and the second does not, so
            // each press is reported once. The field stays empty, so the key is swallowed.
            const LangeArbeit arbeit(waechter);
            QVERIFY(!waechter.eingabeAnstehend());
            QTest::keyClick(&feld, Qt::Key_A);
            QVERIFY(waechter.eingabeAnstehend());
            QVERIFY(!waechter.eingabeAnstehend());
            QVERIFY(feld.text().isEmpty());
        }
        // Outside long work the field gets its keys as usual.
        QTest::keyClick(&feld, Qt::Key_B);
        // No Shift is sent, so Key_B types "b", and after the scope the watcher reports nothing.
        QCOMPARE(feld.text(), QStringLiteral("b"));
        QVERIFY(!waechter.eingabeAnstehend());
    }
};

KARTUMA_TEST_MAIN(TestQtPorts)
#include "tst_qtports.moc"

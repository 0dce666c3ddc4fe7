/*
 * Checks the Qt adapters for questions and input watching, plus the presence of fonts. A question
 * is answered by a callback that is queued before QtRueckfrage::fragen opens its modal message
 * box. The callback runs inside the box's own event loop, records what the box shows and clicks a
 * button, which closes the box and lets fragen return. The watcher test presses keys inside and
 * outside a LangeArbeit scope.
 */
#include "platform/qteingabewaechter.h"
#include "platform/qtrueckfrage.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// Holds what the open message box showed: text, title, icon, every button caption and the default
// button's caption.
struct Beobachtet {
    QString text;
    QString titel;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QStringList knoepfe;
    QString vorgabe;
};

// Looks at the message box once it is open, then clicks the button captioned `klick`.
void beobachtenUndKlicken(Beobachtet* beobachtet, const QString& klick) {
    // The zero delay queues the lambda, so it runs only once an event loop spins, and that is the
    // modal loop fragen starts. The lambda keeps the pointer, so the Beobachtet must live until
    // fragen returns. If no modal widget is a QMessageBox, nothing is recorded or clicked.
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        beobachtet->text = box->text();
        beobachtet->titel = box->windowTitle();
        beobachtet->symbol = box->icon();
        for (QAbstractButton* knopf : box->buttons())
            beobachtet->knoepfe << knopf->text();
        if (box->defaultButton())
            beobachtet->vorgabe = box->defaultButton()->text();
        // Clicking the matching caption closes the box and gives fragen its answer.
        for (QAbstractButton* knopf : box->buttons())
            if (knopf->text() == klick)
                knopf->click();
    });
}

} // namespace

class TestQtPorts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Fails when the test environment has no fonts at all.
    void schriftenSindInstalliert() { QVERIFY(!QFontDatabase::families().isEmpty()); }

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
        // The text is passed with CRLF line ends, while the box must show plain LF, as the
        // comparison below expects.
        const Antwort gegeben = rueckfrage.fragen({QStringLiteral("Zeile 1\r\n\r\nZeile 2"),
                                                   QStringLiteral("Kartuma - Liste"), Symbol::Frage,
                                                   Knoepfe(knoepfe), Antwort(vorgabe)});
        QCOMPARE(int(gegeben), antwort);
        QCOMPARE(beobachtet.text, QStringLiteral("Zeile 1\n\nZeile 2"));
        QCOMPARE(beobachtet.titel, QStringLiteral("Kartuma - Liste"));
        QCOMPARE(beobachtet.symbol, QMessageBox::Question);
        // Both lists are sorted, so only the set of captions is compared and not their order.
        std::sort(beobachtet.knoepfe.begin(), beobachtet.knoepfe.end());
        std::sort(captions.begin(), captions.end());
        QCOMPARE(beobachtet.knoepfe, captions);
        // The default button must carry the name of the default answer, for example "Abbrechen" in
        // the second and third rows.
        QCOMPARE(beobachtet.vorgabe, antwortName(Antwort(vorgabe)));
    }

    // Inside long work, a key press must be reported once by eingabeAnstehend: the second query is
    // false again. The key must also never reach the field, which stays empty.
    void waechterMerktDruckUndSchluecktIhn() {
        QtEingabewaechter waechter;
        QLineEdit feld;
        feld.show();
        // The window must be exposed before key clicks are sent to it.
        QVERIFY(QTest::qWaitForWindowExposed(&feld));
        {
            const LangeArbeit arbeit(waechter);
            QVERIFY(!waechter.eingabeAnstehend());
            QTest::keyClick(&feld, Qt::Key_A);
            QVERIFY(waechter.eingabeAnstehend());
            QVERIFY(!waechter.eingabeAnstehend());
            QVERIFY(feld.text().isEmpty());
        }
        // Outside long work the field gets its keys as usual.
        QTest::keyClick(&feld, Qt::Key_B);
        // keyClick sends no Shift, so Key_B types a lowercase "b".
        QCOMPARE(feld.text(), QStringLiteral("b"));
        QVERIFY(!waechter.eingabeAnstehend());
    }
};

KARTUMA_TEST_MAIN(TestQtPorts)
#include "tst_qtports.moc"

/*
 * Tests Arbeitsrahmen, a scoped guard over a title label and a Statusleiste. When it shows a text,
 * it sets the label's text and shows the progress bar. When it ends, by beenden or by its
 * destructor, it puts the title back and hides the bar again. init builds a fresh parent window
 * holding a label reading "Lernen" and a status bar for every test. cleanup deletes that window,
 * and the two child widgets go with it. The cases cover frames with and without an opening text,
 * nested frames, and leaving a frame through an exception.
 */
#include "testmain.h"

#include "oberflaeche/arbeitsrahmen.h"
#include "oberflaeche/statusleiste.h"

#include <QLabel>
#include <QObject>
#include <QProgressBar>
#include <QTest>

#include <stdexcept>

class TestArbeitsrahmen : public Testfall {
    Q_OBJECT

private:
    // Owned by m_fenster as its children. These pointers dangle once cleanup has reset the window.
    QLabel* m_titel = nullptr;
    Statusleiste* m_status = nullptr;
    std::unique_ptr<QWidget> m_fenster;

    // Uses isHidden because the window is never shown, so isVisible would be false whatever the
    // frame did.
    bool balkenSichtbar() const { return !m_status->fortschrittsbalken()->isHidden(); }
    int balkenWert() const { return m_status->fortschrittsbalken()->value(); }

private Q_SLOTS:
    void init() {
        neuesHeim();
        m_fenster = std::make_unique<QWidget>();
        m_titel = new QLabel(QStringLiteral("Lernen"), m_fenster.get());
        m_status = new Statusleiste(m_fenster.get());
    }
    void cleanup() { m_fenster.reset(); }

    void zeigtUndStelltZurueck() {
        {
            // The braces end the frame here, so its destructor restores the label and the bar
            // before the checks that follow.
            const Arbeitsrahmen rahmen(*m_titel, *m_status, QStringLiteral("Sichern..."), 10);
            QCOMPARE(m_titel->text(), QStringLiteral("Sichern..."));
            QVERIFY(balkenSichtbar());
            QCOMPARE(balkenWert(), 20);
        }
        QCOMPARE(m_titel->text(), QStringLiteral("Lernen"));
        QVERIFY(!balkenSichtbar());
        // The next frame starts the bar from its beginning again.
        const Arbeitsrahmen rahmen(*m_titel, *m_status, QStringLiteral("Sichern..."), 10);
        QCOMPARE(balkenWert(), 20);
    }

    void merktDenTitelBeimAnfang() {
        {
            // Without a text the frame changes nothing yet, but it records "Lernen" as the title
            // to put back.
            Arbeitsrahmen rahmen(*m_titel, *m_status);
            QCOMPARE(m_titel->text(), QStringLiteral("Lernen"));
            QVERIFY(!balkenSichtbar());
            // Another command's frame in between leaves the title as it found it.
            { const Arbeitsrahmen innen(*m_titel, *m_status, QStringLiteral("Sichern..."), 10); }
            // Unlike the constructor, zeigen puts the given value straight on the bar: 30 reads
            // 30.
            rahmen.zeigen(QStringLiteral("Die Liste wird eingelesen..."), 30);
            QCOMPARE(m_titel->text(), QStringLiteral("Die Liste wird eingelesen..."));
            QCOMPARE(balkenWert(), 30);
            rahmen.beenden();
            QCOMPARE(m_titel->text(), QStringLiteral("Lernen"));
            QVERIFY(!balkenSichtbar());
            // What the command shows after its end is put back once more at the very end.
            m_titel->setText(QStringLiteral("...abgebrochen"));
            m_status->fortschrittsanzeige(40);
        }
        QCOMPARE(m_titel->text(), QStringLiteral("Lernen"));
        QVERIFY(!balkenSichtbar());
    }

    // Unwinding the stack runs the frame's destructor, so a throw inside the frame still restores
    // the label and hides the bar.
    void endetAuchBeimAbbruch() {
        try {
            const Arbeitsrahmen rahmen(*m_titel, *m_status, QStringLiteral("Sichern..."), 10);
            throw std::runtime_error("Abbruch");
        } catch (const std::runtime_error&) {
        }
        QCOMPARE(m_titel->text(), QStringLiteral("Lernen"));
        QVERIFY(!balkenSichtbar());
    }
};

KARTUMA_TEST_MAIN(TestArbeitsrahmen)
#include "tst_arbeitsrahmen.moc"

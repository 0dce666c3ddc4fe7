#include "testfenster.h"
#include "testmain.h"

#include "einstellungen/optionen.h"

#include <QAction>
#include <QMenu>

class TestMenueregeln : public Testfall {
    Q_OBJECT

    std::unique_ptr<Testfenster> m_t;

    QAction* aktion(const QString& name) { return m_t->fenster->findChild<QAction*>(name); }
    void sperren(const char* wert) {
        m_t->programm.einstellungen.einstellungSchreiben(kOptionen, QStringLiteral("Listesperren"),
                                                         QString::fromLatin1(wert));
    }

private Q_SLOTS:
    void init() {
        neuesHeim();
        m_t = std::make_unique<Testfenster>();
    }
    void cleanup() {
        m_t->rueckfrage.pruefenAllesGefragt();
        m_t.reset();
    }

    // The shortcut follows the lock from the next page on, without the menu being opened.
    void sperreGiltAbDemSeitenwechsel() {
        QAction* speichern = aktion(QStringLiteral("mnuSpeichern"));
        QVERIFY(speichern->isEnabled());
        sperren("1");
        m_t->zugang().seiten().umschalten(Seite::Liste);
        QVERIFY(!speichern->isEnabled());
        QVERIFY(!aktion(QStringLiteral("mnuSpeichernUnter"))->isEnabled());
        // No question: a disabled save does not run.
        QTest::keyClick(m_t->fenster.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(m_t->dateiwahl.wuensche().isEmpty());
        sperren("0");
        m_t->zugang().seiten().umschalten(Seite::Lernen);
        QVERIFY(speichern->isEnabled());
    }

    // The same command in two menus is one entry: its rule shows in both.
    void gleicherBefehlInZweiMenues() {
        auto* datei = m_t->fenster->findChild<QMenu*>(QStringLiteral("mnuDatei"));
        auto* liste = m_t->fenster->findChild<QMenu*>(QStringLiteral("mnuListeMenu"));
        QAction* neuEinlesen = aktion(QStringLiteral("mnuNeuEinlesen"));
        QVERIFY(datei->actions().contains(neuEinlesen));
        QVERIFY(liste->actions().contains(neuEinlesen));
    }
};

KARTUMA_TEST_MAIN(TestMenueregeln)
#include "tst_menueregeln.moc"

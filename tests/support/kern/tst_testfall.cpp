#include "kerntestmain.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QStringList>
#include <QTest>

#include <array>

namespace {

const std::array<const char*, 4> kVariablen = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                               "XDG_RUNTIME_DIR"};

QStringList heimordner() {
    QStringList ordner;
    for (const char* variable : kVariablen)
        ordner << qEnvironmentVariable(variable);
    return ordner;
}

} // namespace

// Each test function and each row of a data table runs in a home of its own: what one leaves
// there, the next does not see, while what the test program set up before stays where it was.
class TestTestfall : public Testfall {
    Q_OBJECT

    QStringList m_programmheim;
    QStringList m_gesehen;

    // Every folder of the home is new and empty, and a note is left in each for the next test.
    void frischesHeim() {
        for (const QString& ordner : heimordner()) {
            QVERIFY(!ordner.isEmpty());
            QVERIFY2(!m_gesehen.contains(ordner), qPrintable(ordner));
            QVERIFY2(QDir(ordner).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                                          QDir::NoDotAndDotDot),
                     qPrintable(ordner));
            m_gesehen << ordner;
            QFile notiz(ordner + QStringLiteral("/notiz"));
            QVERIFY(notiz.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::exists(m_programmheim.value(0) + QStringLiteral("/notiz")));
    }

private Q_SLOTS:
    void initTestCase() {
        m_programmheim = heimordner();
        QFile notiz(m_programmheim.value(0) + QStringLiteral("/notiz"));
        QVERIFY(notiz.open(QIODevice::WriteOnly));
    }

    void ersteFunktion() { frischesHeim(); }
    void zweiteFunktion() { frischesHeim(); }

    void jedeZeile_data() {
        QTest::addColumn<int>("zeile");
        QTest::newRow("erste") << 1;
        QTest::newRow("zweite") << 2;
    }
    void jedeZeile() { frischesHeim(); }

    // A home that goes gives back the environment it found.
    void heimGibtDieUmgebungZurueck() {
        const QStringList vorher = heimordner();
        {
            const TestHeim inneres;
            QVERIFY(heimordner() != vorher);
        }
        QCOMPARE(heimordner(), vorher);
    }
};

KARTUMA_KERNTEST_MAIN(TestTestfall)
#include "tst_testfall.moc"

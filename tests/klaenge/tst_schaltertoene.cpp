/*
 * Checks the switch sounds. klangName maps the numbers 1 to 10 and the ten known names to a sound
 * name, falling back to "abgebrochen". klangRessource turns a name into a resource path.
 * schalterton plays that resource through a Klang only when the Schaltertöne option allows it.
 * AufnehmenderKlang records the resources instead of playing them, so the tests can see what
 * schalterton chose. Each test starts from a fresh home and an emptied settings store. The WAV
 * checks read the bundled sound files' RIFF chunks directly, and the QtKlang tests only need their
 * calls to return.
 */
#include "testmain.h"

#include "einstellungen/einstellungsspeicher.h"
#include "klaenge/klangnamen.h"
#include "klaenge/schaltertoene.h"
#include "plattform/klang.h"
#include "plattform/qtklang.h"

#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

const QString kSchaltertoene = QStringLiteral("Schaltertöne");
const QString kAbgebrochen = QStringLiteral("abgebrochen");

// Notes what would have been played instead of playing it.
class AufnehmenderKlang : public Klang {
public:
    void abspielen(const QString& ressource) override { gespielt << ressource; }
    void anhalten() override { ++angehalten; }
    QStringList gespielt;
    int angehalten = 0;
};

// What a sound file says about itself, read straight from its RIFF chunks.
struct Wavdaten {
    bool gueltig = false;
    quint16 format = 0;
    quint16 kanaele = 0;
    quint32 rate = 0;
    quint16 bits = 0;
    QByteArray proben;
};

// Reads a little-endian 16-bit value at stelle; the caller must have made sure that two bytes
// exist there.
quint16 wort(const QByteArray& daten, qsizetype stelle) {
    return qFromLittleEndian<quint16>(daten.constData() + stelle);
}

// Reads a little-endian 32-bit value, such as a chunk length, under the same precondition for four
// bytes.
quint32 doppelwort(const QByteArray& daten, qsizetype stelle) {
    return qFromLittleEndian<quint32>(daten.constData() + stelle);
}

// Walks the chunks after the 12-byte RIFF header, each an eight-byte id and length followed by its
// content; a chunk reaching past the end returns with gueltig false.
Wavdaten wavLesen(const QByteArray& daten) {
    Wavdaten wav;
    if (daten.size() < 12 || !daten.startsWith("RIFF") || daten.mid(8, 4) != "WAVE")
        return wav;
    bool formatGelesen = false;
    qsizetype stelle = 12;
    while (stelle + 8 <= daten.size()) {
        const QByteArray kennung = daten.mid(stelle, 4);
        const qsizetype laenge = doppelwort(daten, stelle + 4);
        const qsizetype inhalt = stelle + 8;
        if (inhalt + laenge > daten.size())
            return wav;
        // Reads only the fields the tests check: format tag at offset 0, channels at 2, sample
        // rate at 4 and bits per sample at 14. A fmt chunk shorter than 16 bytes is skipped like
        // any other chunk.
        if (kennung == "fmt " && laenge >= 16) {
            wav.format = wort(daten, inhalt);
            wav.kanaele = wort(daten, inhalt + 2);
            wav.rate = doppelwort(daten, inhalt + 4);
            wav.bits = wort(daten, inhalt + 14);
            formatGelesen = true;
        } else if (kennung == "data") {
            wav.proben = daten.mid(inhalt, laenge);
            // The data counts only if a fmt chunk came before it; a data chunk first leaves
            // gueltig false.
            wav.gueltig = formatGelesen;
            return wav;
        }
        // Chunks are padded to even length, so a chunk of length 5 moves stelle on by 8 + 5 + 1 =
        // 14 bytes.
        stelle = inhalt + laenge + (laenge % 2);
    }
    return wav;
}

// Largest absolute value among the signed 16-bit little-endian samples; a trailing odd byte is
// ignored, and -32768 gives 32768, which fits in int.
int spitze(const QByteArray& proben) {
    int hoechste = 0;
    for (qsizetype i = 0; i + 1 < proben.size(); i += 2)
        hoechste =
            std::max(hoechste, std::abs(int(qFromLittleEndian<qint16>(proben.constData() + i))));
    return hoechste;
}

} // namespace

class TestSchaltertoene : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        neuesHeim();
        QVERIFY(m_ordner.isValid());
        m_speicher = std::make_unique<Einstellungsspeicher>(m_ordner.path() +
                                                            QStringLiteral("/Kartuma.ini"));
        // Clears what an earlier test wrote, so the Schaltertöne option is missing unless a test
        // writes it.
        m_speicher->alleEinstellungenLoeschen();
    }
    // Releases the store after each test; init then builds a new one on the same file.
    void cleanup() { m_speicher.reset(); }

    void nummerWaehltDenKlang_data() {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("name");
        // The sound names in number order, so number n picks namen.at(n - 1).
        const QStringList namen{QStringLiteral("abgebrochen"),    QStringLiteral("standard"),
                                QStringLiteral("blubb"),          QStringLiteral("einblenden"),
                                QStringLiteral("ausblenden"),     QStringLiteral("loeschen"),
                                QStringLiteral("papierkorb"),     QStringLiteral("speichern"),
                                QStringLiteral("speichernharfe"), QStringLiteral("speichernhoch")};
        for (int nummer = 1; nummer <= 10; ++nummer)
            QTest::addRow("%d", nummer) << nummer << namen.at(nummer - 1);
        // 0, 11 and -1 lie outside 1 to 10 and fall back to abgebrochen.
        QTest::newRow("0") << 0 << kAbgebrochen;
        QTest::newRow("11") << 11 << kAbgebrochen;
        QTest::newRow("-1") << -1 << kAbgebrochen;
    }
    void nummerWaehltDenKlang() {
        QFETCH(int, nummer);
        QFETCH(QString, name);
        QCOMPARE(klangName(nummer), name);
    }

    void nameWaehltDenKlang_data() {
        QTest::addColumn<QString>("gefragt");
        QTest::addColumn<QString>("name");
        for (const QString& name : klangNamen())
            QTest::newRow(qPrintable(name)) << name << name;
        QTest::newRow("xyz") << QStringLiteral("xyz") << kAbgebrochen;
        QTest::newRow("leer") << QString() << kAbgebrochen;
        // Names must match exactly: other case, a leading blank or a number written as text all
        // fall back.
        QTest::newRow("grossgeschrieben") << QStringLiteral("SPEICHERN") << kAbgebrochen;
        QTest::newRow("mit Leerzeichen") << QStringLiteral(" blubb") << kAbgebrochen;
        QTest::newRow("Zahl als Text") << QStringLiteral("8") << kAbgebrochen;
    }
    void nameWaehltDenKlang() {
        QFETCH(QString, gefragt);
        QFETCH(QString, name);
        QCOMPARE(klangName(gefragt), name);
    }

    void zehnKlaengeInNummernfolge() {
        QCOMPARE(klangNamen().size(), 10);
        QCOMPARE(klangName(8), QStringLiteral("speichern"));
        // The resource path is ":/sounds/" plus the name plus ".wav", as the expected lists below
        // also assume.
        QCOMPARE(klangRessource(QStringLiteral("blubb")), QStringLiteral(":/sounds/blubb.wav"));
    }

    void einstellungEntscheidet_data() {
        QTest::addColumn<bool>("vorhanden");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<bool>("spielt");
        // Only "1" and "1.0" turn the sounds on; any other stored value, even an empty one, turns
        // them off, while a missing option counts as on.
        QTest::newRow("1") << true << QStringLiteral("1") << true;
        QTest::newRow("1.0") << true << QStringLiteral("1.0") << true;
        QTest::newRow("0") << true << QStringLiteral("0") << false;
        QTest::newRow("leer") << true << QString() << false;
        QTest::newRow("2") << true << QStringLiteral("2") << false;
        QTest::newRow("1.5") << true << QStringLiteral("1.5") << false;
        QTest::newRow("x") << true << QStringLiteral("x") << false;
        QTest::newRow("fehlt") << false << QString() << true;
    }
    void einstellungEntscheidet() {
        QFETCH(bool, vorhanden);
        QFETCH(QString, wert);
        QFETCH(bool, spielt);
        if (vorhanden)
            m_speicher->einstellungSchreiben(kOptionen, kSchaltertoene, wert);
        AufnehmenderKlang klang;
        QCOMPARE(schaltertoeneEin(*m_speicher), spielt);
        // schalterton returns whether it played, and the resources reach the Klang in call order,
        // number 8 and the name blubb giving the two expected entries.
        QCOMPARE(schalterton(*m_speicher, klang, 8), spielt);
        QCOMPARE(schalterton(*m_speicher, klang, QStringLiteral("blubb")), spielt);
        const QStringList erwartet = spielt ? QStringList{QStringLiteral(":/sounds/speichern.wav"),
                                                          QStringLiteral(":/sounds/blubb.wav")}
                                            : QStringList();
        QCOMPARE(klang.gespielt, erwartet);
    }

    // The option is read on every call: while it is missing, number 2 plays; after "0", number 3
    // plays nothing; after "1", number 4 plays again.
    void einstellungWirdJedesMalGelesen() {
        AufnehmenderKlang klang;
        schalterton(*m_speicher, klang, 2);
        m_speicher->einstellungSchreiben(kOptionen, kSchaltertoene, QStringLiteral("0"));
        schalterton(*m_speicher, klang, 3);
        m_speicher->einstellungSchreiben(kOptionen, kSchaltertoene, QStringLiteral("1"));
        schalterton(*m_speicher, klang, 4);
        QCOMPARE(klang.gespielt, (QStringList{QStringLiteral(":/sounds/standard.wav"),
                                              QStringLiteral(":/sounds/einblenden.wav")}));
    }

    void unbekanntesSpieltAbgebrochen_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("xyz") << QStringLiteral("xyz");
        QTest::newRow("leer") << QString();
    }
    void unbekanntesSpieltAbgebrochen() {
        QFETCH(QString, name);
        AufnehmenderKlang klang;
        // Unknown names and out-of-range numbers still play, each the abgebrochen sound, and
        // schalterton reports true.
        QVERIFY(schalterton(*m_speicher, klang, name));
        QVERIFY(schalterton(*m_speicher, klang, 11));
        QVERIFY(schalterton(*m_speicher, klang, 0));
        const QString abgebrochen = QStringLiteral(":/sounds/abgebrochen.wav");
        QCOMPARE(klang.gespielt, (QStringList{abgebrochen, abgebrochen, abgebrochen}));
    }

    void klangdateiIstKurzesWav_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : klangNamen())
            QTest::newRow(qPrintable(name)) << name;
    }
    void klangdateiIstKurzesWav() {
        QFETCH(QString, name);
        QFile datei(klangRessource(name));
        QVERIFY2(datei.open(QIODevice::ReadOnly), qPrintable(datei.fileName()));
        const Wavdaten wav = wavLesen(datei.readAll());
        QVERIFY(wav.gueltig);
        QCOMPARE(wav.format, quint16(1));
        QCOMPARE(wav.kanaele, quint16(1));
        QCOMPARE(wav.bits, quint16(16));
        // Expects 16-bit mono PCM (format tag 1) at a sample rate of at least 8000.
        QVERIFY(wav.rate >= 8000);
        QCOMPARE(wav.proben.size() % 2, 0);
        // For 16-bit mono the sample count is half the data size; 8000 bytes at 16000 samples per
        // second are 4000 samples, 0.25 seconds, inside the 0.1 to 0.6 range.
        const double sekunden = double(wav.proben.size() / 2) / wav.rate;
        QVERIFY2(sekunden >= 0.1 && sekunden <= 0.6, qPrintable(QString::number(sekunden)));
        const int hoechste = spitze(wav.proben);
        QVERIFY2(hoechste > 0, "stumm");
        // The peak must be above 0, so the file is not silent, and below 32767, the largest
        // positive 16-bit value.
        QVERIFY2(hoechste < 32767, qPrintable(QString::number(hoechste)));
    }

    // Fires every sound, repeats, a missing resource and two stops in a row; the test passes when
    // each call returns.
    void qtKlangWartetNie() {
        QtKlang klang;
        for (const QString& name : klangNamen())
            klang.abspielen(klangRessource(name));
        klang.abspielen(klangRessource(QStringLiteral("speichern")));
        klang.abspielen(klangRessource(QStringLiteral("speichern")));
        klang.abspielen(QStringLiteral(":/sounds/gibt_es_nicht.wav"));
        klang.anhalten();
        klang.anhalten();
        klang.abspielen(klangRessource(QStringLiteral("blubb")));
        QCoreApplication::processEvents();
    }

    // speichernharfe is number 9. With the option missing, schalterton plays it through the real
    // QtKlang and returns true.
    void schaltertonMitQtKlang() {
        QtKlang klang;
        QVERIFY(schalterton(*m_speicher, klang, QStringLiteral("speichernharfe")));
        QCoreApplication::processEvents();
        klang.anhalten();
    }

private:
    QTemporaryDir m_ordner;
    std::unique_ptr<Einstellungsspeicher> m_speicher;
};

KARTUMA_TEST_MAIN(TestSchaltertoene)
#include "tst_schaltertoene.moc"

/*
 * Checks Suchverlauf, the list of recent search terms kept in the "Recent_Suche" area of an
 * Einstellungsspeicher. laden reads the stored slots. merken collects terms as pending and returns
 * false for an empty term, a term already pending, or the oldest loaded term. vergessen drops the
 * pending terms, and sichern writes them newest first into slots 1 to 20, ahead of the old terms.
 * Write errors land in the Fehlerliste the store shares.
 */
#include "kerntestmain.h"

#include "bearbeiten/suchverlauf.h"
#include "einstellungen/einstellungsspeicher.h"
#include "einstellungen/merklisten.h"
#include "gemeinsam/fehlerliste.h"
#include "testdaten.h"

#include <QObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kBereich = QStringLiteral("Recent_Suche");

} // namespace

class TestSuchverlauf : public Testfall {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Rebuilt in init for each test on an ini file in the temporary folder; that folder lives as
    // long as the test object, so old contents must be wiped.
    std::unique_ptr<Einstellungsspeicher> m_speicher;
    Fehlerliste m_fehlerliste;

    // Reads one rotation slot straight from the store, returning an empty string for a slot never
    // written.
    QString gespeichert(int nummer) {
        return m_speicher->einstellungLesen(kBereich, recentSchluessel(nummer), QString());
    }

private Q_SLOTS:
    void init() {
        neuesHeim();
        m_speicher = std::make_unique<Einstellungsspeicher>(
            m_ordner.filePath(QStringLiteral("Kartuma.ini")), &m_fehlerliste);
        // Without this wipe, terms written by an earlier test would still sit in the shared ini
        // file.
        m_speicher->alleEinstellungenLoeschen();
    }

    // Slot 00 repeats the newest entry, empty and repeated entries (in any letter case) are
    // left out, and nothing beyond the rotation's 20 slots is read.
    void ladenNimmtJedenEintragEinmal() {
        m_speicher->einstellungenSchreiben(kBereich, {{recentSchluessel(0), "Tür"},
                                                      {recentSchluessel(1), "Tür"},
                                                      {recentSchluessel(2), "Haus"},
                                                      {recentSchluessel(3), "haus"},
                                                      {recentSchluessel(4), ""},
                                                      {recentSchluessel(5), "Baum"},
                                                      {recentSchluessel(21), "alt"}});
        Suchverlauf verlauf(*m_speicher, m_fehlerliste);
        QCOMPARE(verlauf.laden(), (QStringList{"Tür", "Haus", "Baum"}));
        // Only the oldest entry counts as entered.
        QVERIFY(!verlauf.merken(QStringLiteral("Baum")));
        QVERIFY(verlauf.merken(QStringLiteral("Tür")));
    }

    void merkenAlsMenge() {
        Suchverlauf verlauf(*m_speicher, m_fehlerliste);
        QVERIFY(!verlauf.merken(QString()));
        QVERIFY(verlauf.merken(QStringLiteral("haus")));
        QVERIFY(!verlauf.merken(QStringLiteral("haus")));
        // Inside "haus", yet never entered.
        QVERIFY(verlauf.merken(QStringLiteral("aus")));
        // Comparison in merken is case-sensitive: "Haus" is still new after "haus", unlike the
        // case-insensitive duplicate check in laden.
        QVERIFY(verlauf.merken(QStringLiteral("Haus")));
        QVERIFY(verlauf.wartet());
        // vergessen drops the pending terms, so "haus" counts as new again.
        verlauf.vergessen();
        QVERIFY(verlauf.merken(QStringLiteral("haus")));
        // An empty history loaded: nothing counts as entered.
        QVERIFY(verlauf.laden().isEmpty());
        QVERIFY(verlauf.merken(QStringLiteral("aus")));
    }

    void sichernSchreibtDieWartendenNeuesteZuerst() {
        m_speicher->einstellungenSchreiben(kBereich, {{recentSchluessel(0), "Baum"},
                                                      {recentSchluessel(1), "Baum"},
                                                      {recentSchluessel(2), "Hund"}});
        Suchverlauf verlauf(*m_speicher, m_fehlerliste);
        verlauf.merken(QStringLiteral("h"));
        verlauf.merken(QStringLiteral("ha"));
        verlauf.merken(QStringLiteral("baum"));
        // merken alone writes nothing: slot 1 still holds the stored "Baum" until sichern runs.
        QCOMPARE(gespeichert(1), QStringLiteral("Baum"));
        verlauf.sichern();
        QVERIFY(!verlauf.wartet());
        // sichern puts the pending terms newest first into slots 1 to 3. The stored "Baum" is
        // dropped as a case-insensitive repeat of "baum", and "Hund" moves down to slot 4.
        QCOMPARE(gespeichert(1), QStringLiteral("baum"));
        QCOMPARE(gespeichert(2), QStringLiteral("ha"));
        QCOMPARE(gespeichert(3), QStringLiteral("h"));
        QCOMPARE(gespeichert(4), QStringLiteral("Hund"));
        QVERIFY(gespeichert(5).isEmpty());
        QVERIFY(m_fehlerliste.text().isEmpty());
    }

    void hoechstensZwanzig() {
        Suchverlauf verlauf(*m_speicher, m_fehlerliste);
        // Newest first, the 25 terms fill slots 1 to 20 with "25" down to "6"; "5" to "1" no
        // longer fit.
        for (int i = 1; i <= 25; ++i)
            verlauf.merken(QString::number(i));
        verlauf.sichern();
        QCOMPARE(gespeichert(1), QStringLiteral("25"));
        QCOMPARE(gespeichert(20), QStringLiteral("6"));
        QCOMPARE(verlauf.laden().size(), 20);
    }

    // A store that cannot be written: the terms are dropped and the error list says where.
    void speicherFehlerInDerFehlerliste() {
        // A plain file named "Datei" sits where the store's folder would have to be, so the ini
        // file below it cannot be written.
        dateiSchreiben(m_ordner.filePath(QStringLiteral("Datei")), "kein Ordner");
        Einstellungsspeicher speicher(m_ordner.filePath(QStringLiteral("Datei/Kartuma.ini")),
                                      &m_fehlerliste);
        Suchverlauf verlauf(speicher, m_fehlerliste);
        verlauf.merken(QStringLiteral("haus"));
        verlauf.sichern();
        // Even a failed write leaves nothing pending.
        QVERIFY(!verlauf.wartet());
        QVERIFY2(m_fehlerliste.text().contains(QStringLiteral(", Suche (Eingabeliste)")),
                 qPrintable(m_fehlerliste.text()));
    }
};

KARTUMA_KERNTEST_MAIN(TestSuchverlauf)
#include "tst_suchverlauf.moc"

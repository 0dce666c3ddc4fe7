/*
 * Tests the toolbar customizing dialog through its list widget and its buttons found by object
 * name. The tests cover the rows shown for an arrangement, moving and hiding, inserting and
 * removing separators, reset, and how OK and Cancel close the dialog. zeilen writes each row in
 * the notation of an encoded Anordnung, with "!" for a hidden button and "|" for a separator, so
 * expectations read as short lists.
 */
#include "testmain.h"

#include "symbolleiste/anpassungsdialog.h"
#include "symbolleiste/leistenknoepfe.h"

#include <QListWidget>
#include <QPushButton>

namespace {

QStringList zeilen(const Anpassungsdialog& dialog) {
    QStringList liste;
    for (int zeile = 0; zeile < dialog.liste()->count(); ++zeile) {
        const QListWidgetItem* eintrag = dialog.liste()->item(zeile);
        // A row with an empty key in UserRole is a separator.
        const QString schluessel = eintrag->data(Qt::UserRole).toString();
        liste << (schluessel.isEmpty()
                      ? QStringLiteral("|")
                      : (eintrag->checkState() == Qt::Checked ? QString() : QStringLiteral("!")) +
                            schluessel);
    }
    return liste;
}

// Null when no push button has that name, which the callers check.
QPushButton* knopf(const Anpassungsdialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

class TestAnpassungsdialog : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void zeigtDieAnordnungOhneMenue() {
        const Anordnung anordnung = Anordnung::dekodieren("Text,|,!Drucken,Neu");
        const Anpassungsdialog dialog(anordnung, {});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Kartuma - Symbolleiste anpassen"));
        const QStringList liste = zeilen(dialog);
        // Decoding adds the missing standard buttons, so the list has 22 rows: 21 buttons and the
        // one separator, with no row for the menu button.
        QCOMPARE(liste.size(), 21 + 1);
        QCOMPARE(liste.mid(0, 4), (QStringList{"Text", "|", "!Drucken", "Neu"}));
        QVERIFY(!liste.contains(kMenueKnopf));
        // Reading the arrangement back with no edit gives the one it was built from.
        QCOMPARE(dialog.anordnung(), anordnung);
        QCOMPARE(dialog.liste()->objectName(), QStringLiteral("lstSymbole"));
        QVERIFY(!dialog.liste()->accessibleName().isEmpty());
        for (const char* name :
             {"cmdNachOben", "cmdNachUnten", "cmdTrennerEinfuegen", "cmdTrennerEntfernen",
              "cmdZuruecksetzen", "cmdOK", "cmdAbbrechen"})
            QVERIFY2(knopf(dialog, name), name);
    }

    void ausblendenUndVerschieben() {
        Anpassungsdialog dialog(Anordnung::standard(), {});
        QListWidget* liste = dialog.liste();
        // The standard order starts Drucken, Speichern, Neu. Row 1 (Speichern) is hidden and moved
        // to the top, and the second nachOben at row 0 changes nothing.
        liste->item(1)->setCheckState(Qt::Unchecked);
        liste->setCurrentRow(1);
        dialog.nachOben();
        QCOMPARE(liste->currentRow(), 0);
        dialog.nachOben();
        QCOMPARE(zeilen(dialog).mid(0, 3), (QStringList{"!Speichern", "Drucken", "Neu"}));
        // Row 19 is Notizen, the second-to-last row, so moving it down swaps it with Text.
        liste->setCurrentRow(19);
        dialog.nachUnten();
        QCOMPARE(zeilen(dialog).mid(19), (QStringList{"Text"}) << "Notizen");
        const Anordnung neu = dialog.anordnung();
        // The menu button is absent from the list but comes back as the last place, not hidden,
        // which makes 22 places in all.
        QCOMPARE(neu.plaetze().constFirst(), (Leistenplatz{"Speichern", true}));
        QCOMPARE(neu.plaetze().constLast(), (Leistenplatz{kMenueKnopf, false}));
        QCOMPARE(neu.plaetze().size(), 22);
    }

    void knoepfeFolgenDerAuswahl_data() {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<bool>("oben");
        QTest::addColumn<bool>("unten");
        QTest::addColumn<bool>("trennerEin");
        QTest::addColumn<bool>("trennerAus");
        // Rows: Drucken, |, Speichern, Neu, ... Text
        QTest::newRow("erster") << 0 << false << true << false << false;
        // Inserting is disabled on a separator and on the row right after it, and removing is
        // enabled only on a separator row.
        QTest::newRow("Trenner") << 1 << true << true << false << true;
        QTest::newRow("nach dem Trenner") << 2 << true << true << false << false;
        QTest::newRow("mitten") << 3 << true << true << true << false;
        // Row 21 is the last row: Drucken, the separator and Speichern are followed by the 19
        // remaining buttons.
        QTest::newRow("letzter") << 21 << true << false << true << false;
    }
    void knoepfeFolgenDerAuswahl() {
        QFETCH(int, zeile);
        QFETCH(bool, oben);
        QFETCH(bool, unten);
        QFETCH(bool, trennerEin);
        QFETCH(bool, trennerAus);
        const Anpassungsdialog dialog(Anordnung::dekodieren("Drucken,|,Speichern"), {});
        dialog.liste()->setCurrentRow(zeile);
        QCOMPARE(knopf(dialog, "cmdNachOben")->isEnabled(), oben);
        QCOMPARE(knopf(dialog, "cmdNachUnten")->isEnabled(), unten);
        QCOMPARE(knopf(dialog, "cmdTrennerEinfuegen")->isEnabled(), trennerEin);
        QCOMPARE(knopf(dialog, "cmdTrennerEntfernen")->isEnabled(), trennerAus);
    }

    void trennerEinfuegenUndEntfernen() {
        Anpassungsdialog dialog(Anordnung::standard(), {});
        QListWidget* liste = dialog.liste();
        // Row 2 is Neu. The separator goes in above it, and the selection follows Neu to row 3.
        liste->setCurrentRow(2);
        dialog.trennerEinfuegen();
        QCOMPARE(zeilen(dialog).mid(0, 4), (QStringList{"Drucken", "Speichern", "|", "Neu"}));
        QCOMPARE(liste->currentRow(), 3);
        // Beside a separator, or at the very start, another one would separate nothing.
        liste->setCurrentRow(2);
        dialog.trennerEinfuegen();
        liste->setCurrentRow(0);
        dialog.trennerEinfuegen();
        QCOMPARE(liste->count(), 22);
        QVERIFY(dialog.anordnung().kodieren().startsWith(
            QStringLiteral("Drucken,Speichern,|,Neu,Lesen,")));
        // Row 3 is Neu, not a separator, so removing there does nothing.
        liste->setCurrentRow(3);
        dialog.trennerEntfernen();
        QCOMPARE(liste->count(), 22);
        liste->setCurrentRow(2);
        // Removing the only separator gives back exactly the standard arrangement.
        dialog.trennerEntfernen();
        QCOMPARE(liste->count(), 21);
        QCOMPARE(dialog.anordnung(), Anordnung::standard());
    }

    void zuruecksetzen() {
        Anpassungsdialog dialog(Anordnung::dekodieren("Text,|,!Drucken,Neu"), {});
        QTest::mouseClick(knopf(dialog, "cmdZuruecksetzen"), Qt::LeftButton);
        QCOMPARE(dialog.anordnung(), Anordnung::standard());
        // Reset also moves the selection to the first row.
        QCOMPARE(dialog.liste()->currentRow(), 0);
    }

    void okUndAbbrechen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ergebnis");
        // Both buttons close the dialog, and only the result code tells them apart.
        QTest::newRow("OK") << "cmdOK" << int(QDialog::Accepted);
        QTest::newRow("Abbrechen") << "cmdAbbrechen" << int(QDialog::Rejected);
    }
    void okUndAbbrechen() {
        QFETCH(QString, name);
        QFETCH(int, ergebnis);
        Anpassungsdialog dialog(Anordnung::standard(), {});
        // The dialog is shown first so that the click has something to close and isVisible can
        // turn false.
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>(name), Qt::LeftButton);
        QCOMPARE(dialog.result(), ergebnis);
        QVERIFY(!dialog.isVisible());
    }
};

KARTUMA_TEST_MAIN(TestAnpassungsdialog)
#include "tst_anpassungsdialog.moc"

/*
 * Checks the row search in three steps: suchtext turns a Listenzeile into one lowercase string
 * with every cell framed by "@" signs, Suchmuster turns the typed input into a Suchform and a
 * lowercase needle, and trifft tells whether that needle occurs in such a string. Each step has
 * its own data-driven slot, and the treffer rows chain all three. The "@" framing is what lets a
 * needle mark where a cell starts or ends.
 */
#include "kerntestmain.h"

#include "bearbeiten/suchmuster.h"
#include "vokabeln/listenzeile.h"

#include <QObject>
#include <QTest>

// Registering Suchform as a metatype lets QTest::addColumn<Suchform> and QFETCH carry it in the
// formUndNadel table.
Q_DECLARE_METATYPE(Suchform)

namespace {

// Builds a row with only the foreign word, translation and grade cells set, the three cells these
// tests feed into suchtext.
Listenzeile zeile(const QString& fremdsprache, const QString& uebersetzung, const QString& note) {
    Listenzeile z;
    z.zelleSetzen(Spalte::Fremdsprache, fremdsprache);
    z.zelleSetzen(Spalte::Uebersetzung, uebersetzung);
    z.zelleSetzen(Spalte::Note, note);
    return z;
}

} // namespace

class TestSuchmuster : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    // Layout traced for "Haus", "house", "3": each cell is lowercased and framed by "@", with one
    // empty field between translation and grade, giving "@haus@house@@3@"; three empty cells still
    // leave the five "@" signs.
    void suchtextDerZeile_data() {
        QTest::addColumn<QString>("fremdsprache");
        QTest::addColumn<QString>("uebersetzung");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("gewoehnlich") << "Haus"
                                     << "house"
                                     << "3"
                                     << "@haus@house@@3@";
        // Lowercasing covers umlauts too: "ÄRGER, Öl" becomes "ärger, öl", while comma and blank
        // stay as they are.
        QTest::newRow("Umlaute klein") << "ÄRGER, Öl"
                                       << "anger"
                                       << "6"
                                       << "@ärger, öl@anger@@6@";
        QTest::newRow("leere Zellen") << ""
                                      << ""
                                      << ""
                                      << "@@@@@";
        // The grade cell is lowercased like any text, so "Abc" appears as "abc" with no check for
        // a number.
        QTest::newRow("Note als Text") << "a"
                                       << "b"
                                       << "Abc"
                                       << "@a@b@@abc@";
    }
    void suchtextDerZeile() {
        QFETCH(QString, fremdsprache);
        QFETCH(QString, uebersetzung);
        QFETCH(QString, note);
        QFETCH(QString, erwartet);
        QCOMPARE(suchtext(zeile(fremdsprache, uebersetzung, note)), erwartet);
    }

    // A plain input gives Ueberall, a search anywhere in lowercase. One trailing blank turns into
    // "@", so the needle must end a cell (Zellende). A quote sign gives an "@"-framed needle that
    // must fill a whole cell (GanzeZelle). Blanks inside the input stay as typed.
    void formUndNadel_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<Suchform>("form");
        QTest::addColumn<QString>("nadel");
        QTest::newRow("Buchstaben") << "HauS" << Suchform::Ueberall << "haus";
        QTest::newRow("leer") << "" << Suchform::Ueberall << "";
        QTest::newRow("Blank innen") << "to go" << Suchform::Ueberall << "to go";
        QTest::newRow("Blank am Ende") << "Haus " << Suchform::Zellende << "haus@";
        // A lone blank gives the needle "@", which every search text contains.
        QTest::newRow("nur ein Blank") << " " << Suchform::Zellende << "@";
        QTest::newRow("in Anfuehrungszeichen") << "\"Haus\"" << Suchform::GanzeZelle << "@haus@";
        // A closing quote alone is enough for a whole-cell search.
        QTest::newRow("ein Anfuehrungszeichen genuegt")
            << "Haus\"" << Suchform::GanzeZelle << "@haus@";
        // Both rows end in "@haus @": a blank inside the quotes, or one after the closing quote,
        // stays part of the cell text instead of selecting Zellende.
        QTest::newRow("Anfuehrungszeichen vor dem Blank am Ende")
            << "\"Haus \"" << Suchform::GanzeZelle << "@haus @";
        QTest::newRow("Blank nach dem Anfuehrungszeichen")
            << "\"Haus\" " << Suchform::GanzeZelle << "@haus @";
    }
    // Form and needle come from one pattern built from the raw input, before any row is searched.
    void formUndNadel() {
        QFETCH(QString, eingabe);
        QFETCH(Suchform, form);
        QFETCH(QString, nadel);
        const Suchmuster muster(eingabe);
        QCOMPARE(muster.form(), form);
        QCOMPARE(muster.nadel(), nadel);
    }

    // Every row goes through suchtext and then trifft, so the expectations follow from the needles
    // above. For example, "haus " gives "haus@", which is found in "@rathaus@" and "@haus@" but
    // not in "@haustür@".
    void treffer_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("fremdsprache");
        QTest::addColumn<QString>("uebersetzung");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("trifft");
        QTest::newRow("haus in Haus") << "haus"
                                      << "Haus"
                                      << "house"
                                      << "3" << true;
        QTest::newRow("haus in Rathaus") << "haus"
                                         << "Rathaus"
                                         << "town hall"
                                         << "6" << true;
        QTest::newRow("haus in Haustür") << "haus"
                                         << "Haustür"
                                         << "front door"
                                         << "6" << true;
        QTest::newRow("haus nicht in Baum") << "haus"
                                            << "Baum"
                                            << "tree"
                                            << "6" << false;
        QTest::newRow("gross und klein") << "HOUSE"
                                         << "Haus"
                                         << "house"
                                         << "3" << true;
        QTest::newRow("Umlaut gross gesucht") << "TÜR"
                                              << "Haustür"
                                              << "front door"
                                              << "6" << true;
        // "haus@house" matches because the typed "@" meets the boundary between the first two
        // cells in "@haus@house@@3@".
        QTest::newRow("ueber die Zellgrenze") << "haus@house"
                                              << "Haus"
                                              << "house"
                                              << "3" << true;
        QTest::newRow("Ende: Rathaus") << "haus "
                                       << "Rathaus"
                                       << "town hall"
                                       << "6" << true;
        QTest::newRow("Ende: Haus") << "haus "
                                    << "Haus"
                                    << "house"
                                    << "3" << true;
        QTest::newRow("Ende: nicht Haustür") << "haus "
                                             << "Haustür"
                                             << "front door"
                                             << "6" << false;
        // The Zellende needle "hall@" also finds the end of the translation cell "town hall".
        QTest::newRow("Ende der Übersetzung") << "hall "
                                              << "Rathaus"
                                              << "town hall"
                                              << "6" << true;
        QTest::newRow("ganz: Haus") << "\"haus\""
                                    << "Haus"
                                    << "house"
                                    << "3" << true;
        QTest::newRow("ganz: HAUS in jeder Schreibung") << "\"HAUS\""
                                                        << "haus"
                                                        << "house"
                                                        << "3" << true;
        QTest::newRow("ganz: nicht Rathaus") << "\"Haus\""
                                             << "Rathaus"
                                             << "town hall"
                                             << "6" << false;
        QTest::newRow("ganz: die Übersetzung") << "\"house\""
                                               << "Haus"
                                               << "house"
                                               << "3" << true;
        // A plain "3" also finds the grade, because the grade cell is part of the search text.
        QTest::newRow("Ziffer in der Note") << "3"
                                            << "Haus"
                                            << "house"
                                            << "3" << true;
        QTest::newRow("Ziffer im Text") << "3"
                                        << "3 Äpfel"
                                        << "3 apples"
                                        << "6" << true;
        QTest::newRow("Ziffer fehlt") << "3"
                                      << "Haus"
                                      << "house"
                                      << "6" << false;
        // The needle "@3@" hits a grade cell "3" or a foreign word that is just "3", but not "@3
        // äpfel@".
        QTest::newRow("ganz 3: die Note") << "\"3\""
                                          << "Haus"
                                          << "house"
                                          << "3" << true;
        QTest::newRow("ganz 3: nicht im Text") << "\"3\""
                                               << "3 Äpfel"
                                               << "3 apples"
                                               << "6" << false;
        QTest::newRow("ganz 3: eine Zelle nur 3") << "\"3\""
                                                  << "3"
                                                  << "drei"
                                                  << "6" << true;
        // The empty needle from the "leer" row of formUndNadel matches every row, even one whose
        // cells are all empty.
        QTest::newRow("leer trifft jede Zeile") << ""
                                                << "Haus"
                                                << "house"
                                                << "3" << true;
        QTest::newRow("leer trifft die leere Zeile") << ""
                                                     << ""
                                                     << ""
                                                     << "" << true;
    }
    // The pattern is built per row from the raw input, so each check covers parsing and matching
    // together.
    void treffer() {
        QFETCH(QString, eingabe);
        QFETCH(QString, fremdsprache);
        QFETCH(QString, uebersetzung);
        QFETCH(QString, note);
        QFETCH(bool, trifft);
        QCOMPARE(Suchmuster(eingabe).trifft(suchtext(zeile(fremdsprache, uebersetzung, note))),
                 trifft);
    }
};

KARTUMA_KERNTEST_MAIN(TestSuchmuster)
#include "tst_suchmuster.moc"

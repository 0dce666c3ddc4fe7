/*
 * Checks the window title made by fenstertitel from a Listendokument. A helper plays scripted
 * open, abort, insert, save and new steps on a Vokabelliste and its document in the order the
 * commands would. Each data row lists steps and the expected title. fensterFolgtDerListe then
 * checks that a real main window's title follows the same changes on its own.
 */
#include "testfenster.h"
#include "testmain.h"

#include "programm/fenstertitel.h"
#include "vokabeln/listendokument.h"
#include "vokabeln/vokabelliste.h"

#include <QObject>
#include <QStringList>
#include <QTest>

class TestFenstertitel : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void titel_data();
    void titel();
    void fensterFolgtDerListe();
};

namespace {

// Runs steps of the open and save commands on `liste` and its file `dokument`: "lesen:PFAD" begins
// a read, "abbruch" interrupts it, "einfuegen" inserts a file, "gespeichert:PFAD" is a full save,
// "geschrieben:PFAD" a quiet one, "neu" a new list.
void schritte(Vokabelliste& liste, Listendokument& dokument, const QStringList& schritte) {
    // section(':', 0, 0) is the text before the first colon. section(':', 1) is everything after
    // it, so a path that holds a colon stays whole. A step without a colon gets an empty path.
    for (const QString& schritt : schritte) {
        const QString art = schritt.section(u':', 0, 0);
        const QString pfad = schritt.section(u':', 1);
        if (art == QStringLiteral("lesen")) {
            liste.einlesenBeginnt();
            dokument.einlesenBeginnt(pfad, Textkodierung::Windows1252);
        } else if (art == QStringLiteral("abbruch")) {
            // Abort clears the book name and empties the list. The data row expects the title to
            // keep naming the file.
            dokument.buchSetzen(QString());
            liste.alleEntfernen();
        } else if (art == QStringLiteral("einfuegen")) {
            liste.dateiEingefuegt();
        } else if (art == QStringLiteral("gespeichert")) {
            liste.unveraendertSetzen();
            // Dateistempel{} is a default stamp; the title depends only on the path.
            dokument.gespeichert(pfad, Dateistempel{});
        } else if (art == QStringLiteral("geschrieben")) {
            dokument.geschrieben(pfad, Dateistempel{});
        } else if (art == QStringLiteral("neu")) {
            liste.neu();
            dokument.neu(QString());
        } else {
            // An unknown step fails the test, so a mistyped step in a data row cannot pass
            // unnoticed.
            QFAIL(qPrintable(QStringLiteral("unbekannter Schritt ") + schritt));
        }
    }
}

} // namespace

void TestFenstertitel::titel_data() {
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<QString>("titel");

    // With no steps the title reads "Leer" and after "neu" it reads "Neu". Only the file name is
    // shown, for example "/home/a/Englisch 1.txt" gives "Englisch 1.txt". A quiet write keeps
    // "Neu", while a full save takes the new file's name.
    QTest::newRow("Start") << QStringList{} << QStringLiteral("Kartuma - Leer");
    QTest::newRow("gelesen") << QStringList{"lesen:/home/a/Englisch 1.txt"}
                             << QStringLiteral("Kartuma - Englisch 1.txt");
    QTest::newRow("abgebrochen nennt die Datei weiter")
        << QStringList{"lesen:/home/a/b.txt", "abbruch"} << QStringLiteral("Kartuma - b.txt");
    QTest::newRow("eingefuegt bleibt")
        << QStringList{"lesen:/home/a/b.txt", "einfuegen"} << QStringLiteral("Kartuma - b.txt");
    QTest::newRow("neu") << QStringList{"lesen:/home/a/b.txt", "neu"}
                         << QStringLiteral("Kartuma - Neu");
    QTest::newRow("neu gespeichert")
        << QStringList{"neu", "gespeichert:/home/a/c.txt"} << QStringLiteral("Kartuma - c.txt");
    QTest::newRow("unter anderem Namen gespeichert")
        << QStringList{"lesen:/home/a/b.txt", "gespeichert:/tmp/d.txt"}
        << QStringLiteral("Kartuma - d.txt");
    QTest::newRow("leise geschrieben bleibt")
        << QStringList{"neu", "geschrieben:/tmp/Neu_1_Abgebrochen"}
        << QStringLiteral("Kartuma - Neu");
    QTest::newRow("ohne Ordner") << QStringList{"lesen:liste.txt"}
                                 << QStringLiteral("Kartuma - liste.txt");
}

void TestFenstertitel::titel() {
    QFETCH(QStringList, schritte);
    QFETCH(QString, titel);
    Vokabelliste liste;
    Listendokument dokument;
    ::schritte(liste, dokument, schritte);
    QCOMPARE(fenstertitel(dokument), titel);
}

void TestFenstertitel::fensterFolgtDerListe() {
    // Testfenster holds the program's list and document together with a window. Its title must
    // change after each step with no further call.
    Testfenster t;
    QCOMPARE(t.fenster->windowTitle(), QStringLiteral("Kartuma - Leer"));
    schritte(t.programm.liste, t.programm.dokument, {QStringLiteral("lesen:/home/a/b.txt")});
    QCOMPARE(t.fenster->windowTitle(), QStringLiteral("Kartuma - b.txt"));
    schritte(t.programm.liste, t.programm.dokument, {QStringLiteral("neu")});
    QCOMPARE(t.fenster->windowTitle(), QStringLiteral("Kartuma - Neu"));
}

KARTUMA_TEST_MAIN(TestFenstertitel)
#include "tst_fenstertitel.moc"

/*
 * Checks fensterlayout, which turns measured control sizes in twips (Layoutmasse) into the
 * rectangles of a Fensterlayout. It tests against rectangles worked out by hand for a 12000 x
 * 12000 reference window, and against rules that must hold for every page, window size, frame and
 * scale. referenz gives the base measures, and fenster derives measures from a real pixel window
 * and a device scale. imFenster, imListenfeld and imDateipanel group the rectangles by the space
 * their coordinates refer to (the window, the list panel, the file panel), and element finds any
 * of them by name. liegtIn and ueberlappen are the containment and overlap rules the tests apply,
 * and the last two tests check the conversions between twips and pixels.
 */
#include "kerntestmain.h"

#include "fenster/fensterlayout.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QTest>

namespace {

using Benannt = QList<QPair<QString, QRect>>;

// A window of 12000 x 12000 twips with measured sizes in round numbers, so that the expected
// rectangles below can be worked out by hand. The sizes are those of a 96 dpi screen.
Layoutmasse referenz() {
    Layoutmasse m;
    // 12000 twips are 800 pixels at the 15 twips per pixel of a 96 dpi screen.
    m.innenBreite = 12000;
    m.innenHoehe = 12000;
    m.symbolleisteHoehe = 600;
    m.reiterleisteHoehe = 450;
    m.grosserPfeilHoehe = 420;
    m.statusleisteHoehe = 400;
    m.statusfeld1Breite = 3000;
    m.knopfHoehe = 375;
    m.suchfeldHoehe = 345;
    m.notenspalteBreite = 450;
    m.mKnopfBreite = 360;
    m.eingabeHoehe = 345;
    m.aktionsbild = QSize(480, 480);
    m.komma = QSize(120, 345);
    m.seitentitel = QSize(1500, 480);
    m.lautsprecher = QSize(360, 360);
    m.sonderzeichenSymbol = QSize(240, 300);
    m.fragezeichenSymbol = QSize(240, 300);
    m.pausenSymbol = QSize(240, 300);
    m.hinweisHoehe = 240;
    m.beschriftungHoehe = 195;
    m.infoTextHoehe = 195;
    m.dateiwahlBreite = 400;
    m.kleinerPfeilBreite = 240;
    m.grosserPfeilBreite = 400;
    m.schliessenBreite = 300;
    m.adressfeldHoehe = 300;
    m.panelReiterHoehe = 420;
    m.oeffnenKnopfBreite = 1200;
    return m;
}

// A real window of the given pixel size below a 20 pixel menu bar; at a device scale of 2 every
// measured control is twice as large in twips.
Layoutmasse fenster(int breitePixel, int hoehePixel, int massstab) {
    // Starting from the reference keeps the page, frame and bar flags at their defaults.
    Layoutmasse m = referenz();
    // 15 twips per pixel, with the scaled 20 pixel menu bar taken off the height. Example: 640 x
    // 480 at scale 2 gives 9600 x (480 - 40) * 15 = 9600 x 6600.
    m.innenBreite = breitePixel * 15;
    m.innenHoehe = (hoehePixel - 20 * massstab) * 15;
    // Every measured width and height is multiplied by the scale. The window size above is not, as
    // it already comes from pixels.
    for (int* wert :
         {&m.symbolleisteHoehe, &m.reiterleisteHoehe, &m.grosserPfeilHoehe,  &m.statusleisteHoehe,
          &m.statusfeld1Breite, &m.knopfHoehe,        &m.suchfeldHoehe,      &m.notenspalteBreite,
          &m.mKnopfBreite,      &m.eingabeHoehe,      &m.hinweisHoehe,       &m.beschriftungHoehe,
          &m.infoTextHoehe,     &m.dateiwahlBreite,   &m.kleinerPfeilBreite, &m.grosserPfeilBreite,
          &m.schliessenBreite,  &m.adressfeldHoehe,   &m.panelReiterHoehe,   &m.oeffnenKnopfBreite})
        *wert *= massstab;
    // QSize's *= scales width and height alike.
    for (QSize* groesse : {&m.aktionsbild, &m.komma, &m.seitentitel, &m.lautsprecher,
                           &m.sonderzeichenSymbol, &m.fragezeichenSymbol, &m.pausenSymbol})
        *groesse *= massstab;
    return m;
}

// Rectangles in window coordinates, each with a name for failure messages and for element(). The
// progress bar is left out because it lies in the status bar, below the area these are checked
// against.
Benannt imFenster(const Fensterlayout& l) {
    Benannt r = {
        {"symbolleiste", l.symbolleiste},
        {"reiterleiste", l.reiterleiste},
        {"adressleiste", l.adressleiste},
        {"dateiwahlbild", l.dateiwahlbild},
        {"adressfeld", l.adressfeld},
        {"adressfeldMehrzeilig", l.adressfeldMehrzeilig},
        {"kleinerPfeil", l.kleinerPfeil},
        {"grosserPfeil", l.grosserPfeil},
        {"schliessensymbol", l.schliessensymbol},
        {"adressliste", l.adressliste},
        {"inhalt", l.inhalt},
        {"textbereich", l.textbereich},
        {"notenspalte", l.notenspalte},
        {"statusbild", l.statusbild},
        {"speichernKnopf", l.speichernKnopf},
        {"zurueckKnopf", l.zurueckKnopf},
        {"listenfeld", l.listenfeld},
        {"titel1", l.titel1},
        {"eingabe0", l.eingabe0},
        {"aktionsbild", l.aktionsbild},
        {"titel2", l.titel2},
        {"eingabe1", l.eingabe1},
        {"seitentitel", l.seitentitel},
        {"seitentitelSchatten", l.seitentitelSchatten},
        {"anzeige", l.anzeige},
        {"aktionsknopf", l.aktionsknopf},
        {"vorKnopf", l.vorKnopf},
        {"zurueckLernen", l.zurueckLernen},
        {"endeKnopf", l.endeKnopf},
        {"vorSchatten", l.vorSchatten},
        {"zurueckSchatten", l.zurueckSchatten},
        {"endeSchatten", l.endeSchatten},
        {"zustandssymbol", l.zustandssymbol},
        {"komma", l.komma},
        {"lautsprecher", l.lautsprecher},
        {"hinweis", l.hinweis},
        {"infofeld", l.infofeld},
        {"auswahlliste", l.auswahlliste},
        {"sonderzeichenSymbol", l.sonderzeichenSymbol},
        {"fragezeichenSymbol", l.fragezeichenSymbol},
        {"pausenSymbol", l.pausenSymbol},
        {"dateipanel", l.dateipanel},
    };
    // Indexed elements get names such as "loeschC_1" and "noten_6", which are the names the
    // referenzfenster rows use.
    for (int i = 0; i < 3; ++i)
        r.append({QStringLiteral("loeschC_%1").arg(i), l.loeschC[i]});
    for (int i = 0; i < 7; ++i)
        r.append({QStringLiteral("noten_%1").arg(i), l.noten[i]});
    return r;
}

// Rectangles in the list panel's own coordinates: the reference "liste" starts at 0,0, not at the
// panel's window position.
Benannt imListenfeld(const Fensterlayout& l) {
    return {{"liste", l.liste},
            {"suchfeld", l.suchfeld},
            {"lernenKnopf", l.lernenKnopf},
            {"listeAbbrechen", l.listeAbbrechen},
            {"mKnopf", l.mKnopf}};
}

// Rectangles relative to the file panel. The panel buttons are picked from panelknoepfe by their
// Panelknopf value.
Benannt imDateipanel(const Fensterlayout& l) {
    return {{"panelReiter", l.panelReiter},
            {"panelUntereLeiste", l.panelUntereLeiste},
            {"wertfeld", l.wertfeld},
            {"aendernKnopf", l.panelknoepfe[Panelknopf::Aendern]},
            {"panelSuche", l.panelSuche},
            {"markierteLoeschen", l.panelknoepfe[Panelknopf::MarkierteLoeschen]},
            {"rueckgaengig", l.panelknoepfe[Panelknopf::Rueckgaengig]},
            {"panelSpeichern", l.panelknoepfe[Panelknopf::Speichern]},
            {"panelAbbrechen", l.panelknoepfe[Panelknopf::Abbrechen]},
            {"panelM", l.panelknoepfe[Panelknopf::M]},
            {"konvertierDatei", l.konvertierDatei},
            {"konvertierOeffnen", l.konvertierOeffnen},
            {"vorschau", l.vorschau},
            {"zweiteListe", l.zweiteListe},
            {"panelListe", l.panelListe}};
}

// Searches all three groups plus the progress bar by name, rebuilding the list on each call.
// qFatal ends the run on an unknown name, so a misspelt data row cannot pass silently.
QRect element(const Fensterlayout& l, const QString& name) {
    const Benannt alle =
        imFenster(l) + imListenfeld(l) + imDateipanel(l) + Benannt{{"fortschritt", l.fortschritt}};
    for (const auto& [n, r] : alle)
        if (n == name)
            return r;
    qFatal("unknown element %s", qPrintable(name));
}

// Inside the area, with nothing negative; an empty rectangle may sit on the area's edge.
bool liegtIn(const QRect& r, const QRect& bereich) {
    // Far edges are taken as x + width rather than QRect::right(), which is x + width - 1. A
    // rectangle may therefore end exactly on the area's edge, and a zero-height one may sit on it:
    // (0,11600,12000,0) lies in (0,0,12000,11600).
    return r.width() >= 0 && r.height() >= 0 && r.x() >= bereich.x() && r.y() >= bereich.y() &&
           r.x() + r.width() <= bereich.x() + bereich.width() &&
           r.y() + r.height() <= bereich.y() + bereich.height();
}

// Touching edges and empty rectangles do not count as overlapping.
bool ueberlappen(const QRect& a, const QRect& b) {
    // Strict < on half-open spans. symbolleiste (0,0,12000,600) and reiterleiste (0,600,12000,450)
    // meet at 600, and 600 < 600 fails, so they do not overlap. A zero width or height can never
    // pass either comparison.
    return qMax(a.x(), b.x()) < qMin(a.x() + a.width(), b.x() + b.width()) &&
           qMax(a.y(), b.y()) < qMin(a.y() + a.height(), b.y() + b.height());
}

// Formats a rectangle as "(x,y wxh)" for failure messages.
QString text(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString beschreibung(const QString& name, const QRect& r, const QRect& bereich) {
    return name + u' ' + text(r) + QStringLiteral(" outside ") + text(bereich);
}

} // namespace

class TestFensterlayout : public Testfall {
    Q_OBJECT

private Q_SLOTS:
    void leisten_data();
    void leisten();
    void raender_data();
    void raender();
    void listenfeldHoehe_data();
    void listenfeldHoehe();
    void titelbreite_data();
    void titelbreite();
    void referenzfenster_data();
    void referenzfenster();
    void spalten_data();
    void spalten();
    void dateipanel_data();
    void dateipanel();
    void endeSymbol_data();
    void endeSymbol();
    void immerImFenster_data();
    void immerImFenster();
    void symboleImRechtenRand_data();
    void symboleImRechtenRand();
    void twipsProPixelNachDpi_data();
    void twipsProPixelNachDpi();
    void pixelRundreise_data();
    void pixelRundreise();
};

void TestFensterlayout::leisten_data() {
    QTest::addColumn<bool>("symbolleiste");
    QTest::addColumn<bool>("reiterleiste");
    QTest::addColumn<bool>("adressleiste");
    QTest::addColumn<QRect>("symbol");
    QTest::addColumn<QRect>("reiter");
    QTest::addColumn<QRect>("adresse");

    // Bars stack from the top in the order tool bar, tab bar, address bar, with heights 600, 450
    // and 350. A switched-off bar keeps its place as a full-width rectangle of height 0, and the
    // bars below it move up by its height.
    QTest::newRow("alle Leisten") << true << true << true << QRect(0, 0, 12000, 600)
                                  << QRect(0, 600, 12000, 450) << QRect(0, 1050, 12000, 350);
    QTest::newRow("ohne Symbolleiste") << false << true << true << QRect(0, 0, 12000, 0)
                                       << QRect(0, 0, 12000, 450) << QRect(0, 450, 12000, 350);
    QTest::newRow("ohne Reiterleiste") << true << false << true << QRect(0, 0, 12000, 600)
                                       << QRect(0, 600, 12000, 0) << QRect(0, 600, 12000, 350);
    QTest::newRow("ohne Adressleiste") << true << true << false << QRect(0, 0, 12000, 600)
                                       << QRect(0, 600, 12000, 450) << QRect(0, 1050, 12000, 0);
    QTest::newRow("keine Leiste") << false << false << false << QRect(0, 0, 12000, 0)
                                  << QRect(0, 0, 12000, 0) << QRect(0, 0, 12000, 0);
}

void TestFensterlayout::leisten() {
    QFETCH(bool, symbolleiste);
    QFETCH(bool, reiterleiste);
    QFETCH(bool, adressleiste);
    QFETCH(QRect, symbol);
    QFETCH(QRect, reiter);
    QFETCH(QRect, adresse);
    Layoutmasse m = referenz();
    m.symbolleiste = symbolleiste;
    m.reiterleiste = reiterleiste;
    m.adressleiste = adressleiste;
    const Fensterlayout l = fensterlayout(m);

    QCOMPARE(l.symbolleiste, symbol);
    QCOMPARE(l.reiterleiste, reiter);
    QCOMPARE(l.adressleiste, adresse);
    // The content band and the rolled-down address list start right below the last bar and
    // end at the status bar, which begins at 12000 - 400.
    const int oben = adresse.y() + adresse.height();
    QCOMPARE(l.inhalt, QRect(0, oben, 12000, 11600 - oben));
    QCOMPARE(l.rolladeMin, oben);
    QCOMPARE(l.rolladeMax, 11600 - oben);
    // The address list is inset by hm + 40 on each side and is vm shorter than the content band.
    // With hm 240 it starts at 280 and is 11440 wide.
    QCOMPARE(l.adressliste,
             QRect(l.hm + 40, oben, 12000 - 2 * l.hm - 80, l.inhalt.height() - l.vm));
    QCOMPARE(l.textbereich.y(), oben + l.vm);
    QCOMPARE(l.listenfeld.y(), oben + l.vm);
}

void TestFensterlayout::raender_data() {
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<bool>("holzrahmen");
    QTest::addColumn<int>("hm");
    QTest::addColumn<int>("vm");
    QTest::addColumn<int>("u");

    // The vertical margin is a share of the height between the tab bar and the status bar:
    // 11600 - 1050 = 10550 and 7000 - 400 - 1050 = 5550.
    QTest::newRow("2 Prozent") << 12000 << 12000 << false << 240 << 211 << 120;
    QTest::newRow("Holzrahmen 6 Prozent") << 12000 << 12000 << true << 720 << 633 << 120;
    QTest::newRow("kleines Fenster") << 9600 << 7000 << false << 192 << 111 << 96;
    QTest::newRow("kleines Fenster mit Holzrahmen") << 9600 << 7000 << true << 576 << 333 << 96;
}

void TestFensterlayout::raender() {
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(bool, holzrahmen);
    QFETCH(int, hm);
    QFETCH(int, vm);
    QFETCH(int, u);
    Layoutmasse m = referenz();
    m.innenBreite = breite;
    m.innenHoehe = hoehe;
    m.holzrahmen = holzrahmen;
    // Page 1 is the list page, whose panel fills the content band and so shows all four margins.
    m.seite = 1;
    const Fensterlayout l = fensterlayout(m);

    QCOMPARE(l.hm, hm);
    QCOMPARE(l.vm, vm);
    QCOMPARE(l.u, u);
    // Every page area keeps the margins on all four sides.
    const int statusOben = hoehe - 400;
    // Both panels fill the content band less hm at the sides and vm at top and bottom; in the
    // reference window that is (240,1611) to (11760,11389).
    for (const QRect& flaeche : {l.listenfeld, l.dateipanel}) {
        QCOMPARE(flaeche.x(), hm);
        QCOMPARE(flaeche.y(), l.inhalt.y() + vm);
        QCOMPARE(flaeche.x() + flaeche.width(), breite - hm);
        QCOMPARE(flaeche.y() + flaeche.height(), statusOben - vm);
    }
    QCOMPARE(l.textbereich.topLeft(), QPoint(hm, l.inhalt.y() + vm));
    QCOMPARE(l.notenspalte.x() + l.notenspalte.width(), breite - hm);
    // The back button's right edge lines up with the text area's, and its bottom with the margin
    // above the status bar.
    QCOMPARE(l.zurueckKnopf.x() + l.zurueckKnopf.width(),
             l.textbereich.x() + l.textbereich.width());
    QCOMPARE(l.zurueckKnopf.y() + l.zurueckKnopf.height(), statusOben - vm);
    QCOMPARE(l.adressliste.x(), hm + 40);
    QCOMPARE(l.adressliste.y() + l.adressliste.height(), statusOben - vm);
    // loeschC[1] is exactly as wide as the left margin.
    QCOMPARE(l.loeschC[1].width(), hm);
}

void TestFensterlayout::listenfeldHoehe_data() {
    QTest::addColumn<int>("seite");
    QTest::addColumn<int>("innenHoehe");
    QTest::addColumn<int>("hoehe");

    // Reference window: content 10200 high, vm 211, address bar 350.
    QTest::newRow("Liste") << 1 << 12000 << 10200 - 2 * 211;
    // Editing pages 3 to 6: 5100 + 350 - 211 = 5239.
    for (int seite : {3, 4, 5, 6})
        QTest::addRow("Bearbeiten %d", seite) << seite << 12000 << 10200 / 2 + 350 - 211;
    // Every other page: 1700 + 350 = 2050.
    for (int seite : {0, 2, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        QTest::addRow("andere Seite %d", seite) << seite << 12000 << 10200 / 6 + 350;
    // 5500 high: content 3700, vm 81; one twip less: content 3699, vm 80.
    QTest::newRow("Lernen ab 5500") << 2 << 5500 << 3700 / 6 + 350;
    QTest::newRow("Lernen unter 5500") << 2 << 5499 << 0;
    QTest::newRow("Lesen unter 5500") << 0 << 5499 << 0;
    QTest::newRow("Statistik unter 5500") << 9 << 5499 << 0;
    QTest::newRow("Liste unter 5500") << 1 << 5499 << 3699 - 2 * 80;
    QTest::newRow("Einfuegen unter 5500") << 3 << 5499 << 3699 / 2 + 350 - 80;
}

void TestFensterlayout::listenfeldHoehe() {
    QFETCH(int, seite);
    QFETCH(int, innenHoehe);
    QFETCH(int, hoehe);
    Layoutmasse m = referenz();
    m.seite = seite;
    m.innenHoehe = innenHoehe;
    const Fensterlayout l = fensterlayout(m);

    QCOMPARE(l.listenfeld.height(), hoehe);
    // The width is the window less hm 240 on each side, whatever the page or height.
    QCOMPARE(l.listenfeld.width(), 12000 - 2 * 240);
    // The list fills the panel above the button row and a 70 twips gap; the row sits at the
    // panel's bottom, and an empty panel leaves no room for either. Where the info field stands
    // at its foot ("Ändern", "Löschen") the list ends 30 twips above it.
    if (seite == 4 || seite == 5)
        QCOMPARE(l.liste.height(), l.infofeld.y() - 30 - l.listenfeld.y());
    else
        QCOMPARE(l.liste.height(), qMax(0, hoehe - 375 - 70));
    // Panel coordinates, so the learn button's bottom equals the panel height.
    QCOMPARE(l.lernenKnopf.y() + l.lernenKnopf.height(), hoehe);
    QVERIFY(l.suchfeld.y() + l.suchfeld.height() <= hoehe);
    // The title fields follow the panel on the pages that show both.
    if (seite != 1)
        QCOMPARE(l.titel1.y(), l.listenfeld.y() + hoehe + 50);
}

void TestFensterlayout::titelbreite_data() {
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("titel1");
    QTest::addColumn<int>("titel2");

    // From 5000 on, titel1 takes 40 and titel2 30 per cent of the width, so 12000 gives 4800 and
    // 3600. At 4999, titel1 drops to 1499, titel2's value, rather than 40 per cent.
    QTest::newRow("schmaler als 5000") << 4999 << 1499 << 1499;
    QTest::newRow("genau 5000") << 5000 << 2000 << 1500;
    QTest::newRow("Referenz") << 12000 << 4800 << 3600;
    QTest::newRow("breit") << 28800 << 11520 << 8640;
}

void TestFensterlayout::titelbreite() {
    QFETCH(int, breite);
    QFETCH(int, titel1);
    QFETCH(int, titel2);
    Layoutmasse m = referenz();
    m.innenBreite = breite;
    const Fensterlayout l = fensterlayout(m);

    QCOMPARE(l.titel1.width(), titel1);
    QCOMPARE(l.eingabe0.width(), titel1);
    QCOMPARE(l.anzeige.width(), titel1);
    QCOMPARE(l.titel2.width(), titel2);
    QCOMPARE(l.eingabe1.width(), titel2);
    QCOMPARE(l.hinweis.width(), titel2);
    // 50 twips separate the two columns: 820 + 4800 + 50 = 5670 in the reference window.
    QCOMPARE(l.titel2.x(), l.titel1.x() + titel1 + 50);
    QVERIFY(!ueberlappen(l.titel1, l.titel2));
}

void TestFensterlayout::referenzfenster_data() {
    QTest::addColumn<int>("seite");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("erwartet");

    // Worked out by hand for the reference window: hm 240, vm 211, content from 1400 to 11600.
    const auto zeile = [](int seite, const char* name, const QRect& r) {
        QTest::addRow("%d %s", seite, name) << seite << QString::fromLatin1(name) << r;
    };
    // The address bar row starts at y 1050. adressfeld runs from 500 to 10990, followed by the 240
    // and 400 wide arrows and the close symbol, which sits 20 lower and is 20 shorter than the
    // bar.
    zeile(2, "dateiwahlbild", QRect(0, 1050, 400, 350));
    zeile(2, "adressfeld", QRect(500, 1050, 10490, 300));
    zeile(2, "adressfeldMehrzeilig", QRect(500, 1050, 10490, 1500));
    zeile(2, "kleinerPfeil", QRect(10990, 1050, 240, 350));
    zeile(2, "grosserPfeil", QRect(11230, 1050, 400, 350));
    zeile(2, "schliessensymbol", QRect(11630, 1070, 300, 330));
    // The progress bar sits 40 below the status bar's top at 11600, is 40 shorter than it, and is
    // 20 narrower than statusfeld1Breite.
    zeile(2, "fortschritt", QRect(0, 11640, 2980, 360));

    // The text area spans from hm to the grade column at 11310 and down to the button row at
    // 11014. That row ends at 11389 = 11600 - vm, and each of the seven grade cells is 9403 / 7 =
    // 1343 high.
    zeile(2, "textbereich", QRect(240, 1611, 11070, 9403));
    zeile(2, "notenspalte", QRect(11310, 1611, 450, 9403));
    zeile(2, "noten_0", QRect(11310, 1611, 450, 1343));
    zeile(2, "noten_6", QRect(11310, 1611 + 6 * 1343, 450, 1343));
    zeile(2, "statusbild", QRect(240, 11014, 375, 375));
    zeile(2, "speichernKnopf", QRect(615, 11014, 5160, 375));
    zeile(2, "zurueckKnopf", QRect(5775, 11014, 5535, 375));

    // The panel is 2050 high: the list takes 1605, then a 70 gap and the button row at 1675.
    // Search and learn take a third of 11520 each, and listeAbbrechen fills up to the M button at
    // 11160.
    zeile(2, "listenfeld", QRect(240, 1611, 11520, 2050));
    zeile(2, "liste", QRect(0, 0, 11520, 1605));
    zeile(2, "suchfeld", QRect(0, 1675, 3840, 345));
    zeile(2, "lernenKnopf", QRect(3840, 1675, 3840, 375));
    zeile(2, "listeAbbrechen", QRect(7680, 1675, 3480, 375));
    zeile(2, "mKnopf", QRect(11160, 1675, 360, 375));

    // aktionsbild stands at 340 and is 480 wide, so titel1 starts at 820. The input row follows at
    // 3711 + 345 + 100 = 4156.
    zeile(2, "titel1", QRect(820, 3711, 4800, 345));
    zeile(2, "eingabe0", QRect(820, 4156, 4800, 345));
    zeile(2, "aktionsbild", QRect(340, 4396, 480, 480));
    zeile(2, "titel2", QRect(5670, 3711, 3600, 345));
    zeile(2, "eingabe1", QRect(5670, 4156, 3600, 345));
    zeile(2, "seitentitel", QRect(820, 10698, 1500, 480));
    zeile(2, "seitentitelSchatten", QRect(800, 10718, 1500, 480));
    // The display runs from the input row down to the page caption at 10698, whose shadow is
    // offset by -20, +20.
    zeile(2, "anzeige", QRect(820, 4156, 4800, 6542));
    // The right column starts after titel2 and the comma: 5670 + 3600 + 120 = 9390. The forward
    // button (1135 wide), a 50 gap and zurueckLernen (655 wide) end at 11230, as does endeKnopf.
    // Their shadows are offset by -25, +25.
    zeile(2, "aktionsknopf", QRect(9390, 4156, 2370, 375));
    zeile(2, "vorKnopf", QRect(9390, 4156, 1135, 375));
    zeile(2, "zurueckLernen", QRect(10575, 4156, 655, 375));
    zeile(2, "endeKnopf", QRect(9390, 8078, 1840, 375));
    // The state symbol is centred in the gap from the forward button's bottom at 4531 to the end
    // button's top at 8078: 4531 + (3547 - 375) / 2 = 6117.
    zeile(2, "zustandssymbol", QRect(9390, 6117, 1840, 375));
    zeile(2, "vorSchatten", QRect(9365, 4181, 1135, 375));
    zeile(2, "zurueckSchatten", QRect(10550, 4181, 655, 375));
    zeile(2, "endeSchatten", QRect(9365, 8103, 1840, 375));
    zeile(2, "komma", QRect(9270, 4186, 120, 345));
    zeile(2, "lautsprecher", QRect(10990, 3796, 360, 360));
    // The loeschC cells stand in the left margin, level with the row above titel1, with titel1 and
    // with eingabe0.
    zeile(2, "loeschC_0", QRect(0, 3366, 240, 345));
    zeile(2, "loeschC_1", QRect(0, 3711, 240, 345));
    zeile(2, "loeschC_2", QRect(0, 4156, 240, 345));
    zeile(2, "hinweis", QRect(5670, 4501, 3600, 240));
    zeile(2, "infofeld", QRect(240, 3021, 11520, 195));
    zeile(2, "auswahlliste", QRect(5670, 1611, 3600, 2545));
    // The small symbols sit in the margins: the left one at 0, the right ones at 11760 = 12000 -
    // hm.
    zeile(2, "sonderzeichenSymbol", QRect(11760, 1822, 240, 300));
    zeile(2, "fragezeichenSymbol", QRect(0, 1611, 240, 300));
    zeile(2, "pausenSymbol", QRect(11760, 4156, 240, 300));

    // Page 6: list panel 5239 high, so the inputs start at 6850 + 50 + 345 + 100.
    zeile(6, "titel1", QRect(820, 6900, 4800, 345));
    zeile(6, "vorKnopf", QRect(9390, 7345, 1135, 375));
    zeile(6, "infofeld", QRect(240, 7345, 9150, 10698 - 7345));
    zeile(4, "infofeld", QRect(240, 6850 - 345 - 195 - 100, 11520, 195));

    // The file panel takes the list page's rectangle on every page.
    zeile(2, "dateipanel", QRect(240, 1611, 11520, 9778));
    // Panel coordinates. Tabs take 420 on top, and the bottom bar is two 345 rows from 9088. The
    // first row splits 11520 into 7680 + 1920 + 1920. The second row holds two 345 squares, 1920
    // for saving, cancel up to 11160 and the 360 wide M button.
    zeile(12, "panelReiter", QRect(0, 0, 11520, 420));
    zeile(12, "panelUntereLeiste", QRect(0, 9088, 11520, 690));
    zeile(12, "wertfeld", QRect(0, 9088, 7680, 345));
    zeile(12, "aendernKnopf", QRect(7680, 9088, 1920, 345));
    zeile(12, "panelSuche", QRect(9600, 9088, 1920, 345));
    zeile(12, "markierteLoeschen", QRect(0, 9433, 345, 345));
    zeile(12, "rueckgaengig", QRect(345, 9433, 345, 345));
    zeile(12, "panelSpeichern", QRect(690, 9433, 1920, 345));
    zeile(12, "panelAbbrechen", QRect(2610, 9433, 8550, 345));
    zeile(12, "panelM", QRect(11160, 9433, 360, 345));
}

void TestFensterlayout::referenzfenster() {
    QFETCH(int, seite);
    QFETCH(QString, name);
    QFETCH(QRect, erwartet);
    Layoutmasse m = referenz();
    m.seite = seite;
    QCOMPARE(element(fensterlayout(m), name), erwartet);
}

void TestFensterlayout::spalten_data() {
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("uebersetzung");

    // Both text columns get half the panel width less 500: 5760 - 500 = 5260. At 640 pixels the
    // panel is 9600 - 2 * 192 = 9216 wide.
    QTest::newRow("Referenz") << 12000 << 11520 / 2 - 500;
    QTest::newRow("640 Pixel") << 9600 << 9216 / 2 - 500;
    // At 1000 twips the panel is 960 wide and half of it less 500 is -20, yet the expected value
    // is 0.
    QTest::newRow("zu schmal fuer die Abzuege") << 1000 << 0;
}

void TestFensterlayout::spalten() {
    QFETCH(int, breite);
    QFETCH(int, uebersetzung);
    // Each of the pages 1, 2 and 3 must give the same columns; note and eingangsrang stay fixed
    // whatever the width.
    for (int seite : {1, 2, 3}) {
        Layoutmasse m = referenz();
        m.innenBreite = breite;
        m.seite = seite;
        const Fensterlayout::Spalten s = fensterlayout(m).spalten;
        QCOMPARE(s.fremdsprache, uebersetzung);
        QCOMPARE(s.uebersetzung, uebersetzung);
        QCOMPARE(s.note, 700);
        QCOMPARE(s.eingangsrang, 0);
    }
}

void TestFensterlayout::dateipanel_data() {
    QTest::addColumn<int>("seite");
    QTest::addColumn<QRect>("datei");
    QTest::addColumn<QRect>("oeffnen");
    QTest::addColumn<QRect>("vorschau");
    QTest::addColumn<QRect>("zweiteListe");
    QTest::addColumn<QRect>("panelListe");

    // Panel 11520 x 9778: tabs 420 high, bottom bar from 9088; a quarter is 2444.
    const QRect keins(0, 0, 0, 0);
    for (int seite : {12, 13, 14})
        QTest::addRow("Seite %d", seite)
            << seite << keins << keins << keins << keins << QRect(0, 420, 11520, 8668);
    // Konvertieren has a file row 300 high with the 1200 wide open button at its right. Preview
    // and second list are 9778 / 4 = 2444 high each, starting at 720, and the panel list takes the
    // rest: 9088 - 5608 = 3480.
    QTest::newRow("Konvertieren") << 15 << QRect(0, 420, 10320, 300) << QRect(10320, 420, 1200, 300)
                                  << QRect(0, 720, 11520, 2444) << QRect(0, 3164, 11520, 2444)
                                  << QRect(0, 5608, 11520, 3480);
}

void TestFensterlayout::dateipanel() {
    QFETCH(int, seite);
    QFETCH(QRect, datei);
    QFETCH(QRect, oeffnen);
    QFETCH(QRect, vorschau);
    QFETCH(QRect, zweiteListe);
    QFETCH(QRect, panelListe);
    Layoutmasse m = referenz();
    m.seite = seite;
    const Fensterlayout l = fensterlayout(m);

    // The file panel has the same rectangle on every page, equal to the list page's panel.
    QCOMPARE(l.dateipanel, QRect(240, 1611, 11520, 9778));
    QCOMPARE(l.konvertierDatei, datei);
    QCOMPARE(l.konvertierOeffnen, oeffnen);
    QCOMPARE(l.vorschau, vorschau);
    QCOMPARE(l.zweiteListe, zweiteListe);
    QCOMPARE(l.panelListe, panelListe);
    // The panel list always reaches down to the bottom bar, whose two rows fill the panel.
    QCOMPARE(l.panelListe.y() + l.panelListe.height(), l.panelUntereLeiste.y());
    // The M button takes the bottom-right corner, cancel ends where M begins, and search ends at
    // the panel's right edge.
    QCOMPARE(l.panelknoepfe[Panelknopf::M].x() + l.panelknoepfe[Panelknopf::M].width(), 11520);
    QCOMPARE(l.panelknoepfe[Panelknopf::M].y() + l.panelknoepfe[Panelknopf::M].height(), 9778);
    QCOMPARE(l.panelknoepfe[Panelknopf::Abbrechen].x() +
                 l.panelknoepfe[Panelknopf::Abbrechen].width(),
             l.panelknoepfe[Panelknopf::M].x());
    QCOMPARE(l.panelSuche.x() + l.panelSuche.width(), 11520);
}

void TestFensterlayout::endeSymbol_data() {
    QTest::addColumn<int>("suchfeldHoehe");
    QTest::addColumn<int>("beschriftungHoehe");
    QTest::addColumn<bool>("frei");

    QTest::newRow("Referenz") << 345 << 195 << true;
    // Tall title fields push the forward button down to 10400: the end button then ends 25
    // above the status bar, less than vm.
    QTest::newRow("zu nah an der Statusleiste") << 6589 << 195 << false;
    // Buttons 2180 high: the state symbol, centred in a gap smaller than itself, reaches below
    // the end button's top.
    QTest::newRow("ueber dem Zustandssymbol") << 345 << 2000 << false;
}

void TestFensterlayout::endeSymbol() {
    QFETCH(int, suchfeldHoehe);
    QFETCH(int, beschriftungHoehe);
    QFETCH(bool, frei);
    Layoutmasse m = referenz();
    m.suchfeldHoehe = suchfeldHoehe;
    m.beschriftungHoehe = beschriftungHoehe;
    const Fensterlayout l = fensterlayout(m);
    // endeSymbolFrei reports whether the end button keeps its distance. Even when it is false, the
    // end button must end above the status bar.
    QCOMPARE(l.endeSymbolFrei, frei);
    QVERIFY(l.endeKnopf.y() + l.endeKnopf.height() <= 11600);
}

void TestFensterlayout::immerImFenster_data() {
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("massstab");
    QTest::addColumn<bool>("raumFuerAlles");

    // With doubled controls a window up to 768 pixels high cannot hold the input rows, the page
    // caption and a list panel of half the content below each other: there the controls are
    // only kept inside the window.
    for (int massstab : {1, 2}) {
        for (const QSize& groesse : {QSize(640, 480), QSize(800, 600), QSize(1024, 768),
                                     QSize(1280, 1024), QSize(1366, 768), QSize(1920, 1080)})
            QTest::addRow("%dx%d Massstab %d", groesse.width(), groesse.height(), massstab)
                << groesse.width() << groesse.height() << massstab
                << (massstab == 1 || groesse.height() > 768);
    }
    // Far below the smallest real window: everything collapses, nothing turns negative.
    QTest::newRow("winzig") << 40 << 40 << 2 << false;
}

void TestFensterlayout::immerImFenster() {
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(int, massstab);
    QFETCH(bool, raumFuerAlles);
    // Each row runs pages 0 to 15, with and without frame, with all bars on and all off: 64
    // layouts.
    for (int seite = 0; seite <= 15; ++seite) {
        for (bool holzrahmen : {false, true}) {
            for (bool leisten : {true, false}) {
                Layoutmasse m = fenster(breite, hoehe, massstab);
                m.seite = seite;
                m.holzrahmen = holzrahmen;
                m.symbolleiste = m.reiterleiste = m.adressleiste = leisten;
                const Fensterlayout l = fensterlayout(m);
                // Clamped at 0 because innenHoehe may be smaller than the status bar, as in
                // "winzig" with 0 - 800.
                const int statusOben = qMax(0, m.innenHoehe - m.statusleisteHoehe);
                const QRect oberhalbStatus(0, 0, m.innenBreite, statusOben);

                for (const auto& [name, r] : imFenster(l))
                    QVERIFY2(liegtIn(r, oberhalbStatus),
                             qPrintable(beschreibung(name, r, oberhalbStatus)));
                // The progress bar must lie in the status strip below statusOben.
                QVERIFY(liegtIn(l.fortschritt,
                                QRect(0, statusOben, m.innenBreite, m.innenHoehe - statusOben)));
                // Panel contents are checked against the panel's own size at the origin, matching
                // their panel-relative coordinates.
                const QRect listenfeld(QPoint(0, 0), l.listenfeld.size());
                for (const auto& [name, r] : imListenfeld(l))
                    QVERIFY2(liegtIn(r, listenfeld), qPrintable(beschreibung(name, r, listenfeld)));
                const QRect panel(QPoint(0, 0), l.dateipanel.size());
                for (const auto& [name, r] : imDateipanel(l))
                    QVERIFY2(liegtIn(r, panel), qPrintable(beschreibung(name, r, panel)));
                QVERIFY(l.spalten.fremdsprache >= 0 && l.rolladeMax >= 0);

                // Neighbours stay apart; the learn controls only count on the pages that show
                // them below the list panel.
                QList<QPair<QRect, QRect>> nachbarn = {
                    {l.textbereich, l.notenspalte},
                    {l.statusbild, l.speichernKnopf},
                    {l.speichernKnopf, l.zurueckKnopf},
                    {l.liste, l.suchfeld},
                    {l.suchfeld, l.lernenKnopf},
                    {l.listeAbbrechen, l.mKnopf},
                    {l.panelReiter, l.panelListe},
                    {l.panelListe, l.panelUntereLeiste},
                    {l.vorschau, l.zweiteListe},
                    {l.zweiteListe, l.panelUntereLeiste},
                    {l.vorschau, l.panelUntereLeiste},
                    {l.panelknoepfe[Panelknopf::Abbrechen], l.panelknoepfe[Panelknopf::M]}};
                // The learn controls are checked for overlap only on pages 0 and 2 to 6 and only
                // where raumFuerAlles holds; elsewhere only containment applies.
                if (raumFuerAlles && seite != 1 && seite < 7)
                    nachbarn += {{l.listenfeld, l.titel1},       {l.titel1, l.titel2},
                                 {l.titel1, l.eingabe0},         {l.eingabe0, l.eingabe1},
                                 {l.aktionsbild, l.eingabe0},    {l.eingabe1, l.hinweis},
                                 {l.eingabe0, l.seitentitel},    {l.eingabe1, l.aktionsknopf},
                                 {l.komma, l.eingabe1},          {l.vorKnopf, l.zurueckLernen},
                                 {l.vorKnopf, l.zustandssymbol}, {l.vorKnopf, l.endeKnopf},
                                 {l.loeschC[0], l.loeschC[1]},   {l.loeschC[1], l.loeschC[2]}};
                for (const auto& [a, b] : nachbarn)
                    QVERIFY2(!ueberlappen(a, b),
                             qPrintable(QStringLiteral("Seite %1, Holzrahmen %2: %3 %4")
                                            .arg(seite)
                                            .arg(holzrahmen)
                                            .arg(text(a), text(b))));
            }
        }
    }
}

void TestFensterlayout::symboleImRechtenRand_data() {
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::newRow("Vorgabe") << 960 << 680;
    QTest::newRow("800x600") << 800 << 600;
    QTest::newRow("640x480") << 640 << 480;
    QTest::newRow("1920x1080") << 1920 << 1080;
    QTest::newRow("schmaler als die Symbole") << 300 << 200;
}

// The "z" and the "P" (as wide as they are at 96 dpi) stand in the margin right of the grade
// column, as far from the window's edge as from the column; a margin narrower than they are
// still keeps them inside the window.
void TestFensterlayout::symboleImRechtenRand() {
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    Layoutmasse m = fenster(breite, hoehe, 1);
    // Widths as at 96 dpi replace the reference's 240 x 300 symbols.
    m.sonderzeichenSymbol = QSize(105, 210);
    m.pausenSymbol = QSize(135, 210);
    const Fensterlayout l = fensterlayout(m);
    for (const QRect& r : {l.sonderzeichenSymbol, l.pausenSymbol}) {
        // randLinks is the gap from the grade column to the symbol, and randRechts the gap from
        // the symbol to the window edge.
        const int randLinks = r.x() - (l.notenspalte.x() + l.notenspalte.width());
        const int randRechts = m.innenBreite - (r.x() + r.width());
        QVERIFY2(randRechts >= 0, qPrintable(text(r)));
        // With a margin narrower than the symbol, only containment is checked. For example, 300
        // pixels give 4500 twips and hm 90, less than 105.
        if (l.hm < r.width())
            continue;
        // Centred to within one twip, which allows for an odd leftover.
        QVERIFY2(randLinks >= 0 && qAbs(randLinks - randRechts) <= 1, qPrintable(text(r)));
    }
}

void TestFensterlayout::twipsProPixelNachDpi_data() {
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("twips");
    QTest::newRow("96 dpi") << 96.0 << 15.0;
    QTest::newRow("120 dpi") << 120.0 << 12.0;
    QTest::newRow("144 dpi") << 144.0 << 10.0;
    QTest::newRow("192 dpi") << 192.0 << 7.5;
}

void TestFensterlayout::twipsProPixelNachDpi() {
    QFETCH(double, dpi);
    QFETCH(double, twips);
    // 1440 twips per inch divided by the dpi: 96 gives 15 and 192 gives 7.5.
    QCOMPARE(twipsProPixel(dpi), twips);
    // A 640 x 480 window measured in twips converts back to its pixels.
    const int breite = inTwips(640, twips);
    const int hoehe = inTwips(480, twips);
    QCOMPARE(inPixel(QRect(0, 0, breite, hoehe), twips), QRect(0, 0, 640, 480));
}

void TestFensterlayout::pixelRundreise_data() {
    QTest::addColumn<double>("faktor");
    QTest::newRow("15") << 15.0;
    QTest::newRow("12") << 12.0;
    QTest::newRow("7.5") << 7.5;
    QTest::newRow("11.25") << 11.25;
}

void TestFensterlayout::pixelRundreise() {
    QFETCH(double, faktor);
    // Every pixel count from 0 to 2000 must survive the trip pixels to twips to rounded pixels.
    for (int pixel = 0; pixel <= 2000; ++pixel)
        QCOMPARE(qRound(inTwips(pixel, faktor) / faktor), pixel);

    // Rectangles cut from one twips row at odd places still tile the row in pixels.
    const QList<int> schnitte = {0, 7, 1003, 1004, 2222, 4999, 7777, 9600};
    // -1 marks that no rectangle has been converted yet, so the first one has no predecessor to
    // meet.
    int links = -1;
    for (qsizetype i = 0; i + 1 < schnitte.size(); ++i) {
        const QRect twips(schnitte[i], 33, schnitte[i + 1] - schnitte[i], 1001);
        const QRect pixel = inPixel(twips, faktor);
        QVERIFY(pixel.width() >= 0);
        // Each pixel rectangle must start where the previous one ended, so rounding leaves no gap
        // or overlap.
        if (links >= 0)
            QCOMPARE(pixel.x(), links);
        links = pixel.x() + pixel.width();
        // The pixel x must lie within half a pixel of the twips x.
        QVERIFY(qAbs(pixel.x() * faktor - twips.x()) <= faktor / 2);
    }
    // The last right edge must equal 9600 twips rounded: 640 at 15, 1280 at 7.5, and 853 at 11.25.
    QCOMPARE(links, qRound(9600 / faktor));
}

// Supplies main for this test class.
KARTUMA_KERNTEST_MAIN(TestFensterlayout)
#include "tst_fensterlayout.moc"

/*
 * Checks how designs, background pictures, fonts, window position and the speaker switch change
 * the main window. The tests go through menu entries, the stored options and Erscheinung's
 * anwenden, which applies the stored options as a program start does. A fresh home folder and
 * window are made before each test. Dialogs answer from what the test prepared, and the recorders
 * for questions, sounds and errors are checked afterwards. Several tests write options directly,
 * then call anwenden to check how stored values are read back, including values that are unusable,
 * too large or missing.
 */
#include "testdaten.h"
#include "testfenster.h"
#include "testmain.h"

#include "einstellungen/optionen.h"
#include "fenster/erscheinung.h"
#include "fenster/fensterposition.h"
#include "oberflaeche/befehlsregister.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/statusleiste.h"

#include "adressleiste/adresszeile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <array>

namespace {

// The start of the error entry for a rejected picture; tests append the path, and the list's line
// end where the whole entry is compared.
const QString kZuGross =
    QStringLiteral("..... = Design-Auswahl, Hintergrundbild, Bilddatei zu groß.");

// A picture file of `bytes` bytes: a small PNG, padded at its end, which readers ignore.
QString bilddatei(const QString& pfad, qint64 bytes) {
    // The PNG fills the first bytes of the file; the zero padding after its end makes the file
    // exactly `bytes` long, for example 500000 or 2000001.
    QImage bild(64, 48, QImage::Format_RGB32);
    bild.fill(QColor(200, 220, 240));
    bild.save(pfad, "PNG");
    QFile datei(pfad);
    datei.open(QIODevice::Append);
    datei.write(QByteArray(bytes - datei.size(), '\0'));
    return pfad;
}

// A bitmap whose header claims 10000 by 10000 pixels: 300 MB once decoded, 54 bytes on disk.
QString riesenbild(const QString& pfad) {
    QByteArray kopf(54, '\0');
    // Writes a 32-bit value least significant byte first, so 10000 (0x2710) lands as 0x10, 0x27,
    // 0, 0.
    const auto setzen = [&kopf](int stelle, quint32 wert) {
        for (int i = 0; i < 4; ++i)
            kopf[stelle + i] = char((wert >> (8 * i)) & 0xFF);
    };
    kopf[0] = 'B';
    kopf[1] = 'M';
    setzen(2, 54);
    setzen(10, 54);
    setzen(14, 40);
    // The claimed width and height; with 24 bits, that is 3 bytes per pixel, this decodes to 10000
    // × 10000 × 3 = 300,000,000 bytes, although no pixel data follows the 54-byte header.
    setzen(18, 10000);
    setzen(22, 10000);
    kopf[26] = 1;
    kopf[28] = 24;
    QFile datei(pfad);
    datei.open(QIODevice::WriteOnly);
    datei.write(kopf);
    return pfad;
}

} // namespace

class TestErscheinung : public Testfall {
    Q_OBJECT

private:
    // Made anew in init and dropped in cleanup, so settings and window state never carry over
    // between tests.
    std::unique_ptr<Testfenster> m_t;

    Hauptfenster& fenster() { return *m_t->fenster; }
    Erscheinung& erscheinung() { return m_t->zugang().erscheinung(); }
    const Seitenelemente& e() { return m_t->zugang().elemente(); }
    Einstellungsspeicher& einstellungen() { return m_t->programm.einstellungen; }
    QString fehler() { return m_t->programm.fehlerliste.text(); }
    QString status() {
        return fenster().statusBar()->findChild<QLabel*>(QStringLiteral("StatusBar1_1"))->text();
    }
    QColor fensterfarbe() { return fenster().palette().color(QPalette::Window); }
    QAction* eintrag(const QString& name) { return fenster().menuBar()->findChild<QAction*>(name); }
    // "Buttons shown" means the navigation button is visible and its text label hidden; picture
    // designs show the text symbol instead.
    bool knoepfeGezeigt() {
        return e().navigation.weiter.knopf->isVisible() && !e().navigation.weiter.text->isVisible();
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

    // Zero, 24 and a non-number each end in design 1's grey with buttons.
    void unbrauchbareNummerGibtDesignEins_data() {
        QTest::addColumn<QString>("wert");
        QTest::newRow("0") << QStringLiteral("0");
        QTest::newRow("24") << QStringLiteral("24");
        QTest::newRow("abc") << QStringLiteral("abc");
    }
    void unbrauchbareNummerGibtDesignEins() {
        QFETCH(QString, wert);
        // Design 5 first hides the buttons, so the later checks prove the fallback really changed
        // the window.
        einstellungen().schreiben(Optionen::Design, QStringLiteral("5"));
        erscheinung().anwenden();
        QVERIFY(!knoepfeGezeigt());
        einstellungen().schreiben(Optionen::Design, wert);
        erscheinung().anwenden();
        QCOMPARE(fensterfarbe(), QColor(192, 192, 192));
        QVERIFY(!erscheinung().bildGezeigt());
        QVERIFY(knoepfeGezeigt());
        // The learn page, entered anew, agrees.
        m_t->zugang().seiten().umschalten(Seite::Lernen);
        QVERIFY(knoepfeGezeigt());
    }

    void bilddesignZeigtBildUndSymbole() {
        // Design 6 is a picture design: the setting is stored, a picture is shown and text symbols
        // replace the buttons.
        eintrag(QStringLiteral("mnuDesign_6"))->trigger();
        QCOMPARE(einstellungen().lesen(Optionen::Design), QStringLiteral("6"));
        QVERIFY(erscheinung().bildGezeigt());
        QVERIFY(!knoepfeGezeigt());
        QVERIFY(e().navigation.weiter.text->isVisible());
        // The grey shadow lies just beside its symbol, not beside the button's place.
        m_t->zugang().seiten().umschalten(Seite::Lernen);
        const Navigationsweg& weiter = e().navigation.weiter;
        QVERIFY(weiter.schatten->isVisible());
        QCOMPARE(weiter.schatten->alignment(), weiter.text->alignment());
        // Black text on the picture's colours.
        QCOMPARE(fenster().palette().color(QPalette::WindowText), QColor(Qt::black));
        // The start mark takes the window colour as its own background through a style sheet.
        QCOMPARE(e().notenskala.startmarke->styleSheet(),
                 QStringLiteral("background-color: %1;").arg(fensterfarbe().name()));
        // Design 18 is a plain colour again and takes the picture away.
        eintrag(QStringLiteral("mnuDesign_18"))->trigger();
        QVERIFY(!erscheinung().bildGezeigt());
        QCOMPARE(fensterfarbe(), QColor(192, 255, 192));
    }

    void dunkleWunschfarbeGibtHelleSchrift() {
        // Sets the colour the colour dialog will return when asked.
        m_t->dateiwahl.farbeSetzen(QColor(20, 30, 60));
        eintrag(QStringLiteral("mnuDesign_23"))->trigger();
        QCOMPARE(m_t->dateiwahl.farbfragen.size(), 1);
        QCOMPARE(m_t->dateiwahl.farbfragen[0].first,
                 QStringLiteral("Ansicht. Andere Farbe wählen..."));
        // The dialog is asked once, with its title and design 1's grey as the starting colour.
        QCOMPARE(m_t->dateiwahl.farbfragen[0].second, QColor(192, 192, 192));
        // The colour is stored as R + 256·G + 65536·B: 20 + 7680 + 3932160 = 3939860.
        QCOMPARE(einstellungen().lesen(Optionen::FFARBE),
                 QString::number(20 + 256 * 30 + 65536 * 60));
        QCOMPARE(einstellungen().lesen(Optionen::Design), QStringLiteral("23"));
        QCOMPARE(fensterfarbe(), QColor(20, 30, 60));
        // A dark background gets white window text, while input fields keep their own black text.
        QCOMPARE(fenster().palette().color(QPalette::WindowText), QColor(Qt::white));
        // Input fields stay black on white.
        QCOMPARE(e().eingabe.antwortfeld->palette().color(QPalette::Text), QColor(Qt::black));
    }

    // The drill's labels on the window's background follow the design's text colour, in their
    // neutral state as after every step.
    void dunkleWunschfarbeGiltAuchImLernschritt() {
        const QString pfad = QDir::home().filePath(QStringLiteral("liste.txt"));
        dateiSchreiben(pfad, "Englisch\tDeutsch\r\nhouse\tHaus\t6\t1\r\n");
        m_t->zugang().oeffner().listeEinlesen(pfad);
        m_t->dateiwahl.farbeSetzen(QColor(20, 30, 60));
        eintrag(QStringLiteral("mnuDesign_23"))->trigger();
        // Leaving and entering the learn page again makes it lay out a step, which is when the
        // drill labels get their colours.
        m_t->zugang().seiten().umschalten(Seite::Liste);
        m_t->zugang().seiten().umschalten(Seite::Lernen);
        QCOMPARE(e().eingabe.frage->text(), QStringLiteral("house"));
        const std::array<const QWidget*, 5> felder{
            e().eingabe.frage, e().navigation.weiter.text, e().navigation.ende.text,
            e().eingabe.uebersetzungssymbol, e().sonderzeichensymbol};
        for (const QWidget* feld : felder)
            QCOMPARE(feld->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(e().eingabe.fragefeld->palette().color(QPalette::Text), QColor(Qt::black));
    }

    void abgebrocheneFarbwahlLaesstAllesStehen() {
        // No colour was set, so the colour question is answered as cancelled.
        eintrag(QStringLiteral("mnuDesign_23"))->trigger();
        QCOMPARE(m_t->dateiwahl.farbfragen.size(), 1);
        QCOMPARE(einstellungen().lesen(Optionen::Design), QStringLiteral("1"));
        // 12632256 is 192 + 256·192 + 65536·192, design 1's grey, the stored colour still in
        // place.
        QCOMPARE(einstellungen().lesen(Optionen::FFARBE), QStringLiteral("12632256"));
    }

    void eigenesBildBleibtGewaehlt() {
        // At 500000 bytes the picture is small enough to be accepted.
        const QString pfad = bilddatei(QDir::home().filePath(QStringLiteral("bild.png")), 500000);
        m_t->dateiwahl.antwortSetzen(pfad);
        eintrag(QStringLiteral("mnuDesign_14"))->trigger();
        // The last file request records the dialog's title and filters.
        const Dateiwunsch& wunsch = m_t->dateiwahl.wuensche().constLast();
        QCOMPARE(wunsch.titel, QStringLiteral("Ein Hintergrundbild auswählen..."));
        QCOMPARE(wunsch.filter[0].name, QStringLiteral("Hintergrund-Bild (*.bmp;*.jpg)"));
        QCOMPARE(wunsch.filter[1].name, QStringLiteral("Alle Dateien (*.*)"));
        QCOMPARE(einstellungen().lesen(Optionen::FHINTERGRUNDBILD), pfad);
        QCOMPARE(einstellungen().lesen(Optionen::Design), QStringLiteral("14"));
        QVERIFY(erscheinung().bildGezeigt());
        QCOMPARE(fehler(), QString());
        // The next choice starts where the last picture lies.
        eintrag(QStringLiteral("mnuDesign_14"))->trigger();
        QCOMPARE(m_t->dateiwahl.wuensche().constLast().startordner, QDir::homePath());
        QCOMPARE(m_t->dateiwahl.wuensche().constLast().dateiname, QStringLiteral("bild.png"));
        // A start finds it again.
        erscheinung().anwenden();
        QVERIFY(erscheinung().bildGezeigt());
    }

    void zuGrosseDateiWirdImMenueAbgewiesen() {
        // 2000001 bytes is 1953.1 KiB, shown in German form as "1.953 KB".
        const QString pfad = bilddatei(QDir::home().filePath(QStringLiteral("gross.png")), 2000001);
        m_t->dateiwahl.antwortSetzen(pfad);
        m_t->rueckfrage.erwarten(
            hinweis(pfad + QStringLiteral(" = 1.953 KB\r\n\r\nHinweis: Die Datei ist zu groß.\r\n"
                                          "Tipp: Das Bild vorher in einem Bildbearbeitungsprogramm "
                                          "komprimieren (*.jpg) < 2 MB\r\n"),
                    QStringLiteral("Kartuma - Hintergrund-Bild")),
            Antwort::Ok);
        eintrag(QStringLiteral("mnuDesign_14"))->trigger();
        // A rejected picture stores nothing, so design 1 and an empty path stay in place.
        QCOMPARE(einstellungen().lesen(Optionen::Design), QStringLiteral("1"));
        QCOMPARE(einstellungen().lesen(Optionen::FHINTERGRUNDBILD), QString());
    }

    void zuGrosseDateiBeimStartZeigtKeinBild() {
        const QString pfad = bilddatei(QDir::home().filePath(QStringLiteral("gross.png")), 2000001);
        einstellungen().schreiben(Optionen::FHINTERGRUNDBILD, pfad);
        einstellungen().schreiben(Optionen::Design, QStringLiteral("14"));
        // A stored picture that is too large is not shown, but unlike a missing file its design
        // setting is kept.
        erscheinung().anwenden();
        QVERIFY(!erscheinung().bildGezeigt());
        QCOMPARE(fehler(), kZuGross + pfad + Fehlerliste::kEnde);
        QCOMPARE(einstellungen().lesen(Optionen::Design), QStringLiteral("14"));
    }

    // Only 54 bytes on disk, yet it is rejected with the same message as a large file, because of
    // its claimed size once decoded.
    void riesigesBildWirdNichtEntpackt() {
        const QString pfad = riesenbild(QDir::home().filePath(QStringLiteral("riesig.bmp")));
        einstellungen().schreiben(Optionen::FHINTERGRUNDBILD, pfad);
        einstellungen().schreiben(Optionen::Design, QStringLiteral("14"));
        erscheinung().anwenden();
        QVERIFY(!erscheinung().bildGezeigt());
        QVERIFY(fehler().startsWith(kZuGross + pfad));
    }

    // A missing picture records the too-large entry, an error 53 entry and a note on the design
    // choice, then clears the design setting; the next anwenden therefore shows the default
    // buttons.
    void fehlendeDateiSetztDasDesignZurueck() {
        const QString pfad = QDir::home().filePath(QStringLiteral("weg.jpg"));
        einstellungen().schreiben(Optionen::FHINTERGRUNDBILD, pfad);
        einstellungen().schreiben(Optionen::Design, QStringLiteral("14"));
        erscheinung().anwenden();
        QVERIFY(!erscheinung().bildGezeigt());
        QVERIFY(fehler().contains(kZuGross + pfad));
        QVERIFY(fehler().contains(QStringLiteral("53 = ")));
        QVERIFY(fehler().contains(QStringLiteral(", Design-Auswahl")));
        QCOMPARE(einstellungen().lesen(Optionen::Design), QString());
        erscheinung().anwenden();
        QVERIFY(knoepfeGezeigt());
    }

    void ansichtMenueHaktDasGewaehlte() {
        einstellungen().schreiben(Optionen::Design, QStringLiteral("17"));
        einstellungen().schreiben(Optionen::Schrifttyp, QStringLiteral("3"));
        auto* ansicht = fenster().menuBar()->findChild<QMenu*>(QStringLiteral("mnuAnsicht"));
        // The menu ticks the current design and font only when it is about to show, so the signal
        // is sent here by hand.
        Q_EMIT ansicht->aboutToShow();
        QVERIFY(eintrag(QStringLiteral("mnuDesign_17"))->isChecked());
        QVERIFY(!eintrag(QStringLiteral("mnuDesign_1"))->isChecked());
        QVERIFY(eintrag(QStringLiteral("mnuSchrifttyp_3"))->isChecked());
        QCOMPARE(eintrag(QStringLiteral("mnuDesign_2"))->text(),
                 QStringLiteral("Grau Alu              3D"));
        QCOMPARE(eintrag(QStringLiteral("mnuSchrifttyp_1"))->text(),
                 QStringLiteral("MS Sans Serif (Standard)"));
        QCOMPARE(eintrag(QStringLiteral("mnuSchrifttyp_10"))->text(), QStringLiteral("System"));
        QCOMPARE(fenster().menuBar()->findChild<QMenu*>(QStringLiteral("mnuSchrifttyp"))->title(),
                 QStringLiteral("Schriftttyp            Strg+A"));
    }

    void schrifttypAusDemMenue() {
        // Font type 5 maps to bold Liberation Mono on all three fields, while the status bar names
        // it Courier.
        eintrag(QStringLiteral("mnuSchrifttyp_5"))->trigger();
        QCOMPARE(einstellungen().lesen(Optionen::Schrifttyp), QStringLiteral("5"));
        QCOMPARE(status(), QStringLiteral("Auswahl Schrifttyp (Strg+A):  Courier"));
        for (QWidget* feld : {static_cast<QWidget*>(e().eingabe.fragefeld),
                              static_cast<QWidget*>(e().eingabe.antwortfeld),
                              static_cast<QWidget*>(e().eingabe.frage)}) {
            QCOMPARE(feld->font().family(), QStringLiteral("Liberation Mono"));
            QVERIFY(feld->font().bold());
        }
        // Type 9 gives italic Liberation Sans.
        eintrag(QStringLiteral("mnuSchrifttyp_9"))->trigger();
        QVERIFY(e().eingabe.antwortfeld->font().italic());
        QCOMPARE(e().eingabe.antwortfeld->font().family(), QStringLiteral("Liberation Sans"));
    }

    void strgANachDemLetztenGibtEins() {
        einstellungen().schreiben(Optionen::Schrifttyp, QStringLiteral("10"));
        // Stepping on from 10, the last type, wraps around to 1, which the status names MS Sans
        // Serif and the fields draw in DejaVu Sans.
        erscheinung().schrifttypWeiter();
        QCOMPARE(einstellungen().lesen(Optionen::Schrifttyp), QStringLiteral("1"));
        QCOMPARE(status(), QStringLiteral("Auswahl Schrifttyp (Strg+A):  MS Sans Serif"));
        QCOMPARE(e().eingabe.antwortfeld->font().family(), QStringLiteral("DejaVu Sans"));
    }

    void startWendetDenSchrifttypAn() {
        einstellungen().schreiben(Optionen::Schrifttyp, QStringLiteral("2"));
        erscheinung().anwenden();
        QCOMPARE(e().eingabe.fragefeld->font().family(), QStringLiteral("Liberation Serif"));
    }

    void maximiertGespeichertWirdMaximiertWiederhergestellt() {
        // Window state changes arrive from the window system later, so QTRY waits for them.
        fenster().showMaximized();
        QTRY_VERIFY(fenster().isMaximized());
        eintrag(QStringLiteral("mnuFensterpositionSpeichern"))->trigger();
        // A maximised window is stored with -1 as its left edge, and saving plays one sound.
        QCOMPARE(einstellungen().lesen(Optionen::FensterPosLinks), QStringLiteral("-1"));
        QCOMPARE(m_t->klang.gespielt.size(), 1);
        fenster().showNormal();
        QTRY_VERIFY(!fenster().isMaximized());
        // Going to the stored position switches the position on and maximises the window again.
        eintrag(QStringLiteral("mnuGeheZuFensterposition"))->trigger();
        QCOMPARE(einstellungen().lesen(Optionen::FensterPositionEinschalten), QStringLiteral("1"));
        QTRY_VERIFY(fenster().isMaximized());
    }

    void gespeichertePositionKommtWieder() {
        fenster().showNormal();
        fenster().resize(600, 400);
        fenster().move(40, 30);
        eintrag(QStringLiteral("mnuFensterpositionSpeichern"))->trigger();
        // 600 × 400 pixels are stored as 9000 × 6000 twips, 15 twips per pixel.
        QCOMPARE(einstellungen().lesen(Optionen::FensterPosRechts), QStringLiteral("9000"));
        QCOMPARE(einstellungen().lesen(Optionen::FensterPosUnten), QStringLiteral("6000"));
        fenster().resize(300, 300);
        QAction* einschalten = eintrag(QStringLiteral("mnuFensterpositionEinschalten"));
        einschalten->trigger();
        QVERIFY(einschalten->isChecked());
        QCOMPARE(fenster().size(), QSize(600, 400));
        // Switched off again: the plain place, a window of 12000 twips kept on the screen.
        einschalten->trigger();
        QCOMPARE(einstellungen().lesen(Optionen::FensterPositionEinschalten), QStringLiteral("0"));
        const QRect schirm = fenster().screen()->availableGeometry();
        // 12000 twips at 15 per pixel is 800 pixels, capped at the screen's available width.
        QCOMPARE(fenster().width(), qMin(800, schirm.width()));
        QVERIFY(schirm.contains(fenster().frameGeometry().topLeft()));
    }

    void lautsprecherSchaltetDieToene() {
        Klickfeld* lautsprecher = e().lautsprecher;
        QCOMPARE(lautsprecher->objectName(), QStringLiteral("Label6"));
        QCOMPARE(lautsprecher->toolTip(), QStringLiteral("Schaltertöne Ein/Aus"));
        // Applied first, so the speaker shows the picture for sounds on before it is clicked.
        erscheinung().anwenden();
        const QImage an = lautsprecher->pixmap().toImage();
        QTest::mouseClick(lautsprecher, Qt::LeftButton);
        QCOMPARE(einstellungen().lesen(Optionen::Schaltertoene), QStringLiteral("0"));
        // Switching the sounds off plays nothing, and the speaker changes its picture.
        QVERIFY(m_t->klang.gespielt.isEmpty());
        QVERIFY(lautsprecher->pixmap().toImage() != an);
        // The menu entry switches them back, and the speaker follows.
        eintrag(QStringLiteral("mnuSchaltertoene"))->trigger();
        QCOMPARE(einstellungen().lesen(Optionen::Schaltertoene), QStringLiteral("1"));
        // Switching them on again plays one sound and brings back the first picture.
        QCOMPARE(m_t->klang.gespielt.size(), 1);
        QCOMPARE(lautsprecher->pixmap().toImage(), an);
    }

    void lampeUndPfeileHabenDieFormIhrerBilder() {
        erscheinung().anwenden();
        const QWidget* lampe = e().eingabe.lampe;
        // A non-empty mask without the corner pixel means the widget is cut to its picture's shape
        // rather than drawn as a full rectangle.
        QVERIFY(!lampe->mask().isEmpty());
        QVERIFY(!lampe->mask().contains(QPoint(0, 0)));
        for (QToolButton* pfeil : m_t->zugang().adresszeile()->pfeile()) {
            QVERIFY(!pfeil->mask().isEmpty());
            QVERIFY(!pfeil->mask().contains(QPoint(0, 0)));
        }
    }
};

KARTUMA_TEST_MAIN(TestErscheinung)

#include "tst_erscheinung.moc"

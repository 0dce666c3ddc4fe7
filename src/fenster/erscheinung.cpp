/*
 * Carries the look settings onto the main window and builds the menus that change them. Each
 * choice writes its setting first, then puts it on the window, and ends with `m_anordnen` so the
 * layout is measured again. `anwenden` does the whole set in a fixed order: window position,
 * design, font type, speaker symbol, layout. Designs of kind Wunschfarbe and Bilddatei first ask
 * the learner for a colour or a picture file and stop on cancel. Menu entries carry their design
 * or font number as data, which the Ansicht menu compares with the settings each time it opens to
 * tick the current entries.
 */
#include "fenster/erscheinung.h"

#include "adressleiste/adresszeile.h"
#include "einstellungen/optionen.h"
#include "fenster/fensterposition.h"
#include "fenster/schriftanwendung.h"
#include "klaenge/schaltertoene.h"
#include "lernen/schrifttypen.h"
#include "oberflaeche/befehlsregister.h"
#include "oberflaeche/designs.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/statusleiste.h"
#include "oberflaeche/symbole.h"
#include "plattform/dateiwahl.h"
#include "plattform/rueckfrage.h"
#include "programm/programm.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QToolButton>

namespace {

// Upper bound in bytes for a chosen background picture; a larger file is refused with a notice
// before its path is written to the settings.
constexpr qint64 kGroessteDatei = 2000000;
const QString kBildtitel = kProgrammtitel + QStringLiteral(" - Hintergrund-Bild");

// "###,###0": thousands grouped with ".".
QString kilobyte(qint64 bytes) {
    // A fixed German locale, so the grouping separator does not depend on the system's locale.
    // Integer division truncates, so 1536 bytes show as 1 and 2 500 000 bytes as 2.441.
    QLocale deutsch(QLocale::German, QLocale::Germany);
    // Resetting to the default options keeps group separators in the output.
    deutsch.setNumberOptions(QLocale::DefaultNumberOptions);
    return deutsch.toString(bytes / 1024);
}

// Copies the address line's arrow tool buttons into a list of their base type, the form
// `Designanwendung::Teile` takes.
QList<QAbstractButton*> pfeile(const Adresszeile& adresse) {
    QList<QAbstractButton*> knoepfe;
    for (QToolButton* pfeil : adresse.pfeile())
        knoepfe.append(pfeil);
    return knoepfe;
}

} // namespace

Erscheinung::Erscheinung(Programm& programm, const Teile& teile, std::function<void()> anordnen,
                         QObject* eltern)
    : QObject(eltern), m_programm(programm), m_teile(teile), m_anordnen(std::move(anordnen)),
      m_design(programm, {teile.fenster, teile.flaeche, teile.status, pfeile(teile.adresse),
                          teile.e.eingabe, teile.e.navigation, teile.e.notenskala}) {
    // A click on the speaker toggles the switch-sound setting, plays the Blubb sound and redraws
    // the symbol from the new setting.
    connect(m_teile.e.lautsprecher, &Klickfeld::geklickt, this, [this] {
        m_programm.einstellungen.umlegen(Optionen::Schaltertoene);
        m_programm.ton(Schalterton::Blubb);
        lautsprecherZeigen();
    });
}

// The position comes first and `m_anordnen` last, so the layout measures the widgets after the
// design and font type have been applied.
void Erscheinung::anwenden() {
    fensterpositionAnwenden();
    m_design.anwenden(gewaehltesDesign(m_programm.einstellungen));
    // A font type of 0 or below leaves the fonts as they are.
    if (m_programm.einstellungen.zahl(Optionen::Schrifttyp) > 0)
        schrifttypAnwenden(int(m_programm.einstellungen.zahl(Optionen::Schrifttyp)), m_teile.e);
    lautsprecherZeigen();
    m_anordnen();
}

void Erscheinung::fensterpositionAnwenden() {
    ::fensterpositionAnwenden(m_teile.fenster, m_programm.einstellungen);
}

void Erscheinung::designWaehlen(int nummer) {
    const Design& d = design(nummer);
    // A cancelled dialog or a refused file leaves design, setting and layout unchanged, because
    // the method returns before any of them.
    if (d.art == Designart::Wunschfarbe && !farbeWaehlen())
        return;
    if (d.art == Designart::Bilddatei && !bildWaehlen())
        return;
    // A design that failed has emptied the setting; it stays empty, so the next start does not
    // meet the failure again.
    if (m_design.anwenden(nummer))
        m_programm.einstellungen.schreiben(Optionen::Design, QString::number(nummer));
    // The layout is redone even after a failed design, since the design decides whether the wooden
    // frame's tripled margins apply.
    m_anordnen();
}

bool Erscheinung::farbeWaehlen() {
    // The dialog starts from the stored colour; the chosen one is stored masked to its 24 RGB
    // bits, so the alpha byte of `rgb()` is dropped.
    const unsigned vorgabe = farbeAusZahl(m_programm.einstellungen.zahl(Optionen::FFARBE));
    const std::optional<QColor> farbe = m_programm.plattform.dateiwahl.farbeWaehlen(
        QStringLiteral("Ansicht. Andere Farbe wählen..."), QColor::fromRgb(vorgabe));
    if (!farbe)
        return false;
    m_programm.einstellungen.schreiben(Optionen::FFARBE,
                                       QString::number(farbzahl(farbe->rgb() & 0xFFFFFF)));
    return true;
}

bool Erscheinung::bildWaehlen() {
    const QString bisher = m_programm.einstellungen.lesen(Optionen::FHINTERGRUNDBILD);
    const QFileInfo bisherInfo(bisher);
    // The dialog opens in the folder and with the file name of the picture used before, or with no
    // preset when none is stored.
    const QString pfad = m_programm.plattform.dateiwahl.oeffnen(
        {QStringLiteral("Ein Hintergrundbild auswählen..."),
         bisher.isEmpty() ? QString() : bisherInfo.absolutePath(),
         bisher.isEmpty() ? QString() : bisherInfo.fileName(),
         {{QStringLiteral("Hintergrund-Bild (*.bmp;*.jpg)"), QStringLiteral("*.bmp;*.jpg")},
          {QStringLiteral("Alle Dateien (*.*)"), QStringLiteral("*.*")}},
         0});
    // An empty path counts as a cancel.
    if (pfad.isEmpty())
        return false;
    // Only the file size is checked here; a file of exactly 2 000 000 bytes passes. Pixel limits
    // are checked when the picture is read.
    const qint64 bytes = QFileInfo(pfad).size();
    if (bytes > kGroessteDatei) {
        // The notice gives the size in KB, e.g. 3 000 000 bytes as "2.929 KB"; the setting keeps
        // the previous picture.
        m_programm.plattform.rueckfrage.fragen(hinweis(
            pfad + QStringLiteral(" = ") + kilobyte(bytes) + QStringLiteral(" KB") + kZeilenende +
                kZeilenende + QStringLiteral("Hinweis: Die Datei ist zu groß.") + kZeilenende +
                QStringLiteral("Tipp: Das Bild vorher in einem Bildbearbeitungsprogramm "
                               "komprimieren (*.jpg) < 2 MB") +
                kZeilenende,
            kBildtitel));
        return false;
    }
    m_programm.einstellungen.schreiben(Optionen::FHINTERGRUNDBILD, pfad);
    return true;
}

void Erscheinung::schrifttypWaehlen(int nummer) {
    // The setting is written before applying, so `schrifttypWeiter` and the menu's check marks
    // read the new number.
    m_programm.einstellungen.schreiben(Optionen::Schrifttyp, QString::number(nummer));
    schrifttypAnwenden(nummer, m_teile.e);
    m_teile.status.textSetzen(QStringLiteral("Auswahl Schrifttyp (Strg+A):  ") +
                              schrifttyp(nummer).beschriftung);
    m_anordnen();
}

void Erscheinung::schrifttypWeiter() {
    // The next number comes from the stored one through naechsterSchrifttyp and is then handled
    // like a menu choice, status text included.
    schrifttypWaehlen(
        naechsterSchrifttyp(int(m_programm.einstellungen.zahl(Optionen::Schrifttyp))));
}

void Erscheinung::lautsprecherZeigen() const {
    // The symbol follows the setting, not the click, so it also matches after settings were read
    // from a file or switched by the menu command.
    const bool ein = schaltertoeneEin(m_programm.einstellungen);
    m_teile.e.lautsprecher->setPixmap(
        symbol(ein ? QStringLiteral("LAUTSPRECHER") : QStringLiteral("LAUTSPRECHERAUS"))
            .pixmap(20, 20));
}

void Erscheinung::menuesEinreihen(Befehlsregister& befehle, QMenu* ansicht) {
    Einstellungsspeicher& einstellungen = m_programm.einstellungen;
    // The third command also gets a check function that reads the setting each time it is asked.
    befehle.anmelden({
        {Befehl::FensterpositionSpeichern,
         [this] {
             fensterpositionSpeichern(m_teile.fenster, m_programm.einstellungen);
             m_programm.ton(Schalterton::Standard);
         }},
        {Befehl::GeheZuFensterposition,
         [this] {
             m_programm.einstellungen.schreiben(Optionen::FensterPositionEinschalten,
                                                QStringLiteral("1"));
             fensterpositionAnwenden();
         }},
        {Befehl::FensterpositionEinschalten,
         [this] {
             m_programm.einstellungen.umlegen(Optionen::FensterPositionEinschalten);
             fensterpositionAnwenden();
         },
         [&einstellungen] {
             return einstellungen.ein(Optionen::FensterPositionEinschalten);
         }},
    });
    ansicht->addSeparator();
    ansicht->addMenu(designmenue(ansicht));
    ansicht->addMenu(schriftmenue(ansicht));
    befehle.einreihen(ansicht, {kTrenner, Befehl::FensterpositionSpeichern,
                                Befehl::GeheZuFensterposition, Befehl::FensterpositionEinschalten});
    // The speaker symbol follows the menu command too; when the registry has no such action, no
    // link is made.
    if (QAction* schalter = befehle.aktion(Befehl::Schaltertoene))
        connect(schalter, &QAction::triggered, this, [this] { lautsprecherZeigen(); });
    // Check marks are set from the settings each time the menu opens, so they match however the
    // setting changed. A font type of 0 matches no entry and leaves none ticked. The action groups
    // must exist, which the two menu builders above ensure.
    connect(ansicht, &QMenu::aboutToShow, this, [this] {
        const int gewaehlt = gewaehltesDesign(m_programm.einstellungen);
        for (QAction* a : m_designs->actions())
            a->setChecked(a->data().toInt() == gewaehlt);
        const int schrift = int(m_programm.einstellungen.zahl(Optionen::Schrifttyp));
        for (QAction* a : m_schriften->actions())
            a->setChecked(a->data().toInt() == schrift);
    });
}

QMenu* Erscheinung::designmenue(QMenu* ansicht) {
    // Menu and action group are owned by their Qt parents; the group is kept to tick entries when
    // the menu opens.
    auto* menue = new QMenu(QStringLiteral("Design"), ansicht);
    menue->setObjectName(QStringLiteral("mnuDesign"));
    m_designs = new QActionGroup(menue);
    // Designs 1 to kDesigns inclusive; each entry carries its number as data.
    for (int nummer = 1; nummer <= kDesigns; ++nummer) {
        QAction* eintrag = menue->addAction(design(nummer).beschriftung);
        eintrag->setObjectName(QStringLiteral("mnuDesign_") + QString::number(nummer));
        eintrag->setData(nummer);
        eintrag->setCheckable(true);
        m_designs->addAction(eintrag);
        connect(eintrag, &QAction::triggered, this, [this, nummer] { designWaehlen(nummer); });
    }
    return menue;
}

QMenu* Erscheinung::schriftmenue(QMenu* ansicht) {
    auto* menue = new QMenu(QStringLiteral("Schriftttyp            Strg+A"), ansicht);
    menue->setObjectName(QStringLiteral("mnuSchrifttyp"));
    m_schriften = new QActionGroup(menue);
    // The loop stops below kSchrifttypen, so numbers 1 to kSchrifttypen - 1 appear, and number 1
    // is marked as the default.
    for (int nummer = 1; nummer < kSchrifttypen; ++nummer) {
        QString text = schrifttyp(nummer).beschriftung;
        if (nummer == 1)
            text += QStringLiteral(" (Standard)");
        QAction* eintrag = menue->addAction(text);
        eintrag->setObjectName(QStringLiteral("mnuSchrifttyp_") + QString::number(nummer));
        eintrag->setData(nummer);
        eintrag->setCheckable(true);
        m_schriften->addAction(eintrag);
        connect(eintrag, &QAction::triggered, this, [this, nummer] { schrifttypWaehlen(nummer); });
    }
    return menue;
}

#include "fenster/hauptfenster.h"

#include "adressleiste/adressliste.h"
#include "adressleiste/adresszeile.h"
#include "bearbeiten/editorseiten.h"
#include "bearbeiten/listenbefehle.h"
#include "bearbeiten/listensuche.h"
#include "bearbeiten/loeschknoepfe.h"
#include "bearbeiten/markierbefehle.h"
#include "bearbeiten/titelfelder.h"
#include "bearbeiten/zeilenbefehle.h"
#include "beispiele/beispielbefehle.h"
#include "einstellungen/optionen.h"
#include "einstellungsdatei/einstellungsdatei.h"
#include "export/druckseite.h"
#include "fenster/erscheinung.h"
#include "fenster/fensteranordnung.h"
#include "fenster/lebenslauf.h"
#include "lernen/auswahlhilfe.h"
#include "lernen/lernbefehle.h"
#include "lernen/lernseite.h"
#include "lernen/lernsitzung.h"
#include "lernen/lerntasten.h"
#include "listen/listenmodell.h"
#include "listen/listenoeffner.h"
#include "listen/listenseite.h"
#include "listen/speicherbefehle.h"
#include "listen/textpruefung.h"
#include "listen/textseite.h"
#include "menues/ansichtmenue.h"
#include "menues/dateimenue.h"
#include "menues/hilfemenue.h"
#include "menues/hilfeseite.h"
#include "menues/listenmenue.h"
#include "menues/sonderzeichenmenue.h"
#include "merken/merkbefehle.h"
#include "merken/panelseiten.h"
#include "oberflaeche/befehlsregister.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/listenansicht.h"
#include "oberflaeche/statusleiste.h"
#include "oberflaeche/symbole.h"
#include "plattform/klang.h"
#include "plattform/rueckfrage.h"
#include "plattform/uhr.h"
#include "programm/fenstertitel.h"
#include "programm/programm.h"
#include "seiten/fehlerseite.h"
#include "seiten/seitensteuerung.h"
#include "sonderzeichen/sonderzeichenfeld.h"
#include "statistik/sekundentakt.h"
#include "statistik/statistikbefehle.h"
#include "statistik/statistikseite.h"
#include "statistik/wochenstatistikbefehle.h"
#include "symbolleiste/leistenbefehle.h"
#include "symbolleiste/werkzeugleiste.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>

Hauptfenster::Hauptfenster(Programm& programm, QWidget* eltern)
    : QMainWindow(eltern), m_programm(programm) {
    setObjectName(QStringLiteral("Hauptfenster"));
    fenstertitelSetzen();
    connect(&programm.dokument, &Listendokument::herkunftGeaendert, this,
            &Hauptfenster::fenstertitelSetzen);
    setWindowIcon(symbol(QStringLiteral("kartuma")));
    resize(960, 680);
    flaecheAufbauen();
    // The design, the font type and the window's place dress the surface, at the start and
    // whenever a command or a read settings file changes them.
    m_erscheinung = new Erscheinung(
        programm, {*this, m_flaeche, *m_status, *m_adresse, m_e}, [this] { anordnen(); }, this);

    // The parts, each built from the parts before it:
    // 1. the drill's session, which every open tells to start again;
    m_lernsitzung = std::make_unique<Lernsitzung>(
        programm,
        Lernsitzung::Teile{m_e.eingabe, m_e.loeschsymbole, m_e.navigation, m_e.notenskala,
                           m_e.seitentitel, m_e.sonderzeichen, m_e.textbereich},
        *m_status);
    Lernsitzung& sitzung = *m_lernsitzung;
    // 2. opening and saving, which the pages and commands below all go through;
    m_listen = listenteileBauen(
        programm,
        {m_e.seitentitel.text, m_adresse, m_e.listenfeld.liste, m_status, m_e.notenskala.schnitt},
        m_flaeche,
        {[&sitzung](double startschnitt) { sitzung.listeGeoeffnet(startschnitt); },
         [&sitzung] {
             sitzung.zeileZeigen(Richtung::Zeigen);
         }});
    // 3. the clock, which books the drill's time and saves the minute copy;
    const Lerngang& gang = sitzung.lerngang();
    m_zeit = zeitteileBauen(
        programm, *m_status, *m_listen.speicher, {[this] {
            return isMinimized();
        }},
        [&gang] {
            return Lernstand{gang.richtige(), gang.gelernte(), gang.sitzungsschnitt()};
        });
    // 4. the page switch with every page's role, and the commands that ask the shown page;
    m_seiten = std::make_unique<Seitensteuerung>(programm, m_e);
    seitenAnmelden();
    // Under the menu bar, as the menus' own entries were: it owns every command's action.
    m_befehle = new Befehlsregister(
        [this](Befehl befehl) { return m_seiten->eigenerBefehl(befehl); }, menuBar());
    // 5. what the learner types and clicks with on the pages;
    m_sonderzeichen = std::make_unique<Sonderzeichenfeld>(
        programm, Sonderzeichenfeld::Teile{m_e.eingabe, m_e.listenfeld, m_e.sonderzeichen});
    m_lernen = lernbedienungBauen(programm,
                                  {m_e.eingabe, m_e.navigation, m_e.notenskala, m_e.sonderzeichen},
                                  sitzung, *m_listenseite, this, m_flaeche);
    m_bearbeiten = bearbeitungsteileBauen(
        programm, {m_e.eingabe, m_e.listenfeld, m_e.loeschsymbole}, *m_status, *m_modell,
        *m_listen.oeffner, *m_seiten, [&sitzung] { sitzung.zeileZeigen(Richtung::Zeigen); }, this);
    // 6. the run from start to end;
    m_lebenslauf =
        std::make_unique<Lebenslauf>(programm, *m_listen.oeffner, *m_listen.speicher, *m_zeit.takt,
                                     [this] { return m_textseite->vorDemBeenden(); });
    // 7. the toolbar;
    m_leiste = new Werkzeugleiste(*m_befehle, programm.einstellungen, programm.fehlerliste,
                                  programm.plattform.rueckfrage, m_flaeche);
    if (symbolleisteBauen())
        m_leiste->menuladen();
    leistenbefehleAnmelden(*m_befehle, programm);
    // 8. the settings file, which refreshes the pages, the toolbar, the address line and the
    // appearance after a read;
    m_einstellungsdatei = std::make_unique<Einstellungsdatei>(
        programm, *m_status,
        Einstellungsdatei::Auffrischung{
            [this](Seite seite) { m_seiten->umschalten(seite); }, [this] { m_leiste->menuladen(); },
            [this] { m_adresse->lichtAktualisieren(m_programm.dokument.buch()); },
            [this] {
                m_erscheinung->anwenden();
            }});
    // 9. the menus, which call all of the above.
    menuesAufbauen();

    verbinden();
}

Hauptfenster::~Hauptfenster() = default;

void Hauptfenster::fenstertitelSetzen() {
    setWindowTitle(fenstertitel(m_programm.dokument));
}

// The central area with the address line and the page elements, the status bar and the list's
// model: what every part works on.
void Hauptfenster::flaecheAufbauen() {
    m_flaeche = new QWidget(this);
    m_flaeche->setObjectName(QStringLiteral("Inhalt"));
    setCentralWidget(m_flaeche);
    m_adresse = new Adresszeile(m_flaeche);
    m_e = seitenelementeAufbauen(m_flaeche);
    QFont titelschrift = m_e.seitentitel.text->font();
    titelschrift.setPointSizeF(titelschrift.pointSizeF() * 1.6);
    titelschrift.setBold(true);
    m_e.seitentitel.text->setFont(titelschrift);
    m_e.seitentitel.schatten->setFont(titelschrift);
    m_e.seitentitel.schatten->setStyleSheet(QStringLiteral("color: rgba(0, 0, 0, 60);"));
    m_e.seitentitel.text->raise();
    m_modell = new Listenmodell(m_programm.liste, this);
    m_e.listenfeld.liste->setModel(m_modell);

    m_status = new Statusleiste(this);
    setStatusBar(m_status);
    if (m_programm.fehlerliste.gemeldet())
        m_status->lampeSetzen(QStringLiteral("ICONLEDGELB"));
    connect(&m_programm.fehlerliste, &Fehlerliste::eingetragen, m_status,
            [this] { m_status->lampeSetzen(QStringLiteral("ICONLEDGELB")); });
}

// Each page group brings its own role; a new page is one more line here.
void Hauptfenster::seitenAnmelden() {
    Programm& p = m_programm;
    Seitensteuerung& s = *m_seiten;
    Lernsitzung& sitzung = *m_lernsitzung;
    Listenoeffner& oeffner = *m_listen.oeffner;
    Speicherbefehle& speicher = *m_listen.speicher;
    Lernseite& lernseite = s.rolleAnmelden(
        {Seite::Lesen, Seite::Lernen},
        std::make_unique<Lernseite>(
            p.einstellungen, p.dokument,
            Lernseite::Teile{m_e.eingabe, m_e.navigation, m_e.notenskala, m_e.seitentitel},
            sitzung));
    connect(&p.dokument, &Listendokument::herkunftGeaendert, this,
            [&lernseite] { lernseite.ersterStartHinweisZeigen(); });
    m_listenseite = &s.rolleAnmelden(
        {Seite::Liste},
        std::make_unique<Listenseite>(p, Listenseite::Teile{m_e.eingabe, m_e.listenfeld}, s,
                                      oeffner, speicher));
    m_editorseiten =
        &s.rolleAnmelden({Seite::Einfuegen, Seite::Aendern, Seite::Loeschen, Seite::PlusDatei},
                         std::make_unique<Editorseiten>(
                             p.dokument, p.einstellungen,
                             Editorseiten::Teile{m_e.eingabe, m_e.listenfeld, m_e.loeschsymbole,
                                                 m_e.navigation, m_e.seitentitel},
                             oeffner));
    s.rolleAnmelden({Seite::Hilfe}, std::make_unique<Hilfeseite>(
                                        Hilfeseite::Teile{m_e.notenskala, m_e.textbereich}));
    s.rolleAnmelden({Seite::Fehler},
                    std::make_unique<Fehlerseite>(
                        p.fehlerliste, Fehlerseite::Teile{m_e.listenfeld, m_e.textbereich}));
    Statistikbefehle& statistik = *m_zeit.statistik;
    Wochenstatistikbefehle& woche = *m_zeit.woche;
    s.rolleAnmelden({Seite::Statistik},
                    std::make_unique<Statistikseite>(
                        Statistikseite::Teile{m_e.notenskala, m_e.textbereich},
                        Statistikseite::Dienste{
                            [&sitzung] { return sitzung.notenskala().notendurchschnitt(true); },
                            [&statistik](int schnitt) { return statistik.statistiktext(schnitt); },
                            [&woche] {
                                woche.seiteErstellen();
                            }}));
    m_textseite = &s.rolleAnmelden(
        {Seite::Text}, std::make_unique<Textseite>(
                           p, Textseite::Teile{m_e.listenfeld, m_e.notenskala, m_e.textbereich}, s,
                           oeffner, speicher, *m_status));
    m_druckseite = &s.rolleAnmelden(
        {Seite::Druck}, std::make_unique<Druckseite>(
                            p, Druckseite::Teile{m_e.notenskala, m_e.textbereich}, s, *m_status));
    m_panelseiten = &s.rolleAnmelden(
        {Seite::Einstellungen, Seite::Ordnerdateien, Seite::Merkdateien, Seite::Konvertieren},
        std::make_unique<Panelseiten>(p, m_e.panel, *m_status, [&p](const QString& pfad) {
            return dateigroesse(pfad, p.plattform.uhr.jetzt());
        }));
}

// The parts hear each other. Each group is one part's signals; none of them depends on another
// group being connected first.
void Hauptfenster::verbinden() {
    Lernsitzung& sitzung = *m_lernsitzung;
    Adressliste* rollliste = m_listen.rollliste;

    // The page switch: commands follow the page shown, the layout its elements.
    connect(m_seiten.get(), &Seitensteuerung::umgeschaltet, m_befehle,
            &Befehlsregister::regelnPruefen);
    connect(m_seiten.get(), &Seitensteuerung::anordnenNoetig, this, &Hauptfenster::anordnen);
    connect(m_seiten.get(), &Seitensteuerung::ueberlagerungenSchliessen, this, [this, rollliste] {
        m_adresse->ganzeZeileSchliessen();
        rollliste->ausblenden();
        m_status->fortschrittsanzeige(0, false);
    });
    connect(m_lebenslauf.get(), &Lebenslauf::seiteZeigen, m_seiten.get(),
            &Seitensteuerung::umschalten);

    // The run: the appearance at the start, the settings file offered then and kept before the
    // store is emptied.
    connect(m_lebenslauf.get(), &Lebenslauf::erscheinungAnwenden, m_erscheinung,
            &Erscheinung::anwenden);
    connect(m_lebenslauf.get(), &Lebenslauf::einstellungsdateiAnbieten, this,
            [this] { m_einstellungsdatei->verarbeiten(QString(), Einstellungsmodus::Einlesen); });
    connect(m_lebenslauf.get(), &Lebenslauf::einstellungenAuslagern, this,
            [this] { m_einstellungsdatei->verarbeiten(QString(), Einstellungsmodus::Auslagern); });

    // The address line.
    connect(m_adresse, &Adresszeile::textGeaendert, this,
            [this] { m_adresse->lichtAktualisieren(m_programm.dokument.buch()); });
    m_adresse->lichtAktualisieren(m_programm.dokument.buch());
    connect(m_adresse, &Adresszeile::schliessenGeklickt, this, [this] {
        if (m_adresse->einstellungenOffen())
            m_seiten->zurueck();
        else
            m_seiten->umschalten(Seite::Merkdateien);
    });
    connect(m_panelseiten, &Panelseiten::panelsymbolSetzen, m_adresse,
            &Adresszeile::einstellungenOffenSetzen);
    connect(m_panelseiten, &Panelseiten::konvertierseiteGezeigt, rollliste,
            &Adressliste::konvertierModusSetzen);
    connect(m_panelseiten, &Panelseiten::schliessenGewuenscht, m_seiten.get(),
            &Seitensteuerung::zurueck);
    connect(m_panelseiten, &Panelseiten::einlesenGewuenscht, m_seiten.get(),
            &Seitensteuerung::umschalten);
    connect(m_panelseiten, &Panelseiten::oeffnenGewuenscht, this,
            [this](const QString& pfad) { m_listen.oeffner->listeEinlesen(pfad, true); });

    // The special characters take the room the rolled-down list covers.
    connect(m_sonderzeichen.get(), &Sonderzeichenfeld::eingeblendet, rollliste, [rollliste] {
        if (rollliste->isVisible() && rollliste->rollrichtung() != u'-')
            rollliste->ohneOeffnenEinrollen();
    });
    connect(m_sonderzeichen.get(), &Sonderzeichenfeld::anordnenNoetig, this,
            &Hauptfenster::anordnen);
    connect(m_e.sonderzeichensymbol, &Klickfeld::geklickt, this, [this] {
        m_sonderzeichen->umschalten();
        sonderzeichensymbolFaerben();
    });

    // The drill: the grade scale, the list's rows and the page's buttons.
    connect(m_lernen.tasten, &Lerntasten::naechsterSchrifttyp, m_erscheinung,
            &Erscheinung::schrifttypWeiter);
    connect(&sitzung.notenskala(), &Notenskalaanzeige::stufeGeklickt, this,
            [this](Qt::MouseButton taste) {
                if (taste != Qt::LeftButton)
                    m_zeit.woche->wahl();
                else if (m_programm.seiteaktuell == Seite::Statistik)
                    m_seiten->zurueck();
                else
                    m_seiten->umschalten(Seite::Statistik);
            });
    // A double click on a row drills that row, as "&Lernen" does with the picked one.
    connect(m_e.listenfeld.liste, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) {
                if (!index.isValid())
                    return;
                m_programm.liste.zeilenstandSetzen(QString::number(index.row() + 1));
                m_seiten->umschalten(Seite::Lernen);
            });
    connect(m_e.listenfeld.lernen, &QPushButton::clicked, this,
            [this] { m_seiten->umschalten(Seite::Lernen); });
    connect(m_e.listenfeld.abbrechen, &QPushButton::clicked, this, [this] { m_seiten->zurueck(); });
    connect(m_e.navigation.ende.knopf, &QPushButton::clicked, this, &QWidget::close);
    connect(m_e.navigation.ende.text, &Klickfeld::geklickt, this, &QWidget::close);

    // The clock: the toolbar's pressed buttons and the pause symbol.
    connect(m_zeit.takt.get(), &Sekundentakt::sekundeVergangen, this, [this] {
        if (m_leiste->isVisible())
            m_leiste->gedruecktSetzen(m_programm.seiteaktuell, m_e.sonderzeichen->isVisible());
        sonderzeichensymbolFaerben();
    });
    connect(m_e.pausensymbol, &Klickfeld::geklickt, this, [this] { m_zeit.takt->pausenhinweis(); });

    // The rest of the window.
    connect(m_status, &Statusleiste::lampeGeklickt, m_seiten.get(),
            &Seitensteuerung::fehlerlampeGeklickt);
    connect(m_leiste, &Werkzeugleiste::layoutNoetig, this, &Hauptfenster::anordnen);
    auto* stille = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(stille, &QShortcut::activated, this, [this] { m_programm.plattform.klang.anhalten(); });
}

void Hauptfenster::menuesAufbauen() {
    listenmenueAufbauen(this, *m_befehle, m_e.listenfeld, *m_bearbeiten.liste,
                        *m_bearbeiten.markierungen,
                        [this] { m_zeit.statistik->zeilenstatistikZeigen(); });
    m_programm.gemerkte.einlesen(Merkliste::Liste);
    dateimenueAufbauen(*this, m_programm, *m_befehle,
                       {*m_listen.oeffner, *m_listen.speicher, *m_listen.merkbefehle,
                        [this] { m_lebenslauf->programmstartMitDateiFragen(); }, *m_listenseite,
                        [this] { m_druckseite->vorschauAufbauen(); }, *m_einstellungsdatei});
    bearbeitenmenueAufbauen(*this, m_programm, *m_befehle, *m_seiten, *m_lernen.befehle,
                            *m_bearbeiten.zeilen, *m_bearbeiten.liste, *m_bearbeiten.markierungen);
    QMenu* ansicht =
        ansichtmenueAufbauen(*this, m_programm, *m_befehle, *m_seiten, *m_listenseite,
                             {[this] { anordnen(); }, [this] { m_leiste->menuladen(); },
                              [this] {
                                  m_leiste->anpassen();
                              }},
                             *m_lernen.befehle);
    m_erscheinung->menuesEinreihen(*m_befehle, ansicht);
    sonderzeichenmenueAufbauen(*this, m_programm, *m_befehle, *m_sonderzeichen);
    m_beispiele = std::make_unique<Beispielbefehle>(m_programm, *m_listen.oeffner, *m_seiten);
    hilfemenueAufbauen(*this, m_programm, *m_befehle, *m_seiten, *m_beispiele, *m_zeit.statistik);
}

// Only exactly 1 builds and fits the toolbar; other values leave it as it is.
bool Hauptfenster::symbolleisteBauen() const {
    return m_programm.einstellungen.ein(Optionen::Symbolleiste);
}

void Hauptfenster::sonderzeichensymbolFaerben() {
    // Unmarked, it takes the design's text colour from the window, whichever design comes next.
    if (!m_e.sonderzeichen->isVisible()) {
        m_e.sonderzeichensymbol->setPalette(QPalette());
        return;
    }
    QPalette farben = m_e.sonderzeichensymbol->palette();
    farben.setColor(QPalette::WindowText, Qt::blue);
    m_e.sonderzeichensymbol->setPalette(farben);
}

void Hauptfenster::anordnen() {
    // Nothing to lay out while the window is still being built.
    if (!m_leiste)
        return;
    const double tpp = twipsProPixel(logicalDpiX());
    const Fensterteile teile{m_flaeche, m_leiste, m_adresse, m_status, m_e};
    const Fensterlayout layout = fensterlayout(layoutmasseMessen(teile, m_programm, tpp));
    layoutAnwenden(layout, teile, tpp);
    if (m_lernsitzung)
        m_lernsitzung->nachAnordnen();
    // The panel follows the list it lies over.
    if (m_sonderzeichen && m_sonderzeichen->gezeigt())
        m_sonderzeichen->aufbauen();
    // The roll list keeps its own top and height while it rolls; it learns where it may roll.
    const QRect liste = inPixel(layout.adressliste, tpp);
    const QRect band = inPixel(QRect(0, layout.rolladeMin, 1, layout.rolladeMax), tpp);
    m_listen.rollliste->rollbereichSetzen(band.top(), band.height(), qRound(1000 / tpp));
    m_listen.rollliste->setGeometry(liste.left(), m_listen.rollliste->y(), liste.width(),
                                    m_listen.rollliste->height());
    m_listen.rollliste->raise();
    if (symbolleisteBauen())
        m_leiste->einpassenStarten();
}

void Hauptfenster::resizeEvent(QResizeEvent* ereignis) {
    QMainWindow::resizeEvent(ereignis);
    anordnen();
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis) {
    m_bearbeiten.suche->verlaufSichern();
    if (m_lebenslauf->beenden())
        ereignis->accept();
    else
        ereignis->ignore();
}

void Hauptfenster::changeEvent(QEvent* ereignis) {
    QMainWindow::changeEvent(ereignis);
    if (ereignis->type() == QEvent::ActivationChange && isActiveWindow())
        m_lebenslauf->aktiviert();
}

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
    m_modell = new Listenmodell(programm.liste, this);
    m_e.listenfeld.liste->setModel(m_modell);

    m_status = new Statusleiste(this);
    setStatusBar(m_status);
    if (programm.fehlerliste.gemeldet())
        m_status->lampeSetzen(QStringLiteral("ICONLEDGELB"));
    connect(&programm.fehlerliste, &Fehlerliste::eingetragen, m_status,
            [this] { m_status->lampeSetzen(QStringLiteral("ICONLEDGELB")); });

    const Listenoberflaeche ui{m_e.seitentitel.text, m_adresse, m_e.listenfeld.liste, m_status,
                               m_e.notenskala.schnitt};
    m_speicher = std::make_unique<Speicherbefehle>(programm, ui);
    m_oeffner = std::make_unique<Listenoeffner>(programm, ui, *m_speicher);
    m_merkbefehle = std::make_unique<Merkbefehle>(programm);
    m_seiten = std::make_unique<Seitensteuerung>(programm, m_e);
    // Under the menu bar, as the menus' own entries were: it owns every command's action.
    m_befehle = new Befehlsregister(
        [this](Befehl befehl) { return m_seiten->eigenerBefehl(befehl); }, menuBar());
    connect(m_seiten.get(), &Seitensteuerung::umgeschaltet, m_befehle,
            &Befehlsregister::regelnPruefen);
    m_lernsitzung = std::make_unique<Lernsitzung>(
        programm,
        Lernsitzung::Teile{m_e.eingabe, m_e.loeschsymbole, m_e.navigation, m_e.notenskala,
                           m_e.seitentitel, m_e.sonderzeichen, m_e.textbereich},
        *m_status, *m_oeffner);
    m_erscheinung = new Erscheinung(
        programm, {*this, m_flaeche, *m_status, *m_adresse, m_e}, [this] { anordnen(); }, this);
    seitenAnmelden();
    m_sonderzeichen = std::make_unique<Sonderzeichenfeld>(
        programm, Sonderzeichenfeld::Teile{m_e.eingabe, m_e.listenfeld, m_e.sonderzeichen});
    connect(m_sonderzeichen.get(), &Sonderzeichenfeld::anordnenNoetig, this,
            &Hauptfenster::anordnen);
    lernenAufbauen();
    bearbeitenAufbauen();
    connect(m_seiten.get(), &Seitensteuerung::anordnenNoetig, this, &Hauptfenster::anordnen);
    connect(m_status, &Statusleiste::lampeGeklickt, m_seiten.get(),
            &Seitensteuerung::fehlerlampeGeklickt);
    zeitAufbauen();
    m_lebenslauf = std::make_unique<Lebenslauf>(programm, *m_oeffner, *m_speicher, *m_takt,
                                                [this] { return m_textseite->vorDemBeenden(); });
    connect(m_lebenslauf.get(), &Lebenslauf::erscheinungAnwenden, m_erscheinung,
            &Erscheinung::anwenden);
    connect(m_lebenslauf.get(), &Lebenslauf::seiteZeigen, m_seiten.get(),
            &Seitensteuerung::umschalten);
    connect(m_adresse, &Adresszeile::lichtGeklickt, this,
            [this] { m_oeffner->oeffnendialog(QString()); });
    connect(m_adresse, &Adresszeile::eingabeBestaetigt, this, [this] { m_oeffner->neuEinlesen(); });
    connect(m_adresse, &Adresszeile::textGeaendert, this,
            [this] { m_adresse->lichtAktualisieren(m_programm.dokument.buch()); });
    m_adresse->lichtAktualisieren(programm.dokument.buch());
    connect(m_adresse, &Adresszeile::ganzeZeileWirdGezeigt, this,
            [this] { m_oeffner->dateinameReparieren(); });
    m_adressliste =
        new Adressliste({programm.gemerkte, *m_merkbefehle, programm.plattform.eingabewaechter,
                         [&programm](Schalterton klang) {
                             programm.ton(klang);
                         }},
                        m_flaeche);
    adresslisteVerbinden();
    m_oeffner->rolllisteSetzen(m_adressliste);
    symbolleisteAufbauen();
    connect(m_panelseiten, &Panelseiten::panelsymbolSetzen, m_adresse,
            &Adresszeile::einstellungenOffenSetzen);
    connect(m_seiten.get(), &Seitensteuerung::ueberlagerungenSchliessen, this, [this] {
        m_adresse->ganzeZeileSchliessen();
        m_adressliste->ausblenden();
        m_status->fortschrittsanzeige(0, false);
    });
    connect(m_panelseiten, &Panelseiten::konvertierseiteGezeigt, m_adressliste,
            &Adressliste::konvertierModusSetzen);
    connect(m_adresse, &Adresszeile::schliessenGeklickt, this, [this] {
        if (m_adresse->einstellungenOffen())
            m_seiten->zurueck();
        else
            m_seiten->umschalten(Seite::Merkdateien);
    });
    menuesAufbauen();
    auto* stille = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(stille, &QShortcut::activated, this, [this] { m_programm.plattform.klang.anhalten(); });
}

Hauptfenster::~Hauptfenster() = default;

void Hauptfenster::fenstertitelSetzen() {
    setWindowTitle(fenstertitel(m_programm.dokument));
}

// Each page group brings its own role; a new page is one more line here.
void Hauptfenster::seitenAnmelden() {
    Programm& p = m_programm;
    Seitensteuerung& s = *m_seiten;
    Lernseite& lernseite = s.rolleAnmelden(
        {Seite::Lesen, Seite::Lernen},
        std::make_unique<Lernseite>(
            p.einstellungen, p.dokument,
            Lernseite::Teile{m_e.eingabe, m_e.navigation, m_e.notenskala, m_e.seitentitel},
            *m_lernsitzung));
    connect(&p.dokument, &Listendokument::herkunftGeaendert, this,
            [&lernseite] { lernseite.ersterStartHinweisZeigen(); });
    m_listenseite = &s.rolleAnmelden(
        {Seite::Liste},
        std::make_unique<Listenseite>(p, Listenseite::Teile{m_e.eingabe, m_e.listenfeld}, s,
                                      *m_oeffner, *m_speicher));
    m_editorseiten =
        &s.rolleAnmelden({Seite::Einfuegen, Seite::Aendern, Seite::Loeschen, Seite::PlusDatei},
                         std::make_unique<Editorseiten>(
                             p.dokument, p.einstellungen,
                             Editorseiten::Teile{m_e.eingabe, m_e.listenfeld, m_e.loeschsymbole,
                                                 m_e.navigation, m_e.seitentitel},
                             *m_oeffner));
    new Titelfelder(p.liste, m_e.eingabe, this);
    s.rolleAnmelden({Seite::Hilfe}, std::make_unique<Hilfeseite>(
                                        Hilfeseite::Teile{m_e.notenskala, m_e.textbereich}));
    s.rolleAnmelden({Seite::Fehler},
                    std::make_unique<Fehlerseite>(
                        p.fehlerliste, Fehlerseite::Teile{m_e.listenfeld, m_e.textbereich}));
    m_statistikseite = &s.rolleAnmelden(
        {Seite::Statistik},
        std::make_unique<Statistikseite>(Statistikseite::Teile{m_e.notenskala, m_e.textbereich}));
    m_textseite = &s.rolleAnmelden(
        {Seite::Text}, std::make_unique<Textseite>(
                           p, Textseite::Teile{m_e.listenfeld, m_e.notenskala, m_e.textbereich}, s,
                           *m_oeffner, *m_speicher, *m_status));
    m_druckseite = &s.rolleAnmelden(
        {Seite::Druck}, std::make_unique<Druckseite>(
                            p, Druckseite::Teile{m_e.notenskala, m_e.textbereich}, s, *m_status));
    m_panelseiten = &s.rolleAnmelden(
        {Seite::Einstellungen, Seite::Ordnerdateien, Seite::Merkdateien, Seite::Konvertieren},
        std::make_unique<Panelseiten>(m_e.panel));
}

void Hauptfenster::lernenAufbauen() {
    Lernsitzung& sitzung = *m_lernsitzung;
    m_auswahlhilfe = std::make_unique<Auswahlhilfe>(
        m_programm, Auswahlhilfe::Teile{m_e.eingabe, m_e.sonderzeichen}, sitzung);
    m_lernbefehle =
        std::make_unique<Lernbefehle>(m_programm, Lernbefehle::Teile{m_e.eingabe, m_e.notenskala},
                                      sitzung, *m_auswahlhilfe, *m_listenseite);
    auto* tasten = new Lerntasten(m_programm,
                                  Lerntasten::Teile{m_e.eingabe, m_e.navigation, m_e.sonderzeichen},
                                  sitzung, *m_auswahlhilfe, this, m_flaeche);
    connect(tasten, &Lerntasten::naechsterSchrifttyp, m_erscheinung,
            &Erscheinung::schrifttypWeiter);
    m_oeffner->lernanschlussSetzen(
        {[&sitzung](double startschnitt) { sitzung.listeGeoeffnet(startschnitt); },
         [&sitzung] {
             sitzung.zeileZeigen(Richtung::Zeigen);
         }});
    connect(&sitzung.notenskala(), &Notenskalaanzeige::stufeGeklickt, this,
            [this](Qt::MouseButton taste) {
                if (taste != Qt::LeftButton)
                    m_wochenstatistik->wahl();
                else if (m_programm.seiteaktuell == Seite::Statistik)
                    m_seiten->zurueck();
                else
                    m_seiten->umschalten(Seite::Statistik);
            });
    m_statistikseite->notenschnittSetzen(
        [&sitzung] { return sitzung.notenskala().notendurchschnitt(true); });
    // A double click on a row drills that row.
    connect(m_e.listenfeld.liste, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) {
                if (!index.isValid())
                    return;
                m_programm.liste.zeilenstandSetzen(QString::number(index.row() + 1));
                m_seiten->umschalten(Seite::Lernen);
            });
    connect(m_e.navigation.ende.knopf, &QPushButton::clicked, this, &QWidget::close);
    connect(m_e.navigation.ende.text, &Klickfeld::geklickt, this, &QWidget::close);
}

void Hauptfenster::bearbeitenAufbauen() {
    m_zeilenbefehle = new Zeilenbefehle(
        m_programm, Zeilenbefehle::Teile{m_e.eingabe, m_e.listenfeld}, *m_status, *m_oeffner, this);
    m_listenbefehle = new Listenbefehle(m_programm, m_e.listenfeld, *m_seiten, this);
    // Before the clear buttons: the search writes its waiting terms before they clear them.
    m_listensuche =
        new Listensuche(m_programm, Listensuche::Teile{m_e.listenfeld, m_e.loeschsymbole},
                        *m_status, *m_modell, this);
    new Loeschknoepfe(m_programm,
                      Loeschknoepfe::Teile{m_e.eingabe, m_e.listenfeld, m_e.loeschsymbole}, this);
    m_markierbefehle = new Markierbefehle(
        m_programm, m_e.listenfeld, *m_status,
        [this] { m_lernsitzung->zeileZeigen(Richtung::Zeigen); }, this);
    listenmenueAufbauen(this, *m_befehle, m_e.listenfeld, *m_listenbefehle, *m_markierbefehle,
                        [this] { m_statistikbefehle->zeilenstatistikZeigen(); });
    // "&Lernen" drills the picked row, as a double click on it does.
    connect(m_e.listenfeld.lernen, &QPushButton::clicked, this,
            [this] { m_seiten->umschalten(Seite::Lernen); });
    connect(m_e.listenfeld.abbrechen, &QPushButton::clicked, this, [this] { m_seiten->zurueck(); });
}

void Hauptfenster::zeitAufbauen() {
    m_takt = std::make_unique<Sekundentakt>(m_programm, *m_status, *m_speicher,
                                            Sekundentakt::Fenster{[this] {
                                                return isMinimized();
                                            }});
    const Lerngang& gang = m_lernsitzung->lerngang();
    m_statistikbefehle = std::make_unique<Statistikbefehle>(m_programm, *m_takt, [&gang] {
        return Lernstand{gang.richtige(), gang.gelernte(), gang.sitzungsschnitt()};
    });
    m_wochenstatistik = std::make_unique<Wochenstatistikbefehle>(m_programm, m_takt->statistik());
    m_statistikseite->speicherbefehlSetzen([this] { m_wochenstatistik->seiteErstellen(); });
    m_statistikseite->textSetzen(
        [this](int schnitt) { return m_statistikbefehle->statistiktext(schnitt); });
    connect(m_status, &Statusleiste::feldGeklickt, this,
            [this](int feld) { m_statistikbefehle->statusfeldGeklickt(feld, m_status->dauer()); });
}

void Hauptfenster::menuesAufbauen() {
    m_programm.gemerkte.einlesen(Merkliste::Liste);
    dateimenueAufbauen(*this, m_programm, *m_befehle,
                       {*m_oeffner, *m_speicher, *m_merkbefehle,
                        [this] { m_lebenslauf->programmstartMitDateiFragen(); }, *m_listenseite,
                        [this] {
                            m_druckseite->vorschauAufbauen();
                        }});
    bearbeitenmenueAufbauen(*this, m_programm, *m_befehle, *m_seiten, *m_lernbefehle,
                            *m_zeilenbefehle, *m_listenbefehle, *m_markierbefehle);
    QMenu* ansicht =
        ansichtmenueAufbauen(*this, m_programm, *m_befehle, *m_seiten, *m_listenseite,
                             {[this] { anordnen(); }, [this] { m_leiste->menuladen(); },
                              [this] {
                                  m_leiste->anpassen();
                              }},
                             *m_lernbefehle);
    m_erscheinung->menuesEinreihen(*m_befehle, ansicht);
    sonderzeichenmenueAufbauen(*this, m_programm, *m_befehle, *m_sonderzeichen);
    m_beispiele = std::make_unique<Beispielbefehle>(m_programm, *m_oeffner, *m_seiten);
    hilfemenueAufbauen(*this, m_programm, *m_befehle, *m_seiten, *m_beispiele, *m_statistikbefehle);
}

// Only exactly 1 builds and fits the toolbar; other values leave it as it is.
bool Hauptfenster::symbolleisteBauen() const {
    return m_programm.einstellungen.ein(Optionen::Symbolleiste);
}

void Hauptfenster::symbolleisteAufbauen() {
    m_leiste = new Werkzeugleiste(*m_befehle, m_programm.einstellungen, m_programm.fehlerliste,
                                  m_programm.plattform.rueckfrage, m_flaeche);
    if (symbolleisteBauen())
        m_leiste->menuladen();
    leistenbefehleAnmelden(*m_befehle, m_programm);
    connect(m_leiste, &Werkzeugleiste::layoutNoetig, this, &Hauptfenster::anordnen);
    connect(m_takt.get(), &Sekundentakt::sekundeVergangen, this, [this] {
        if (m_leiste->isVisible())
            m_leiste->gedruecktSetzen(m_programm.seiteaktuell, m_e.sonderzeichen->isVisible());
        sonderzeichensymbolFaerben();
    });
    connect(m_e.sonderzeichensymbol, &Klickfeld::geklickt, this, [this] {
        m_sonderzeichen->umschalten();
        sonderzeichensymbolFaerben();
    });
    connect(m_e.pausensymbol, &Klickfeld::geklickt, this, [this] { m_takt->pausenhinweis(); });
}

void Hauptfenster::sonderzeichensymbolFaerben() {
    QPalette farben = m_e.sonderzeichensymbol->palette();
    farben.setColor(QPalette::WindowText,
                    m_e.sonderzeichen->isVisible() ? QColor(Qt::blue) : QColor(Qt::black));
    m_e.sonderzeichensymbol->setPalette(farben);
}

void Hauptfenster::anordnen() {
    // Nothing to lay out while the window is still being built.
    if (!m_leiste || !m_adressliste)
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
    m_adressliste->rollbereichSetzen(band.top(), band.height(), qRound(1000 / tpp));
    m_adressliste->setGeometry(liste.left(), m_adressliste->y(), liste.width(),
                               m_adressliste->height());
    m_adressliste->raise();
    if (symbolleisteBauen())
        m_leiste->einpassenStarten();
}

void Hauptfenster::resizeEvent(QResizeEvent* ereignis) {
    QMainWindow::resizeEvent(ereignis);
    anordnen();
}

void Hauptfenster::adresslisteVerbinden() {
    m_adressliste->vorbildSetzen(m_adresse->eingabefeld());
    connect(m_adresse, &Adresszeile::grosserPfeilGeklickt, m_adressliste,
            &Adressliste::pfeilGeklickt);
    connect(m_adressliste, &Adressliste::dateiOeffnen, this,
            [this](const QString& pfad) { m_oeffner->listeEinlesen(pfad); });
    connect(m_adressliste, &Adressliste::abgebrochen, m_status, &Statusleiste::abgebrochen);
    // The special characters take the room the rolled-down list covers.
    connect(m_sonderzeichen.get(), &Sonderzeichenfeld::eingeblendet, m_adressliste, [this] {
        if (m_adressliste->isVisible() && m_adressliste->rollrichtung() != u'-')
            m_adressliste->ohneOeffnenEinrollen();
    });
    connect(m_adressliste, &Adressliste::dateiInfoGewuenscht, this, [this](const QString& pfad) {
        m_programm.plattform.rueckfrage.fragen(
            hinweis(pfad + kZeilenende + kZeilenende +
                    dateigroesse(pfad, m_programm.plattform.uhr.jetzt())));
    });
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis) {
    m_listensuche->verlaufSichern();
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

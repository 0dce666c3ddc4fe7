/*
 * Carries out every page change and routes the shared buttons to the role registered for the page
 * shown. Roles are kept in two places: m_rollen owns them, and m_rolleDerSeite maps each page to a
 * non-owning pointer, so one role can serve several pages. umschalten asks the old role whether
 * its page may be left, resets every shared element, records "back", lets the new role set up its
 * page, then recolours, selects tabs, enables saving and emits its signals. All lookups read
 * Programm's seiteaktuell to find the active role.
 */
#include "seiten/seitensteuerung.h"

#include "oberflaeche/klickfeld.h"
#include "oberflaeche/listenansicht.h"
#include "oberflaeche/sichtbarkeit.h"
#include "programm/programm.h"
#include "seiten/seitenelemente.h"
#include "seiten/seitenregeln.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextBrowser>
#include <QTreeWidget>

namespace {

// Compared against the list's base colour after setup to decide whether the question field gets
// the tint.
const QString kWeiss = QStringLiteral("#ffffff");
// Sets the first input apart from a white list. Grey would read as a disabled field; a pale
// warm tint still says "type here".
const QString kEingabeTon = QStringLiteral("#fff4d6");

// Only Base and Text change, on a copy of the widget's palette; all other palette roles stay as
// they were.
void farbenSetzen(QWidget* w, const QColor& hintergrund, const QColor& text) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Base, hintergrund);
    palette.setColor(QPalette::Text, text);
    w->setPalette(palette);
}

} // namespace

Seitensteuerung::Seitensteuerung(Programm& programm, Seitenelemente& elemente)
    : m_programm(programm), m_e(elemente) {
    // Tab data holds a quoted page number. A tab whose data does not parse is ignored.
    const auto reiterGeklickt = [this](QTabBar* leiste, int index) {
        // The page already shown is set up anew, as after any other switch.
        if (const auto seite = seiteAusReiterschluessel(leiste->tabData(index).toString()))
            umschalten(*seite);
    };
    // Both strips share one handler. Each connection passes its own bar so the index is read on
    // the right strip.
    connect(m_e.reiterleiste, &QTabBar::tabBarClicked, this,
            [this, reiterGeklickt](int index) { reiterGeklickt(m_e.reiterleiste, index); });
    connect(m_e.panel.reiter, &QTabBar::tabBarClicked, this,
            [this, reiterGeklickt](int index) { reiterGeklickt(m_e.panel.reiter, index); });
    connect(m_e.textbereich.zurueck, &QPushButton::clicked, this, [this] {
        // A role's own back command takes precedence; without one, the remembered seitevorher is
        // used.
        if (const auto eigenerWeg = befehl(&Seitenrolle::zurueckbefehl))
            eigenerWeg();
        else
            zurueck();
    });
    connect(m_e.textbereich.speichern, &QPushButton::clicked, this, [this] {
        // With no command the click does nothing; umschalten also disables the button in that
        // case.
        if (const auto speichern = befehl(&Seitenrolle::speicherbefehl))
            speichern();
    });
    connect(m_e.textbereich.ausblenden, &Klickfeld::geklickt, this,
            [this] { umschalten(Seite::Lernen); });
    connect(m_e.eingabe.lampe, &Klickfeld::geklickt, this, [this] { umschalten(Seite::Liste); });
}

Seitensteuerung::~Seitensteuerung() = default;

void Seitensteuerung::anmelden(std::initializer_list<Seite> seiten,
                               std::unique_ptr<Seitenrolle> rolle) {
    // The raw pointer is taken before the move. The pointee does not move with the unique_ptr, so
    // the map entries stay valid. A page registered twice keeps only the later role.
    for (const Seite seite : seiten)
        m_rolleDerSeite[seite] = rolle.get();
    m_rollen.push_back(std::move(rolle));
}

Seitenrolle* Seitensteuerung::rolle(Seite seite) const {
    const auto gefunden = m_rolleDerSeite.find(seite);
    return gefunden == m_rolleDerSeite.end() ? nullptr : gefunden->second;
}

// The pointer-to-member lets speicherbefehl and zurueckbefehl share one lookup. It yields an empty
// function when the shown page has no role.
std::function<void()> Seitensteuerung::befehl(std::function<void()> (Seitenrolle::*art)(Seite)) {
    const Seite seite = m_programm.seiteaktuell;
    Seitenrolle* aktiv = rolle(seite);
    return aktiv ? (aktiv->*art)(seite) : nullptr;
}

std::function<void()> Seitensteuerung::eigenerBefehl(Befehl befehl) const {
    const Seite seite = m_programm.seiteaktuell;
    Seitenrolle* aktiv = rolle(seite);
    return aktiv ? aktiv->eigenerBefehl(befehl, seite) : nullptr;
}

void Seitensteuerung::zeilenstandZeigen() {
    const Vokabelliste& liste = m_programm.liste;
    const qsizetype zeilenstand = liste.zeilenstandIndex();
    // Scrolls only when zeileBei yields a row for the index; otherwise the view stays where it is.
    if (liste.zeileBei(zeilenstand))
        m_e.listenfeld.liste->zeileZeigen(zeilenstand);
}

void Seitensteuerung::zurueck() {
    umschalten(m_programm.seitevorher);
}

void Seitensteuerung::fehlerlampeGeklickt() {
    // Toggles: from the error page to Lernen, from any other page to the error page.
    umschalten(m_programm.seiteaktuell == Seite::Fehler ? Seite::Lernen : Seite::Fehler);
}

void Seitensteuerung::umschalten(Seite seite) {
    Programm& p = m_programm;
    // The role may switch pages itself while it asks; the switch then goes on from there.
    if (Seitenrolle* bisher = rolle(p.seiteaktuell); bisher && !bisher->verlassen(p.seiteaktuell))
        return;
    // The reset runs before einrichten, so the new role always starts from the same neutral
    // elements.
    elementeZuruecksetzen();
    // Must run before seiteaktuell is overwritten, because the rule needs the page being left.
    p.seitevorher = seitevorherNach(p.seiteaktuell, seite);
    p.seiteaktuell = seite;
    Seitenrolle* neu = rolle(seite);
    if (neu)
        neu->einrichten(seite);
    // Runs after einrichten, so the shadows copy the text and visibility the role just gave the
    // labels.
    schattenAngleichen();
    const QPalette liste = m_e.listenfeld.liste->palette();
    // The question field takes the list's colours, which a role may have changed, e.g. the Aendern
    // tint #f0fff0.
    farbenSetzen(m_e.eingabe.fragefeld, liste.color(QPalette::Base), liste.color(QPalette::Text));
    reiterWaehlen();
    m_e.eingabe.editorknopf->setToolTip(editorknopfTooltip(seite));
    // speicherbefehl is called here only to test whether the role offers a command on this page.
    m_e.textbereich.speichern->setEnabled(neu && neu->speicherbefehl(seite));
    m_e.seitentitel.schatten->setVisible(!m_e.seitentitel.text->isHidden());
    Q_EMIT anordnenNoetig();
    // The list is reset to white each switch, so the warm tint applies unless the role coloured
    // the list. With a tinted list the question field keeps matching it.
    if (liste.color(QPalette::Base) == QColor(kWeiss))
        farbenSetzen(m_e.eingabe.fragefeld, QColor(kEingabeTon), liste.color(QPalette::Text));
    // The hide control follows the text box after setup: it is shown whenever a role left the box
    // visible.
    if (!m_e.textbereich.textbox->isHidden())
        m_e.textbereich.ausblenden->show();
    zeilenstandZeigen();
    Q_EMIT umgeschaltet();
}

void Seitensteuerung::elementeZuruecksetzen() {
    m_e.textbereich.textbox->hide();
    m_e.textbereich.textbox->clear();
    // The print page breaks the lines at the paper's width, every other page at the box's edge.
    m_e.textbereich.textbox->setLineWrapMode(QTextEdit::WidgetWidth);
    // Passes false to zeigen for every shared element. Each role's einrichten then brings back
    // only what its page needs.
    zeigen({m_e.navigation.ende.knopf,
            m_e.navigation.weiter.knopf,
            m_e.navigation.rueckwaerts.knopf,
            m_e.navigation.ende.text,
            m_e.navigation.weiter.text,
            m_e.navigation.rueckwaerts.text,
            m_e.eingabe.editorknopf,
            m_e.panel.feld,
            m_e.eingabe.auswahlliste,
            m_e.eingabe.uebersetzungssymbol,
            m_e.eingabe.frage,
            m_e.eingabe.hinweis,
            m_e.eingabe.info,
            m_e.seitentitel.text,
            m_e.seitentitel.schatten,
            m_e.textbereich.ausblenden,
            m_e.textbereich.textlampe,
            m_e.textbereich.zurueck,
            m_e.textbereich.speichern,
            m_e.loeschsymbole.suche,
            m_e.loeschsymbole.titel,
            m_e.loeschsymbole.eingabe,
            m_e.listenfeld.feld,
            m_e.sonderzeichen,
            m_e.eingabe.fragetitel,
            m_e.eingabe.antworttitel,
            m_e.notenskala.feld,
            m_e.eingabe.fragefeld,
            m_e.eingabe.antwortfeld,
            m_e.eingabe.trennsymbol},
           false);
    // Only direct children are hidden; widgets nested deeper keep their own visibility under their
    // hidden parent.
    for (QWidget* w : m_e.panel.feld->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->hide();
    // Restores the caption and tooltip that roles may replace, so nothing carries over from the
    // previous page.
    m_e.eingabe.uebersetzungssymbol->setToolTip(QStringLiteral("Übersetzung anzeigen"));
    m_e.textbereich.speichern->setText(QStringLiteral("&Speichern..."));
    Q_EMIT ueberlagerungenSchliessen();
    for (QPlainTextEdit* eingabe : m_e.eingabe.felder())
        farbenSetzen(eingabe, Qt::white, Qt::black);
    m_e.eingabe.antwortfeld->setFrameShape(QFrame::StyledPanel);
    m_e.eingabe.antwortfeld->setReadOnly(false);
    // This white is what the tint test after setup compares against.
    m_e.listenfeld.hintergrundSetzen(kWeiss);
    m_e.eingabe.lampeSetzen(QStringLiteral("GRAU"));
    // The light stands beside the first input field; the pages that show that field show it.
    m_e.eingabe.lampe->hide();
    m_e.seitentitel.text->setCursor(Qt::ArrowCursor);
    m_e.seitentitel.text->setToolTip(QString());
}

void Seitensteuerung::schattenAngleichen() {
    // Runs through all three navigation ways.
    for (const Navigationsweg* weg : m_e.navigation.alle()) {
        QLabel* schatten = weg->schatten;
        const Klickfeld* vorlage = weg->text;
        schatten->setVisible(!vorlage->isHidden());
        schatten->setText(vorlage->text());
        schatten->setFont(vorlage->font());
        // A faint copy just beside its symbol, not a second symbol.
        schatten->setAlignment(vorlage->alignment());
        // An alpha of 60 out of 255 makes the copy faint.
        schatten->setStyleSheet(QStringLiteral("color: rgba(0, 0, 0, 60);"));
    }
}

void Seitensteuerung::reiterWaehlen() {
    // Compares each tab's key with the shown page in both strips. A strip with no matching tab
    // keeps its current index.
    for (QTabBar* leiste : {m_e.reiterleiste, m_e.panel.reiter})
        for (int i = 0; i < leiste->count(); ++i)
            if (seiteAusReiterschluessel(leiste->tabData(i).toString()) == m_programm.seiteaktuell)
                leiste->setCurrentIndex(i);
}

#include "seiten/seitensteuerung.h"

#include "lists/listenoeffner.h"
#include "lists/speicherbefehle.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/listenansicht.h"
#include "oberflaeche/sichtbarkeit.h"
#include "oberflaeche/symbole.h"
#include "platform/rueckfrage.h"
#include "programm/programm.h"
#include "seiten/seitenelemente.h"
#include "seiten/seitenregeln.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextBrowser>
#include <QTreeWidget>

namespace {

const QString kWeiss = QStringLiteral("#ffffff");

void farbenSetzen(QWidget* w, const QColor& hintergrund, const QColor& text) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Base, hintergrund);
    palette.setColor(QPalette::Text, text);
    w->setPalette(palette);
}

} // namespace

Seitensteuerung::Seitensteuerung(Programm& programm, Seitenelemente& elemente,
                                 Listenoeffner& oeffner, Speicherbefehle& speicher)
    : m_programm(programm), m_e(elemente), m_oeffner(oeffner), m_speicher(speicher) {
    const auto reiterGeklickt = [this](QTabBar* leiste, int index) {
        const int seite = seiteAusReiterschluessel(leiste->tabData(index).toString());
        if (seite >= 0 && seite != m_programm.seiteaktuell)
            umschalten(seite);
    };
    connect(m_e.reiterleiste, &QTabBar::tabBarClicked, this,
            [this, reiterGeklickt](int index) { reiterGeklickt(m_e.reiterleiste, index); });
    connect(m_e.panel.reiter, &QTabBar::tabBarClicked, this,
            [this, reiterGeklickt](int index) { reiterGeklickt(m_e.panel.reiter, index); });
    connect(m_e.zurueck, &QPushButton::clicked, this, [this] {
        if (m_programm.seiteaktuell == SeiteText)
            textseiteVerlassen();
        else
            zurueck();
    });
    connect(m_e.textspeichern, &QPushButton::clicked, this, [this] {
        if (const auto befehl = m_textknopfBefehle.value(m_programm.seiteaktuell))
            befehl();
    });
    // The help text's table of contents leads to its own headings.
    connect(m_e.textbox, &QTextBrowser::anchorClicked, this, [this](const QUrl& ziel) {
        if (ziel.hasFragment() && ziel.path().isEmpty())
            m_e.textbox->scrollToAnchor(ziel.fragment());
    });
    connect(m_e.ausblenden, &Klickfeld::geklickt, this, [this] { umschalten(SeiteLernen); });
    connect(m_e.lampe, &Klickfeld::geklickt, this, [this] { umschalten(SeiteListe); });
    connect(m_e.textbox, &QTextBrowser::textChanged, this, [this] {
        if (m_programm.seiteaktuell != SeiteText || m_textWirdGeladen || m_e.textbox->isReadOnly())
            return;
        m_textGeaendert = true;
        textlampeSetzen(QStringLiteral("ROT"));
    });
}

void Seitensteuerung::listeZeigen() {
    umschalten(SeiteListe);
    // A first start has no file to read again; that is not worth an error sound.
    if (m_programm.liste.anzahl() == 0 && !m_programm.liste.attribute().buch.isEmpty())
        m_oeffner.listeEinlesen(QString());
    zeilenstandZeigen();
    m_e.listenfeld.liste->setFocus();
}

void Seitensteuerung::zeilenstandZeigen() {
    const Vokabelliste& liste = m_programm.liste;
    const qsizetype zeilenstand = liste.zeilenstandIndex();
    if (liste.zeileBei(zeilenstand))
        m_e.listenfeld.liste->zeileZeigen(zeilenstand);
}

void Seitensteuerung::neueListe() {
    if (!m_speicher.neu())
        return;
    for (QPlainTextEdit* eingabe : m_e.eingabe)
        eingabe->clear();
    m_e.frage->clear();
    m_e.titel[0]->setText(QStringLiteral("Englisch"));
    m_e.titel[1]->setText(QStringLiteral("Deutsch Lektion 001"));
    umschalten(SeiteEinfuegen);
}

void Seitensteuerung::textknopfBefehlSetzen(int seite, std::function<void()> befehl) {
    m_textknopfBefehle.insert(seite, std::move(befehl));
}

void Seitensteuerung::textGespeichert() {
    m_textGeaendert = false;
    textlampeSetzen(QStringLiteral("GRUEN"));
}

void Seitensteuerung::zurueck() {
    umschalten(m_programm.seitevorher);
}

void Seitensteuerung::fehlerlampeGeklickt() {
    umschalten(m_programm.seiteaktuell == SeiteFehler ? SeiteLernen : SeiteFehler);
}

void Seitensteuerung::textseiteVerlassen() {
    if (m_textGeaendert) {
        const Antwort antwort = m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(
            QStringLiteral("Der Inhalt in der Textseite wurde verändert.") + kZeilenende +
                kZeilenende + QStringLiteral("Ja = Speichern") + kZeilenende + kZeilenende +
                QStringLiteral("Nein = Verlassen") + kZeilenende,
            Knoepfe::JaNeinAbbrechen, kProgrammtitel + QStringLiteral(" - Textseite")));
        if (antwort == Antwort::Abbrechen)
            return;
        if (antwort == Antwort::Ja) {
            if (const auto befehl = m_textknopfBefehle.value(SeiteText))
                befehl();
            // Whatever the save did not keep must not be dropped by leaving.
            if (m_textGeaendert)
                return;
        }
    }
    m_textGeaendert = false;
    zurueck();
}

void Seitensteuerung::umschalten(int seite) {
    Programm& p = m_programm;
    if (m_textGeaendert) {
        textseiteVerlassen();
        if (m_textGeaendert && p.seiteaktuell == SeiteText)
            return;
    }
    m_textWirdGeladen = true;
    m_e.textbox->hide();
    m_e.textbox->clear();
    m_textWirdGeladen = false;
    m_textGeaendert = false;
    if (m_panelGeaendert) {
        Q_EMIT panelVerlassenGefragt();
        if (m_panelGeaendert &&
            (p.seiteaktuell == SeiteText || p.seiteaktuell == SeiteOrdnerdateien ||
             p.seiteaktuell == SeiteMerkdateien))
            return;
    }
    elementeZuruecksetzen(seite);
    p.seitevorher = seitevorherNach(p.seiteaktuell, seite);
    p.seiteaktuell = seite;
    seiteEinrichten(seite);
    schattenAngleichen();
    const QPalette liste = m_e.listenfeld.liste->palette();
    farbenSetzen(m_e.eingabe[0], liste.color(QPalette::Base), liste.color(QPalette::Text));
    reiterWaehlen();
    m_e.editorknopf->setToolTip(editorknopfTooltip(seite));
    m_e.textspeichern->setEnabled(bool(m_textknopfBefehle.value(seite)));
    m_e.titelschatten->setVisible(!m_e.seitentitel->isHidden());
    Q_EMIT anordnenNoetig();
    if (liste.color(QPalette::Base) == QColor(kWeiss))
        farbenSetzen(m_e.eingabe[0], m_e.eingabe[0]->palette().color(QPalette::Button),
                     liste.color(QPalette::Text));
    if (!m_e.textbox->isHidden())
        m_e.ausblenden->show();
    zeilenstandZeigen();
}

void Seitensteuerung::elementeZuruecksetzen(int seite) {
    zeigen({m_e.navigation[0],
            m_e.navigation[1],
            m_e.navigation[2],
            m_e.navigationstext[0],
            m_e.navigationstext[1],
            m_e.navigationstext[2],
            m_e.editorknopf,
            m_e.panel.feld,
            m_e.auswahlliste,
            m_e.uebersetzungssymbol,
            m_e.frage,
            m_e.loesung,
            m_e.info,
            m_e.seitentitel,
            m_e.titelschatten,
            m_e.ausblenden,
            m_e.textlampe,
            m_e.zurueck,
            m_e.textspeichern,
            m_e.loeschsymbole[0],
            m_e.loeschsymbole[1],
            m_e.loeschsymbole[2],
            m_e.listenfeld.feld,
            m_e.sonderzeichen,
            m_e.titel[0],
            m_e.titel[1],
            m_e.notenskala.feld,
            m_e.eingabe[0],
            m_e.eingabe[1],
            m_e.trennsymbol},
           false);
    m_e.panel.liste->clear();
    m_panelGeaendert = false;
    for (QWidget* w : m_e.panel.feld->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->hide();
    m_e.uebersetzungssymbol->setToolTip(QStringLiteral("Übersetzung anzeigen"));
    m_e.textspeichern->setText(QStringLiteral("&Speichern..."));
    Q_EMIT ueberlagerungenSchliessen();
    Q_EMIT panelsymbolSetzen(false);
    for (QPlainTextEdit* eingabe : m_e.eingabe)
        farbenSetzen(eingabe, Qt::white, Qt::black);
    m_e.eingabe[1]->setFrameShape(QFrame::StyledPanel);
    listenhintergrundSetzen(kWeiss);
    lampeSetzen(QStringLiteral("GRAU"));
    // The light stands beside the first input field; pages without it have no place for it.
    m_e.lampe->setVisible(seite <= SeiteLoeschen && seite != SeiteListe);
    m_e.seitentitel->setCursor(Qt::ArrowCursor);
    m_e.seitentitel->setToolTip(QString());
}

void Seitensteuerung::lampeSetzen(const QString& schluessel) {
    m_e.lampe->setProperty("schluessel", schluessel);
    m_e.lampe->setPixmap(symbol(schluessel).pixmap(16, 16));
}

void Seitensteuerung::textlampeSetzen(const QString& schluessel) {
    m_e.textlampe->setPixmap(symbol(schluessel).pixmap(16, 16));
}

void Seitensteuerung::listenhintergrundSetzen(const QString& farbe) {
    Listenansicht* liste = m_e.listenfeld.liste;
    QPalette palette = liste->palette();
    palette.setColor(QPalette::Base, QColor(farbe));
    palette.setColor(QPalette::AlternateBase, QColor(farbe).darker(104));
    liste->setPalette(palette);
}

void Seitensteuerung::schattenAngleichen() {
    for (int i = 0; i < 3; ++i) {
        QLabel* schatten = m_e.navigationsschatten[size_t(i)];
        const Klickfeld* vorlage = m_e.navigationstext[size_t(i)];
        schatten->setVisible(!vorlage->isHidden());
        schatten->setText(vorlage->text());
        schatten->setFont(vorlage->font());
    }
}

void Seitensteuerung::reiterWaehlen() {
    for (QTabBar* leiste : {m_e.reiterleiste, m_e.panel.reiter})
        for (int i = 0; i < leiste->count(); ++i)
            if (seiteAusReiterschluessel(leiste->tabData(i).toString()) == m_programm.seiteaktuell)
                leiste->setCurrentIndex(i);
}

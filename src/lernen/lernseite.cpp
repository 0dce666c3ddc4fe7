#include "lernen/lernseite.h"

#include "einstellungen/einstellungsspeicher.h"
#include "einstellungen/optionen.h"
#include "lernen/lernsitzung.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/sichtbarkeit.h"
#include "programm/seite.h"
#include "seiten/seitenelemente.h"
#include "vokabeln/listendokument.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const QString kLeereListe = QStringLiteral("-Leere Liste-");
const QString kErsterStartHinweis =
    QStringLiteral("Noch keine Liste geöffnet. Datei › Öffnen... (Strg+O) öffnet eine Liste, "
                   "Datei › Neu... (Strg+N) beginnt eine neue.");

} // namespace

Lernseite::Lernseite(const Einstellungsspeicher& einstellungen, const Listendokument& dokument,
                     Seitenelemente& elemente, Lernsitzung& sitzung)
    : m_einstellungen(einstellungen), m_dokument(dokument), m_e(elemente), m_sitzung(sitzung) {}

void Lernseite::ersterStartHinweisZeigen() {
    if (m_dokument.herkunft() == Listenherkunft::Keine) {
        m_e.frage->setText(kLeereListe);
        m_e.frage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_e.eingabe[1]->setPlaceholderText(kErsterStartHinweis);
        return;
    }
    if (m_e.frage->text() == kLeereListe)
        m_e.frage->clear();
    m_e.eingabe[1]->setPlaceholderText(QString());
}

bool Lernseite::verlassen(int) {
    // The editor pages type into the same field; the hint is the learn page's.
    m_e.eingabe[1]->setPlaceholderText(QString());
    return true;
}

void Lernseite::einrichten(int seite) {
    const bool lernen = seite == SeiteLernen;
    m_e.lampe->show();
    m_e.notenskala.feld->setVisible(m_einstellungen.ein(Optionen::NotenskalaEinAus));
    if (lernen)
        m_e.auswahlliste->setVisible(m_einstellungen.ein(Optionen::EingabehilfeListe));
    m_e.seitentitel->setText(lernen ? QStringLiteral("Lernen") : QStringLiteral("Lesen"));
    m_e.seitentitel->setCursor(Qt::PointingHandCursor);
    m_e.seitentitel->setToolTip(QStringLiteral("Textfeld Ein/Aus"));
    zeigen({m_e.seitentitel, m_e.eingabe[1]});
    zeigen({m_e.trennsymbol, m_e.frage, m_e.uebersetzungssymbol}, lernen);
    m_e.hinweis->hide();
    QWidget::setTabOrder(m_e.eingabe[0], m_e.eingabe[1]);
    QWidget::setTabOrder(m_e.eingabe[1], m_e.navigation[1]);
    QWidget::setTabOrder(m_e.navigation[1], m_e.navigation[2]);
    QWidget::setTabOrder(m_e.navigation[2], m_e.navigation[0]);
    const bool knoepfe = m_einstellungen.zahl(Optionen::Design) == 1;
    for (int i = 0; i < 3; ++i) {
        m_e.navigation[size_t(i)]->setVisible(knoepfe);
        m_e.navigationstext[size_t(i)]->setVisible(!knoepfe);
    }
    // The read page shows the solution; typing there would only change what is shown.
    m_e.eingabe[1]->setReadOnly(!lernen);
    if (lernen) {
        m_e.eingabe[1]->clear();
    } else {
        m_sitzung.trennmodusLeeren();
        m_e.eingabe[1]->setFrameShape(QFrame::NoFrame);
        // The solution reads as the page's own text, not as a field to type in.
        QPalette palette = m_e.eingabe[1]->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        m_e.eingabe[1]->setPalette(palette);
    }
    if (m_dokument.herkunft() != Listenherkunft::Keine)
        m_sitzung.zeileZeigen(Richtung::Zeigen);
    ersterStartHinweisZeigen();
    if (lernen) {
        m_e.eingabe[1]->moveCursor(QTextCursor::End);
        m_e.eingabe[1]->setFocus();
    }
}

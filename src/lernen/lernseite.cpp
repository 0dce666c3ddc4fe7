/*
 * Sets up the shared question, answer and navigation controls as the learn page ("Lernen") or the
 * read page ("Lesen"), then asks the session to fill them with the current row. `einrichten` runs
 * when the page is entered and ends by calling `ersterStartHinweisZeigen`, so the empty-list text
 * and hint are decided after any row is shown. `verlassen` removes the hint again before another
 * page takes over the answer field.
 */
#include "lernen/lernseite.h"

#include "einstellungen/einstellungsspeicher.h"
#include "einstellungen/optionen.h"
#include "lernen/lernsitzung.h"
#include "oberflaeche/designs.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/sichtbarkeit.h"
#include "programm/seite.h"
#include "seiten/seitenteile.h"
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
                     const Teile& teile, Lernsitzung& sitzung)
    : m_einstellungen(einstellungen), m_dokument(dokument), m_e(teile), m_sitzung(sitzung) {}

void Lernseite::ersterStartHinweisZeigen() {
    // With no list, the label gets the empty-list text, laid out left and top like a long
    // question.
    if (m_dokument.herkunft() == Listenherkunft::Keine) {
        m_e.eingabe.frage->setText(kLeereListe);
        m_e.eingabe.frage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_e.eingabe.antwortfeld->setPlaceholderText(kErsterStartHinweis);
        return;
    }
    // Only our own empty-list text is cleared, so a question already shown by `zeileZeigen` stays.
    if (m_e.eingabe.frage->text() == kLeereListe)
        m_e.eingabe.frage->clear();
    m_e.eingabe.antwortfeld->setPlaceholderText(QString());
}

bool Lernseite::verlassen(Seite) {
    // The editor pages type into the same field; the hint is the learn page's.
    m_e.eingabe.antwortfeld->setPlaceholderText(QString());
    // Leaving is never refused.
    return true;
}

void Lernseite::einrichten(Seite seite) {
    const bool lernen = seite == Seite::Lernen;
    m_e.eingabe.lampe->show();
    m_e.notenskala.feld->setVisible(m_einstellungen.ein(Optionen::NotenskalaEinAus));
    // On the read page the choice list's visibility is left as it is.
    if (lernen)
        m_e.eingabe.auswahlliste->setVisible(m_einstellungen.ein(Optionen::EingabehilfeListe));
    m_e.seitentitel.text->setText(lernen ? QStringLiteral("Lernen") : QStringLiteral("Lesen"));
    m_e.seitentitel.text->setCursor(Qt::PointingHandCursor);
    m_e.seitentitel.text->setToolTip(QStringLiteral("Textfeld Ein/Aus"));
    zeigen({m_e.seitentitel.text, m_e.eingabe.antwortfeld});
    zeigen({m_e.eingabe.trennsymbol, m_e.eingabe.frage, m_e.eingabe.uebersetzungssymbol}, lernen);
    m_e.eingabe.hinweis->hide();
    // The chain runs question field, answer field, forward, back, end.
    QWidget::setTabOrder(m_e.eingabe.fragefeld, m_e.eingabe.antwortfeld);
    QWidget::setTabOrder(m_e.eingabe.antwortfeld, m_e.navigation.weiter.knopf);
    QWidget::setTabOrder(m_e.navigation.weiter.knopf, m_e.navigation.rueckwaerts.knopf);
    QWidget::setTabOrder(m_e.navigation.rueckwaerts.knopf, m_e.navigation.ende.knopf);
    // Design number 1 uses the push buttons for navigation; any other design uses the clickable
    // text labels instead.
    const bool knoepfe = gewaehltesDesign(m_einstellungen) == 1;
    for (const Navigationsweg* weg : m_e.navigation.alle()) {
        weg->knopf->setVisible(knoepfe);
        weg->text->setVisible(!knoepfe);
    }
    // The read page shows the solution; typing there would only change what is shown.
    m_e.eingabe.antwortfeld->setReadOnly(!lernen);
    if (lernen) {
        m_e.eingabe.antwortfeld->clear();
    } else {
        m_sitzung.trennmodusLeeren();
        m_e.eingabe.antwortfeld->setFrameShape(QFrame::NoFrame);
        // The solution reads as the page's own text, not as a field to type in.
        QPalette palette = m_e.eingabe.antwortfeld->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        m_e.eingabe.antwortfeld->setPalette(palette);
    }
    // Only with an open list is the row redisplayed; without one the fields are left to the hint
    // below.
    if (m_dokument.herkunft() != Listenherkunft::Keine)
        m_sitzung.zeileZeigen(Richtung::Zeigen);
    ersterStartHinweisZeigen();
    // The caret goes to the end so a learner can type straight into the answer.
    if (lernen) {
        m_e.eingabe.antwortfeld->moveCursor(QTextCursor::End);
        m_e.eingabe.antwortfeld->setFocus();
    }
}

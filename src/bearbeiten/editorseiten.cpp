/*
 * Sets up the editor pages and takes them down again. einrichten shows the shared fields, sets the
 * tab order, and takes the button text, lamp, background and title from the page's editorseite
 * look. It then adjusts for a locked list and for the kind of page. On "+Datei" it puts the file
 * opener into insert mode with a callback to dateiEingefuegt, which extends m_einfuegeInfo;
 * verlassen removes that callback, so leaving any editor page ends insert mode.
 */
#include "bearbeiten/editorseiten.h"

#include "einstellungen/einstellungsspeicher.h"
#include "einstellungen/optionen.h"
#include "gemeinsam/textzeilen.h"
#include "listen/listenoeffner.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/listenansicht.h"
#include "oberflaeche/sichtbarkeit.h"
#include "programm/seite.h"
#include "seiten/seitenregeln.h"
#include "seiten/seitenteile.h"
#include "vokabeln/listendokument.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

Editorseiten::Editorseiten(const Listendokument& dokument,
                           const Einstellungsspeicher& einstellungen, const Teile& teile,
                           Listenoeffner& oeffner)
    : m_dokument(dokument), m_einstellungen(einstellungen), m_e(teile), m_oeffner(oeffner) {}

void Editorseiten::einrichten(Seite seite) {
    const Editorseite aussehen = editorseite(seite);
    // The lamp is hidden only on "+Datei".
    m_e.eingabe.lampe->setVisible(seite != Seite::PlusDatei);
    m_e.eingabe.uebersetzungssymbol->setToolTip(QString());
    zeigen({m_e.loeschsymbole.suche, m_e.loeschsymbole.titel, m_e.loeschsymbole.eingabe,
            m_e.listenfeld.feld, m_e.eingabe.fragefeld, m_e.eingabe.antwortfeld,
            m_e.eingabe.fragetitel, m_e.eingabe.antworttitel});
    // The tab order runs from question to answer, then to the editor button, then to the
    // navigation's end button.
    QWidget::setTabOrder(m_e.eingabe.fragefeld, m_e.eingabe.antwortfeld);
    QWidget::setTabOrder(m_e.eingabe.antwortfeld, m_e.eingabe.editorknopf);
    QWidget::setTabOrder(m_e.eingabe.editorknopf, m_e.navigation.ende.knopf);
    m_e.eingabe.editorknopf->setText(aussehen.knopf);
    m_e.eingabe.lampeSetzen(aussehen.lampe);
    // An empty background in the look stands for the list's own base colour, passed by its name.
    m_e.listenfeld.hintergrundSetzen(
        aussehen.hintergrund.isEmpty()
            ? m_e.listenfeld.liste->palette().color(QPalette::Base).name()
            : aussehen.hintergrund);
    m_e.seitentitel.text->setText(aussehen.titel);
    if (seite == Seite::PlusDatei) {
        einfuegeInfoZeigen();
        m_e.eingabe.info->show();
        m_e.seitentitel.text->setToolTip(QStringLiteral("Textfeld Ein/Aus"));
    }
    m_e.seitentitel.text->show();
    // The property keeps the look's label even when the lock below replaces the visible text with
    // "Gesperrt".
    m_e.eingabe.editorknopf->setProperty("beschriftung", aussehen.knopf);
    // A locked list overrides the look's button text and lamp that were set above.
    if (m_einstellungen.ein(Optionen::Listesperren)) {
        m_e.eingabe.uebersetzungssymbol->setText(QStringLiteral("✕"));
        m_e.eingabe.editorknopf->setText(QStringLiteral("Gesperrt"));
        m_e.eingabe.editorknopf->setToolTip(
            QStringLiteral("Liste gesperrt. Siehe im Menü BEARBEITEN"));
        m_e.eingabe.lampeSetzen(QStringLiteral("SCHLOSS"));
    } else {
        m_e.eingabe.uebersetzungssymbol->setText(QStringLiteral("?"));
    }
    zeigen({m_e.eingabe.editorknopf, m_e.eingabe.uebersetzungssymbol});
    // On the change and delete pages the info field asks for a marked row first.
    if (seite == Seite::Aendern || seite == Seite::Loeschen) {
        m_e.eingabe.info->setPlainText(QStringLiteral(">Bitte zuerst eine Zeile markieren<"));
        m_e.eingabe.info->show();
        // It lies over the foot of the list.
        m_e.eingabe.info->raise();
    }
    if (seite == Seite::PlusDatei) {
        zeigen({m_e.eingabe.fragefeld, m_e.eingabe.antwortfeld}, false);
        // Every way of opening a file now appends it to the open list.
        m_oeffner.einfuegemodusSetzen(
            [this](const QString& pfad) { return dateiEingefuegt(pfad); });
    }
    if (seite == Seite::Einfuegen) {
        m_e.eingabe.fragefeld->moveCursor(QTextCursor::End);
        m_e.eingabe.fragefeld->setFocus();
    }
}

bool Editorseiten::verlassen(Seite) {
    m_oeffner.einfuegemodusSetzen(nullptr);
    // Always lets the page be left.
    return true;
}

bool Editorseiten::dateiEingefuegt(const QString& pfad) {
    // The test is a substring search over the whole record, so a path found anywhere in it returns
    // false and nothing is added.
    if (m_einfuegeInfo.contains(pfad))
        return false;
    // Each entry adds kZeilenende, "+", kZeilenende and then the path, so every file appears below
    // a line holding only "+".
    m_einfuegeInfo += kZeilenende + u'+' + kZeilenende + pfad;
    einfuegeInfoZeigen();
    return true;
}

void Editorseiten::einfuegeInfoZeigen() {
    // The open file's buch comes first and the record after it; moving the cursor to the end keeps
    // the latest file in view.
    m_e.eingabe.info->setPlainText(m_dokument.buch() + m_einfuegeInfo);
    m_e.eingabe.info->moveCursor(QTextCursor::End);
}

#include "bearbeiten/editorseiten.h"

#include "einstellungen/einstellungsspeicher.h"
#include "einstellungen/optionen.h"
#include "gemeinsam/textzeilen.h"
#include "listen/listenoeffner.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/listenansicht.h"
#include "oberflaeche/sichtbarkeit.h"
#include "programm/seite.h"
#include "seiten/seitenelemente.h"
#include "seiten/seitenregeln.h"
#include "vokabeln/listendokument.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

Editorseiten::Editorseiten(const Listendokument& dokument,
                           const Einstellungsspeicher& einstellungen, Seitenelemente& elemente,
                           Listenoeffner& oeffner)
    : m_dokument(dokument), m_einstellungen(einstellungen), m_e(elemente), m_oeffner(oeffner) {}

void Editorseiten::einrichten(int seite) {
    const Editorseite aussehen = editorseite(seite);
    m_e.lampe->setVisible(seite != SeitePlusDatei);
    m_e.uebersetzungssymbol->setToolTip(QString());
    zeigen({m_e.loeschsymbole[0], m_e.loeschsymbole[1], m_e.loeschsymbole[2], m_e.listenfeld.feld,
            m_e.eingabe[0], m_e.eingabe[1], m_e.titel[0], m_e.titel[1]});
    QWidget::setTabOrder(m_e.eingabe[0], m_e.eingabe[1]);
    QWidget::setTabOrder(m_e.eingabe[1], m_e.editorknopf);
    QWidget::setTabOrder(m_e.editorknopf, m_e.navigation[0]);
    m_e.editorknopf->setText(aussehen.knopf);
    m_e.lampeSetzen(aussehen.lampe);
    m_e.listenhintergrundSetzen(aussehen.hintergrund.isEmpty()
                                    ? m_e.listenfeld.liste->palette().color(QPalette::Base).name()
                                    : aussehen.hintergrund);
    m_e.seitentitel->setText(aussehen.titel);
    if (seite == SeitePlusDatei) {
        einfuegeInfoZeigen();
        m_e.info->show();
        m_e.seitentitel->setToolTip(QStringLiteral("Textfeld Ein/Aus"));
    }
    m_e.seitentitel->show();
    m_e.editorknopf->setProperty("beschriftung", aussehen.knopf);
    if (m_einstellungen.ein(Optionen::Listesperren)) {
        m_e.uebersetzungssymbol->setText(QStringLiteral("✕"));
        m_e.editorknopf->setText(QStringLiteral("Gesperrt"));
        m_e.editorknopf->setToolTip(QStringLiteral("Liste gesperrt. Siehe im Menü BEARBEITEN"));
        m_e.lampeSetzen(QStringLiteral("SCHLOSS"));
    } else {
        m_e.uebersetzungssymbol->setText(QStringLiteral("?"));
    }
    zeigen({m_e.editorknopf, m_e.uebersetzungssymbol});
    if (seite == SeiteAendern || seite == SeiteLoeschen) {
        m_e.info->setPlainText(QStringLiteral(">Bitte zuerst eine Zeile markieren<"));
        m_e.info->show();
        // It lies over the foot of the list.
        m_e.info->raise();
    }
    if (seite == SeitePlusDatei) {
        zeigen({m_e.eingabe[0], m_e.eingabe[1]}, false);
        // Every way of opening a file now appends it to the open list.
        m_oeffner.einfuegemodusSetzen(
            [this](const QString& pfad) { return dateiEingefuegt(pfad); });
    }
    if (seite == SeiteEinfuegen) {
        m_e.eingabe[0]->moveCursor(QTextCursor::End);
        m_e.eingabe[0]->setFocus();
    }
}

bool Editorseiten::verlassen(int) {
    m_oeffner.einfuegemodusSetzen(nullptr);
    return true;
}

bool Editorseiten::dateiEingefuegt(const QString& pfad) {
    if (m_einfuegeInfo.contains(pfad))
        return false;
    m_einfuegeInfo += kZeilenende + u'+' + kZeilenende + pfad;
    einfuegeInfoZeigen();
    return true;
}

void Editorseiten::einfuegeInfoZeigen() {
    m_e.info->setPlainText(m_dokument.buch() + m_einfuegeInfo);
    m_e.info->moveCursor(QTextCursor::End);
}

/*
 * Runs the text page, which shows the open list's file as plain text in a box shared with other
 * pages. Showing the page reads the file afresh, after offering to save unsaved list changes. The
 * first edit while the page is shown sets the marker and turns the light red. Leaving with the
 * marker set asks to save, leave or cancel. The marker clears through textGespeichert, or when the
 * user chooses to leave.
 */
#include "lists/textseite.h"

#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/textkodierung.h"
#include "gemeinsam/textzeilen.h"
#include "lists/listenoeffner.h"
#include "lists/speicherbefehle.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/sichtbarkeit.h"
#include "oberflaeche/symbole.h"
#include "platform/rueckfrage.h"
#include "programm/programm.h"
#include "seiten/seitenelemente.h"
#include "seiten/seitensteuerung.h"

#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextBrowser>

Textseite::Textseite(Programm& programm, Seitenelemente& elemente, Seitensteuerung& seiten,
                     Listenoeffner& oeffner, Speicherbefehle& speicher)
    : m_programm(programm), m_e(elemente), m_seiten(seiten), m_oeffner(oeffner),
      m_speicher(speicher) {
    // Loading into the box fires this signal too; the m_laedt guard keeps that from counting as an
    // edit.
    connect(m_e.textbox, &QTextBrowser::textChanged, this, [this] {
        // The shared box also shows the other text pages, and is emptied with every switch.
        if (!m_gezeigt || m_laedt || m_e.textbox->isReadOnly())
            return;
        m_geaendert = true;
        lampeSetzen(QStringLiteral("ROT"));
    });
}

void Textseite::einrichten(int) {
    m_gezeigt = true;
    // Without a save an edit could only be lost: the text is then shown to read.
    m_e.textboxZeigen(bool(m_speichern));
    einlesen();
    // If the save question in einlesen is cancelled, the box stays hidden and the list shows
    // instead, so no frame is drawn.
    if (m_e.textbox->isHidden())
        return;
    m_e.textboxRahmenZeigen();
}

bool Textseite::verlassen(int) {
    if (m_geaendert) {
        verlassenFragen();
        // The question leaves the marker set only when it is cancelled or the save kept the
        // changes; leaving is then refused while the text page is still current.
        if (m_geaendert && m_programm.seiteaktuell == SeiteText)
            return false;
    }
    m_geaendert = false;
    m_gezeigt = false;
    return true;
}

std::function<void()> Textseite::speicherbefehl(int) {
    return m_speichern;
}

std::function<void()> Textseite::zurueckbefehl(int) {
    return [this] {
        verlassenFragen();
    };
}

void Textseite::textGespeichert() {
    m_geaendert = false;
    lampeSetzen(QStringLiteral("GRUEN"));
}

void Textseite::verlassenFragen() {
    if (m_geaendert) {
        const Antwort antwort = m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(
            QStringLiteral("Der Inhalt in der Textseite wurde verändert.") + kZeilenende +
                kZeilenende + QStringLiteral("Ja = Speichern") + kZeilenende + kZeilenende +
                QStringLiteral("Nein = Verlassen") + kZeilenende,
            Knoepfe::JaNeinAbbrechen, kProgrammtitel + QStringLiteral(" - Textseite")));
        if (antwort == Antwort::Abbrechen)
            return;
        if (antwort == Antwort::Ja) {
            if (m_speichern)
                m_speichern();
            // Whatever the save did not keep must not be dropped by leaving.
            if (m_geaendert)
                return;
        }
    }
    // Reached without a question when nothing changed, and after "Nein" or a save that cleared the
    // marker.
    m_geaendert = false;
    m_seiten.zurueck();
}

void Textseite::einlesen() {
    Vokabelliste& liste = m_programm.liste;
    if (liste.attribute().listeVeraendert) {
        // The list stays in view behind the question, and stays so if it is cancelled.
        m_e.textbox->hide();
        m_e.listenfeld.feld->show();
        const Antwort antwort = m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(
            QStringLiteral("Die Liste wurde verändert.") + kZeilenende + kZeilenende +
                QStringLiteral("Ja = Veränderungen in der Liste vorher speichern") + kZeilenende +
                kZeilenende + QStringLiteral("Nein = ohne die Veränderungen neu einlesen") +
                kZeilenende,
            Knoepfe::JaNeinAbbrechen,
            kProgrammtitel + QStringLiteral(" - Datei als Textseite einlesen...")));
        if (antwort == Antwort::Abbrechen)
            return;
        if (antwort == Antwort::Ja) {
            m_speicher.speichernWennVeraendert();
            m_oeffner.listeEinlesen(liste.attribute().buch);
        }
        m_e.textbox->show();
        m_e.listenfeld.feld->hide();
    }
    {
        // The flag holds through clear and setPlainText and is restored at the block's end, so
        // their textChanged signals are not taken as edits.
        const QScopedValueRollback<bool> laedt(m_laedt, true);
        m_e.textbox->clear();
        Fehlerbericht bericht(m_programm.fehlerliste);
        QByteArray bytes;
        // An empty file name or a failed read leaves the box empty; the failure is reported with
        // the others under "Umschaltseite".
        if (!liste.attribute().buch.isEmpty() &&
            m_oeffner.dateiLesen(liste.attribute().buch, &bytes, bericht))
            m_e.textbox->setPlainText(textDekodieren(bytes).text);
        bericht.melden(QStringLiteral("Umschaltseite"));
    }
    lampeSetzen(QStringLiteral("GRUEN"));
    m_e.textlampe->setToolTip(
        QStringLiteral("Grün = unverändert, Rot = verändert (Text speichern oder abbrechen)"));
    zeigen({m_e.textlampe, m_e.textspeichern});
}

void Textseite::lampeSetzen(const QString& schluessel) {
    // The light is the 16 by 16 picture of the symbol named by the key, such as "ROT" or "GRUEN".
    m_e.textlampe->setPixmap(symbol(schluessel).pixmap(16, 16));
}

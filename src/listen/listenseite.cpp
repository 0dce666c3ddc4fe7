/*
 * Switches the program to its list page and starts new lists. Showing the list reads the open file
 * again, through an empty path, only when the list holds no rows and the document names a book. A
 * new list clears the input page and moves there only after the save commands agree.
 */
#include "listen/listenseite.h"

#include "listen/listenoeffner.h"
#include "listen/speicherbefehle.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/listenansicht.h"
#include "programm/programm.h"
#include "seiten/seitensteuerung.h"
#include "seiten/seitenteile.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

Listenseite::Listenseite(Programm& programm, const Teile& teile, Seitensteuerung& seiten,
                         Listenoeffner& oeffner, Speicherbefehle& speicher)
    : m_programm(programm), m_e(teile), m_seiten(seiten), m_oeffner(oeffner), m_speicher(speicher) {
}

void Listenseite::einrichten(Seite) {
    m_e.listenfeld.feld->raise();
    m_e.listenfeld.feld->show();
    m_e.eingabe.lampeSetzen(QStringLiteral("GRAU"));
    // The background is set from the list's tooltip base colour, passed as its colour name.
    m_e.listenfeld.hintergrundSetzen(
        m_e.listenfeld.liste->palette().color(QPalette::ToolTipBase).name());
}

void Listenseite::listeZeigen() {
    m_seiten.umschalten(Seite::Liste);
    // A first start has no file to read again; that is not worth an error sound.
    if (m_programm.liste.anzahl() == 0 && !m_programm.dokument.buch().isEmpty())
        m_oeffner.listeEinlesen(QString());
    m_seiten.zeilenstandZeigen();
    m_e.listenfeld.liste->setFocus();
}

void Listenseite::neueListe() {
    // When `neu` returns false, the input fields, titles and page stay as they were.
    if (!m_speicher.neu())
        return;
    for (QPlainTextEdit* eingabe : m_e.eingabe.felder())
        eingabe->clear();
    m_e.eingabe.frage->clear();
    // The question and answer titles start with fixed texts for the new list.
    m_e.eingabe.fragetitel->setText(QStringLiteral("Englisch"));
    m_e.eingabe.antworttitel->setText(QStringLiteral("Deutsch Lektion 001"));
    m_seiten.umschalten(Seite::Einfuegen);
}
